// The windows of the dialogs that choose from a list: date and time formats, printers, display
// modes, dial-up entries, macro nicknames and installed programs; and the lists the system gives.
#include <windows.h>
// winspool.h needs windows.h before it.
#include <winspool.h>

#include <vector>

#include "editor/command_dialog_views_win32.h"
#include "editor/form_view_win32.h"
#include "win32/layout.h"

namespace {

// Clears result before showing, so a value left from an earlier showing does not remain; OK defers
// to the model's own Ok check.
template <typename Model>
bool Show(HWND owner, Model& model, FormSpec spec, MessageBoxes* boxes) {
    model.result.clear();
    return ShowForm(
        owner, std::move(spec), [&model](MessageBoxes&) { return model.Ok(); }, boxes);
}

}  // namespace

bool ShowDateTimeDialog(HWND owner, DateTimeDialogModel& model, MessageBoxes* boxes) {
    using M = DateTimeDialogModel;
    // The list is 0-based while format is 1-based; the lambda captures row by reference and
    // converts it back only when OK is pressed.
    int row = model.format - 1;
    FormSpec spec{std::string(model.Caption()), SIZE{360, 330}, model.date ? "Date Format" : "Time Format", {}, 292};
    spec.items.push_back(FormList(model.FormatRows(), row, At(10, 8, 340, 200), M::kTheFormat));
    spec.items.push_back(FormCheck(model.suppress, "Do not show leading zeros", At(10, 214, 250)));
    // The day count and the past/future choice exist only for dates; a time dialog leaves those
    // model fields untouched.
    if (model.date) {
        spec.items.push_back(FormLabel("Days", At(10, 242, 40)));
        spec.items.push_back(FormEdit(model.days, At(55, 240, 50, 22), 3, M::kDays));
        // Both radios bind model.past, with false meaning future; only the first radio of the
        // group passes the final true.
        spec.items.push_back(FormRadio(model.past, false, "&future", At(120, 240, 80), true));
        spec.items.push_back(FormRadio(model.past, true, "&past", At(205, 240, 80)));
    }
    // Cleared here rather than through Show, because this OK callback must first copy the row into
    // format.
    model.result.clear();
    return ShowForm(
        owner, std::move(spec),
        [&model, &row](MessageBoxes&) {
            model.format = row + 1;
            return model.Ok();
        },
        boxes);
}

bool ShowPrinterDialog(HWND owner, PrinterDialogModel& model, MessageBoxes* boxes) {
    FormSpec spec{"Default Printer", SIZE{360, 220}, "Default Printer", {}, 182};
    spec.items.push_back(FormLabel("Choose Printer", At(10, 8, 200)));
    spec.items.push_back(
        FormList(model.printers, model.selected, At(10, 26, 340, 150), PrinterDialogModel::kSettingBox));
    return Show(owner, model, std::move(spec), boxes);
}

bool ShowScreenDialog(HWND owner, ScreenDialogModel& model, MessageBoxes* boxes) {
    std::vector<std::string> rows;
    for (const DisplayMode& mode : model.modes) rows.push_back(ScreenDialogModel::ModeText(mode));
    FormSpec spec{"Screen Display Setting", SIZE{360, 250}, "Screen Setting", {}, 212};
    spec.items.push_back(FormLabel("Choose Setting", At(10, 8, 200)));
    spec.items.push_back(
        FormList(std::move(rows), model.selected, At(10, 26, 340, 150), ScreenDialogModel::kSettingBox));
    spec.items.push_back(
        FormLabel("NOTE: Some video drivers may require a reboot before the new settings can take effect.",
                  At(10, 178, 340, 30)));
    return Show(owner, model, std::move(spec), boxes);
}

