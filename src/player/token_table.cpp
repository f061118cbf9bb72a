/*
 * Holds one constant table of every macro token and lets other code find a row by its exact
 * prefix. Each row gives the prefix text, a form (fixed, fixed strict, ending at ">", or special),
 * the full length for fixed forms, a family and id, a value byte, up to three field specs and a
 * special shape. Small constexpr builders fill the rows so that each kind of row sets only what it
 * needs. At startup nothing is built: the first lookup builds an index that groups the rows by the
 * character after "<". A compile-time check rejects any row whose fields run into the prefix,
 * overlap or miss the closing ">".
 */
#include "player/token_table.h"

#include <array>
#include <vector>

namespace {

using F = TokenFamily;
using I = TokenId;

// A run of `width` digits starting `offset` characters into the token; the offset counts from the
// "<".
constexpr FieldSpec Digits(std::uint8_t offset, std::uint8_t width) { return {FieldKind::Digits, offset, width}; }
// Coordinate and decimal fields are always five characters wide, so a row only names where they
// start.
constexpr FieldSpec Coord(std::uint8_t offset) { return {FieldKind::Coordinate, offset, 5}; }
constexpr FieldSpec Decimal(std::uint8_t offset) { return {FieldKind::Decimal, offset, 5}; }
// A text field has width zero: its end is found at the closing ">", not from the table, so the
// consistency check counts it as ending where it starts.
constexpr FieldSpec Text(std::uint8_t offset) { return {FieldKind::Text, offset, 0}; }

// A fixed token made of its own text.
constexpr TokenSpec Own(std::string_view text, F family, I id, std::uint8_t value = 0) {
    // A row with no fields, whose length is the whole text, closing ">" included; the consistency
    // check later requires that ">" as the last character.
    return {text, TokenForm::Fixed, static_cast<std::uint8_t>(text.size()), family, id, value, {}, SpecialShape::None};
}

// A key token keeps its vk byte in the row's value; the family and id are the same for every key.
constexpr TokenSpec Key(std::string_view text, std::uint8_t vk) { return Own(text, F::Key, I::Key, vk); }

// A fixed-length row of form FixedStrict with up to three fields; unused fields stay
// FieldKind::None. `length` counts everything from "<" to ">", for example "<ALT:" with Digits(5,
// 3) takes characters 5 to 7 and ">" sits at 8, giving 9.
constexpr TokenSpec Strict(std::string_view prefix, std::uint8_t length, F family, I id, FieldSpec a, FieldSpec b = {},
                           FieldSpec c = {}) {
    return {prefix, TokenForm::FixedStrict, length, family, id, 0, {a, b, c}, SpecialShape::None};
}

// Like Strict, but the row's form is plain Fixed and it carries exactly one field.
constexpr TokenSpec Loose(std::string_view prefix, std::uint8_t length, F family, I id, FieldSpec a) {
    return {prefix, TokenForm::Fixed, length, family, id, 0, {a, {}, {}}, SpecialShape::None};
}

// Ends at ">": a text argument right after the prefix.
constexpr TokenSpec Ends(std::string_view prefix, F family, I id) {
    // The length stays 0 because the token's end is found by searching for ">"; the single text
    // field starts right after the prefix.
    return {prefix,
            TokenForm::EndsAtGt,
            0,
            family,
            id,
            0,
            {Text(static_cast<std::uint8_t>(prefix.size())), {}, {}},
            SpecialShape::None};
}

// Ends at ">": fixed fields, then the text.
constexpr TokenSpec EndsWith(std::string_view prefix, F family, I id, FieldSpec a, FieldSpec b, FieldSpec c = {}) {
    // The fields are given by the caller, normally fixed fields followed by a Text field; the gaps
    // between them are separator characters that the table does not describe.
    return {prefix, TokenForm::EndsAtGt, 0, family, id, 0, {a, b, c}, SpecialShape::None};
}

// Special rows name a shape; how a token of that shape is read is decided by the shape, so the
// prefix need not end in ":" or ">", as with "<NWC".
constexpr TokenSpec Special(std::string_view prefix, F family, I id, SpecialShape shape, FieldSpec a = {},
                            FieldSpec b = {}) {
    return {prefix, TokenForm::Special, 0, family, id, 0, {a, b, {}}, shape};
}

// Table order matters: lookups return rows in this order, and FindTokenSpec returns the first row
// whose prefix matches.
constexpr auto kTable = std::to_array<TokenSpec>({
    // keys
    Key("<TAB>", 0x09),
    Key("<ENTER>", 0x0D),
    Key("<ESC>", 0x1B),
    Key("<SPACE>", 0x20),
    Key("<BACKSPACE>", 0x08),
    Key("<LEFT ARROW>", 0x25),
    Key("<UP ARROW>", 0x26),
    Key("<RIGHT ARROW>", 0x27),
    Key("<DOWN ARROW>", 0x28),
    Key("<PAGE UP>", 0x21),
    Key("<PAGE DOWN>", 0x22),
    Key("<END>", 0x23),
    Key("<HOME>", 0x24),
    Key("<INSERT>", 0x2D),
    Key("<DELETE>", 0x2E),
    Key("<LEFTWIN>", 0x5B),
    Key("<RIGHTWIN>", 0x5C),
    Key("<APP>", 0x5D),
    Key("<RIGHT MOUSE>", 0x02),
    Key("<MIDDLE MOUSE>", 0x04),
    Key("<F1>", 0x70),
    Key("<F2>", 0x71),
    Key("<F3>", 0x72),
    Key("<F4>", 0x73),
    Key("<F5>", 0x74),
    Key("<F6>", 0x75),
    Key("<F7>", 0x76),
    Key("<F8>", 0x77),
    Key("<F9>", 0x78),
    Key("<F10>", 0x79),
    Key("<F11>", 0x7A),
    Key("<F12>", 0x7B),
    Key("<F13>", 0x7C),
    Key("<F14>", 0x7D),
    Key("<F15>", 0x7E),
    Key("<F16>", 0x7F),
    Key("<F17>", 0x80),
    Key("<F18>", 0x81),
    Key("<F19>", 0x82),
    Key("<F20>", 0x83),
    Key("<F21>", 0x84),
    Key("<F22>", 0x85),
    Key("<F23>", 0x86),
    Key("<F24>", 0x87),
    Key("<ATTN>", 0xF6),
    Key("<CRSEL>", 0xF7),
    Key("<EXSEL>", 0xF8),
    Key("<EREOF>", 0xF9),
    Key("<PLAY>", 0xFA),
    Key("<ZOOM>", 0xFB),
    Key("<PA1>", 0xFD),
    Key("<PRTSCR>", 0x2C),
    Key("<SCRLOCK>", 0x91),
    Key("<PAUSEKEY>", 0x13),
    Key("<CAPLOCK>", 0x14),
    Key("<NUMLOCK>", 0x90),
    Key("<KEYP0>", 0x60),
    Key("<KEYP1>", 0x61),
    Key("<KEYP2>", 0x62),
    Key("<KEYP3>", 0x63),
    Key("<KEYP4>", 0x64),
    Key("<KEYP5>", 0x65),
    Key("<KEYP6>", 0x66),
    Key("<KEYP7>", 0x67),
    Key("<KEYP8>", 0x68),
    Key("<KEYP9>", 0x69),
    Key("<KEYP*>", 0x6A),
    Key("<KEYP+>", 0x6B),
    Key("<KEYP->", 0x6D),
    Key("<KEYP.>", 0x6E),
    Key("<KEYP/>", 0x6F),

    // modifiers and character codes
    Own("<CTLD>", F::Modifier, I::CtlDown),
    Own("<CTLU>", F::Modifier, I::CtlUp),
    Own("<ALTD>", F::Modifier, I::AltDown),
    Own("<ALTU>", F::Modifier, I::AltUp),
    Own("<SHFD>", F::Modifier, I::ShfDown),
    Own("<SHFU>", F::Modifier, I::ShfUp),
    Own("<WIND>", F::Modifier, I::WinDown),
    Own("<WINU>", F::Modifier, I::WinUp),
    Own("<SHIFT>", F::Modifier, I::Shift),
    Own("<CTRL>", F::Modifier, I::Ctrl),
    Own("<ALT>", F::Modifier, I::Alt),
    Strict("<ALT:", 9, F::Modifier, I::AltCode, Digits(5, 3)),
    Strict("<ALT4:", 11, F::Modifier, I::AltCode4, Digits(6, 4)),

    // mouse
    Own("<LDN>", F::Mouse, I::LeftDown),
    Own("<LUP>", F::Mouse, I::LeftUp),
    Own("<LCLK>", F::Mouse, I::LeftClick),
    Own("<LDCLK>", F::Mouse, I::LeftDoubleClick),
    Own("<RDN>", F::Mouse, I::RightDown),
    Own("<RUP>", F::Mouse, I::RightUp),
    Own("<RCLK>", F::Mouse, I::RightClick),
    Own("<RDCLK>", F::Mouse, I::RightDoubleClick),
    Own("<MDN>", F::Mouse, I::MiddleDown),
    Own("<MUP>", F::Mouse, I::MiddleUp),
    Own("<MCLK>", F::Mouse, I::MiddleClick),
    Own("<MDCLK>", F::Mouse, I::MiddleDoubleClick),
    Strict("<WFW:", 9, F::Mouse, I::WheelForward, Digits(5, 3)),
    Strict("<WBW:", 9, F::Mouse, I::WheelBackward, Digits(5, 3)),
    Strict("<MMS:", 17, F::Mouse, I::MoveScreen, Coord(5), Coord(11)),
    Strict("<MMW:", 17, F::Mouse, I::MoveWindow, Coord(5), Coord(11)),
    Strict("<MMP:", 17, F::Mouse, I::MovePointer, Coord(5), Coord(11)),
    Own("<MMC>", F::Mouse, I::MoveToCaret),

    // speed and delays
    Strict("<SPEED:", 13, F::Speed, I::Speed, Decimal(7)),
    Strict("<SPKEY:", 12, F::Speed, I::KeyDelay, Digits(7, 4)),
    Strict("<SPMSE:", 12, F::Speed, I::MouseDelay, Digits(7, 4)),
    Strict("<DELAY:", 13, F::Speed, I::Delay, Decimal(7)),
    Strict("<MSD:", 10, F::Speed, I::MillisecondDelay, Digits(5, 4)),

    // repeats and counters
    Strict("<REPEAT:", 13, F::Repeat, I::Repeat, Digits(8, 4)),
    Strict("<REP:", 24, F::Repeat, I::RepeatCounted, Digits(5, 4), Digits(10, 6), Digits(17, 6)),
    Own("<PROMPTREP>", F::Repeat, I::PromptRepeat),
    Own("<ENDREP>", F::Repeat, I::EndRepeat),
    Own("<I>", F::Repeat, I::Counter1),
    Own("<II>", F::Repeat, I::Counter2),
    Own("<III>", F::Repeat, I::Counter3),
    Own("<IIII>", F::Repeat, I::Counter4),

    // pause, waits and messages
    Own("<PAUSE>", F::Pause, I::Pause),
    EndsWith("<PAUSE:", F::Pause, I::PauseAt, Digits(7, 3), Digits(11, 3), Text(14)),
    EndsWith("<WAITWIN:", F::Wait, I::WaitWindow, Digits(9, 3), Text(13)),
    EndsWith("<WAITWLF:", F::Wait, I::WaitWindowLostFocus, Digits(9, 3), Text(13)),
    EndsWith("<WAITPROG:", F::Wait, I::WaitProgram, Digits(10, 3), Text(14)),
    EndsWith("<WAITTXTY:", F::Wait, I::WaitTextExact, Digits(10, 3), Text(14)),
    EndsWith("<WAITTXTN:", F::Wait, I::WaitTextAnyCase, Digits(10, 3), Text(14)),
    EndsWith("<WAITKEY:", F::Wait, I::WaitKey, Digits(9, 3), Text(13)),
    Loose("<WAITLM:", 12, F::Wait, I::WaitLeftMouse, Digits(8, 3)),
    Loose("<WAITRM:", 12, F::Wait, I::WaitRightMouse, Digits(8, 3)),
    Loose("<WAITMM:", 12, F::Wait, I::WaitMiddleMouse, Digits(8, 3)),
    Own("<WAITPB>", F::Wait, I::WaitPlayback),
    Loose("<WAITTIME:", 19, F::Wait, I::WaitTime, Digits(10, 8)),
    Special("<TBOX:<HEAD:", F::Message, I::TextBox, SpecialShape::TextBox),
    Ends("<REM:", F::Remark, I::Remark),

    // macro control
    Ends("<MACRUN:", F::MacroControl, I::MacroRun),
    Ends("<MACDEL:", F::MacroControl, I::MacroDelete),
    Ends("<MACACT:", F::MacroControl, I::MacroActivate),
    Ends("<MACDEACT:", F::MacroControl, I::MacroDeactivate),
    Ends("<SWAP:", F::MacroControl, I::Swap),

    // windows and programs
    Ends("<ACTIVATE:", F::Window, I::Activate),
    Ends("<WMAX:", F::Window, I::WindowMaximize),
    Ends("<WMIN:", F::Window, I::WindowMinimize),
    Ends("<WRES:", F::Window, I::WindowRestore),
    Ends("<WCLS:", F::Window, I::WindowClose),
    Ends("<WHIDE:", F::Window, I::WindowHide),
    Ends("<WSHOW:", F::Window, I::WindowShow),
    Ends("<WSHUT:", F::Window, I::WindowShut),
    EndsWith("<WSIZE:", F::Window, I::WindowSize, Digits(7, 4), Digits(12, 4), Text(16)),
    EndsWith("<WPOS:", F::Window, I::WindowPosition, Digits(6, 4), Digits(11, 4), Text(15)),
    EndsWith("<WPOS2:", F::Window, I::WindowPosition2, Coord(7), Coord(13), Text(18)),
    Special("<LAUNCH:", F::Window, I::Launch, SpecialShape::Launch),
    Special("<LAUNCHNO:", F::Window, I::LaunchNo, SpecialShape::LaunchWait, Digits(10, 2), Text(12)),
    Special("<LAUNCHYES:", F::Window, I::LaunchYes, SpecialShape::LaunchWait, Digits(11, 2), Text(13)),
    Ends("<HTTP:", F::Window, I::Http),
    Ends("<FTP:", F::Window, I::Ftp),
    Ends("<EXPLORE:", F::Window, I::Explore),

    // clipboard and inserted text (the date and time tokens are matched apart, see recogniser)
    Own("<CLIPC>", F::Clipboard, I::ClipCopy),
    Own("<CLIPP>", F::Clipboard, I::ClipPaste),
    Special("<BEGCLIP>", F::Clipboard, I::ClipText, SpecialShape::ClipText),
    Own("<ENDCLIP>", F::Clipboard, I::ClipTextEnd),
    Own("<CLIPTYPE>", F::Clipboard, I::ClipType),
    Own("<CLIPTYPEI>", F::Clipboard, I::ClipTypeInline),
    Ends("<CLIPF:", F::Clipboard, I::ClipFile),
    Ends("<CLIPB:", F::Clipboard, I::ClipBitmap),
    Ends("<TFILE:", F::Clipboard, I::TypeFile),

    // files and folders
    Ends("<CHDIR:", F::File, I::ChangeDir),
    Ends("<MKDIR:", F::File, I::MakeDir),
    Ends("<DELFILE:", F::File, I::EraseFile),
    Ends("<COPYFILE:", F::File, I::DuplicateFile),
    Ends("<RENFILE:", F::File, I::RenameFile),

    // network and dial-up
    Special("<NWC", F::Network, I::NetConnect, SpecialShape::Network),
    Special("<NWT", F::Network, I::NetToggle, SpecialShape::Network),
    Special("<NWD", F::Network, I::NetDisconnect, SpecialShape::NetworkDisconnect),
    Special("<DIAL:<NAME:", F::Network, I::Dial, SpecialShape::Dial),
    Own("<HANG>", F::Network, I::HangUp),

    // system
    Own("<LOGOFF>", F::System, I::LogOff),
    Own("<REBOOT>", F::System, I::Reboot),
    Own("<SHUTDOWN>", F::System, I::ShutDown),
    Own("<POWEROFF>", F::System, I::PowerOff),
    Own("<SUSPEND>", F::System, I::Suspend),
    Own("<UNDOCK>", F::System, I::Undock),
    Own("<SSON>", F::System, I::ScreenSaverOn),
    Own("<SSOFF>", F::System, I::ScreenSaverOff),
    Strict("<SSTIME:", 11, F::System, I::ScreenSaverTime, Digits(8, 2)),
    Strict("<KEYDEL:", 10, F::System, I::KeyboardDelay, Digits(8, 1)),
    Strict("<KEYSPD:", 11, F::System, I::KeyboardSpeed, Digits(8, 2)),
    Strict("<WBSIZE:", 11, F::System, I::BorderWidth, Digits(8, 2)),
    Strict("<SCREEN:", 12, F::System, I::ScreenMode, Digits(8, 3)),
    Ends("<DEFPRT:", F::System, I::DefaultPrinter),
    Ends("<WALLT:", F::System, I::WallpaperTiled),
    Ends("<WALLC:", F::System, I::WallpaperCentred),
    Ends("<WALLS:", F::System, I::WallpaperStretched),
    EndsWith("<WALLP:", F::System, I::WallpaperAt, Digits(7, 4), Digits(12, 4), Text(16)),
    Own("<HIDETASK>", F::System, I::HideTaskbar),
    Own("<SHOWTASK>", F::System, I::ShowTaskbar),
    Own("<CASCDESK>", F::System, I::CascadeDesktop),
    Own("<TILHDESK>", F::System, I::TileDesktopHorizontally),
    Own("<TILVDESK>", F::System, I::TileDesktopVertically),
    Own("<MINIDESK>", F::System, I::MinimizeDesktop),
    Own("<RESTDESK>", F::System, I::RestoreDesktop),
    Own("<RUNDT>", F::System, I::RunDateTime),
    Own("<RUNFC>", F::System, I::RunFindComputer),
    Own("<RUNFF>", F::System, I::RunFindFiles),
    Own("<RUNRP>", F::System, I::RunProgram),
    Own("<EXPCP>", F::System, I::ExploreFolder, 0),
    Own("<EXPDT>", F::System, I::ExploreFolder, 1),
    Own("<EXPDP>", F::System, I::ExploreFolder, 2),
    Own("<EXPFV>", F::System, I::ExploreFolder, 3),
    Own("<EXPFT>", F::System, I::ExploreFolder, 4),
    Own("<EXPMC>", F::System, I::ExploreFolder, 5),
    Own("<EXPNW>", F::System, I::ExploreFolder, 6),
    Own("<EXPPR>", F::System, I::ExploreFolder, 7),
    Own("<EXPPF>", F::System, I::ExploreFolder, 8),
    Own("<EXPRD>", F::System, I::ExploreFolder, 9),
    Own("<EXPRB>", F::System, I::ExploreFolder, 10),
    Own("<EXPSM>", F::System, I::ExploreFolder, 11),
    Own("<EXPSU>", F::System, I::ExploreFolder, 12),
    Own("<EXPUD>", F::System, I::ExploreFolder, 13),

    // sound and media
    Own("<BEEP>", F::Sound, I::Beep),
    Ends("<WAV1:", F::Sound, I::WaveWait),
    Ends("<WAV2:", F::Sound, I::WaveNoWait),
    Own("<AUDOFF>", F::Sound, I::AudioOff),
    Own("<AUDON>", F::Sound, I::AudioOn),
    Own("<AUDUP>", F::Sound, I::AudioUp),
    Own("<AUDDOWN>", F::Sound, I::AudioDown),
    Own("<AUDMUTE>", F::Sound, I::AudioMute),
    Own("<AUDLEFT>", F::Sound, I::AudioLeft),
    Own("<AUDRIGHT>", F::Sound, I::AudioRight),
    Own("<AUDCENTER>", F::Sound, I::AudioCentre),
    Own("<TREBUP>", F::Sound, I::TrebleUp),
    Own("<TREBDOWN>", F::Sound, I::TrebleDown),
    Own("<BASSUP>", F::Sound, I::BassUp),
    Own("<BASSDOWN>", F::Sound, I::BassDown),
    Own("<MIDIOFF>", F::Sound, I::MidiOff),
    Own("<MIDION>", F::Sound, I::MidiOn),
    Own("<MIDIUP>", F::Sound, I::MidiUp),
    Own("<MIDIDOWN>", F::Sound, I::MidiDown),
    Own("<MIDIMUTE>", F::Sound, I::MidiMute),
    Own("<MIDILEFT>", F::Sound, I::MidiLeft),
    Own("<MIDIRIGHT>", F::Sound, I::MidiRight),
    Own("<MIDICENTER>", F::Sound, I::MidiCentre),
    Own("<CDPLAY>", F::Sound, I::CdPlay),
    Own("<CDSTOP>", F::Sound, I::CdStop),
    Own("<CDPAUSE>", F::Sound, I::CdPause),
    Own("<CDNEXT>", F::Sound, I::CdNext),
    Own("<CDPREV>", F::Sound, I::CdPrevious),
    Own("<CDEJECT>", F::Sound, I::CdEject),
    Own("<CDCLOSE>", F::Sound, I::CdClose),
    Strict("<CDGOTO:", 11, F::Sound, I::CdGoto, Digits(8, 2)),
    Strict("<CDSTEP:", 11, F::Sound, I::CdStep, Digits(8, 2)),
    Strict("<CDBACK:", 11, F::Sound, I::CdBack, Digits(8, 2)),
    Ends("<AVI:", F::Sound, I::Video),
    Ends("<AVII:", F::Sound, I::VideoPlay),
    Ends("<AVIE:", F::Sound, I::VideoPlayClose),

    // reserved
    Own("<TEST>", F::Reserved, I::Test),
    Own("<EMPTYBIN>", F::Reserved, I::EmptyBin),
});

// Rows grouped by the character after "<", so a lookup compares a handful of prefixes.
struct CandidateIndex {
    // One list per possible byte value, indexed by the second prefix character read as unsigned
    // char so that bytes above 0x7F give no negative index. The lists point into kTable, which
    // lives for the whole program, so the pointers stay valid.
    std::array<std::vector<const TokenSpec*>, 256> bySecond;

