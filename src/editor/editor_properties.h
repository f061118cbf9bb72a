#pragma once
// What both macro editors show beside the script: nickname, scope, icon and the activation
// detail, read from the record buffer on opening and written back on a save that passed the checks.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/clock.h"
#include "editor/dialog_support.h"
#include "storage/macro_record.h"

// How the macro is started, as the caller hands it over.
enum class ActivationType : int { HotKey = 1, Schedule = 2, TypeKey = 3, None = 6, WindowTitle = 7 };

struct EditorProperties {
    enum Field { kTypeKeyName = 1 };
    enum Scope { kGlobal = 1, kWindow = 2, kProgram = 3 };

    ActivationType type = ActivationType::HotKey;
    bool existing = false;       // the record holds a saved macro
    bool forceSpecific = false;  // a global macro already has this hot key
    std::string nickname;
    Scope scope = kGlobal;
    bool globalEnabled = true;
    bool scopeButtonsEnabled = true;  // `Specific`, `ProgExe`
    std::string typeKeyName;          // the TypeKey, or the window title of a window-title macro
    std::string iconName = "MAIN";
    std::string scopeText;  // the record's window title or program, for the caption

    // Takes the record buffer's values (and, for a new macro, prepares the buffer as the editors
    // do: title cleared unless a window-title macro, on-top flag set, default schedule).
    // `iconExists` tells whether a stored icon name is found in the icons folder.
    void Open(MacroRecord& record, const std::function<bool(const std::string&)>& iconExists, const LocalTime& today);
    bool ChooseWinProgEnabled() const { return scope != kGlobal && scopeButtonsEnabled; }
    std::size_t TypeKeyMaxLength() const { return type == ActivationType::WindowTitle ? 20 : 10; }
    // "<prefix>  (GLOBAL)", "  (Window Title: ...)" or "  (Program: ...)".
    std::string Caption(std::string_view prefix) const;
    // The activation detail's check; nothing when it may be saved.
    std::optional<Refusal> Check() const;
    // Writes nickname, icon, scope, TypeKey and (window-title macros) the title into the record.
    void Apply(MacroRecord& record, double now) const;
};

// A TypeKey's characters: A-Z, a-z, 0-9 and ! # $ % & * + , - . / ; < = > ? @ ^ _.
bool IsTypeKeyText(std::string_view name);
inline constexpr std::string_view kTypeKeyInvalid =
    "The TypeKey name has invalid characters in it.  Valid characters are A - Z, a - z, 0 - 9 and ' ! @ # $ % ^ & "
    "_ = < > ? . ; , * - / +";
