/*
 * Builds at compile time, from a key list and a list of modifier combinations, the (key,
 * combination) pair of every hot-key code, each code's length-prefixed display name, and two
 * reverse arrays from (virtual key or mouse button, modifier bits) to code. BuildCodes numbers
 * codes only by the order of its Block calls; BuildNames and BuildReverse then read kCodes. Both
 * builders throw during constant evaluation if the blocks miss the code count or give two codes
 * one key combination, so such a table does not compile.
 */
#pragma once
// The one table of hot-key codes 0..720, built at compile time. Decoding a code,
// its display name and the reverse lookup used on every key event of the hook
// all read from here, so the two directions cannot drift apart.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace hot_key_table {

// Modifier bits; a combination is their OR, from 0 to 15.
inline constexpr std::uint8_t kCtrl = 1;
inline constexpr std::uint8_t kAlt = 2;
inline constexpr std::uint8_t kShift = 4;
inline constexpr std::uint8_t kWin = 8;
// Four modifier bits give 16 states, so the reverse arrays index by key * 16 + mods.
inline constexpr int kModifierStates = 16;
inline constexpr int kCodeCount = 721;
// Marks an empty reverse slot; it lies above every code, so it never collides with a real one.
inline constexpr std::uint16_t kNoCode = 0xFFFF;

// A modifier combination as one block spells it: the same keys may be named in
// another order elsewhere ("Alt+Shift" for keys, "Shift+Alt" for mouse buttons).
struct Combo {
    std::string_view spelling;
    std::uint8_t mods;
};

// kAS and kSA hold the same bits, but the blocks use kSA only for mouse buttons, so no key sees
// those bits twice.
enum ComboId : std::uint8_t { kNone, kC, kA, kS, kCS, kAS, kCA, kCAS, kW, kWC, kWA, kSA, kComboCount };

inline constexpr std::array<Combo, kComboCount> kCombos{{
    {"", 0},
    {"Ctrl", kCtrl},
    {"Alt", kAlt},
    {"Shift", kShift},
    {"Ctrl+Shift", kCtrl | kShift},
    {"Alt+Shift", kAlt | kShift},
    {"Ctrl+Alt", kCtrl | kAlt},
    {"Ctrl+Alt+Shift", kCtrl | kAlt | kShift},
    {"Win", kWin},
    {"Win+Ctrl", kWin | kCtrl},
    {"Win+Alt", kWin | kAlt},
    {"Shift+Alt", kShift | kAlt},
}};

struct Key {
    std::string_view name;    // as shown without a modifier
    std::uint8_t virtualKey;  // 0 for mouse buttons
    std::uint8_t mouse;       // 0 none, 1 left, 2 right, 3 middle
    bool keypad;              // "KeyPad" becomes "Keypad" after most modifiers
};

// Indices into kKeys. The first 48 are the "48 keys" of the blocks: A..Z, 0..9, F1..F12.
enum KeyId : std::uint8_t {
    kKeyA = 0,
    kKey0 = 26,
    kKeyF1 = 36,
    // From here the ids run one after another, and blocks take ranges of them (kBackspace, 3 means
    // Backspace, Space and Insert), so reordering them changes which keys get which codes.
    kEnter = 48,
    kTab,
    kBackspace,
    kSpace,
    kInsert,
    kDelete,
    kHome,
    kEnd,
    kPeriod,
    kComma,
    kSlash,
    kSemicolon,
    kQuote,
    kBackslash,
    kLeftBracket,
    kRightBracket,
    kMinus,
    kEquals,
    kBackquote,
    kPadDivide,
    kPadMultiply,
    kPadSubtract,
    kPadAdd,
    kPageUp,
    kPageDown,
    kLeft,
    kRight,
    kUp,
    kDown,
    kPad0,
    // Leaves ten ids after kPad0 for keypad 0..9, filled by a loop in BuildKeys.
    kEsc = kPad0 + 10,
    kLMouse,
    kRMouse,
    kMMouse,
    kKeyCount
};

