// The clipboard, text files played as script text, and the inserted date and time.
#include <string>
#include <vector>

#include "player/bitmap_file.h"
#include "player/command_families.h"
#include "player/date_time_text.h"
#include "player/recogniser.h"
#include "core/virtual_keys.h"

namespace {

// The virtual-key codes of the letter keys C and V, which CtrlChord presses with Control held to
// copy and paste.
constexpr std::uint8_t kVkC = 0x43;
constexpr std::uint8_t kVkV = 0x56;
// Character 26 (Ctrl+Z), which a text file may carry as its last byte; ReadTextFile drops one such
// trailing byte.
constexpr char kEndOfFileMark = 26;
constexpr std::string_view kEndClip = "<ENDCLIP>";

// Control goes down first and up last, so the target sees one Ctrl+key chord around the key's
// press and release.
void CtrlChord(Player& player, std::uint8_t key) {
    player.PostVKey(kVkControl, false);
    player.PressAndRelease(key);
    player.PostVKey(kVkControl, true);
}

// Every CR and LF is removed and all other characters stay, so a copied block of several lines is
// typed as one line.
std::string WithoutLineBreaks(std::string text) {
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

}  // namespace

// Most commands end in Continue; the clipboard typing and the file typing return the outcome of
// their nested level, so an abort inside it also stops this level.
TokenOutcome ClipboardCommands::Execute(Player& player, ScriptLevel& level, const Token& token) {
    Clipboard& clipboard = services_.clipboard;
    switch (token.id) {
        case TokenId::ClipCopy: CtrlChord(player, kVkC); break;
        case TokenId::ClipPaste:
            CtrlChord(player, kVkV);
            // A fixed tenth of a second that does not scale with the playback speed, so it is
            // still waited at speed 0.
            player.PauseForNoSpeed(0.1);
            break;
        case TokenId::ClipText:
            // Without its "<ENDCLIP>" the token runs to the end of the script and copies nothing.
            if (!level.text.substr(token.start, token.length).ends_with(kEndClip)) break;
            // The token's first text part becomes the clipboard text as it stands.
            clipboard.SetText(std::string(token.texts[0]));
            player.PauseForNoSpeed(0.05);
            break;
        case TokenId::ClipType: return PlayClipboardText(player, clipboard.GetText());
        case TokenId::ClipTypeInline: return PlayClipboardText(player, WithoutLineBreaks(clipboard.GetText()));
        case TokenId::ClipFile: {
            std::string text;
            // An empty path or a failed read leaves the clipboard unchanged and shows no message.
            if (!ReadTextFile(PlayerText(token.texts[0]), text)) break;
            clipboard.SetText(text);
            player.PauseForNoSpeed(0.05);
            break;
        }
        case TokenId::ClipBitmap:
            // A bitmap failure is reported, while a text file that cannot be read is passed over
            // silently.
            if (!CopyBitmapFile(PlayerText(token.texts[0])))
                player.Services().playbackWindows.DoAMessage("Bitmap Copy Error", "Bitmap could not be located.");
            break;
        case TokenId::TypeFile: {
            std::string text;
            if (!ReadTextFile(PlayerText(token.texts[0]), text)) break;
            // The file's text is played as script, with its commands executed, unlike the
            // clipboard text, which goes through DoTypedText.
            return PlayNested(player, text);
        }
        default: break;
    }
    return TokenOutcome::Continue;
}

// Reads at most kMaxFileBytes from offset 0 and takes each byte as one char; for example the bytes
// "abc" then 26 give "abc".
bool ClipboardCommands::ReadTextFile(std::string_view path, std::string& text) {
    if (path.empty()) return false;
    std::vector<std::uint8_t> bytes;
    std::uint64_t size = 0;
    if (services_.files.ReadFile(std::string(path), 0, kMaxFileBytes, bytes, size) != FileStatus::Ok) return false;
    text.assign(bytes.begin(), bytes.end());
    if (!text.empty() && text.back() == kEndOfFileMark) text.pop_back();
    return true;
}

bool ClipboardCommands::CopyBitmapFile(std::string_view path) {
    if (path.empty()) return false;
    std::vector<std::uint8_t> bytes;
    std::uint64_t size = 0;
    if (services_.files.ReadFile(std::string(path), 0, kMaxBitmapBytes, bytes, size) != FileStatus::Ok) return false;
    // A file that reports more than the bytes allowed is refused rather than decoded from its
    // truncated start.
    if (size > kMaxBitmapBytes) return false;
    const BitmapRead read = ReadBitmapFile(bytes);
    std::vector<std::uint8_t>().swap(bytes);  // the file's copy goes before the clipboard's is made
    if (read.fault != BitmapFault::None) return false;
    return services_.clipboard.SetBitmap(read.bitmap);
}

// A text file that loads itself stops at the player's nesting bound.
TokenOutcome ClipboardCommands::PlayNested(Player& player, const std::string& text) {
    // An empty file starts no nested level.
    if (text.empty()) return TokenOutcome::Continue;
    player.DoMacro(text, 1, 1, 1, false);
    // DoMacro returns normally after an abort too, so only the abort flag tells this level to
    // stop.
    return player.State().abortRequested ? TokenOutcome::StopLevel : TokenOutcome::Continue;
}

// Whatever was copied last, from any web page or document: typed, never run.
TokenOutcome ClipboardCommands::PlayClipboardText(Player& player, const std::string& text) {
    // An empty clipboard types nothing and starts no nested level.
    if (text.empty()) return TokenOutcome::Continue;
    player.DoTypedText(text);
    return player.State().abortRequested ? TokenOutcome::StopLevel : TokenOutcome::Continue;
}

// The text is typed through TypeCharacter, so the key delay and one-shot modifiers apply as to
// literal text. Only the long date form shifts the day: 3 days in the past gives -3, and the short
// form always uses today. A zerosFlag of 'Y' passes the zeros option on to the text builders.
TokenOutcome DateTimeCommands::Execute(Player& player, ScriptLevel& level, const Token& token) {
    const LocalTime now = player.Services().clock.Now();
    const bool zeros = token.zerosFlag == 'Y';
    std::string text;
    if (token.id == TokenId::Date) {
        const std::int32_t days = token.longForm ? (token.past ? -token.days : token.days) : 0;
        text = DateText(token.format, ShiftedByDays(now, days), zeros);
    } else {
        text = TimeText(token.format, now, zeros);
    }
    for (char c : text) player.TypeCharacter(level, c);
    return TokenOutcome::Continue;
}
