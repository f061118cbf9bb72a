// The main window's way to the tutorial: the notice, then the PDF in the user's viewer.
#include <windows.h>
#include <shellapi.h>

#include <string>

#include "core/file_exists_win32.h"
#include "core/help_file.h"
#include "ui/main_window.h"
#include "ui/dialog_open_mark.h"
#include "ui/program_services.h"
#include "ui/tutorial_notice_window.h"

void MainWindow::OpenTutorial() {
    // The mark is held for the whole call, so it covers the notice and any error box shown after
    // it.
    const DialogOpenMark open(dialogOpen_);
    // When the notice is turned down, nothing else happens: the file is not looked for or opened.
    if (!ShowTutorialNotice(hwnd_)) return;
    const std::string path = app_.appDir + "\\" + kTutorialFileName;
    if (!FileExists(path)) {
        services_->Boxes().Show("Error", kTutorialMissingText);
        return;
    }
    // ShellExecuteA returns an HINSTANCE that only carries a status: above 32 means the document
    // was handed to a program, and 32 or less is an error code, so it is cast to an integer and
    // compared.
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteA(hwnd_, "open", path.c_str(), nullptr, app_.appDir.c_str(), SW_SHOWNORMAL));
    if (result <= 32)
        services_->Boxes().Show("Error", "The Tutorial / User Manual \"" + path +
                                             "\" could not be opened: no program for PDF documents is registered.");
}