// Fills every slot; letters and digits use their ASCII character as virtual key, and keypad
// entries get keypad = true so BuildName may respell them.
constexpr std::array<Key, kKeyCount> BuildKeys() {
    constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    constexpr std::string_view kDigits = "0123456789";
    constexpr std::string_view kFNames[12] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                              "F7", "F8", "F9", "F10", "F11", "F12"};
    constexpr std::string_view kPadDigits[10] = {"KeyPad 0", "KeyPad 1", "KeyPad 2", "KeyPad 3", "KeyPad 4",
                                                 "KeyPad 5", "KeyPad 6", "KeyPad 7", "KeyPad 8", "KeyPad 9"};
    std::array<Key, kKeyCount> k{};
    // substr of a constexpr view points into the literal, so the one-letter names stay valid for
    // the whole program.
    for (int i = 0; i < 26; ++i) k[kKeyA + i] = {kLetters.substr(i, 1), static_cast<std::uint8_t>('A' + i), 0, false};
    for (int i = 0; i < 10; ++i) k[kKey0 + i] = {kDigits.substr(i, 1), static_cast<std::uint8_t>('0' + i), 0, false};
    for (int i = 0; i < 12; ++i) k[kKeyF1 + i] = {kFNames[i], static_cast<std::uint8_t>(0x70 + i), 0, false};
    k[kEnter] = {"Enter", 13, 0, false};
    k[kTab] = {"Tab", 9, 0, false};
    k[kBackspace] = {"Backspace", 8, 0, false};
    k[kSpace] = {"Space", 32, 0, false};
    k[kInsert] = {"Insert", 45, 0, false};
    k[kDelete] = {"Delete", 46, 0, false};
    k[kHome] = {"Home", 36, 0, false};
    k[kEnd] = {"End", 35, 0, false};
    k[kPeriod] = {".", 190, 0, false};
    k[kComma] = {",", 188, 0, false};
    k[kSlash] = {"/", 191, 0, false};
    k[kSemicolon] = {";", 186, 0, false};
    k[kQuote] = {"'", 222, 0, false};
    k[kBackslash] = {"\\", 220, 0, false};
    k[kLeftBracket] = {"[", 219, 0, false};
    k[kRightBracket] = {"]", 221, 0, false};
    k[kMinus] = {"-", 189, 0, false};
    k[kEquals] = {"=", 187, 0, false};
    k[kBackquote] = {"`", 192, 0, false};
    k[kPadDivide] = {"KeyPad /", 111, 0, true};
    k[kPadMultiply] = {"KeyPad *", 106, 0, true};
    k[kPadSubtract] = {"KeyPad -", 109, 0, true};
    k[kPadAdd] = {"KeyPad +", 107, 0, true};
    k[kPageUp] = {"Page Up", 33, 0, false};
    k[kPageDown] = {"Page Down", 34, 0, false};
    k[kLeft] = {"Left Arrow", 37, 0, false};
    k[kRight] = {"Right Arrow", 39, 0, false};
    k[kUp] = {"Up Arrow", 38, 0, false};
    k[kDown] = {"Down Arrow", 40, 0, false};
    for (int i = 0; i < 10; ++i) k[kPad0 + i] = {kPadDigits[i], static_cast<std::uint8_t>(96 + i), 0, true};
    k[kEsc] = {"ESC", 27, 0, false};
    k[kLMouse] = {"LMouse", 0, 1, false};
    k[kRMouse] = {"RMouse", 0, 2, false};
    k[kMMouse] = {"MMouse", 0, 3, false};
    return k;
}

inline constexpr std::array<Key, kKeyCount> kKeys = BuildKeys();

struct Entry {
    std::uint8_t key;    // KeyId
    std::uint8_t combo;  // ComboId
};

class CodeBuilder {
public:
    std::array<Entry, kCodeCount> entries{};
    // Count of codes handed out so far, and so the slot the next code goes into.
    int next = 0;

    // Each key runs through all its combinations before the next key starts.
    constexpr void Block(int firstKey, int keyCount, std::initializer_list<ComboId> combos) {
        // Example: Block(kBackspace, 3, seven combos) writes Backspace's seven codes, then
        // Space's, then Insert's, 21 in all.
        for (int key = firstKey; key < firstKey + keyCount; ++key)
            for (ComboId combo : combos) entries[next++] = {static_cast<std::uint8_t>(key), combo};
    }
};

// Inserting or moving a block renumbers every code after it.
constexpr std::array<Entry, kCodeCount> BuildCodes() {
    constexpr int k48 = 48;
    CodeBuilder b;
    b.Block(kKeyA, k48, {kC});                                         // 0-47
    b.Block(kKeyA, k48, {kA});                                         // 48-95
    b.Block(kKeyA, k48, {kCS});                                        // 96-143
    b.Block(kKeyA, k48, {kCA});                                        // 144-191
    b.Block(kKeyA, k48, {kAS});                                        // 192-239
    b.Block(kKeyA, k48, {kCAS});                                       // 240-287
    b.Block(kKeyF1, 12, {kNone});                                      // 288-299
    b.Block(kKeyF1, 12, {kS});                                         // 300-311
    b.Block(kEnter, 1, {kC, kA, kS, kCS, kAS, kCA, kCAS});             // 312-318
    b.Block(kTab, 1, {kC, kS, kCS, kCA, kCAS});                        // 319-323
    b.Block(kBackspace, 3, {kC, kA, kS, kCS, kAS, kCA, kCAS});         // 324-344
    b.Block(kDelete, 1, {kC, kA, kS, kCS, kAS});                       // 345-349
    b.Block(kHome, 2, {kC, kA, kS, kCS, kAS, kCA, kCAS});              // 350-363
    b.Block(kPeriod, 11, {kC, kA, kCS, kAS, kCA, kCAS});               // 364-429
    b.Block(kPadDivide, 4, {kNone, kC, kA, kS, kCS, kAS, kCA, kCAS});  // 430-461
    // These five calls form the one range 462-471: Insert, Delete, Home, End, then Page Up through
    // Down Arrow, all without modifiers.
    b.Block(kInsert, 1, {kNone});                                      // 462-471
    b.Block(kDelete, 1, {kNone});
    b.Block(kHome, 1, {kNone});
    b.Block(kEnd, 1, {kNone});
    b.Block(kPageUp, 6, {kNone});
    b.Block(kPageUp, 6, {kC, kA, kS, kCS, kAS, kCA, kCAS});   // 472-513
    b.Block(kPad0, 10, {kNone, kC, kA, kCA});                 // 514-553
    b.Block(kKeyA, k48, {kW});                                // 554-601
    b.Block(kKeyA, k48, {kWC});                               // 602-649
    b.Block(kKeyA, k48, {kWA});                               // 650-697
    b.Block(kEsc, 1, {kNone});                                // 698
    // Mouse buttons use kSA, so their names read "Shift+Alt+LMouse" where keys read
    // "Alt+Shift+...".
    b.Block(kLMouse, 3, {kNone, kS, kC, kA, kCS, kCA, kSA});  // 699-719
    b.Block(kSpace, 1, {kW});                                 // 720
    // kCodes is initialised as constexpr, so reaching this throw makes the build fail rather than
    // the program.
    if (b.next != kCodeCount) throw "the blocks must fill codes 0..720 exactly";
    return b.entries;
}