bool ShowDialUpDialog(HWND owner, DialUpDialogModel& model, MessageBoxes* boxes) {
    using M = DialUpDialogModel;
    FormSpec spec{"Dial-Up Networking", SIZE{360, 280}, "Dial-Up Networking", {}, 242};
    // The two radios share hangUp; false selects dialling an entry.
    spec.items.push_back(FormRadio(model.hangUp, false, "&Dial a Phone Book Entry", At(10, 8, 200), true));
    spec.items.push_back(FormRadio(model.hangUp, true, "&Hang Up", At(10, 30, 200)));
    spec.items.push_back(FormLabel("Phone Book Entries", At(10, 56, 200)));
    spec.items.push_back(FormList(model.phoneList, model.selected, At(10, 74, 340, 100), M::kPhoneList));
    spec.items.push_back(FormLabel("User Name", At(10, 184, 80)));
    spec.items.push_back(FormEdit(model.userName, At(95, 182, 255, 22), 100, M::kUserName));
    spec.items.push_back(FormLabel("Password", At(10, 210, 80)));
    spec.items.push_back(FormEdit(model.password, At(95, 208, 255, 22), 100, M::kPassword));
    spec.items.push_back(FormButton("&Retrieve", At(270, 8, 80, 24), [&model](HWND dialog) {
        // The selection is checked against the list size before indexing; with no valid entry an
        // error box is shown and the fields are left as they were.
        if (model.selected < 0 || model.selected >= static_cast<int>(model.phoneList.size())) {
            MessageBoxA(dialog, "No phone book entry has been selected.", "Error", MB_OK | MB_ICONERROR);
            return;
        }
        // Hands the selected entry name and the two bound edit fields to StoredDialParameters.
        StoredDialParameters(model.phoneList[static_cast<std::size_t>(model.selected)], model.userName, model.password);
    }));
    return Show(owner, model, std::move(spec), boxes);
}

bool ShowMacroCommandDialog(HWND owner, MacroCommandDialogModel& model, MessageBoxes* boxes) {
    using M = MacroCommandDialogModel;
    FormSpec spec{"Macro Commands", SIZE{360, 330}, "Connect Macro", {}, 292};
    bool first = true;
    int top = 8;
    // Four option radios are laid out 22 pixels apart from the top; only the first one is flagged
    // as the start of the group.
    for (auto [option, caption] :
         {std::pair{M::kRun, "&Run A Macro"}, std::pair{M::kDelete, "&Delete A Macro"},
          std::pair{M::kActivate, "&Activate A Macro"}, std::pair{M::kDeactivate, "&Deactivate A Macro"}}) {
        spec.items.push_back(FormRadio(model.option, option, caption, At(10, top, 200), first));
        first = false;
        top += 22;
    }
    spec.items.push_back(FormLabel("Macro Nickname", At(10, 100, 200)));
    spec.items.push_back(FormEdit(model.progPath, At(10, 118, 340, 22), 50, M::kProgPath));
    spec.items.push_back(FormLabel("List of Current Macro Nicknames", At(10, 146, 250)));
    FormItem list = FormList(model.nickList, model.selected, At(10, 164, 340, 120), M::kNickList);
    // Double-clicking a nickname copies it into the nickname edit field (progPath), but only when
    // the selection is in range.
    list.doubleClick = [&model] {
        if (model.selected >= 0 && model.selected < static_cast<int>(model.nickList.size()))
            model.progPath = model.nickList[static_cast<std::size_t>(model.selected)];
    };
    spec.items.push_back(std::move(list));
    model.result.clear();
    return ShowForm(
        owner, std::move(spec), [&model](MessageBoxes& asked) { return model.Ok(asked); }, boxes);
}

bool ShowAllProgs(HWND owner, AllProgsModel& model, MessageBoxes* boxes) {
    std::vector<std::string> rows;
    // Each row shows the name and the program separated by a tab.
    for (const InstalledProgram& entry : model.entries) rows.push_back(entry.name + "\t" + entry.program);
    FormSpec spec{"List of Installed Programs", SIZE{460, 300}, "Installed Programs", {}, 262};
    spec.items.push_back(FormLabel("Program Name / Program EXE", At(10, 8, 300)));
    spec.items.push_back(FormList(std::move(rows), model.selected, At(10, 26, 440, 230), 1));
    // This model reports its answer through chosen, so that is what is cleared before showing.
    model.chosen.clear();
    return ShowForm(
        owner, std::move(spec), [&model](MessageBoxes&) { return model.Ok(); }, boxes);
}

