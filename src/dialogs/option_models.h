#pragma once
// The models of the option dialogs of the main window: Settings (visibility), Sort Order,
// Appearance and System Hot Keys. Each is filled from the settings, checked on Ok and
// stored only then, so Cancel changes nothing.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/refusal.h"
#include "core/settings.h"
#include "storage/activation_table.h"

// The option windows still call it by this name.
using OptionRefusal = Refusal;

//--- "Settings"

struct VisibilityModel {
    enum class Mode { Taskbar, Tray, Hide };
    Mode mode = Mode::Taskbar;
    bool closeHides = false;

    static VisibilityModel FromSettings(const Settings& s);
    void Apply(Settings& s) const;
};

//--- "Sort Order"

class SortOrderModel {
public:
    enum List { Primary, Activation, Scope };
    static SortOrderModel FromSettings(const Settings& s);

    // The names of a list in their current order.
    std::vector<std::string> Names(List list) const;
    // Moves entry `index` of a list one place; the entry's new index.
    int MoveUp(List list, int index);
    int MoveDown(List list, int index);
    bool sortHeader = true;

    void Apply(Settings& s) const;

private:
    std::array<std::string, 3> digits_;  // "123", "12345", "12345"
};

//--- "Appearance"

struct AppearanceModel {
    std::array<std::string, 3> widths;  // columns Activation, Nickname, Scope
    bool useSpeed = true;
    bool showIcons = true;

    static AppearanceModel FromSettings(const Settings& s);
    // "Invalid width specified." on the first width that is not a number above 0
    // (field 0..2); nothing stored then.
    std::optional<Refusal> Apply(Settings& s) const;
};

//--- "System Hot Keys"

// The four system functions, digits "1".."4" of the system macros' ScopeText.
class SystemHotKeysModel {
public:
    // `codes[i]` is the hot key of system macro i + 1 (30000 when the file lacks it).
    SystemHotKeysModel(std::array<std::uint16_t, 4> codes, int systemMenu);

    // A key pressed into field i: refused when a Global, popup-menu or other system macro
    // holds it (the system macro's own key is no conflict).
    std::optional<Refusal> Enter(const ActivationTable& table, int field, std::uint16_t code);
    // Ok: two functions on one key are refused.
    std::optional<Refusal> Check() const;
    bool Changed(int field) const {
        return codes[static_cast<std::size_t>(field)] != original_[static_cast<std::size_t>(field)];
    }

    std::array<std::uint16_t, 4> codes;
    int systemMenu = 1;  // 1 First Part of Macro, 2 Icons, 3 Nickname and Scope

private:
    std::array<std::uint16_t, 4> original_;
};

// The record number of the system macro of function i (0..3), or 0.
int SystemMacroRecord(const ActivationTable& table, int function);
