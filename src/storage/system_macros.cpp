/*
 * Recognises system macros among a macro file's records and builds a fresh record for any one of
 * them.
 */
#include "storage/system_macros.h"

#include <string>

#include "core/short_string.h"
#include "storage/macro_record_fields.h"

std::optional<int> SystemMacroIndex(const MacroRecord& record) {
    return SystemMacroIndex(KindOf(record), ReadShortString(record.ScopeText));
}

std::optional<int> SystemMacroIndex(std::uint16_t kind, std::string_view scope) {
    if (kind != static_cast<std::uint16_t>(MacroKind::System)) return std::nullopt;
    // A match needs the kind to be System and ScopeText to be exactly one character. For example,
    // kind System with scope "3" yields index 2, while "30" yields nothing.
    for (int i = 0; i < static_cast<int>(kSystemMacros.size()); ++i)
        if (scope.size() == 1 && scope[0] == kSystemMacros[i].digit) return i;
    return std::nullopt;
}

MacroRecord MakeSystemMacro(const SystemMacro& macro, double lastModified) {
    // Value-initialised, so every field not set below starts at zero.
    MacroRecord record{};
    WriteShortString(record.Nickname, macro.nickname);
    WriteShortString(record.ScopeText, std::string(1, macro.digit));
    WriteShortString(record.TypeKeyText, "");
    SetHotKeyCode(record, macro.defaultHotKey);
    SetKind(record, MacroKind::System);
    record.Active = 1;
    WriteShortString(record.IconName, "MAIN");
    SetLastModified(record, lastModified);
    return record;
}
