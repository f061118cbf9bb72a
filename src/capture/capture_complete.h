#pragma once
// "Capture Complete": the nickname, activation and scope of a quick capture's macro,
// asked once the capture has ended. The model holds the form's state, its layout
// by macro type, and what "&Ok" checks and stores.
#include <cstdint>
#include <optional>
#include <string>

#include "core/message_box.h"
#include "core/refusal.h"
#include "core/settings.h"
#include "dialogs/hot_key_list.h"
#include "storage/activation_table.h"
#include "storage/macro_record.h"

enum class CapturedMacroType : std::uint8_t { TypeKey, HotKey, None };

// The control a refused "&Ok" focuses (the refusal's field).
enum class CaptureCompleteField : int { None, HotKey, TypeKeyName };

class CaptureCompleteModel {
public:
    static constexpr int kButtonRowHeight = 23;
    static constexpr int kTypeKeyLength = 10;
    static constexpr int kNicknameLength = 50;

    CaptureCompleteModel(const ActivationTable& table, const Settings& settings, const MacroRecord& record);

    CapturedMacroType type = CapturedMacroType::HotKey;
    bool globalScope = true;
    std::string nickname;                 // the record's, to start with
    std::optional<std::uint16_t> hotKey;  // the selected row
    std::string typeKeyName;              // the record's, to start with

    const HotKeyUsage& Usage() const { return usage_; }
    // Client height at 96 DPI for the chosen type; Ok and Help sit in its last 23 pixels.
    int ClientHeight() const;
    bool ShowsHotKeys() const { return type == CapturedMacroType::HotKey; }
    bool ShowsTypeKeyName() const { return type == CapturedMacroType::TypeKey; }

    // "&Ok": stores the choices in `record`, or says what is missing (the form stays open). An empty
    // message: the user has already answered (the reserved-key question).
    std::optional<Refusal> Apply(MacroRecord& record, const std::string& topProgram, MessageBoxes& boxes) const;

private:
    HotKeyUsage usage_;
};
