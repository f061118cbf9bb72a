/*
 * Runs the export and import dialogs over one owner-drawn, multi-select list. TransferWindow
 * builds the frame, the list, a screen-reader hook and a row of buttons, and paints each entry of
 * rows_ in three columns. ExportWindow lists the open macro file's readable records and, on Save,
 * writes the selected ones to a chosen file unless that file is the open one. ImportWindow keeps
 * its selection buttons and Ok disabled until Open has read a source file and listed its entries.
 * On Ok it checks the selection against the open hot keys, imports, and returns the result. Build
 * must run before Fill, Selection or Select, which all send messages to list_.
 */
#include "dialogs/transfer_windows_win32.h"

#include <commdlg.h>

#include <vector>

#include "core/help_win32.h"
#include "core/short_string.h"
#include "core/unique_handle_win32.h"
#include "storage/hot_key_codes.h"
#include "storage/macro_record_fields.h"
#include "dialogs/list_box_accessible_win32.h"
#include "win32/playback_window_base.h"
#include "win32/common_dialogs.h"
#include "win32/gdi_scope.h"

namespace {

// Row height in 96-DPI units. Build scales it into row_ for the list, and the list area is sixteen
// of these plus 4 (292 units).
constexpr int kRowHeight = 18;
// Control IDs of the list and buttons; the import dialog uses the standard IDOK and IDCANCEL for
// its Ok and Cancel.
constexpr int kIdList = 401, kIdSelectAll = 402, kIdClear = 403, kIdSave = 404, kIdExit = 405, kIdHelp = 406,
              kIdOpen = 407;
// The most bytes Open reads from an import file: room for 1000 records of kMacroRecordSize bytes.
constexpr std::size_t kMaxSourceBytes = 1000 * kMacroRecordSize;

// The same file on disk, whatever the names look like (a short name, another drive
// letter on the same share): compared by volume and file number. False when either
// cannot be opened, as a file that does not exist yet cannot be the open one.
bool SameFileOnDisk(const std::string& a, const std::string& b) {
    // Opens with no access rights, only to query the file's identity. Sharing every mode lets the
    // open succeed while other handles hold the file, and UniqueFile closes the handle when the
    // lambda returns.
    auto identify = [](const std::string& path, BY_HANDLE_FILE_INFORMATION& info) {
        UniqueFile file(CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        return file && GetFileInformationByHandle(file.get(), &info) != 0;
    };
    BY_HANDLE_FILE_INFORMATION first{}, second{};
    // Short-circuits: when `a` cannot be identified, `b` is not opened at all.
    if (!identify(a, first) || !identify(b, second)) return false;
    // Volume serial number plus the 64-bit file index identifies one file, however its path is
    // spelt.
    return first.dwVolumeSerialNumber == second.dwVolumeSerialNumber && first.nFileIndexHigh == second.nFileIndexHigh &&
           first.nFileIndexLow == second.nFileIndexLow;
}

// One list row: the entry's three columns.
struct Row {
    // Defaults only. Every Row built in this file sets all five fields.
    std::uint16_t kind = 1;
    std::uint16_t hotKeyCode = 30000;
    std::string nickname, scope, typeKey;
};

// Both dialogs: a frame with the three-column list, several rows selectable by
// clicking (each click toggles one), and a row of buttons under it.
class TransferWindow : public PlaybackWindowBase {
protected:
    explicit TransferWindow(TransferContext& context) : context_(context) {}

    // Example of the 96-DPI layout: listHeight = 18*16+4 = 292, buttonTop = 10+292+10 = 312, frame
    // height = 312+24+10 = 346. With five buttons, their left edges are 10, 98, 186, 274 and 362.
    bool Build(HWND owner, const char* caption, const std::vector<std::pair<int, const char*>>& buttons) {
        // The layout is in 96-DPI units, which the base scales; the rows are drawn in screen pixels.
        const int width = 560, listHeight = kRowHeight * 16 + 4, margin = 10;
        const int buttonTop = margin + listHeight + 10, buttonWidth = 80, buttonHeight = 24;
        // On failure, nothing else is created and list_ stays null.
        if (!CreateFrame(owner, caption, Point{width, buttonTop + buttonHeight + margin})) return false;
        // The list takes item heights in screen pixels, so the scaled row height is kept for
        // LB_SETITEMHEIGHT.
        row_ = scale_.Px(kRowHeight);
        list_ = AddControl("LISTBOX", "",
                           LBS_OWNERDRAWFIXED | LBS_MULTIPLESEL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL |
                               WS_BORDER | WS_TABSTOP,
                           RECT{margin, margin, width - margin, margin + listHeight}, kIdList);
        // An owner-drawn fixed list uses this one height for every item. Without it, rows would
        // get the list's default height.
        SendMessageA(list_, LB_SETITEMHEIGHT, 0, row_);
        // A screen reader hears each row by its nickname, then its activation and scope.
        const auto nickname = [this](int index) {
            // An index outside rows_ gives an empty name rather than reading past the vector.
            return ValidRow(index) ? rows_[static_cast<std::size_t>(index)].nickname : std::string();
        };
        // Both callbacks read rows_ when they are called, so they follow each later Fill.
        listAccess_.Attach(list_, nickname, [this](int index) {
            if (!ValidRow(index)) return std::string();
            const Row& row = rows_[static_cast<std::size_t>(index)];
            return "Activation: " + ActivationColumnText(row.hotKeyCode, row.typeKey, &HotKeyName) +
                   ", Scope: " + ScopeColumnText(row.kind, row.scope);
        });
        int left = margin;
        // Buttons go left to right in the order given, 8 units apart, which also sets their tab
        // order.
        for (const auto& [id, text] : buttons) {
            AddControl("BUTTON", text, BS_PUSHBUTTON | WS_TABSTOP,
                       RECT{left, buttonTop, left + buttonWidth, buttonTop + buttonHeight}, id);
            left += buttonWidth + 8;
        }
        CentreOnScreen();
        return true;
    }

    // The list holds no text. Item i stands for rows_[i], and DrawRow finds it by item index.
    // Resetting the contents also clears the selection.
    void Fill(std::vector<Row> rows) {
        rows_ = std::move(rows);
        SendMessageA(list_, LB_RESETCONTENT, 0, 0);
        for (std::size_t i = 0; i < rows_.size(); ++i) SendMessageA(list_, LB_ADDSTRING, 0, static_cast<LPARAM>(i));
    }

    // An lParam of -1 makes LB_SETSEL apply to every item at once.
    void SelectAll(bool on) { SendMessageA(list_, LB_SETSEL, on ? TRUE : FALSE, -1); }

    std::vector<bool> Selection() const {
        std::vector<bool> selected(rows_.size(), false);
        // LB_GETSEL is positive for a selected item, 0 for an unselected one, and negative on
        // error, so an error counts as unselected.
        for (std::size_t i = 0; i < rows_.size(); ++i) selected[i] = SendMessageA(list_, LB_GETSEL, i, 0) > 0;
        return selected;
    }

    // Rows beyond selected.size() keep their current state.
    void Select(const std::vector<bool>& selected) {
        for (std::size_t i = 0; i < selected.size(); ++i)
            SendMessageA(list_, LB_SETSEL, selected[i] ? TRUE : FALSE, static_cast<LPARAM>(i));
    }

    void Help(const char* keyword) { OpenHelp(hwnd_, keyword); }

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        // For WM_DRAWITEM, wParam carries the control ID, so only the list's items are painted
        // here.
        if (message == WM_DRAWITEM && wParam == kIdList) {
            DrawRow(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        }
        return PlaybackWindowBase::HandleMessage(message, wParam, lParam);
    }

    TransferContext& context_;
    HWND list_ = nullptr;
    ListBoxAccess listAccess_;

private:
    // Activation at 2 pixels, the nickname at 2.5 sevenths (cut from its end to 3 sevenths
    // of the width), the scope at 5.5 sevenths.
    void DrawRow(const DRAWITEMSTRUCT& item) {
        // Rejects item IDs outside rows_, such as the unsigned -1 an empty list can pass when
        // drawing its focus.
        if (item.itemID >= rows_.size()) return;
        const Row& row = rows_[item.itemID];
        const bool selected = (item.itemState & ODS_SELECTED) != 0;
        HDC dc = item.hDC;
        // Selected rows get the system highlight colours and the others get the window colours, so
        // the rows follow the user's theme.
        FillRect(dc, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        const ScopedSelect font(dc, GetStockObject(DEFAULT_GUI_FONT));
        const int width = item.rcItem.right - item.rcItem.left, top = item.rcItem.top + 2;
        const std::string activation = ActivationColumnText(row.hotKeyCode, row.typeKey, &HotKeyName);
        TextOutA(dc, item.rcItem.left + 2, top, activation.c_str(), static_cast<int>(activation.size()));
        std::string nickname = row.nickname;
        SIZE extent{};
        // Trims one character at a time until the nickname fits in 3/7 of the row. For a 560-pixel
        // row, the limit is 240, the nickname starts at 200 (5/14) and the scope at 440 (11/14).
        // If the width query fails, the loop stops and the text is drawn as it stands.
        while (!nickname.empty() &&
               GetTextExtentPoint32A(dc, nickname.c_str(), static_cast<int>(nickname.size()), &extent) &&
               extent.cx > width * 3 / 7)
            nickname.pop_back();
        TextOutA(dc, item.rcItem.left + width * 5 / 14, top, nickname.c_str(), static_cast<int>(nickname.size()));
        const std::string scope = ScopeColumnText(row.kind, row.scope);
        TextOutA(dc, item.rcItem.left + width * 11 / 14, top, scope.c_str(), static_cast<int>(scope.size()));
    }

    bool ValidRow(int index) const { return index >= 0 && static_cast<std::size_t>(index) < rows_.size(); }

    std::vector<Row> rows_;
    // Until Build scales it, this holds the unscaled height.
    int row_ = kRowHeight;
};

class ExportWindow : public TransferWindow {
public:
    explicit ExportWindow(TransferContext& context) : TransferWindow(context) {}

    // Does nothing when the frame cannot be built. Otherwise it lists table entries 1..Count,
    // skipping those whose table kind is 5 and those whose record cannot be read. records_[i]
    // keeps the record number of list row i, so Save can map the selection back.
    void Run(HWND owner) {
        if (!Build(owner, "Export Macros",
                   {{kIdSelectAll, "Select &All"},
                    {kIdClear, "C&lear"},
                    {kIdSave, "&Save File"},
                    {kIdExit, "&Exit"},
                    {kIdHelp, "&Help"}}))
            return;
        const ActivationTable& t = context_.table;
        std::vector<Row> rows;
        for (int k = 1; k <= t.Count; ++k) {
            if (t.Kinds[k - 1] == 5) continue;
            MacroRecord record;
            if (!context_.macroFile.ReadRecord(k, record)) continue;
            // The scope column shows at most its first 20 characters.
            rows.push_back(Row{KindOf(record), HotKeyCodeOf(record), ReadShortString(record.Nickname),
                               ReadShortString(record.ScopeText).substr(0, 20), ReadShortString(record.TypeKeyText)});
            records_.push_back(k);
        }
        Fill(std::move(rows));
        RunModal(context_.windows, false);
    }

private:
    // Exit and IDCANCEL both close the dialog without writing anything.
    void OnCommand(int id, int) override {
        switch (id) {
            case kIdSelectAll: SelectAll(true); break;
            case kIdClear: SelectAll(false); break;
            case kIdSave: Save(); break;
            case kIdHelp: Help("Export Macros"); break;
            case kIdExit:
            case IDCANCEL: EndModal(); break;
            default: break;
        }
    }

    // Collects the record numbers of the selected rows. With none selected, it reports an error
    // and the dialog stays open.
    void Save() {
        const std::vector<bool> selected = Selection();
        std::vector<int> chosen;
        for (std::size_t i = 0; i < selected.size(); ++i)
            if (selected[i]) chosen.push_back(records_[i]);
        if (chosen.empty()) {
            context_.boxes.Show("Error", "No Hot Key Macros have been selected for exporting.");
            return;
        }
        // The filter is pairs of NUL-ended strings ending in an extra NUL. "TPW" is the default
        // extension, and OFN_OVERWRITEPROMPT asks before replacing an existing file.
        FileDialogSpec spec(hwnd_, "Tapwright File (*.TPW)\0*.TPW\0", "Save Macro File", "TPW",
                            OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST);
        const auto chosenFile = AskSaveFileName(spec);
        if (!chosenFile) return;
        const char* file = chosenFile->c_str();
        // Compared by disk identity first, so the open macro file is never the target even under
        // another name. An OpenFile outcome from ExportMacros takes the same message.
        const ExportOutcome outcome = SameFileOnDisk(file, context_.macroFile.CurrentFile())
                                          ? ExportOutcome::OpenFile
                                          : ExportMacros(context_.macroFile, context_.files, file, chosen);
        if (outcome == ExportOutcome::OpenFile) {
            context_.boxes.Show("Error", kExportOntoOpenFileText);
            return;
        }
        // Any outcome other than Written gives the create-failure message and leaves the dialog
        // open for another try.
        if (outcome != ExportOutcome::Written) {
            context_.boxes.Show("Error", kExportCreateFailedText);
            return;
        }
        // Only a completed export closes the dialog.
        context_.boxes.Show("ok", "Export Complete");
        EndModal();
    }

    std::vector<int> records_;
};

class ImportWindow : public TransferWindow {
public:
    explicit ImportWindow(TransferContext& context) : TransferWindow(context) {}

    // Returns result_ untouched when the frame cannot be built or the user cancels; only Import
    // assigns it.
    ImportResult Run(HWND owner) {
        if (!Build(owner, "Import Macros",
                   {{kIdOpen, "O&pen File"},
                    {kIdSelectAll, "Select &All"},
                    {kIdClear, "C&lear"},
                    {IDOK, "&Ok"},
                    {IDCANCEL, "&Cancel"},
                    {kIdHelp, "&Help"}}))
            return result_;
        // Nothing can be selected or imported before a source file has been opened.
        EnableFileButtons(false);
        RunModal(context_.windows, false);
        return result_;
    }

private:
    void EnableFileButtons(bool on) {
        // IDOK is cast so that the braced list is a list of int.
        for (int id : {kIdSelectAll, kIdClear, static_cast<int>(IDOK)}) EnableWindow(GetDlgItem(hwnd_, id), on);
    }

    void OnCommand(int id, int) override {
        switch (id) {
            case kIdOpen: Open(); break;
            case kIdSelectAll: SelectAll(true); break;
            case kIdClear: SelectAll(false); break;
            case IDOK:
                // Ignores an IDOK command that arrives while the button is still disabled, before
                // any file has been listed.
                if (IsWindowEnabled(GetDlgItem(hwnd_, IDOK))) Import();
                break;
            case kIdHelp: Help("Import Macros"); break;
            case IDCANCEL: EndModal(); break;
            default: break;
        }
    }

    // On any failure (no file chosen, unknown extension, read error), the previous source, entries
    // and list stay as they were.
    void Open() {
        FileDialogSpec spec(hwnd_, "Tapwright (*.TPW)\0*.TPW\0Keyrunner (*.KR2)\0*.KR2\0TypeKeys (*.TYK)\0*.TYK\0",
                            "Import Tapwright Files", "TPW", OFN_HIDEREADONLY | OFN_PATHMUSTEXIST);
        const auto chosenFile = AskOpenFileName(spec);
        if (!chosenFile) return;
        const char* file = chosenFile->c_str();
        const std::optional<ImportFormat> format = FormatOfName(file);
        if (!format) {
            context_.boxes.Show("Error", "Improper file type selected.  Please choose a different file.");
            return;
        }
        std::vector<std::uint8_t> bytes;
        std::uint64_t size = 0;
        // Reads from offset 0, at most kMaxSourceBytes.
        if (context_.files.ReadFile(file, 0, kMaxSourceBytes, bytes, size) != FileStatus::Ok) {
            context_.boxes.Show("Error", "Unable to open import file.");
            return;
        }
        // format_, source_ and entries_ are replaced together, so Import always works on entries
        // parsed from the bytes it imports from.
        format_ = *format;
        source_ = std::move(bytes);
        entries_ = ReadImportList(source_, format_);
        std::vector<Row> rows;
        // One row per entry in order, so list index i is entries_[i], which CheckImport and
        // ImportMacros rely on.
        for (const ImportEntry& e : entries_) rows.push_back(Row{e.kind, e.hotKeyCode, e.nickname, e.scope, e.typeKey});
        Fill(std::move(rows));
        EnableFileButtons(true);
    }

    void Import() {
        std::vector<std::uint16_t> openHotKeys;
        // The hot keys of the open table's first Count entries, for CheckImport to compare
        // against.
        for (int k = 1; k <= context_.table.Count; ++k) openHotKeys.push_back(context_.table.HotKeys[k - 1]);
        const ImportCheck check = CheckImport(entries_, Selection(), openHotKeys, context_.table.Count, &HotKeyName);
        // Shows the selection as CheckImport adjusted it before any message, so the user sees
        // which rows remain.
        Select(check.selected);
        for (const std::string& warning : check.warnings) context_.boxes.Show("Warning", warning);
        if (check.noneSelected) {
            context_.boxes.Show("Error", kNothingFlaggedText);
            return;
        }
        // Answering No leaves the dialog open with the adjusted selection.
        if (check.excluded && !context_.boxes.AskYesNo("Warning", kContinueImportText)) return;
        // Imports with the checked selection, not the user's original one, and stamps with the
        // clock's current time.
        result_ = ImportMacros(context_.macroFile, context_.table, context_.boxes, source_, format_, entries_,
                               check.selected, ToDateTime(context_.clock.Now()));
        EndModal();
    }

    ImportFormat format_ = ImportFormat::Tpw;
    std::vector<std::uint8_t> source_;
    std::vector<ImportEntry> entries_;
    ImportResult result_;
};

}  // namespace

// The window lives on the stack for the modal run and is gone when this returns.
void ShowExportMacros(HWND owner, TransferContext& context) {
    ExportWindow window(context);
    window.Run(owner);
}

ImportResult ShowImportMacros(HWND owner, TransferContext& context) {
    ImportWindow window(context);
    return window.Run(owner);
}
