/*
 * Decides, without any window, how the macro list answers typing and which commands the selected
 * macro allows. TypeAhead collects the typed text, and DoSearchIt matches it against the
 * SearchText of each row in display order. CommandsFor, ProgramCommandsFor and OnWizardPage turn
 * the selection and browse level into enabled flags and captions.
 */
#include "dialogs/macro_list_model.h"

#include "core/text_case.h"
#include "storage/hot_key_codes.h"

// k is a 1-based record number. The three special codes get fixed words; the rest are upper-cased
// so that the upper-cased typed text can match them.
std::string SearchText(const ActivationTable& table, const Settings& settings, int k) {
    switch (const std::uint16_t code = table.HotKeys[k - 1]) {
        case HK_NONE: return "NONE";
        case HK_WINDOWTITLE: return "WINDOW TITLE";
        case HK_TIMED: return "TIMED MACRO";
        case HK_TYPEKEY: return UpperCase(TypeKeyTextOf(settings, k));
        default: return UpperCase(HotKeyName(code));
    }
}

bool TypeAhead::OnChar(unsigned char c) {
    // These control codes end the typed word: the text is cleared, and false tells the caller not
    // to search.
    if (c == 9 || c == 10 || c == 13 || c == 27) {
        text_.clear();
        return false;
    }
    // Code 8 removes the last character and still asks for a search, so the match can move back to
    // an earlier row.
    if (c == 8) {
        if (!text_.empty()) text_.pop_back();
        return true;
    }
    // The text stops growing at 255 characters; further characters are dropped, but a search still
    // runs.
    if (text_.size() < 255) text_ += UpperCase(std::string(1, static_cast<char>(c)));
    return true;
}

void TypeAhead::OnKeyDown(unsigned virtualKey) {
    if (virtualKey == 17 || virtualKey == 18 || (virtualKey >= 33 && virtualKey <= 40)) text_.clear();
}

// Returns the row position, not the record: with rows {3, 1, 2} and record 1 the first match, the
// result is 2.
std::optional<int> DoSearchIt(const ActivationTable& table, const Settings& settings, const std::vector<int>& rows,
                              const std::string& text) {
    if (text.empty()) return std::nullopt;
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (SearchText(table, settings, rows[r]).starts_with(text)) return static_cast<int>(r) + 1;
    return std::nullopt;
}

CommandState CommandsFor(const ActivationTable& table, std::optional<int> selected, BrowseLevel browse) {
    CommandState s;
    // Without a valid selection, only Add (left at its default) and Import/Export are on, and
    // Import/Export only when not browsing.
    if (!selected || *selected < 1 || *selected > table.Count) {
        s.importExport = browse == BrowseLevel::None;
        return s;
    }
    const int k = *selected;
    const std::uint16_t kind = table.Kinds[k - 1];
    const std::uint16_t code = table.HotKeys[k - 1];
    if (kind == 4) {
        s.modifyCaption = "Mo&dify Popup Menu";
        s.modifyHint = "Modify Macro Popup Menu";
    }
    s.quickInfo = browse != BrowseLevel::Strict;
    s.placeOnDesktop = true;
    // In either browse mode a selected macro keeps desktop placement and, unless browsing
    // strictly, quick info, but nothing that changes macros.
    if (browse != BrowseLevel::None) {
        s.importExport = false;
        s.addMacro = false;
        return s;
    }
    s.rename = true;
    if (table.Actives[k - 1] == 1) {
        s.activateCaption = "Deacti&vate Macro";
        s.activateHint = "Deactivate Macro";
    }
    // Kind 5 records stop here with Rename as their only editing command. Kind 4 records stop
    // after Copy, Modify, Remove and Activate.
    if (kind == 5) return s;
    s.copy = s.modify = s.remove = s.activate = true;
    if (kind == 4) return s;
    s.scriptEditor = true;
    // Recapture stays off for timed, none and window-title activations.
    s.recapture = code != HK_TIMED && code != HK_NONE && code != HK_WINDOWTITLE;
    return s;
}

ProgramCommands ProgramCommandsFor(BrowseLevel browse) {
    ProgramCommands c;
    if (browse == BrowseLevel::None) return c;
    // Browse mode turns off this set; Strict falls through and also clears the ones below.
    c.newFile = c.appearance = c.network = c.typeKeyOptions = c.captureOptions = c.screenSaver = c.remap = false;
    c.openButton = c.printButton = false;
    if (browse == BrowseLevel::Browse) return c;
    c.openFile = c.lastFiles = c.output = c.print = c.printerFont = c.printerSetup = false;
    c.hide = c.settings = c.scheduler = c.sort = false;
    return c;
}

CommandState OnWizardPage(CommandState state) {
    state.copy = state.scriptEditor = state.modify = state.recapture = state.rename = state.activate = false;
    state.remove = state.placeOnDesktop = state.quickInfo = state.importExport = false;
    return state;
}

std::string CutToFit(std::string text, int width, const std::function<int(const std::string&)>& textWidth) {
    while (!text.empty() && textWidth(text) > width - 2) text.pop_back();
    return text;
}
