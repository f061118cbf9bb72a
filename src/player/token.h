#pragma once
// The vocabulary of the script language as data: what a token looks like
// (TokenSpec, one row of the token table) and what the recogniser found (Token).
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// Which command family executes a token. The player dispatches on this.
enum class TokenFamily : std::uint8_t {
    Literal,       // not a token: one character typed as it stands
    Key,           // one virtual key pressed and released
    Modifier,      // held modifiers, one-shot modifiers, Alt codes
    Mouse,         // buttons, wheel, moves
    Speed,         // playback speed and delays
    Repeat,        // repeats and counters
    Pause,         // pause window
    Wait,          // waits for windows, programs, keys, text, clicks, time
    Message,       // text window
    Remark,        // skipped
    MacroControl,  // run, delete, (de)activate macros, swap macro file
    Window,        // window commands, launch, web addresses, explorer
    Clipboard,     // clipboard and text-file insertion
    DateTime,      // inserted date and time
    File,          // files and folders
    Network,       // network drives and dial-up
    System,        // system settings, power, desktop, explorer folders
    Sound,         // sound, mixer, CD, video
    Reserved,      // recognised and skipped
};

// Every distinct command. Keys share `Key` (the key is TokenSpec::value).
enum class TokenId : std::uint8_t {
    Literal,
    Key,
    // modifiers and character codes
    CtlDown,
    CtlUp,
    AltDown,
    AltUp,
    ShfDown,
    ShfUp,
    WinDown,
    WinUp,
    Shift,
    Ctrl,
    Alt,
    AltCode,
    AltCode4,
    // mouse
    LeftDown,
    LeftUp,
    LeftClick,
    LeftDoubleClick,
    RightDown,
    RightUp,
    RightClick,
    RightDoubleClick,
    MiddleDown,
    MiddleUp,
    MiddleClick,
    MiddleDoubleClick,
    WheelForward,
    WheelBackward,
    MoveScreen,
    MoveWindow,
    MovePointer,
    MoveToCaret,
    // speed and delays
    Speed,
    KeyDelay,
    MouseDelay,
    Delay,
    MillisecondDelay,
    // repeats and counters
    Repeat,
    RepeatCounted,
    PromptRepeat,
    EndRepeat,
    Counter1,
    Counter2,
    Counter3,
    Counter4,
    // pause, waits, messages
    Pause,
    PauseAt,
    WaitWindow,
    WaitWindowLostFocus,
    WaitProgram,
    WaitTextExact,
    WaitTextAnyCase,
    WaitKey,
    WaitLeftMouse,
    WaitRightMouse,
    WaitMiddleMouse,
    WaitPlayback,
    WaitTime,
    TextBox,
    Remark,
    // macro control
    MacroRun,
    MacroDelete,
    MacroActivate,
    MacroDeactivate,
    Swap,
    // windows and programs
    Activate,
    WindowMaximize,
    WindowMinimize,
    WindowRestore,
    WindowClose,
    WindowHide,
    WindowShow,
    WindowShut,
    WindowSize,
    WindowPosition,
    WindowPosition2,
    Launch,
    LaunchNo,
    LaunchYes,
    Http,
    Ftp,
    Explore,
    // clipboard and inserted text
    ClipCopy,
    ClipPaste,
    ClipText,
    ClipTextEnd,
    ClipType,
    ClipTypeInline,
    ClipFile,
    ClipBitmap,
    TypeFile,
    Date,
    Time,
    // files and folders
    ChangeDir,
    MakeDir,
    EraseFile,
    DuplicateFile,
    RenameFile,
    // network and dial-up
    NetConnect,
    NetToggle,
    NetDisconnect,
    Dial,
    HangUp,
    // system
    LogOff,
    Reboot,
    ShutDown,
    PowerOff,
    Suspend,
    Undock,
    ScreenSaverOn,
    ScreenSaverOff,
    ScreenSaverTime,
    KeyboardDelay,
    KeyboardSpeed,
    BorderWidth,
    ScreenMode,
    DefaultPrinter,
    WallpaperTiled,
    WallpaperCentred,
    WallpaperStretched,
    WallpaperAt,
    HideTaskbar,
    ShowTaskbar,
    CascadeDesktop,
    TileDesktopHorizontally,
    TileDesktopVertically,
    MinimizeDesktop,
    RestoreDesktop,
    RunDateTime,
    RunFindComputer,
    RunFindFiles,
    RunProgram,
    ExploreFolder,
    // sound and media
    Beep,
    WaveWait,
    WaveNoWait,
    AudioOff,
    AudioOn,
    AudioUp,
    AudioDown,
    AudioMute,
    AudioLeft,
    AudioRight,
    AudioCentre,
    TrebleUp,
    TrebleDown,
    BassUp,
    BassDown,
    MidiOff,
    MidiOn,
    MidiUp,
    MidiDown,
    MidiMute,
    MidiLeft,
    MidiRight,
    MidiCentre,
    CdPlay,
    CdStop,
    CdPause,
    CdNext,
    CdPrevious,
    CdEject,
    CdClose,
    CdGoto,
    CdStep,
    CdBack,
    Video,
    VideoPlay,
    VideoPlayClose,
    // reserved
    Test,
    EmptyBin,
};

