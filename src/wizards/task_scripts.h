#pragma once
// The script each task wizard writes, from its page values alone (and the short form of
// the paths it names). The capture and popup-menu wizards write none here.
#include <array>
#include <string>
#include <string_view>

#include "wizards/wizard_files.h"
#include "wizards/wizard_values.h"

std::string TaskScript(const WizardValues& values, WizardFiles& files);

// Decimal with leading zeros up to `digits`; longer numbers unchanged.
std::string ZeroFilled(int number, int digits);

// What a wizard takes from a row of an installed-program list: the text after the
// first ".LNK", found ignoring case (the whole row when it has none).
std::string InstalledEntryValue(std::string_view entry);

// The sweepstakes script around what the capture recorded: the text itself when it is
// short enough, otherwise the spill file it was moved to.
std::string SweepScript(std::string_view captured, std::string_view spillPath);
constexpr std::size_t kSweepInlineLimit = 4980;

struct NamedToken {
    std::string_view name;
    std::string_view token;
};
extern const std::array<NamedToken, 25> kKeystrokeList;   // page 14
extern const std::array<NamedToken, 14> kSpecialFolders;  // page 25
