#pragma once
// The hot-key list shared by the forms that let the user pick a hot key: one row per
// code 0..720 (a row's index is its code) with a note of how many macros use it, and
// the marks of codes a new Global macro may not take.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/activation_table.h"

struct HookLibrary;
struct MessageBoxes;

struct HotKeyUsage {
    std::array<std::uint16_t, kHotKeyCount> macros{};  // macros of the open file per code
    // Codes used by a Global, popup-menu or system hot-key macro.
    std::array<bool, kHotKeyCount> globalInUse{};
};

// Which macros set `globalInUse`: every Global, popup-menu and system hot-key macro unless
// a form says otherwise. `except` (1-based, 0 none) is a macro whose own key does not count
// against it; the per-code counts always include every macro.
struct GlobalUseRule {
    bool systemMacros = true;
    int except = 0;
};

// Counted over the first `Count` entries of the table, whatever their `Kind` and `Active`.
HotKeyUsage CountHotKeyUsage(const ActivationTable& table, GlobalUseRule rule = {});

// "Ctrl+A  (Not in Use)", "Ctrl+A  (1 macro in use)", "Ctrl+A  (3 macros in use)".
std::string HotKeyListItem(std::uint16_t code, const HotKeyUsage& usage);
std::vector<std::string> HotKeyListItems(const HotKeyUsage& usage);

// A row split for drawing: the name at the left, the note (without its parentheses)
// from three fifths of the row's width.
struct HotKeyItemParts {
    std::string name;
    std::string note;
};
HotKeyItemParts SplitHotKeyItem(std::string_view item);

// The ten codes the system may claim for itself.
bool IsReservedHotKey(std::uint16_t code);

// The reserved hot-key question. True when the code may be stored: not reserved, or
// the user answered Yes.
bool CheckBad(std::uint16_t code, MessageBoxes& boxes);

// Publishes a form as the window that receives UM_HOTKEYENTRY while its entry field has
// the focus, so pressing a hot key there names it instead of playing a macro. Leaving
// the field, or destroying the publisher, hands the keys back to the main window.
class SecondWindowPublisher {
public:
    SecondWindowPublisher(ActivationTable& table, HookLibrary& hooks) : table_(table), hooks_(hooks) {}
    ~SecondWindowPublisher() { Unpublish(); }
    SecondWindowPublisher(const SecondWindowPublisher&) = delete;
    SecondWindowPublisher& operator=(const SecondWindowPublisher&) = delete;

    void Publish(WindowId form);
    void Unpublish();
    bool Published() const { return published_; }

private:
    ActivationTable& table_;
    HookLibrary& hooks_;
    bool published_ = false;
};

// What a UM_HOTKEYENTRY or a click on a row does to the entry field: codes outside the
// list are ignored.
std::optional<std::string> EntryTextForCode(std::uint32_t code);
