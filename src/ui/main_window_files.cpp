// New, Open and the recent macro files; the macro information written to a text file.
#include <windows.h>
#include <commdlg.h>

#include <fstream>

#include "activation/scheduler.h"
#include "core/file_exists_win32.h"
#include "core/settings_file.h"
#include "core/short_string.h"
#include "dialogs/macro_command_texts.h"
#include "storage/std_file_access.h"
#include "ui/main_window.h"
#include "activation/option_dialogs_win32.h"
#include "ui/dialog_open_mark.h"
#include "ui/program_services.h"
#include "ui/resource_ids.h"
#include "win32/common_dialogs.h"

namespace {

// Converts each fixed-size short-string slot of the settings into a std::string; the count of
// slots comes from LastFiles.
LastFiles ReadLastFiles(const Settings& s) {
    LastFiles files;
    for (std::size_t i = 0; i < files.size(); ++i) files[i] = ReadShortString(s.LastFiles[i]);
    return files;
}

// Writes each entry back into its short-string slot.
void WriteLastFiles(Settings& s, const LastFiles& files) {
    for (std::size_t i = 0; i < files.size(); ++i) WriteShortString(s.LastFiles[i], files[i]);
}

}  // namespace

// Rebuilds the recent-file part of the File menu. Everything past the fixed items is removed by
// deleting that position until only the fixed items are left. One separator is added before the
// first non-empty caption, so an empty list leaves no separator.
void MainWindow::SetMenuLastFiles() {
    if (!fileMenu_) return;
    while (GetMenuItemCount(fileMenu_) > fileMenuFixedItems_) DeleteMenu(fileMenu_, fileMenuFixedItems_, MF_BYPOSITION);
    const LastFiles files = ReadLastFiles(*app_.settings);
    bool separator = false;
    for (int n = 1; n <= 5; ++n) {
        const std::string caption = LastFileCaption(files, n);
        if (caption.empty()) continue;
        if (!separator) AppendMenuA(fileMenu_, MF_SEPARATOR, 0, nullptr);
        separator = true;
        // Each entry is enabled or greyed by the current browse mode, the same flag
        // ProgramCommandStates uses.
        const UINT state = ProgramCommandsFor(Browsing()).lastFiles ? MF_ENABLED : MF_GRAYED;
        AppendMenuA(fileMenu_, MF_STRING | state, IDM_LAST_FILE_1 + n - 1, caption.c_str());
    }
    DrawMenuBar(hwnd_);
}

// Replaces the whole index with `path` (a missing file is created with the system macros).
void MainWindow::RememberRecentFile(const std::string& leaving, const std::string& path) {
    // The settings are updated, the menu is refreshed from them, and then they are saved to the
    // profile.
    Settings& s = *app_.settings;
    WriteLastFiles(s, UpdateLastFiles(ReadLastFiles(s), leaving, path));
    SetMenuLastFiles();
    SaveSettings(profile_, s, app_.fonts);
}

void MainWindow::ChangeFile(const std::string& path, bool trayIcons) {
    // `trayIcons` chooses the origin: true loads as OpenFile, false as NewFile.
    LoadAndShow(trayIcons ? LoadOrigin::OpenFile : LoadOrigin::NewFile, path);
}

void MainWindow::DoNewOrOpen(bool isNew) {
    // New asks before overwriting an existing file; Open requires that the file exist.
    FileDialogSpec spec(hwnd_, "Tapwright (*.TPW)\0*.TPW\0", isNew ? "New Tapwright File" : "Open Tapwright File",
                        "TPW",
                        OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | (isNew ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST));
    const auto chosen = isNew ? AskSaveFileName(spec) : AskOpenFileName(spec);
    if (!chosen) return;
    const std::string& name = *chosen;
    // The extension is checked after the dialog, since a typed name can bypass the filter.
    if (!HasMacroFileExtension(name)) {
        services_->Boxes().Show("Error", "Invalid file type selected.");
        return;
    }
    // Tray icons are requested only for files that were opened, not for new ones.
    ChangeFile(name, !isNew);
}

void MainWindow::OpenSaveFile(int n) {
    // n is 1-based, so entry n sits in slot n-1. A missing file is reported before any load is
    // attempted.
    const std::string path = ReadShortString(app_.settings->LastFiles[n - 1]);
    if (!FileExists(path)) {
        services_->Boxes().Show("Error", "File does not exist.");
        return;
    }
    ChangeFile(path, true);
}

void MainWindow::OutputMacroInformation() {
    if (app_.table->Count <= 0) {
        services_->Boxes().Show("Error", "No hot keys have been added yet.  Please add one first.");
        return;
    }
    OutputBoxes boxes;
    const DialogOpenMark open(dialogOpen_);
    const bool ok = ShowOutputMacros(hwnd_, services_->Windows(), boxes);
    // The settings are saved even when the dialog was cancelled.
    SaveSettings(profile_, *app_.settings, app_.fonts);
    if (!ok) return;
    FileDialogSpec spec(hwnd_, "Text File (*.TXT)\0*.TXT\0", "Write Hot Key Definitions to File", "TXT",
                        OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    const auto chosen = AskSaveFileName(spec);
    if (!chosen) return;
    const std::string& name = *chosen;
    std::vector<MacroRecord> records;
    // Records are written in the list's row order, so the text follows the current sort.
    // Unreadable records are left out.
    records.reserve(rowRecord_.size());
    for (int k : rowRecord_) {
        MacroRecord r{};
        if (!services_->File().ReadRecord(k, r)) continue;
        records.push_back(r);
    }
    const std::string text = OutputMacroText(records, boxes, [](const MacroRecord& r) { return GetSched(r); });
    if (!ReplaceWholeFile(name, text)) services_->Boxes().Show("Error", "Unable to create text file.");
}

void MainWindow::OnOptionDialog(WORD id) {
    Settings& s = *app_.settings;
    const DialogOpenMark open(dialogOpen_);
    if (id == IDM_SETTINGS) {
        if (!ShowSettingsDialog(hwnd_, services_->Windows(), s)) return;
        // Shows or hides the tray icon to match UseTray. Hide is then re-evaluated, because
        // HideAllowed may now answer differently.
        if (s.UseTray)
            trayIcon_->Show();
        else
            trayIcon_->Hide();
        EnableMenuItem(GetMenu(hwnd_), IDM_HIDE, MF_BYCOMMAND | (HideAllowed() ? MF_ENABLED : MF_GRAYED));
        SaveSettings(profile_, s, app_.fonts);
        return;
    }
    if (id == IDM_SORT) {
        // The selected record is taken before the dialog and selected again after the refill,
        // since a new sort moves the rows.
        const int k = SelectedRecord();
        if (!ShowSortOrderDialog(hwnd_, services_->Windows(), s)) return;
        SaveSettings(profile_, s, app_.fonts);
        FillList();
        if (k > 0) SelectRecord(k);
        return;
    }
    if (id == IDM_APPEARANCE) {
        if (!ShowAppearanceDialog(hwnd_, services_->Windows(), s, app_.fonts)) return;
        SaveSettings(profile_, s, app_.fonts);
        // New fonts change the list's size, so the fonts are applied, the children laid out again
        // and the list repainted.
        ApplyListFonts();
        LayoutChildren();
        InvalidateRect(list_, nullptr, TRUE);
    }
}
