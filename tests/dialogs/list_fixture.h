/*
 * Keeps an ActivationTable and Settings on the heap for list tests. Add writes the code, the kind
 * and an active flag into the table and cuts the scope to 20 characters. It keeps the nickname and
 * TypeKey text in the settings under the record number, counted from 1, that it returns.
 */
#pragma once
// A table and settings holding a few macros, as the list sees the index.
#include <memory>
#include <string>

#include "core/settings.h"
#include "core/short_string.h"
#include "storage/activation_table.h"
#include "storage/hot_key_codes.h"

struct ListIndex {
    std::unique_ptr<ActivationTable> table = std::make_unique<ActivationTable>();
    std::unique_ptr<Settings> settings = std::make_unique<Settings>();

    ListIndex() {
        WriteShortString(settings->PrimarySort, "123");
        WriteShortString(settings->ActivationSort, "12345");
        WriteShortString(settings->ScopeSort, "12345");
    }
    // The new macro's record number.
    int Add(std::uint16_t code, const std::string& nickname, std::uint16_t kind = 1, const std::string& scope = "",
            const std::string& typeKey = "") {
        const int k = ++table->Count;
        table->HotKeys[k - 1] = code;
        table->Kinds[k - 1] = kind;
        table->Actives[k - 1] = 1;
        WriteShortString(table->ScopeTexts[k - 1], scope.substr(0, 20));
        SetNickname(*settings, k, nickname);
        SetTypeKeyText(*settings, k, typeKey);
        return k;
    }
    // Dereferences the lookup unchecked, so only names that exist may be passed.
    static std::uint16_t Key(const char* name) { return *HotKeyCodeForName(name); }
};
