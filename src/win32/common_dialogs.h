#pragma once
// The system's common dialogs and desktop questions the windows share: open and save file
// names, the font chooser, the titles of the windows on the desktop, whether dial-up works.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

//--- file names
struct FileDialogSpec {
    FileDialogSpec(HWND owner_, const char* filter_, const char* title_, const char* defaultExtension_, DWORD flags_)
        : owner(owner_), filter(filter_), title(title_), defaultExtension(defaultExtension_), flags(flags_) {}

    HWND owner = nullptr;
    // Pairs of "Name\0pattern\0", ended by a second "\0".
    const char* filter = nullptr;
    // Null for the system's own caption.
    const char* title = nullptr;
    // Added to a name typed without one; null for none.
    const char* defaultExtension = nullptr;
    const char* initialFolder = nullptr;
    // The name shown when the dialog opens.
    std::string initialName;
    DWORD flags = OFN_HIDEREADONLY;
};

// The chosen path; nothing when the user cancelled.
std::optional<std::string> AskOpenFileName(const FileDialogSpec& spec);
std::optional<std::string> AskSaveFileName(const FileDialogSpec& spec);

//--- fonts
struct FontChoice {
    std::string name;
    int points = 0;
    COLORREF color = 0;
    bool bold = false, italic = false, underline = false, strikeout = false;
};

// The system font dialog over the screen's fonts with effects; true and `choice` changed when
// the user chose one. A choice without a size keeps the size it had.
bool AskFont(HWND owner, FontChoice& choice);

//--- the desktop
// Titles of the visible, not minimized top-level windows whose title is not blank, in Z order.
std::vector<std::string> VisibleWindowTitles();
// Whether the system's dial-up library can be loaded.
bool DialUpLibraryPresent();
