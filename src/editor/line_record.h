#pragma once
// One editor line: the values of one command and the text the editor shows for it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editor/command_kind.h"

// The forms the editor reads but writes in another shape (or that lacked their closing ">").
// Kept so that the exact source text can be told apart from a lookalike the editor would change.
enum class ReadForm : std::uint8_t {
    Canonical,    // exactly as the editor writes it
    RepeatFour,   // "<REPEAT:" count ">", written as the counter form
    ShortDate,    // "<" format "{" Y/N "}>", written in the long form
    AnyDigits,    // "<SCREEN:" any digits ">", written with three digits
    OldPosition,  // "<WPOS:" four-digit left and top, written as "<WPOS2:"
};

// One tagged record for every shape; the members a kind uses are listed in line_conversion.cpp.
// Numbers are in token order; a delay and a playback factor are kept in hundredths.
struct LineRecord {
    CommandKind kind = kTextKind;
    std::string_view head;  // the token's fixed start ("<DELAY:", "<WMAX:", "<NWC"); empty for text, date, time
    std::string text;       // text, title, file, remark, address, folder, nickname, drive and path, header, entry
    std::string text2;      // program path of a launch, destination of a copy, body of a text window, user name
    std::string text3;      // launch parameters, password (always in its stored, transformed form)
    std::int32_t a = 0, b = 0, c = 0;
    bool currentWindow = false;
    bool persistent = false, force = false, showResult = false;  // network flags P, F, S
    // Date and time.
    bool isDate = false;
    int format = 0;  // 1-based into the date or the time table
    bool leadingZeros = true;
    bool past = false;
    ReadForm readForm = ReadForm::Canonical;
    bool open = false;  // the closing ">" was missing (the argument ran to the end of the script)
};

struct ScriptLine {
    std::string display;
    LineRecord record;
};
