#pragma once
// "Copy Hot Key" / "Move Hot Key": gives a copy of a macro, or the macro itself, another
// activation. The model checks the choice and writes it into the record buffer; the
// schedule of a timed macro is the view's (a dialog of its own).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/message_box.h"
#include "dialogs/hot_key_list.h"
#include "storage/activation_table.h"
#include "storage/macro_record.h"

class CopyMoveModel {
public:
    enum class Choice { HotKey, TypeKey, Timed, None, WindowTitle };

    // `k` is the macro being copied or moved; a move does not count the macro's own key
    // against itself.
    CopyMoveModel(const ActivationTable& table, int k, bool move);

    std::string Caption() const { return move_ ? "Move Hot Key" : "Copy Hot Key"; }
    const HotKeyUsage& Usage() const { return usage_; }
    // A popup menu keeps its menu in the script and its tray flag in the TypeKey text:
    // only a hot key or none keeps both meaning what they mean.
    bool Allows(Choice choice) const;

    struct Outcome {
        bool done = false;
        std::string message;  // a refusal to show (title "Error"), the form stays open
        int field = 0;        // 0 the hot-key list, 1 the text field
    };
    // Ok for every choice but Timed. `code` is the selected list row; `entry` the text field.
    // The reserved-key question is asked through `boxes`.
    Outcome Apply(Choice choice, std::optional<std::uint16_t> code, const std::string& entry, MacroRecord& record,
                  MessageBoxes& boxes) const;

private:
    HotKeyUsage usage_;
    bool move_;
    bool popupMenu_;
};

// The TypeKey character set: A-Z, a-z, 0-9 and ! # $ % & * + , - . / ; < = > ? @ ^ _.
bool IsTypeKeyNameChar(char c);
