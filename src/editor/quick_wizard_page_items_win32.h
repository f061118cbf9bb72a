#pragma once
// What a page description is made of: its controls bound to the wizard's values, and what
// the descriptions need besides the values. Shared by the page builder, the page list and
// the window.
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/form_view_win32.h"
#include "editor/quick_wizard_parts_win32.h"
#include "wizards/first_time_setup.h"
#include "wizards/wizard_values.h"

struct PageItem {
    enum class Special { None, HotKeyEntry, HotKeyList, Memo, Logo, MenuItems, SampleList, IconButton };
    FormItem form;
    bool enabled = true;
    bool rebuild = false;  // a choice that reshapes the page
    Special special = Special::None;
    std::optional<SpinRange> spin{};  // an edit with an up-down control stepping it
};

// What the page descriptions need besides the values.
struct PageEnv {
    WizardValues& values;
    QuickWizardParts& parts;
    FirstTimeSetupModel& setup;
    bool& showKeystrokes;  // page 14's keystroke panel
    int& keystrokeRow;
    int& availableRow;  // page 64's two lists
    int& combinedRow;
    std::function<void(const std::string&)> insertIntoMemo;
    std::function<const std::vector<std::string>&()> installedNames;
    std::function<const std::vector<std::string>&()> installedPaths;
    // What the system lists for a page (drives, phone book, printers), asked once per wizard.
    std::function<const std::vector<std::string>&(int page, std::vector<std::string> (*fill)())> systemList;
};

constexpr int kPageTop = 64;
constexpr int kWizardWidth = 520;
constexpr int kWizardHeight = 420;
