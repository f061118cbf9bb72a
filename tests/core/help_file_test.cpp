/*
 * Tests the help helpers. HelpAnchor makes section ids from keywords, FileUrl makes file URLs from
 * Windows paths, and BrowserCommandLine fills a browser's registered command with a URL. The files
 * in TPW_DOCS_DIR must hold exactly one section for each keyword HelpKeywords lists. AboutText
 * must show the version and the chosen file paths.
 */
#include "core/help_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/about_text.h"
#include "core/version.h"

// Ids are lower case with outer spaces trimmed and inner spaces turned to hyphens, and an empty
// keyword maps to contents.
TEST(HelpFile, KeywordsBecomeSectionIds) {
    struct Case {
        const char* keyword;
        const char* anchor;
    } cases[] = {{"Keys Up Or Down", "keys-up-or-down"},
                 {"Dial-Up Networking", "dial-up-networking"},
                 {"Web Site URL", "web-site-url"},
                 {"  Size or Position ", "size-or-position"},
                 {"", "contents"},
                 {"AVI Files", "avi-files"}};
    for (const auto& c : cases) EXPECT_EQ(HelpAnchor(c.keyword), c.anchor) << c.keyword;
}

// Backslashes become forward slashes. Spaces, '#', '%' and bytes above ASCII are escaped as % plus
// two hex digits.
TEST(HelpFile, FileUrlEscapesWhatAUrlCannotHold) {
    EXPECT_EQ(FileUrl("C:\\Program Files\\Tapwright 99\\TAPWRITE.HTM"),
              "file:///C:/Program%20Files/Tapwright%2099/TAPWRITE.HTM");
    EXPECT_EQ(FileUrl("D:\\a#b%c\\x.htm"), "file:///D:/a%23b%25c/x.htm");
    EXPECT_EQ(FileUrl("C:\\Caf\xE9\\h.htm"), "file:///C:/Caf%E9/h.htm");
}

// %1 is replaced by the bare URL, and any quotes around it come from the command. %L also takes
// the URL, and %* is dropped. With no placeholder, the quoted URL is appended after a space.
TEST(HelpFile, BrowserCommandTakesTheUrlInItsPlaceholder) {
    const std::string url = "file:///C:/T/TAPWRITE.HTM#remark";
    struct Case {
        const char* registered;
        std::string expected;
    } cases[] = {
        {"\"C:\\FF\\firefox.exe\" -osint -url \"%1\"", "\"C:\\FF\\firefox.exe\" -osint -url \"" + url + "\""},
        {"\"C:\\E\\msedge.exe\" --single-argument %1", "\"C:\\E\\msedge.exe\" --single-argument " + url},
        {"C:\\windows\\system32\\winebrowser.exe -nohome",
         "C:\\windows\\system32\\winebrowser.exe -nohome \"" + url + "\""},
        {"browser.exe \"%L\" %*", "browser.exe \"" + url + "\""},
    };
    for (const auto& c : cases) EXPECT_EQ(BrowserCommandLine(c.registered, url), c.expected) << c.registered;
}

// Every keyword a window opens the help at has its section in the user documentation.
TEST(HelpFile, DocumentationHasASectionForEveryKeyword) {
    // Every .md file is joined into one text, so a section may be in any of them.
    std::string docs;
    for (const auto& entry : std::filesystem::directory_iterator(TPW_DOCS_DIR)) {
        if (entry.path().extension() != ".md") continue;
        std::ifstream in(entry.path());
        std::ostringstream text;
        text << in.rdbuf();
        docs += text.str();
    }
    // ASSERT stops here when the folder gives no text, instead of reporting every keyword as
    // missing.
    ASSERT_FALSE(docs.empty());
    for (std::string_view keyword : HelpKeywords()) {
        const std::string id = "id=\"" + HelpAnchor(keyword) + "\"";
        const auto first = docs.find(id);
        EXPECT_NE(first, std::string::npos) << "no section for \"" << keyword << "\"";
        if (first != std::string::npos) {
            // A second search starting just after the first match catches an id defined twice.
            EXPECT_EQ(docs.find(id, first + 1), std::string::npos) << id << " twice";
        }
    }
}

TEST(AboutText, NamesVersionAndFiles) {
    FileLocations places;
    places.settingsFile = "C:\\D\\TAPWR.INI";
    places.defaultMacroFile = "C:\\D\\TAPWR.TPW";
    places.captureFile = "C:\\D\\TempCap.Txt";
    const std::string text = AboutText(places);
    EXPECT_NE(text.find(std::string("Version ") + TPW_VERSION_TEXT), std::string::npos);
    EXPECT_NE(text.find("C:\\D\\TAPWR.INI"), std::string::npos);
    // The version text must be exactly major.minor.patch built from the three numbers.
    EXPECT_EQ(std::string(TPW_VERSION_TEXT), std::to_string(TPW_VERSION_MAJOR) + "." +
                                                 std::to_string(TPW_VERSION_MINOR) + "." +
                                                 std::to_string(TPW_VERSION_PATCH));
}