enum class TokenForm : std::uint8_t {
    Fixed,        // `length` characters; the player skips them
    FixedStrict,  // `length` characters and ">" at length - 1
    EndsAtGt,     // fixed fields, then a text running to the first ">" (or the end)
    Special,      // a shape of its own (launch, network, dial-up, text box, clip text)
};

enum class FieldKind : std::uint8_t {
    None,
    Digits,      // `width` decimal digits
    Decimal,     // 5 characters such as 01.50; an invalid value leaves Token::decimal empty
    Coordinate,  // 5 characters: optional minus sign, then digits
    Text,        // from `offset` to the next ">" (or the end of the script)
};

struct FieldSpec {
    FieldKind kind = FieldKind::None;
    std::uint8_t offset = 0;
    std::uint8_t width = 0;
};

// How a Special token is shaped.
enum class SpecialShape : std::uint8_t {
    None,
    Launch,
    LaunchWait,
    Network,
    NetworkDisconnect,
    Dial,
    TextBox,
    ClipText
};

struct TokenSpec {
    std::string_view prefix;
    TokenForm form = TokenForm::Fixed;
    std::uint8_t length = 0;  // total length of Fixed and FixedStrict tokens
    TokenFamily family = TokenFamily::Literal;
    TokenId id = TokenId::Literal;
    std::uint8_t value = 0;  // virtual key of a key token; folder number (0-13) of ExploreFolder
    std::array<FieldSpec, 3> fields{};
    SpecialShape shape = SpecialShape::None;
};

// What the recogniser found at one position. Views point into the script.
struct Token {
    TokenId id = TokenId::Literal;
    TokenFamily family = TokenFamily::Literal;
    std::size_t start = 0;
    std::size_t length = 1;
    const TokenSpec* spec = nullptr;  // null for literals and date/time tokens
    std::uint8_t value = 0;
    // Digit and coordinate fields in table order.
    std::array<std::int32_t, 3> numbers{};
    std::optional<double> decimal;
    // Text fields in table order; special shapes fill them as documented at Recognise.
    std::array<std::string_view, 3> texts{};
    // Network flags: 'P' persistent, 'F' force, 'S' show result.
    bool persistent = false, force = false, showResult = false;
    // Date and time tokens.
    std::uint8_t format = 0;  // 1-based position in the format table
    char zerosFlag = 0;       // 'Y' leading zeros, 'N' none
    bool past = false;        // long date form with direction 'P'
    std::int32_t days = 0;    // long date form's day shift (0 in the short form)
    bool longForm = false;

    std::size_t End() const { return start + length; }
};
