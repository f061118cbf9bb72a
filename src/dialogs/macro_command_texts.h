#pragma once
// The texts and rules of the commands on macros and macro files that need no window:
// Remove's questions, the copy/move heading, "Output Macros To File", desktop shortcut
// names and the recent-files list.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "storage/macro_record.h"

// Remove's first question; `typeKeyText` is the macro's TypeKey.
std::string RemoveQuestion(std::uint16_t code, const std::string& typeKeyText);
// The second question, when a popup menu lists the macro.
std::string RemoveFromMenuQuestion(std::uint16_t code, const std::string& typeKeyText);

// "COPY F1 TO", "MOVE Timed Macro TO"...
std::string CopyMoveHeading(bool move, std::uint16_t code, const std::string& typeKeyText);

// The row left selected after removing the macro of `row` from a list now `count` long
// (0 when the list is empty).
int RowAfterRemove(int row, int count);

struct OutputBoxes {
    bool hotKey = true, name = true, window = true, text = true, schedule = true, icon = true;
    bool AnyListed() const { return hotKey || name || window || text; }
};
inline constexpr const char* kNothingChecked = "Nothing has been checked for printing.  Please Correct.";

// The whole text of the output file for the records in display order; `describeSchedule`
// is the scheduler's description of a timed macro.
std::string OutputMacroText(const std::vector<MacroRecord>& records, const OutputBoxes& boxes,
                            const std::function<std::string(const MacroRecord&)>& describeSchedule);

// Place On Desktop. The refusal for record k, or nothing when it may get a shortcut.
// Shortcut files of two nicknames that differ only in case, or only in characters a file
// name cannot hold, would be one file on the desktop, and "/A" finds nicknames without
// regard to case: those are refused as the same nickname.
std::optional<std::string> DesktopLinkRefusal(const std::vector<std::string>& nicknames, int k);
// "Report.LNK": the nickname with each character a file name cannot hold made "_".
std::string DesktopLinkFileName(const std::string& nickname);
// The shortcut's arguments: "/A" and the untrimmed nickname.
inline std::string DesktopLinkArguments(const std::string& nickname) { return "/A" + nickname; }

// The recent files after leaving `leaving` for `opening`.
using LastFiles = std::array<std::string, 5>;
LastFiles UpdateLastFiles(LastFiles files, const std::string& leaving, const std::string& opening);
// The caption of recent-file item n (1..5), or "" when it is hidden.
std::string LastFileCaption(const LastFiles& files, int n);

// The file's name in the main window's caption: "C:\\macros\\work.tpw" → "work" (no folder, and the four
// characters of the extension dropped; "" for a name shorter than that).
std::string CaptionName(const std::string& path);

// "New File": the chosen name must end in ".TPW" (any case).
bool HasMacroFileExtension(const std::string& path);

// "Quick Info": the read-only summary of one macro.
struct QuickInfo {
    std::string activationLabel;  // "Hot Key:", "TypeKey:", "Timed Macro:", "Window Title:", "None"
    std::string activationValue;
    std::string nickname;
    std::string scope;
    std::string active;  // "Yes" / "No"
    bool showScript = true;
    std::string script;
};
QuickInfo QuickInfoOf(const MacroRecord& record,
                      const std::function<std::string(const MacroRecord&)>& describeSchedule);

// "Print Macro List": where each text goes on which page. `measure` gives a text's
// width and height in the printer's units.
struct PrintedText {
    int page = 0;  // from 0
    int x = 0;
    int y = 0;
    std::string text;
};
struct TextExtent {
    int width = 0;
    int height = 0;
};
std::vector<PrintedText> PrintListLayout(const std::vector<MacroRecord>& records, const std::string& currentFile,
                                         int pageWidth, int pageHeight, int copies,
                                         const std::function<TextExtent(const std::string&)>& measure);