    CandidateIndex() {
        // prefix[1] always exists, because the static_assert below proves every prefix is at least
        // two characters long. Rows are appended in table order, so each list keeps that order.
        for (const TokenSpec& spec : kTable) bySecond[static_cast<unsigned char>(spec.prefix[1])].push_back(&spec);
    }
};

const CandidateIndex& Index() {
    // A function-local static, so the index is built on the first call and not before; C++ makes
    // that first construction thread-safe.
    static const CandidateIndex index;
    return index;
}

}  // namespace

// The span covers the constexpr table itself, so it stays valid for the whole run.
std::span<const TokenSpec> TokenTable() { return kTable; }

std::span<const TokenSpec* const> TokenCandidates(char second) {
    // A character that no prefix has as its second character gets an empty list, and so an empty
    // span.
    const auto& list = Index().bySecond[static_cast<unsigned char>(second)];
    // The span points at the vector's storage, which is never changed after the index is built, so
    // callers may keep it.
    return {list.data(), list.size()};
}

// The comparison is exact and case-sensitive. A shorter prefix such as "<ALT" matches no row, even
// though "<ALT>" and "<ALT:" both start with it.
const TokenSpec* FindTokenSpec(std::string_view prefix) {
    // Strings shorter than two characters have no second character to index by, and no row has a
    // prefix that short.
    if (prefix.size() < 2) return nullptr;
    for (const TokenSpec* spec : TokenCandidates(prefix[1]))
        if (spec->prefix == prefix) return spec;
    // This is reached both when the candidate list is empty and when no candidate's prefix is
    // equal.
    return nullptr;
}

