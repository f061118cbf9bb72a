/*
 * Wraps the system's open, save and font dialogs and two desktop queries. FileDialogOf fills one
 * OPENFILENAMEA from a FileDialogSpec around a caller's MAX_PATH buffer, which AskOpenFileName and
 * AskSaveFileName keep on their stacks and turn into the result. AskFont converts FontChoice to
 * LOGFONTA for the dialog and back, and VisibleWindowTitles gathers titles through EnumWindows
 * with CollectVisibleTitle.
 */
#include "win32/common_dialogs.h"

#include <commdlg.h>

#include "core/unique_handle_win32.h"

namespace {

OPENFILENAMEA FileDialogOf(const FileDialogSpec& spec, char (&file)[MAX_PATH]) {
    // Copies at most MAX_PATH - 1 characters without a terminator; the caller's zeroed buffer
    // supplies it, so a longer initial name is cut.
    spec.initialName.copy(file, sizeof file - 1);
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = spec.owner;
    dialog.lpstrFilter = spec.filter;
    dialog.lpstrFile = file;
    // In characters: the whole buffer.
    dialog.nMaxFile = sizeof file;
    dialog.lpstrInitialDir = spec.initialFolder;
    dialog.lpstrTitle = spec.title;
    dialog.lpstrDefExt = spec.defaultExtension;
    dialog.Flags = spec.flags;
    return dialog;
}

BOOL CALLBACK CollectVisibleTitle(HWND window, LPARAM parameter) noexcept {
    // Hidden and minimized windows are skipped; returning TRUE keeps the enumeration going.
    if (!IsWindowVisible(window) || IsIconic(window)) return TRUE;
    char title[256] = {};
    GetWindowTextA(window, title, static_cast<int>(sizeof title));
    const std::string text = title;
    // Empty titles and titles of spaces only are left out.
    if (text.find_first_not_of(' ') == std::string::npos) return TRUE;
    try {
        reinterpret_cast<std::vector<std::string>*>(parameter)->push_back(text);
    } catch (...) {
        // No memory for another title: the list so far is the answer.
        return FALSE;
    }
    return TRUE;
}

}  // namespace

std::optional<std::string> AskOpenFileName(const FileDialogSpec& spec) {
    char file[MAX_PATH] = {};
    OPENFILENAMEA dialog = FileDialogOf(spec, file);
    if (!GetOpenFileNameA(&dialog)) return std::nullopt;
    return std::string(file);
}

std::optional<std::string> AskSaveFileName(const FileDialogSpec& spec) {
    char file[MAX_PATH] = {};
    OPENFILENAMEA dialog = FileDialogOf(spec, file);
    if (!GetSaveFileNameA(&dialog)) return std::nullopt;
    return std::string(file);
}

bool AskFont(HWND owner, FontChoice& choice) {
    LOGFONTA font{};
    HDC screen = GetDC(nullptr);
    // Points to a negative character height at the screen's DPI: 12 points at 96 DPI gives -16.
    font.lfHeight = -MulDiv(choice.points, GetDeviceCaps(screen, LOGPIXELSY), 72);
    ReleaseDC(nullptr, screen);
    font.lfWeight = choice.bold ? FW_BOLD : FW_NORMAL;
    font.lfItalic = choice.italic;
    font.lfUnderline = choice.underline;
    font.lfStrikeOut = choice.strikeout;
    choice.name.copy(font.lfFaceName, LF_FACESIZE - 1);
    CHOOSEFONTA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpLogFont = &font;
    dialog.Flags = CF_SCREENFONTS | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT;
    dialog.rgbColors = choice.color;
    if (!ChooseFontA(&dialog)) return false;
    choice.name = font.lfFaceName;
    // iPointSize is in tenths of a point, so 105 gives 10; 0 keeps the old size.
    if (dialog.iPointSize > 0) choice.points = dialog.iPointSize / 10;
    choice.color = dialog.rgbColors;
    // Any weight from bold up counts as bold.
    choice.bold = font.lfWeight >= FW_BOLD;
    choice.italic = font.lfItalic != 0;
    choice.underline = font.lfUnderline != 0;
    choice.strikeout = font.lfStrikeOut != 0;
    return true;
}

std::vector<std::string> VisibleWindowTitles() {
    std::vector<std::string> titles;
    EnumWindows(&CollectVisibleTitle, reinterpret_cast<LPARAM>(&titles));
    return titles;
}

bool DialUpLibraryPresent() {
    // Only whether the library loads is tested; the handle is released with the scope.
    const UniqueHmodule library(LoadLibraryA("rasapi32.dll"));
    return static_cast<bool>(library);
}
