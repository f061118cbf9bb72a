#include "editor/memo_model.h"

#include <cctype>

namespace {

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::size_t FindUpper(std::string_view text, std::string_view what, std::size_t from) {
    if (what.empty() || from > text.size()) return std::string_view::npos;
    for (std::size_t i = from; i + what.size() <= text.size(); ++i) {
        std::size_t j = 0;
        while (j < what.size() && Upper(text[i + j]) == Upper(what[j])) ++j;
        if (j == what.size()) return i;
    }
    return std::string_view::npos;
}

}  // namespace

std::string TruncationMessage() {
    return "The size of the macro exceeds the 5,000 character limit.  The macro will be truncated to 5,000 "
           "characters.";
}

const std::vector<KeyEntry>& KeyButtons() {
    static const std::vector<KeyEntry> keys = {
        {"S&hift", "S&hift", "<SHIFT>"},
        {"C&trl", "Con&trol", "<CTRL>"},
        {"Alt", "&Alt", "<ALT>"},
        {"Space", "Spa&ce", "<SPACE>"},
        {"Ta&b", "Ta&b", "<TAB>"},
        {"Backspace", "Bac&kspace", "<BACKSPACE>"},
        {"E&nter", "E&nter", "<ENTER>"},
        {"E&sc", "E&sc", "<ESC>"},
        {"Pa&ge Up", "Pa&ge Up", "<PAGE UP>"},
        {"Page Do&wn", "Page Do&wn", "<PAGE DOWN>"},
        {"&Insert", "&Insert", "<INSERT>"},
        {"&Delete", "&Delete", "<DELETE>"},
        {"Ho&me", "Ho&me", "<HOME>"},
        {"End", "&End", "<END>"},
        {"U&p Arrow", "U&p Arrow", "<UP ARROW>"},
        {"D&own Arrow", "D&own Arrow ", "<DOWN ARROW>"},
        {"&Left Arrow", "&Left Arrow", "<LEFT ARROW>"},
        {"&Right Arrow", "&Right Arrow", "<RIGHT ARROW>"},
        {"F1", "F&1", "<F1>"},
        {"F2", "F&2", "<F2>"},
        {"F3", "F&3", "<F3>"},
        {"F4", "F&4", "<F4>"},
        {"F5", "F&5", "<F5>"},
        {"F6", "F&6", "<F6>"},
        {"F7", "F&7", "<F7>"},
        {"F8", "F&8", "<F8>"},
        {"F9", "F&9", "<F9>"},
        {"F10", "&F10", "<F10>"},
        {"F11", "F11", "<F11>"},
        {"F12", "F12", "<F12>"},
    };
    return keys;
}

const std::vector<MiscEntry>& MiscEntries() {
    static const std::vector<MiscEntry> entries = {
        {"Left Window", "<LEFTWIN>"},
        {"Right Window", "<RIGHTWIN>"},
        {"Application", "<APP>"},
        {"F13", "<F13>"},
        {"F14", "<F14>"},
        {"F15", "<F15>"},
        {"F16", "<F16>"},
        {"F17", "<F17>"},
        {"F18", "<F18>"},
        {"F19", "<F19>"},
        {"F20", "<F20>"},
        {"F21", "<F21>"},
        {"F22", "<F22>"},
        {"F23", "<F23>"},
        {"F24", "<F24>"},
        {"Attn", "<ATTN>"},
        {"CrSel", "<CRSEL>"},
        {"ExSel", "<EXSEL>"},
        {"Erase EOF", "<EREOF>"},
        {"Play", "<PLAY>"},
        {"Zoom", "<ZOOM>"},
        {"PA1", "<PA1>"},
        {"Keypad 0", "<KEYP0>"},
        {"Keypad 1", "<KEYP1>"},
        {"Keypad 2", "<KEYP2>"},
        {"Keypad 3", "<KEYP3>"},
        {"Keypad 4", "<KEYP4>"},
        {"Keypad 5", "<KEYP5>"},
        {"Keypad 6", "<KEYP6>"},
        {"Keypad 7", "<KEYP7>"},
        {"Keypad 8", "<KEYP8>"},
        {"Keypad 9", "<KEYP9>"},
        {"Keypad .", "<KEYP.>"},
        {"Keypad /", "<KEYP/>"},
        {"Keypad *", "<KEYP*>"},
        {"Keypad -", "<KEYP->"},
        {"Keypad +", "<KEYP+>"},
        {"Print Screen", "<PRTSCR>"},
        {"Scroll Lock", "<SCRLOCK>"},
        {"Pause", "<PAUSEKEY>"},
        {"Caps Lock", "<CAPLOCK>"},
        {"Num Lock", "<NUMLOCK>"},
    };
    return entries;
}

std::optional<std::string> MemoModel::Insert(std::string_view insert) { return Insert(insert, insert.size()); }

std::optional<std::string> MemoModel::Insert(std::string_view insert, std::size_t countedLength) {
    if (insert.empty()) return std::nullopt;
    if (text.size() + countedLength > kScriptLimit) return std::string(kTextTooLong);
    if (caret > text.size()) caret = text.size();
    text.insert(caret, insert);
    caret += insert.size();
    return std::nullopt;
}

std::optional<MemoModel::Found> MemoModel::Find(std::string_view what) {
    searchText = std::string(what);
    searchPosition = 0;
    return FindAgain();
}

std::optional<MemoModel::Found> MemoModel::FindAgain() {
    const std::size_t at = FindUpper(text, searchText, searchPosition);
    if (at == std::string::npos) {
        searchPosition = 0;
        return std::nullopt;
    }
    searchPosition = at + searchText.size();
    return Found{at, searchText.size()};
}

std::string TextBoxToken(std::string_view header, std::string_view contents) {
    return "<TBOX:<HEAD:" + std::string(header) + ">" + std::string(contents) + ">";
}

std::size_t ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    if (what.empty()) return 0;
    std::size_t count = 0;
    std::size_t lineStart = 0;
    while (lineStart <= text.size()) {
        std::size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string::npos) lineEnd = text.size();
        std::size_t from = lineStart;
        for (;;) {
            const std::size_t at = FindUpper(std::string_view(text).substr(0, lineEnd), what, from);
            if (at == std::string_view::npos) break;
            text.replace(at, what.size(), with);
            lineEnd = lineEnd - what.size() + with.size();
            from = at + with.size();
            ++count;
        }
        lineStart = lineEnd + 1;
    }
    return count;
}

std::string NotFoundMessage(std::string_view what) { return "\"" + std::string(what) + "\" was not found."; }

std::string ReplacedMessage(std::string_view what, std::size_t count) {
    return "\"" + std::string(what) + "\" was replaced " + std::to_string(count) + " times.";
}

UpdatedText UpdateText(std::string_view memo) {
    UpdatedText out;
    out.text.reserve(memo.size());
    for (char c : memo) {
        if (c == '\t')
            out.text += "<TAB>";
        else
            out.text += c;
    }
    if (out.text.size() > kScriptLimit) {
        out.text.resize(kScriptLimit);
        out.truncated = TruncationMessage();
    }
    return out;
}
