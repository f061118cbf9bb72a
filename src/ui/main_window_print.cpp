// Printing the macro list, the printer font and the printer setup.
#include <windows.h>
#include <commdlg.h>

#include "core/settings_file.h"
#include "core/short_string.h"
#include "dialogs/macro_command_texts.h"
#include "ui/main_window.h"
#include "ui/option_dialogs.h"
#include "ui/program_services.h"
#include "win32/common_dialogs.h"

void MainWindow::PrintMacroList() {
    // The print dialog and the spooler's calls can run other handlers, this one among them.
    if (printing_) {
        services_->Boxes().Show("Error", "Other print job currently in progress.");
        return;
    }
    struct PrintingMark {
        bool& flag;
        explicit PrintingMark(bool& f) : flag(f) { flag = true; }
        ~PrintingMark() { flag = false; }
    } mark(printing_);
    PRINTDLGA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = hwnd_;
    dialog.Flags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION | PD_USEDEVMODECOPIESANDCOLLATE;
    dialog.nCopies = 1;
    {
        const DialogOpenMark open(dialogOpen_);
        if (!PrintDlgA(&dialog)) return;
    }
    HDC printer = dialog.hDC;
    int copies = dialog.nCopies;
    if (dialog.hDevMode) {
        if (auto* mode = static_cast<DEVMODEA*>(GlobalLock(dialog.hDevMode))) {
            if (mode->dmFields & DM_COPIES) copies = mode->dmCopies;
            GlobalUnlock(dialog.hDevMode);
        }
        GlobalFree(dialog.hDevMode);
    }
    if (dialog.hDevNames) GlobalFree(dialog.hDevNames);
    if (!printer) return;
    HCURSOR cursor = SetCursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_WAIT)));

    const Settings& s = *app_.settings;
    const FontSpec& spec = app_.fonts.printList;
    UniqueHfont font(CreateFontA(-MulDiv(spec.size, GetDeviceCaps(printer, LOGPIXELSY), 72), 0, 0, 0,
                                 s.PrintListBold ? FW_BOLD : FW_NORMAL, s.PrintListItalic, FALSE, FALSE,
                                 DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                 DEFAULT_PITCH | FF_DONTCARE, spec.name.c_str()));
    HGDIOBJ old = SelectObject(printer, font.get());
    SetTextColor(printer, spec.color);
    std::vector<MacroRecord> records;
    for (int k : rowRecord_) {
        MacroRecord r{};
        if (services_->File().ReadRecord(k, r)) records.push_back(r);
    }
    const auto measure = [printer](const std::string& text) {
        SIZE size{};
        GetTextExtentPoint32A(printer, text.c_str(), static_cast<int>(text.size()), &size);
        return TextExtent{size.cx, size.cy};
    };
    const auto layout = PrintListLayout(records, ReadShortString(s.CurrentFile), GetDeviceCaps(printer, HORZRES),
                                        GetDeviceCaps(printer, VERTRES), copies, measure);
    DOCINFOA document{};
    document.cbSize = sizeof document;
    document.lpszDocName = "Tapwright 99";
    bool ok = StartDocA(printer, &document) > 0;
    int page = -1;
    for (const PrintedText& text : layout) {
        if (!ok) break;
        if (text.page != page) {
            if (page >= 0) ok = EndPage(printer) > 0;
            ok = ok && StartPage(printer) > 0;
            page = text.page;
        }
        if (ok) TextOutA(printer, text.x, text.y, text.text.c_str(), static_cast<int>(text.text.size()));
    }
    if (ok && page >= 0) ok = EndPage(printer) > 0;
    if (ok)
        EndDoc(printer);
    else
        AbortDoc(printer);
    SelectObject(printer, old);
    DeleteDC(printer);
    SetCursor(cursor);
    if (!ok) services_->Boxes().Show("Error", "The macro list could not be printed.");
}

void MainWindow::PrinterFont() {
    Settings& s = *app_.settings;
    FontSpec& spec = app_.fonts.printList;
    FontChoice choice{spec.name, spec.size, spec.color, s.PrintListBold != 0, s.PrintListItalic != 0};
    const DialogOpenMark open(dialogOpen_);
    if (!AskFont(hwnd_, choice)) return;
    // Underline and strike-out are not kept for the printed list.
    spec.name = choice.name;
    spec.size = choice.points;
    spec.color = choice.color;
    s.PrintListBold = choice.bold ? 1 : 0;
    s.PrintListItalic = choice.italic ? 1 : 0;
    SaveSettings(profile_, s, app_.fonts);
}

void MainWindow::PrinterSetup() {
    PRINTDLGA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = hwnd_;
    dialog.Flags = PD_PRINTSETUP;
    const DialogOpenMark open(dialogOpen_);
    PrintDlgA(&dialog);
    if (dialog.hDevMode) GlobalFree(dialog.hDevMode);
    if (dialog.hDevNames) GlobalFree(dialog.hDevNames);
}
