/*
 * Holds the Capture Complete form's state and turns the user's choices into a macro record. The
 * constructor seeds the scope from the Global capture setting and the nickname and TypeKey text
 * from the record, and counts hot key usage once. ClientHeight sizes the form by the chosen macro
 * type. Apply checks the choice for that type, and only when it passes does it write the hot key
 * code, the TypeKey text, the nickname and, for Program scope, the scope fields.
 */
#include "capture/capture_complete.h"

#include "core/short_string.h"
#include "storage/hot_key_codes.h"
#include "storage/macro_record_fields.h"

namespace {

// Spaces, tabs, CR and LF are trimmed from both ends, and all-blank text gives an empty string.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

CaptureCompleteModel::CaptureCompleteModel(const ActivationTable& table, const Settings& settings,
                                           const MacroRecord& record)
    : globalScope(settings.Capture.Global != 0),
      nickname(ReadShortString(record.Nickname)),
      typeKeyName(ReadShortString(record.TypeKeyText)),
      usage_(CountHotKeyUsage(table)) {}

int CaptureCompleteModel::ClientHeight() const {
    switch (type) {
        case CapturedMacroType::HotKey: return 420 + kButtonRowHeight;
        case CapturedMacroType::TypeKey: return 181 + kButtonRowHeight;
        case CapturedMacroType::None: return 155 + kButtonRowHeight;
    }
    // This is reached only with a value outside the enum, which is sized like None.
    return 155 + kButtonRowHeight;
}

std::optional<Refusal> CaptureCompleteModel::Apply(MacroRecord& record, const std::string& topProgram,
                                                   MessageBoxes& boxes) const {
    constexpr int kHotKeyField = static_cast<int>(CaptureCompleteField::HotKey);
    std::uint16_t code = HK_NONE;
    std::string typeKey;
    switch (type) {
        case CapturedMacroType::HotKey:
            // A missing selection and a code past the last hot key are refused alike.
            if (!hotKey || *hotKey > kLastHotKeyCode)
                return Refusal{"No hot key selected.  Please select one.", kHotKeyField};
            if (globalScope && usage_.globalInUse[*hotKey])
                return Refusal{
                    "A Global Hot Key is already in use for the selected hot key.  Please select a "
                    "different one or choose the Program specific option.",
                    kHotKeyField};
            // CheckBad answers the user itself, so the refusal carries an empty message and only
            // moves the focus back to the hot key field.
            if (!CheckBad(*hotKey, boxes)) return Refusal{"", kHotKeyField};
            code = *hotKey;
            break;
        case CapturedMacroType::TypeKey:
            // Trimming comes before the cut, so "  abcdefghijkl " becomes "abcdefghij".
            typeKey = Trimmed(typeKeyName).substr(0, kTypeKeyLength);
            if (typeKey.empty())
                return Refusal{"No TypeKey name entered.", static_cast<int>(CaptureCompleteField::TypeKeyName)};
            code = HK_TYPEKEY;
            break;
        // None keeps HK_NONE and stores no TypeKey text.
        case CapturedMacroType::None: break;
    }
    SetHotKeyCode(record, code);
    if (code == HK_TYPEKEY) WriteShortString(record.TypeKeyText, typeKey);
    WriteShortString(record.Nickname, Trimmed(nickname).substr(0, kNicknameLength));
    // Program scope binds the macro to the foreground program, cut to 30 characters, and sets
    // TopMostOnly.
    if (!globalScope) {
        SetKind(record, MacroKind::Program);
        WriteShortString(record.ScopeText, topProgram.substr(0, 30));
        record.TopMostOnly = 1;
    }
    return std::nullopt;
}