inline constexpr std::array<Entry, kCodeCount> kCodes = BuildCodes();

//--- display names: ShortString[24] each (length byte, then up to 24 characters)

inline constexpr std::size_t kNameLength = 24;
using Name = std::array<char, kNameLength + 1>;

// name[0] is the length; characters past 24 are dropped, e.g. "Ctrl+Alt+Shift+Right Arrow" (26)
// keeps "Ctrl+Alt+Shift+Right Arr".
constexpr void AppendCut(Name& name, std::string_view text) {
    for (char c : text) {
        if (static_cast<std::size_t>(name[0]) >= kNameLength) return;
        name[1 + static_cast<std::size_t>(name[0])] = c;
        name[0] = static_cast<char>(name[0] + 1);
    }
}

constexpr Name BuildName(const Entry& e) {
    const Key& key = kKeys[e.key];
    const Combo& combo = kCombos[e.combo];
    Name name{};
    AppendCut(name, combo.spelling);
    if (!combo.spelling.empty()) AppendCut(name, "+");
    // After a modifier the keypad is spelled "Keypad", except after Shift alone.
    const bool lowerP = key.keypad && !combo.spelling.empty() && e.combo != kS;
    // Index of the key name's first character: after "Ctrl+" name[0] is 5, so it starts at 6.
    const std::size_t keyStart = static_cast<std::size_t>(name[0]) + 1;
    AppendCut(name, key.name);
    // Offset 3 of the key name is the "P" of "KeyPad": code 431 (KeyPad / with Ctrl) becomes
    // "Ctrl+Keypad /", while 433 (Shift alone) stays "Shift+KeyPad /"; the check skips a name the
    // cut left too short.
    if (lowerP && keyStart + 3 <= static_cast<std::size_t>(name[0])) name[keyStart + 3] = 'p';
    return name;
}

constexpr std::array<Name, kCodeCount> BuildNames() {
    std::array<Name, kCodeCount> names{};
    for (int code = 0; code < kCodeCount; ++code) names[code] = BuildName(kCodes[code]);
    return names;
}

inline constexpr std::array<Name, kCodeCount> kNames = BuildNames();

// code must be 0..720, since kNames is indexed directly; the view points into the static table and
// stays valid.
constexpr std::string_view NameOf(int code) {
    const Name& n = kNames[static_cast<std::size_t>(code)];
    return std::string_view(n.data() + 1, static_cast<std::size_t>(n[0]));
}

//--- reverse lookup: (virtual key, modifiers) or (mouse button, modifiers) → code

struct Reverse {
    // Indexed by virtualKey * 16 + mods; 256 rows cover any uint8_t virtual key.
    std::array<std::uint16_t, 256 * kModifierStates> byKey{};
    // Mouse values are 1..3, so row 0 stays unused.
    std::array<std::uint16_t, 4 * kModifierStates> byMouse{};
};

constexpr Reverse BuildReverse() {
    Reverse r{};
    // Combinations no code uses must read as kNoCode, not as code 0.
    for (auto& c : r.byKey) c = kNoCode;
    for (auto& c : r.byMouse) c = kNoCode;
    for (int code = 0; code < kCodeCount; ++code) {
        const Key& key = kKeys[kCodes[code].key];
        const std::uint8_t mods = kCombos[kCodes[code].combo].mods;
        // Mouse entries have virtualKey 0, so they go to byMouse or all three would clash in byKey
        // row 0. Example: code 0 is A (65) with Ctrl (1), so it fills byKey[65 * 16 + 1] =
        // byKey[1041].
        std::uint16_t& slot = key.mouse != 0 ? r.byMouse[key.mouse * kModifierStates + mods]
                                             : r.byKey[key.virtualKey * kModifierStates + mods];
        // Also stops compilation, e.g. if one key block listed both kAS and kSA.
        if (slot != kNoCode) throw "two codes share one key combination";
        slot = static_cast<std::uint16_t>(code);
    }
    return r;
}

inline constexpr Reverse kReverse = BuildReverse();

}  // namespace hot_key_table
