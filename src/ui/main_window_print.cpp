// Printing the macro list, the printer font and the printer setup.
#include <windows.h>
#include <commdlg.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "core/settings_file.h"
#include "core/short_string.h"
#include "dialogs/macro_command_texts.h"
#include "dialogs/print_copies.h"
#include "win32/gdi_scope.h"
#include "ui/main_window.h"
#include "ui/dialog_open_mark.h"
#include "ui/program_services.h"
#include "win32/common_dialogs.h"

// The printer the print dialog chose, a copy of its settings for this job and what was asked of it.
struct ChosenPrinter {
    std::string device;
    std::string port;
    std::vector<BYTE> mode;  // DEVMODEA with the driver's own part; empty: the printer's defaults
    CopyRequest request;
    DriverCopying driver;
    std::string outputFile;  // "Print to file": the file the job goes into instead of the printer

    DEVMODEA* Mode() { return mode.empty() ? nullptr : reinterpret_cast<DEVMODEA*>(mode.data()); }
};

namespace {

// A global memory block locked for one scope.
template <typename T>
class GlobalView {
public:
    explicit GlobalView(HGLOBAL block) : block_(block), data_(block ? static_cast<T*>(GlobalLock(block)) : nullptr) {}
    GlobalView(const GlobalView&) = delete;
    GlobalView& operator=(const GlobalView&) = delete;
    ~GlobalView() {
        if (data_) GlobalUnlock(block_);
    }
    T* get() const { return data_; }
    std::size_t size() const { return data_ ? GlobalSize(block_) : 0; }

private:
    HGLOBAL block_;
    T* data_;
};

std::string TextAt(const DEVNAMES* names, std::size_t size, WORD offset) {
    if (offset >= size) return {};
    const char* text = reinterpret_cast<const char*>(names) + offset;
    return std::string(text, strnlen(text, size - offset));
}

std::optional<ChosenPrinter> ReadChosenPrinter(const PRINTDLGA& dialog) {
    ChosenPrinter chosen;
    {
        const GlobalView<DEVNAMES> names(dialog.hDevNames);
        if (!names.get() || names.size() < sizeof(DEVNAMES)) return std::nullopt;
        chosen.device = TextAt(names.get(), names.size(), names.get()->wDeviceOffset);
        chosen.port = TextAt(names.get(), names.size(), names.get()->wOutputOffset);
    }
    if (chosen.device.empty()) return std::nullopt;
    chosen.request.copies = dialog.nCopies;
    chosen.request.collate = (dialog.Flags & PD_COLLATE) != 0;
    const GlobalView<DEVMODEA> mode(dialog.hDevMode);
    if (mode.get() && mode.size() >= sizeof(DEVMODEA)) {
        const DEVMODEA& m = *mode.get();
        const std::size_t size = std::min<std::size_t>(m.dmSize + m.dmDriverExtra, mode.size());
        const auto* bytes = reinterpret_cast<const BYTE*>(mode.get());
        chosen.mode.assign(bytes, bytes + size);
        // The dialog puts the count where the driver reads it when the driver makes copies.
        if (m.dmFields & DM_COPIES) {
            chosen.driver.copyField = true;
            chosen.request.copies = std::max<int>(chosen.request.copies, m.dmCopies);
        }
        if ((m.dmFields & DM_COLLATE) && m.dmCollate == DMCOLLATE_TRUE) chosen.request.collate = true;
    }
    const DEVMODEA* forDriver = chosen.Mode();
    const int maxCopies =
        DeviceCapabilitiesA(chosen.device.c_str(), chosen.port.c_str(), DC_COPIES, nullptr, forDriver);
    chosen.driver.maxCopies = std::max(maxCopies, 1);
    chosen.driver.collates =
        DeviceCapabilitiesA(chosen.device.c_str(), chosen.port.c_str(), DC_COLLATE, nullptr, forDriver) == 1;
    return chosen;
}

// The job's settings ask the driver for the copies the plan leaves to it, and no more.
void ApplyPlan(ChosenPrinter& chosen, const CopyPlan& plan) {
    DEVMODEA* mode = chosen.Mode();
    if (!mode) return;
    if (mode->dmFields & DM_COPIES) mode->dmCopies = static_cast<short>(plan.driverCopies);
    if (mode->dmFields & DM_COLLATE) mode->dmCollate = plan.driverCollates ? DMCOLLATE_TRUE : DMCOLLATE_FALSE;
}

bool PrintPages(HDC printer, const std::vector<PrintedText>& layout, const std::string& outputFile) {
    DOCINFOA document{};
    document.cbSize = sizeof document;
    document.lpszDocName = "Tapwright 99";
    if (!outputFile.empty()) document.lpszOutput = outputFile.c_str();
    bool ok = StartDocA(printer, &document) > 0;
    int page = -1;
    for (const PrintedText& text : layout) {
        if (!ok) break;
        if (text.page != page) {
            if (page >= 0) ok = EndPage(printer) > 0;
            ok = ok && StartPage(printer) > 0;
            page = text.page;
        }
        if (ok) ok = TextOutA(printer, text.x, text.y, text.text.c_str(), static_cast<int>(text.text.size())) != FALSE;
    }
    if (ok && page >= 0) ok = EndPage(printer) > 0;
    if (ok) return EndDoc(printer) > 0;
    AbortDoc(printer);
    return false;
}

}  // namespace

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
    // The copy count and collation go into the printer's settings, where the driver reads them
    // if it makes the copies; the program prints the others itself.
    dialog.Flags = PD_NOPAGENUMS | PD_NOSELECTION | PD_USEDEVMODECOPIESANDCOLLATE;
    dialog.nCopies = 1;
    printerChoice_.Lend(dialog);
    BOOL chosen = FALSE;
    {
        const DialogOpenMark open(dialogOpen_);
        chosen = PrintDlgA(&dialog);
    }
    printerChoice_.TakeBack(dialog);
    if (!chosen) return;
    std::optional<ChosenPrinter> printer = ReadChosenPrinter(dialog);
    if (!printer) {
        services_->Boxes().Show("Error", "The macro list could not be printed.");
        return;
    }
    // Not every spooler asks for the file of a job sent to "FILE:" (Wine makes a file of that
    // name), so the program asks itself.
    if ((dialog.Flags & PD_PRINTTOFILE) && !AskPrintFile(printer->outputFile)) return;
    HCURSOR cursor = SetCursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_WAIT)));
    const bool ok = PrintList(*printer);
    SetCursor(cursor);
    if (!ok) services_->Boxes().Show("Error", "The macro list could not be printed.");
}

