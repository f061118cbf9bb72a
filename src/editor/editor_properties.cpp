/*
 * Implements the property state both macro editors share. Open fills it from the record buffer
 * and, for a new macro, first prepares that buffer. Caption and ChooseWinProgEnabled read the
 * state. Check refuses a bad activation detail, and Apply writes the state back into the record.
 * So Open comes first, and Apply is meant only after Check returned nothing. IsTypeKeyText holds
 * the character rule that Check applies to TypeKey names.
 */
#include "editor/editor_properties.h"

#include "activation/scheduler.h"
#include "core/short_string.h"
#include "storage/macro_record_fields.h"

bool IsTypeKeyText(std::string_view name) {
    constexpr std::string_view kMarks = "!#$%&*+,-./;<=>?@^_";
    // An empty name passes here, so Check tests for emptiness separately.
    for (char c : name) {
        const bool alnum = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!alnum && kMarks.find(c) == std::string_view::npos) return false;
    }
    return true;
}

void EditorProperties::Open(MacroRecord& record, const std::function<bool(const std::string&)>& iconExists,
                            const LocalTime& today) {
    if (existing) {
        nickname = ReadShortString(record.Nickname);
        const std::uint16_t kind = KindOf(record);
        // A stored kind of 1 is global and 2 is window. Any other value is read as program.
        scope = kind == 1 ? kGlobal : kind == 2 ? kWindow : kProgram;
        iconName = ReadShortString(record.IconName);
        // The stored icon is replaced by "MAIN" when it is empty, when no lookup was given or when
        // the lookup cannot find it. "MAIN" itself is never looked up.
        if (iconName != "MAIN" && (iconName.empty() || !iconExists || !iconExists(iconName))) iconName = "MAIN";
    } else {
        nickname.clear();
        scope = kGlobal;
        // A window-title macro keeps its scope text, because that text is its activation detail.
        if (type != ActivationType::WindowTitle) WriteShortString(record.ScopeText, "");
        record.TopMostOnly = 1;
        DefaultTimer(record, today);
        iconName = "MAIN";
    }
    scopeText = ReadShortString(record.ScopeText);
    if (type == ActivationType::TypeKey) typeKeyName = ReadShortString(record.TypeKeyText);
    if (type == ActivationType::WindowTitle) {
        // A window-title macro edits its title in the TypeKey field, cut to that field's
        // 20-character limit.
        typeKeyName = scopeText.substr(0, TypeKeyMaxLength());
        scopeButtonsEnabled = false;
    }
    // When a global macro already uses the hot key, a global scope becomes window scope and the
    // global choice is disabled.
    if (forceSpecific) {
        if (scope == kGlobal) scope = kWindow;
        globalEnabled = false;
    }
}

std::string EditorProperties::Caption(std::string_view prefix) const {
    std::string caption(prefix);
    switch (scope) {
        case kGlobal: return caption + "  (GLOBAL)";
        case kWindow: return caption + "  (Window Title: " + scopeText + ")";
        case kProgram: return caption + "  (Program: " + scopeText + ")";
    }
    // Reached only when scope holds a value outside the three scopes.
    return caption;
}

std::optional<Refusal> EditorProperties::Check() const {
    // Blanks are trimmed before checking, so "  ab " is checked, and later stored, as "ab".
    const std::string name = TrimBlanks(typeKeyName);
    if (type == ActivationType::TypeKey) {
        if (name.empty()) return Refusal{"No TypeKey name was entered.", kTypeKeyName};
        if (!IsTypeKeyText(name)) return Refusal{std::string(kTypeKeyInvalid), kTypeKeyName};
    }
    if (type == ActivationType::WindowTitle && name.empty())
        return Refusal{"No Window title has been entered.", kTypeKeyName};
    return std::nullopt;
}

void EditorProperties::Apply(MacroRecord& record, double now) const {
    SetLastModified(record, now);
    WriteShortString(record.Nickname, nickname);
    WriteShortString(record.IconName, iconName);
    SetKind(record, static_cast<std::uint16_t>(scope));
    const std::string name = TrimBlanks(typeKeyName);
    // Any macro that is not a TypeKey macro has its TypeKey text cleared.
    WriteShortString(record.TypeKeyText, type == ActivationType::TypeKey ? name : std::string());
    if (type == ActivationType::WindowTitle) WriteShortString(record.ScopeText, name);
}
