#include "core/help_win32.h"

#include <shellapi.h>
#include <shlwapi.h>

#include <string>

#include "core/file_exists_win32.h"
#include "core/help_file.h"
#include "core/unique_handle_win32.h"

namespace {

std::string ProgramFolder() {
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return ".";
    std::string folder(path, length);
    return folder.substr(0, folder.find_last_of('\\'));
}

// The open command of the web browser; a file handed to the shell by path loses the
// "#section" part, so the browser itself is started with the URL.
std::string RegisteredBrowserCommand() {
    for (const char* kind : {"http", ".html", ".htm"}) {
        char command[2048] = {};
        DWORD size = sizeof command;
        if (AssocQueryStringA(ASSOCF_NOTRUNCATE, ASSOCSTR_COMMAND, kind, "open", command, &size) != S_OK) continue;
        char expanded[2048] = {};
        const DWORD n = ExpandEnvironmentStringsA(command, expanded, sizeof expanded);
        if (n > 0 && n <= sizeof expanded) return expanded;
        return command;
    }
    return {};
}

bool StartProcess(std::string commandLine) {
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return false;
    UniqueKernelHandle thread(process.hThread);
    UniqueKernelHandle owned(process.hProcess);
    return true;
}

}  // namespace

void OpenHelp(HWND owner, const char* keyword) {
    const std::string path = ProgramFolder() + "\\" + kHelpFileName;
    if (!FileExists(path)) {
        MessageBoxA(owner, HelpFileMissingText(path).c_str(), "Error", MB_OK | MB_ICONERROR);
        return;
    }
    const std::string url = FileUrl(path) + "#" + HelpAnchor(keyword ? keyword : "");
    const std::string browser = RegisteredBrowserCommand();
    if (!browser.empty() && StartProcess(BrowserCommandLine(browser, url))) return;
    // No browser of its own: the shell opens the file at its top at least.
    const auto result =
        reinterpret_cast<INT_PTR>(ShellExecuteA(owner, "open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    if (result <= 32)
        MessageBoxA(owner,
                    ("The help file \"" + path + "\" could not be opened: no web browser is registered.").c_str(),
                    "Error", MB_OK | MB_ICONERROR);
}
