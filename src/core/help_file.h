#pragma once
// The help: one HTML file shipped beside the program, one section per keyword the dialogs name.
// The browser is started with the file's URL and the keyword's section as its fragment.
#include <string>
#include <string_view>
#include <vector>

constexpr char kHelpFileName[] = "TAPWRITE.HTM";
// The getting-started guide, a PDF document beside the program, opened in the user's PDF viewer.
constexpr char kTutorialFileName[] = "TWTUT.PDF";
constexpr char kTutorialMissingText[] =
    "The Tutorial / User Manual could not be located.  Please make sure that it was installed.";

// The section id of a keyword: lower case, every run of other characters one "-".
// "Keys Up Or Down" -> "keys-up-or-down". An empty keyword is the contents, "contents".
std::string HelpAnchor(std::string_view keyword);

// "C:\Program Files\T 99\TAPWRITE.HTM" -> "file:///C:/Program%20Files/T%2099/TAPWRITE.HTM".
std::string FileUrl(std::string_view windowsPath);

// The registered command of a browser with the URL put in place of its "%1" (or "%L");
// appended in quotes when the command has no placeholder. "%*" asks for no further arguments.
std::string BrowserCommandLine(std::string_view registeredCommand, std::string_view url);

// Every keyword a window of the program opens the help at; the documentation has a section for each.
const std::vector<std::string_view>& HelpKeywords();

std::string HelpFileMissingText(std::string_view path);