namespace {

// Every fixed row must be self-consistent: fields after the prefix and before the closing ">".
constexpr bool RowsConsistent() {
    // This runs only at compile time, through the static_assert, and checks every row whatever its
    // form.
    for (const TokenSpec& spec : kTable) {
        if (spec.prefix.size() < 2 || spec.prefix[0] != '<') return false;
        // `end` is the first character not yet taken; the fields must come in order after the
        // prefix.
        std::size_t end = spec.prefix.size();
        for (const FieldSpec& f : spec.fields) {
            // Unused trailing fields are skipped, so rows with one or two fields pass through the
            // same loop.
            if (f.kind == FieldKind::None) continue;
            // Overlap test, for example "<WAITWIN:" has Digits(9, 3) ending at 12 and Text(13)
            // starting at 13; a Text(11) there would fail.
            if (f.offset < end) return false;
            // For a Text field the width is 0, so `end` is its start. This is why text is checked
            // only for where it begins.
            end = f.offset + f.width;
        }
        const bool fixed = spec.form == TokenForm::Fixed || spec.form == TokenForm::FixedStrict;
        // Only the first field is looked at: a row built with Own or Key has none at all.
        const bool own = spec.fields[0].kind == FieldKind::None;
        // For example "<CLIPC>" must have length 7 and end in ">".
        if (fixed && own && (spec.length != spec.prefix.size() || spec.prefix.back() != '>')) return false;
        // The last field must leave exactly one character for ">". For example "<REP:" ends its
        // third field at 17 + 6 = 23, so its length must be 24. Rows that end at ">" and special
        // rows have no length to check.
        if (fixed && !own && end + 1 != spec.length) return false;
    }
    return true;
}
// A table row that breaks these rules stops the build instead of misreading tokens at run time.
static_assert(RowsConsistent());

}  // namespace
