#pragma once
// "Add Macro": the first step of a new macro. The choice of activation arranges the
// form; the writing buttons check the choice before they hand the macro on.
#include <cstdint>
#include <optional>
#include <string>

#include "core/message_box.h"
#include "dialogs/hot_key_list.h"
#include "storage/activation_table.h"
#include "storage/macro_record.h"

class AddMacroModel {
public:
    enum class Choice { HotKey, Timed, TypeKey, WindowTitle, None, PopupMenu };

    struct Arrangement {
        bool keyList = false;    // the hot-key field, its labels and the list
        bool textField = false;  // the TypeKey name or the window title
        std::string textLabel;
        std::size_t textLimit = 0;
        bool capture = false;
        bool scriptEditor = false;
        std::string enterCaption;
    };
    static Arrangement Arrange(Choice choice);

    explicit AddMacroModel(const ActivationTable& table);
    const HotKeyUsage& Usage() const { return usage_; }
    // The editors are told the macro may not be Global when its key is marked.
    bool ForceSpecific(std::uint16_t code) const {
        return code < usage_.globalInUse.size() && usage_.globalInUse[code];
    }

    // "Build Menu": the refusal to show (title "Error"), or nothing when the menu may be
    // built on `code` — after the reserved-key question, asked through `boxes`; `asked`
    // tells a No (no message, the form stays open).
    std::optional<std::string> CheckBuildMenu(std::optional<std::uint16_t> code, MessageBoxes& boxes,
                                              bool& declined) const;
    // The shared checks of the writing buttons; on success the record buffer holds the
    // activation (HotKeyCode, TypeKeyText or ScopeText).
    std::optional<std::string> CheckWriting(Choice choice, std::optional<std::uint16_t> code, const std::string& text,
                                            MacroRecord& record, MessageBoxes& boxes, bool& declined) const;

private:
    HotKeyUsage usage_;
    bool hasUserMacros_ = false;
};
