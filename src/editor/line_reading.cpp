// Reading a script into editor lines.
#include <cmath>
#include <cstring>
#include <optional>

#include "editor/line_conversion.h"
#include "player/recogniser.h"
#include "player/token_table.h"

namespace {

using I = TokenId;

// The quotes are part of the text compared, so only the quoted title "CURRENT" marks the current
// window.
constexpr std::string_view kCurrentWindow = "\"CURRENT\"";

// The editor kind of a token the player knows; 0 for tokens the editor keeps as text.
CommandKind KindOf(I id) {
    // Several token ids share one kind so that a single dialog edits all of them. For example,
    // both wheel directions give 28, and every left-button action gives 25.
    switch (id) {
        case I::CtlDown:
        case I::CtlUp: return 39;
        case I::AltDown:
        case I::AltUp: return 40;
        case I::ShfDown:
        case I::ShfUp: return 41;
        case I::WinDown:
        case I::WinUp: return 42;
        case I::LeftDown:
        case I::LeftUp:
        case I::LeftClick:
        case I::LeftDoubleClick: return 25;
        case I::RightDown:
        case I::RightUp:
        case I::RightClick:
        case I::RightDoubleClick: return 26;
        case I::MiddleDown:
        case I::MiddleUp:
        case I::MiddleClick:
        case I::MiddleDoubleClick: return 27;
        case I::WheelForward:
        case I::WheelBackward: return 28;
        case I::MoveScreen:
        case I::MoveWindow:
        case I::MovePointer:
        case I::MoveToCaret: return 24;
        case I::Speed: return 50;
        case I::KeyDelay: return 8;
        case I::MouseDelay: return 9;
        case I::Delay:
        case I::MillisecondDelay: return 4;
        case I::Repeat:
        case I::RepeatCounted: return 6;
        case I::PromptRepeat: return 45;
        case I::EndRepeat: return 7;
        case I::Counter1:
        case I::Counter2:
        case I::Counter3:
        case I::Counter4: return 32;
        case I::Pause:
        case I::PauseAt: return 5;
        case I::WaitWindow: return 93;
        case I::WaitWindowLostFocus: return 99;
        case I::WaitProgram: return 100;
        case I::WaitTextExact:
        case I::WaitTextAnyCase: return 102;
        case I::WaitKey: return 101;
        case I::WaitLeftMouse: return 103;
        case I::WaitRightMouse: return 104;
        case I::WaitMiddleMouse: return 105;
        case I::WaitPlayback: return 110;
        case I::WaitTime: return 111;
        case I::TextBox: return 54;
        case I::Remark: return 29;
        case I::MacroRun: return 51;
        case I::MacroDelete: return 95;
        case I::MacroActivate: return 96;
        case I::MacroDeactivate: return 97;
        case I::Swap: return 14;
        case I::Activate: return 10;
        case I::WindowMaximize: return 18;
        case I::WindowMinimize: return 19;
        case I::WindowRestore: return 20;
        case I::WindowClose: return 21;
        case I::WindowHide: return 22;
        case I::WindowShow: return 23;
        case I::WindowShut: return 38;
        case I::WindowSize: return 16;
        case I::WindowPosition:
        case I::WindowPosition2: return 17;
        case I::Launch: return 11;
        case I::LaunchNo: return 34;
        case I::LaunchYes: return 33;
        case I::Http: return 43;
        case I::Ftp: return 44;
        case I::Explore: return 66;
        case I::ClipCopy: return 30;
        case I::ClipPaste: return 31;
        case I::ClipType:
        case I::ClipTypeInline: return 71;
        case I::ClipFile: return 37;
        case I::ClipBitmap: return 84;
        case I::TypeFile: return 15;
        case I::Date: return 2;
        case I::Time: return 3;
        case I::ChangeDir: return 46;
        case I::MakeDir: return 98;
        case I::EraseFile: return 47;
        case I::DuplicateFile: return 48;
        case I::RenameFile: return 49;
        case I::NetConnect: return 52;
        case I::NetToggle: return 83;
        case I::NetDisconnect: return 53;
        case I::Dial:
        case I::HangUp: return 94;
        case I::LogOff: return 74;
        case I::Reboot: return 75;
        case I::ShutDown: return 76;
        case I::PowerOff: return 77;
        case I::Suspend: return 109;
        case I::Undock: return 108;
        case I::ScreenSaverOn:
        case I::ScreenSaverOff:
        case I::ScreenSaverTime: return 78;
        case I::KeyboardDelay: return 80;
        case I::KeyboardSpeed: return 79;
        case I::BorderWidth: return 82;
        case I::ScreenMode: return 73;
        case I::DefaultPrinter: return 72;
        case I::WallpaperTiled:
        case I::WallpaperCentred:
        case I::WallpaperStretched:
        case I::WallpaperAt: return 81;
        case I::CascadeDesktop: return 67;
        case I::TileDesktopHorizontally:
        case I::TileDesktopVertically: return 68;
        case I::MinimizeDesktop: return 69;
        case I::RestoreDesktop: return 70;
        case I::RunDateTime:
        case I::RunFindComputer:
        case I::RunFindFiles:
        case I::RunProgram: return 107;
        case I::ExploreFolder: return 106;
        case I::Beep: return 12;
        case I::WaveWait:
        case I::WaveNoWait: return 13;
        case I::AudioOff:
        case I::AudioOn:
        case I::AudioUp:
        case I::AudioDown: return 85;
        case I::AudioLeft:
        case I::AudioRight:
        case I::AudioCentre: return 86;
        case I::AudioMute: return 87;
        case I::TrebleUp:
        case I::TrebleDown: return 88;
        case I::BassUp:
        case I::BassDown: return 89;
        case I::MidiOff:
        case I::MidiOn:
        case I::MidiUp:
        case I::MidiDown: return 90;
        case I::MidiLeft:
        case I::MidiRight:
        case I::MidiCentre: return 91;
        case I::MidiMute: return 92;
        case I::CdPlay: return 56;
        case I::CdStop: return 57;
        case I::CdPause: return 58;
        case I::CdNext: return 59;
        case I::CdPrevious: return 60;
        case I::CdGoto: return 61;
        case I::CdStep: return 62;
        case I::CdBack: return 63;
        case I::CdEject: return 64;
        case I::CdClose: return 65;
        case I::Video:
        case I::VideoPlay:
        case I::VideoPlayClose: return 55;
        // Kind 0 makes ReadAt leave the token in the surrounding text rather than make a command
        // line of it.
        default: return 0;
    }
}

// Keys, one-shot modifiers and character codes belong to the text around them.
bool IsPartOfText(const Token& t) {
    // A match makes ReadAt skip the token whole, by its recognised length. The token stays inside
    // the current text run, and the run is not split around it.
    return t.family == TokenFamily::Key || t.id == I::Shift || t.id == I::Ctrl || t.id == I::Alt ||
           t.id == I::AltCode || t.id == I::AltCode4;
}

void SetWindowTitle(LineRecord& r, std::string_view title) {
    // A title equal to the quoted CURRENT sets the flag and leaves `text` empty. Any other title,
    // including an empty one, is kept as written.
    r.currentWindow = title == kCurrentWindow;
    r.text = r.currentWindow ? std::string() : std::string(title);
}

bool IsWindowTarget(CommandKind kind) { return kind == 16 || kind == 17 || (kind >= 18 && kind <= 23) || kind == 38; }

LineRecord FromToken(const Token& t, CommandKind kind) {
    LineRecord r;
    r.kind = kind;
    // The head is the spec's prefix, or empty when the token has no spec. Some cases below replace
    // it with a fixed head.
    r.head = t.spec != nullptr ? t.spec->prefix : std::string_view();
    // The three recognised numbers are copied first. The cases below overwrite them where a token
    // keeps its value elsewhere.
    r.a = t.numbers[0];
    r.b = t.numbers[1];
    r.c = t.numbers[2];
    switch (t.id) {
        case I::Delay:
        // Delay and Speed are stored in hundredths, rounded to nearest. For example, a decimal of
        // 1.5 becomes 150, and a missing decimal would give 0, though ReadAt has already rejected
        // that case.
        case I::Speed: r.a = static_cast<std::int32_t>(std::llround(t.decimal.value_or(0) * 100)); break;
        case I::Repeat:
            // The record is given the "<REP:" head with b and c set to 1. RepeatFour then makes
            // ExactForm compare against the four-digit "<REPEAT:" form it was read from.
            r.head = "<REP:";
            r.b = 1;
            r.c = 1;
            r.readForm = ReadForm::RepeatFour;
            break;
        case I::WindowPosition:
            // The token is stored under the "<WPOS2:" head. OldPosition lets ExactForm rebuild the
            // older "<WPOS:" spelling for the round-trip check.
            r.head = "<WPOS2:";
            r.readForm = ReadForm::OldPosition;
            break;
        case I::Launch:
            r.text2 = t.texts[0];
            r.text3 = t.texts[1];
            // The cases that return here fill their text fields themselves and skip the
            // window-title handling at the end.
            return r;
        case I::LaunchNo:
        case I::LaunchYes:
            r.text = t.texts[0];
            r.text2 = t.texts[1];
            r.text3 = t.texts[2];
            return r;
        case I::NetConnect:
        case I::NetToggle:
        case I::Dial:
            r.text2 = t.texts[0];
            r.text3 = t.texts[1];
            r.text = t.texts[2];
            r.persistent = t.persistent;
            r.showResult = t.showResult;
            return r;
        case I::NetDisconnect:
            r.text = t.texts[0];
            r.persistent = t.persistent;
            r.force = t.force;
            r.showResult = t.showResult;
            return r;
        case I::TextBox:
            r.text = t.texts[0];
            r.text2 = t.texts[1];
            return r;
        case I::DuplicateFile:
        case I::RenameFile: {
            const std::string_view both = t.texts[0];
            // The argument is split at its first semicolon. "a.txt;b.txt" gives text "a.txt" and
            // text2 "b.txt". Without a semicolon the whole argument becomes text, and text2 stays
            // empty.
            const std::size_t semi = both.find(';');
            r.text = both.substr(0, semi);
            if (semi != std::string_view::npos) r.text2 = both.substr(semi + 1);
            return r;
        }
        case I::Date:
        case I::Time:
            r.isDate = t.id == I::Date;
            r.format = t.format;
            // Leading zeros are on unless the flag is exactly 'N'.
            r.leadingZeros = t.zerosFlag != 'N';
            r.past = t.past;
            r.a = t.days;
            // Only a date without the long form is marked ShortDate, so that ExactForm strips the
            // fields that form lacks.
            if (r.isDate && !t.longForm) r.readForm = ReadForm::ShortDate;
            return r;
        case I::Counter1: r.a = 1; return r;
        case I::Counter2: r.a = 2; return r;
        case I::Counter3: r.a = 3; return r;
        case I::Counter4: r.a = 4; return r;
        default: break;
    }
    // Window commands go through SetWindowTitle so that the quoted CURRENT becomes a flag. All
    // other kinds keep the first text as it stands.
    if (IsWindowTarget(kind))
        SetWindowTitle(r, t.texts[0]);
    else
        r.text = t.texts[0];
    return r;
}

bool HasTextArgument(const Token& t) {
    // Only arguments that run to a ">" or have a special form can be left open. ReadAt uses this
    // to mark a token whose source lacks the closing ">".
    return t.spec != nullptr && (t.spec->form == TokenForm::EndsAtGt || t.spec->form == TokenForm::Special);
}

bool AllDigits(std::string_view s) {
    // An empty digit run is refused, so "<SCREEN:>" stays text.
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// "<SCREEN:" with any number of digits, which the display-mode command also accepts.
std::optional<LineRecord> ReadAnyDigitsScreen(std::string_view rest, std::size_t& length) {
    constexpr std::string_view kHead = "<SCREEN:";
    // The nine-digit limit keeps std::stoi within int range, because 999999999 is below
    // 2147483647.
    constexpr std::size_t kMaxDigits = 9;
    if (!rest.starts_with(kHead)) return std::nullopt;
    const std::size_t gt = rest.find('>', kHead.size());
    if (gt == std::string_view::npos) return std::nullopt;
    const std::string_view digits = rest.substr(kHead.size(), gt - kHead.size());
    if (!AllDigits(digits) || digits.size() > kMaxDigits) return std::nullopt;
    LineRecord r;
    r.kind = 73;
    r.head = kHead;
    r.text = digits;
    r.a = std::stoi(std::string(digits));
    r.readForm = ReadForm::AnyDigits;
    // The length covers the closing ">". For example, "<SCREEN:1024>" reads as 13 characters with
    // a = 1024.
    length = gt + 1;
    return r;
}

LineRecord OwnToken(CommandKind kind, std::string_view head) {
    LineRecord r;
    r.kind = kind;
    r.head = head;
    return r;
}

// What stands at a "<": a command (with its length) or `length` characters of text.
struct Reading {
    // The default is one character of text with no command. A failed reading therefore moves the
    // scan past the "<" alone.
    std::size_t length = 1;
    std::optional<LineRecord> command;
};

// The source text the record was read from, as the editor would write it in the same form.
std::string ExactForm(const LineRecord& r);

Reading ReadAt(std::string_view script, std::size_t pos) {
    const std::string_view rest = script.substr(pos);
    // The clipboard copy's two ends are lines of their own here, whatever stands between them.
    for (std::string_view own : {std::string_view("<BEGCLIP>"), std::string_view("<ENDCLIP>")})
        if (rest.starts_with(own)) return {own.size(), OwnToken(own[1] == 'B' ? 35 : 36, own)};
    const Token t = Recognise(script, pos);
    // A literal "<" is text unless it starts a screen command written with any number of digits.
    if (t.id == I::Literal) {
        std::size_t length = 0;
        if (auto screen = ReadAnyDigitsScreen(rest, length)) return {length, std::move(screen)};
        return {};
    }
    if (IsPartOfText(t)) return {t.length, std::nullopt};
    const CommandKind kind = KindOf(t.id);
    if (kind == 0) return {};
    // A Delay or Speed token without a decimal value stays text.
    if ((t.id == I::Delay || t.id == I::Speed) && !t.decimal) return {};
    LineRecord r = FromToken(t, kind);
    const std::string_view source = script.substr(pos, t.length);
    // A token with a text argument whose source does not end in ">" is marked open, so that
    // ExactForm leaves the ">" off as well.
    r.open = HasTextArgument(t) && source.back() != '>';
    // Only what the editor can write back unchanged (or in a canonical form of the same command)
    // becomes a command line; anything else it would alter stays text. A token made of its own
    // text alone is its own written form.
    const bool ownText =
        t.spec != nullptr && t.spec->form == TokenForm::Fixed && t.spec->fields[0].kind == FieldKind::None;
    // The rebuilt form must match the source character for character. A token whose exact spelling
    // the editor would change stays text, which keeps a read and write cycle from altering the
    // script.
    if (!ownText && ExactForm(r) != source) return {};
    return {t.length, std::move(r)};
}

std::string ExactForm(const LineRecord& r) {
    std::string out;
    switch (r.readForm) {
        case ReadForm::Canonical: out = WriteLineToken(r); break;
        case ReadForm::RepeatFour: {
            std::string n = std::to_string(r.a);
            // The count is zero-filled to four digits, so 7 gives "<REPEAT:0007>". A count of five
            // or more digits is written in full.
            out = "<REPEAT:" + std::string(n.size() < 4 ? 4 - n.size() : 0, '0') + n + ">";
            break;
        }
        case ReadForm::ShortDate: {
            LineRecord shortDate = r;
            shortDate.readForm = ReadForm::Canonical;
            out = WriteLineToken(shortDate);
            // "<" format "{" Y/N F/P ddd "}>" -> "<" format "{" Y/N "}>"
            out.erase(out.size() - 6, 4);
            break;
        }
        case ReadForm::AnyDigits: out = "<SCREEN:" + r.text + ">"; break;
        case ReadForm::OldPosition: {
            LineRecord old = r;
            old.readForm = ReadForm::Canonical;
            out = WriteLineToken(old);
            // "<WPOS2:" s5 "," s5 -> "<WPOS:" d4 "," d4: only non-negative four-digit values come this way.
            if (r.a < 0 || r.b < 0 || out.size() < 19) return {};
            // Each five-character field loses its first character, taken at offsets 8 and 14.
            // Everything from offset 18 on, the ">" if present, is kept.
            out = "<WPOS:" + out.substr(8, 4) + "," + out.substr(14, 4) + out.substr(18);
            break;
        }
    }
    // For an open record the ">" is removed, so that the form matches a source that ended without
    // one.
    if (r.open && !out.empty() && out.back() == '>') out.pop_back();
    return out;
}

template <typename Emit>
void Cut(std::string_view script, Emit&& emit) {
    std::size_t pos = 0;
    std::size_t textStart = 0;
    // A run of text is emitted only when it is non-empty, so adjacent commands produce no empty
    // text lines between them.
    auto flushText = [&](std::size_t end) {
        if (end > textStart) {
            LineRecord text;
            text.text = script.substr(textStart, end - textStart);
            emit(std::move(text), script.substr(textStart, end - textStart));
        }
    };
    // The scan jumps from one "<" to the next. Everything between commands, including skipped keys
    // and rejected tokens, collects into one text run.
    while (pos < script.size()) {
        const void* lt = std::memchr(script.data() + pos, '<', script.size() - pos);
        // With no further "<" the loop stops, and the remainder is flushed as text after it.
        if (lt == nullptr) break;
        pos = static_cast<std::size_t>(static_cast<const char*>(lt) - script.data());
        Reading reading = ReadAt(script, pos);
        if (reading.command) {
            flushText(pos);
            emit(std::move(*reading.command), script.substr(pos, reading.length));
            // The next text run starts after the command. A reading that is not a command leaves
            // textStart where it was, so its characters join the surrounding text.
            textStart = pos + reading.length;
        }
        pos += reading.length;
    }
    flushText(script.size());
}

}  // namespace

void BuildTheScript(std::string_view script, std::vector<ScriptLine>& lines) {
    // Lines are appended to what the vector already holds, and the source slices are ignored.
    Cut(script, [&](LineRecord record, std::string_view) { lines.push_back(MakeLine(std::move(record))); });
}

std::vector<SourcedLine> CutScript(std::string_view script) {
    std::vector<SourcedLine> out;
    Cut(script, [&](LineRecord record, std::string_view source) {
        // Each line is paired with the exact slice of `script` it was read from.
        out.push_back(SourcedLine{MakeLine(std::move(record)), source});
    });
    return out;
}