bool MainWindow::AskPrintFile(std::string& path) {
    char name[MAX_PATH] = {};
    OPENFILENAMEA ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = hwnd_;
    ofn.lpstrFilter = "All Files (*.*)\0*.*\0";
    ofn.lpstrFile = name;
    ofn.nMaxFile = sizeof name;
    ofn.lpstrTitle = "Print to File";
    ofn.Flags = OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    const DialogOpenMark open(dialogOpen_);
    if (!GetSaveFileNameA(&ofn)) return false;
    path = name;
    return true;
}

bool MainWindow::PrintList(ChosenPrinter& printer) {
    // The list is laid out on an information context of the chosen settings, then printed
    // on a DC whose settings carry only the copies the driver is to make.
    UniquePrinterDc measuring(CreateICA(nullptr, printer.device.c_str(), nullptr, printer.Mode()));
    if (!measuring) return false;
    const Settings& s = *app_.settings;
    const FontSpec& spec = app_.fonts.printList;
    UniqueHfont font(CreateFontA(-MulDiv(spec.size, GetDeviceCaps(measuring.get(), LOGPIXELSY), 72), 0, 0, 0,
                                 s.PrintListBold ? FW_BOLD : FW_NORMAL, s.PrintListItalic, FALSE, FALSE,
                                 DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                 DEFAULT_PITCH | FF_DONTCARE, spec.name.c_str()));
    if (!font) return false;
    std::vector<MacroRecord> records;
    for (int k : rowRecord_) {
        MacroRecord r{};
        if (services_->File().ReadRecord(k, r)) records.push_back(r);
    }
    std::vector<PrintedText> oneCopy;
    {
        const ScopedSelect selected(measuring.get(), font.get());
        const auto measure = [dc = measuring.get()](const std::string& text) {
            SIZE size{};
            GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
            return TextExtent{size.cx, size.cy};
        };
        oneCopy = PrintListLayout(records, ReadShortString(s.CurrentFile), GetDeviceCaps(measuring.get(), HORZRES),
                                  GetDeviceCaps(measuring.get(), VERTRES), 1, measure);
    }
    const CopyPlan plan = PlanCopies(printer.request, printer.driver, PageCount(oneCopy));
    ApplyPlan(printer, plan);
    UniquePrinterDc job(CreateDCA(nullptr, printer.device.c_str(), nullptr, printer.Mode()));
    if (!job) return false;
    const ScopedSelect selected(job.get(), font.get());
    SetTextColor(job.get(), spec.color);
    return PrintPages(job.get(), RepeatCopies(oneCopy, plan), printer.outputFile);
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
    printerChoice_.Lend(dialog);
    {
        const DialogOpenMark open(dialogOpen_);
        PrintDlgA(&dialog);  // Cancel leaves the choice that was there
    }
    printerChoice_.TakeBack(dialog);
}