std::vector<std::string> InstalledPrinters() {
    std::vector<std::string> names;
    DWORD needed = 0, count = 0;
    constexpr DWORD kFlags = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
    // The first call passes no buffer and only fills in needed, the byte size required; level 4
    // records are used, of which only the printer name is read.
    EnumPrintersA(kFlags, nullptr, 4, nullptr, 0, &needed, &count);
    // No required size means there are no printers to list, so the result is an empty list.
    if (needed == 0) return names;
    std::vector<BYTE> buffer(needed);
    // The second call fills the buffer and sets count; a failure here also returns an empty list.
    if (!EnumPrintersA(kFlags, nullptr, 4, buffer.data(), needed, &needed, &count)) return names;
    const auto* info = reinterpret_cast<const PRINTER_INFO_4A*>(buffer.data());
    for (DWORD i = 0; i < count; ++i)
        if (info[i].pPrinterName != nullptr) names.emplace_back(info[i].pPrinterName);
    return names;
}

// Lists every mode the primary display reports, by asking for indices 0, 1, 2 and so on until the
// call returns false.
std::vector<DisplayMode> DisplayModes() {
    std::vector<DisplayMode> modes;
    DEVMODEA mode{};
    // dmSize must be set before the call so the system knows which structure size it was given.
    mode.dmSize = sizeof mode;
    for (DWORD i = 0; EnumDisplaySettingsA(nullptr, i, &mode); ++i)
        modes.push_back({mode.dmPelsWidth, mode.dmPelsHeight, mode.dmBitsPerPel, mode.dmDisplayFrequency});
    return modes;
}

// One push-like radio per cell, all bound to the same code, so the pressed cell's code is what OK
// reads.
bool ShowSymbolDialog(HWND owner, SymbolModel& model, MessageBoxes* boxes) {
    constexpr int kCellWidth = 26, kCellHeight = 24;
    model.chosenCode.reset();
    model.chosenToken.clear();
    int code = SymbolModel::CodeAt(model.column, model.row);
    // Width is a 10-pixel margin, the cell columns and another margin; the eight-row height leaves
    // room below the grid for the keypad button.
    FormSpec spec{"Insert Symbol",
                  SIZE{10 + SymbolModel::kColumns * kCellWidth + 10, 8 * kCellHeight + 90},
                  "Insert Symbol",
                  {},
                  8 * kCellHeight + 50};
    for (int column = 0; column < SymbolModel::kColumns; ++column)
        for (int row = 0; row < SymbolModel::kRows; ++row) {
            const int cell = SymbolModel::CodeAt(column, row);
            // Each cell's caption is the single character with that code.
            FormItem item = FormRadio(code, cell, std::string(1, static_cast<char>(cell)),
                                      At(10 + column * kCellWidth, 10 + row * kCellHeight, kCellWidth, kCellHeight),
                                      column == 0 && row == 0);
            item.pushLike = true;
            spec.items.push_back(std::move(item));
        }
    // Set only when the keypad route produced a token, so that OK leaves chosenToken alone and
    // keeps chosenCode in the reset state.
    bool viaAltKeypad = false;
    if (!model.charactersOnly)
        spec.items.push_back(FormButton("&Alt Keypad Sequence", At(10, 8 * kCellHeight + 18, 160, 24),
                                        [&model, &viaAltKeypad, boxes](HWND dialog) {
                                            OneNumberModel keypad;
                                            keypad.mode = OneNumberModel::kAltKeypad;
                                            // A cancelled or empty keypad entry leaves the chooser
                                            // open.
                                            if (!ShowOneNumber(dialog, keypad, boxes) || keypad.result.empty()) return;
                                            model.chosenToken = keypad.result;
                                            viaAltKeypad = true;
                                            // The token ends the chooser at once, as OK would.
                                            PostMessageA(dialog, WM_COMMAND, IDOK, 0);
                                        }));
    const bool ok = ShowForm(
        owner, std::move(spec),
        [&](MessageBoxes&) -> std::optional<Refusal> {
            if (viaAltKeypad) return std::nullopt;
            // Inverts a column-major layout starting at code 128 with kRows codes per column: code
            // 128 + 2*kRows + 3 gives column 2, row 3.
            model.column = (code - 128) / SymbolModel::kRows;
            model.row = (code - 128) % SymbolModel::kRows;
            model.Ok();
            return std::nullopt;
        },
        boxes);
    return ok;
}
