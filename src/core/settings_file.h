#pragma once
// Reading and writing the Settings record through the configuration file "TAPWR.INI".
#include <functional>
#include <string>

#include "core/profile_store.h"
#include "core/settings.h"

// Decimal conversion up to the first character that cannot belong to the number; 0 when none.
long ParseLeadingInteger(const std::string& text);

// Each of the digits 1..count exactly once, keeping the given order where it can.
std::string RepairDigitOrder(std::string digits, int count);

struct SettingsLoadContext {
    // The folder of the default macro file (beside the program or the user's data folder),
    // without a trailing backslash.
    std::string dataDir;
    std::function<bool(const std::string&)> fileExists;
};

void LoadSettings(ProfileStore& store, const SettingsLoadContext& context, Settings& settings, SettingsFonts& fonts);
// Every key in one write: the file is replaced whole. False when it could not be written.
bool SaveSettings(ProfileStore& store, const Settings& settings, const SettingsFonts& fonts);
