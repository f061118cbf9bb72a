/*
 * Builds the macro list's activation and scope texts for record k from the index alone. k is
 * 1-based, while the table's HotKeys and Kinds arrays are read at k - 1.
 */
#include "storage/macro_list_text.h"

#include "storage/hot_key_codes.h"

std::string ActivationText(const ActivationTable& table, const Settings& settings, int k) {
    switch (const std::uint16_t code = table.HotKeys[k - 1]) {
        case HK_TIMED: return "Timed Macro";
        case HK_TYPEKEY: return TypeKeyTextOf(settings, k);
        case HK_NONE: return "None";
        case HK_WINDOWTITLE: return "Window Title";
        default: return HotKeyName(code);
    }
}

std::string ScopeDisplayText(const ActivationTable& table, int k) {
    switch (table.Kinds[k - 1]) {
        case 1: return "GLOBAL";
        case 4: return "Popup Menu";
        case 5: return "SYSTEM";
        case 3: return "Program: " + ScopeTextOf(table, k);
        // Kind 2 and any kind not listed above show as a window scope.
        default: return "Window: " + ScopeTextOf(table, k);
    }
}
