#pragma once
// The raw script text that the keystroke editor and the text editor share: insertion at the
// caret under the script limit, the key and miscellaneous tables, find and replace, and the text
// handed back on Update.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t kScriptLimit = 5000;
inline constexpr std::string_view kTextTooLong = "Text exceeds maximum length.  Text not added.";

// The message shown when a script over the limit is cut on saving.
std::string TruncationMessage();

struct KeyEntry {
    std::string_view button;  // the button's caption ("" for a menu-only entry)
    std::string_view menu;    // the twin entry of the "&Keys" or "FKe&ys" menu
    std::string_view token;
};
// The key buttons in their order: the eighteen named keys, then "F1" to "F12".
const std::vector<KeyEntry>& KeyButtons();

struct MiscEntry {
    std::string_view caption;
    std::string_view token;
};
// The 42 entries of the "Miscellaneous" list.
const std::vector<MiscEntry>& MiscEntries();

// The memo's text with its caret, as the window reports them.
struct MemoModel {
    std::string text;
    std::size_t caret = 0;  // selection start: an insertion goes before a selection, never over it

    // Inserts `insert` at the caret and puts the caret after it; the refusal message when the
    // text would exceed the limit (nothing changes then). An empty insert changes nothing.
    std::optional<std::string> Insert(std::string_view insert);
    // The same limit with the length the check counts given apart (the text box counts its own).
    std::optional<std::string> Insert(std::string_view insert, std::size_t countedLength);

    // Find: the found range (start, length) or nothing; the search state moves on.
    std::string searchText;
    std::size_t searchPosition = 0;
    struct Found {
        std::size_t start = 0, length = 0;
    };
    // Starts a new search for `what` from the beginning.
    std::optional<Found> Find(std::string_view what);
    // Searches on from the last match; after a miss it starts from the beginning again.
    std::optional<Found> FindAgain();
};

// The text of "<TBOX:<HEAD:" header ">" contents ">", and the length the size check counts.
std::string TextBoxToken(std::string_view header, std::string_view contents);
inline std::size_t TextBoxCountedLength(std::string_view header, std::string_view contents) {
    return header.size() + contents.size() + 16;
}

// Replaces every occurrence of `what` (ASCII letters compared in upper case) line by line,
// never searching replaced text again; returns the count.
std::size_t ReplaceAll(std::string& text, std::string_view what, std::string_view with);

// The messages of the search: not found (title "Warning") and the replaced count (title "Replaced").
std::string NotFoundMessage(std::string_view what);
std::string ReplacedMessage(std::string_view what, std::size_t count);

// What Update hands back: TABs as "<TAB>", cut to the limit, with the message when it was cut.
struct UpdatedText {
    std::string text;
    std::optional<std::string> truncated;
};
UpdatedText UpdateText(std::string_view memo);
