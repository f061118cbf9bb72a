/*
 * Implements the OK checks and the loading of the dialog models that name files, folders, web
 * addresses and macros. Each Ok clears the previous result, then trims and checks the user's text.
 * Existing files and folders become short paths through PathChecks. Ok then either returns a
 * Refusal with a message and the number of the field at fault, or passes a command token and its
 * kind number to Finish. The Load methods work the other way, choosing the option and text fields
 * from a saved LineRecord so that a command can be edited and written back.
 */
#include "editor/file_dialogs.h"

#include <array>
#include <cctype>

#include "core/short_string.h"

namespace {

// A '>' typed by the user would otherwise sit inside a token that is closed with '>'.
bool HasGreaterThan(std::string_view text) { return text.find('>') != std::string_view::npos; }

// An existing file's short path, or the refusal with the dialog's own message.
std::optional<Refusal> ExistingFile(const PathChecks& paths, std::string& path, std::string_view missing,
                                    std::string& shortPath) {
    // Trims the caller's field in place, so a refusal leaves the trimmed text behind. The 1 is the
    // field number that every caller uses for kProgPath.
    path = TrimBlanks(path);
    const auto found = paths.ShortFilePath(path);
    if (!found) return Refusal{std::string(missing), 1};
    shortPath = *found;
    return std::nullopt;
}

}  // namespace

void SoundDialogModel::Load(const LineRecord& record) {
    // Kind 13 is the kind Ok gives wave-file tokens, and the head tells which of the two wave
    // heads was saved. Any other kind loads as a beep.
    waveFile = record.kind == 13;
    waitFor = record.head == "<WAV1:";
    progPath = record.text;
}

std::optional<Refusal> SoundDialogModel::Ok(const PathChecks& paths) {
    result.clear();
    // A beep needs no path, so progPath is neither checked nor trimmed.
    if (!waveFile) return Finish("<BEEP>", 12);
    std::string file;
    if (auto refusal = ExistingFile(paths, progPath, "Specified WAV File does not exist.  Please correct.", file))
        return refusal;
    // For example, short path C:\SOUNDS\DING.WAV with waitFor set gives <WAV1:C:\SOUNDS\DING.WAV>
    // of kind 13.
    return Finish((waitFor ? "<WAV1:" : "<WAV2:") + file + ">", 13);
}

void SoundDialogModel::LoadAlarm(const Settings& settings) {
    waveFile = settings.UseWaveFile != 0;
    waitFor = settings.WaveFileWait != 0;
    progPath = ReadShortString(settings.WaveFile);
}

std::optional<Refusal> SoundDialogModel::OkAsAlarm(const PathChecks& paths, Settings& settings) {
    result.clear();
    std::string file;
    if (waveFile) {
        if (auto refusal = ExistingFile(paths, progPath, "Specified WAV File does not exist.  Please correct.", file))
            return refusal;
    }
    settings.UseWaveFile = waveFile ? 1 : 0;
    settings.WaveFileWait = waitFor ? 1 : 0;
    // With a beep, the field text is stored as it stands, and LoadAlarm reads it back into the
    // field next time. With a wave file, the checked short path is stored instead.
    WriteShortString(settings.WaveFile, waveFile ? file : progPath);
    return std::nullopt;
}

std::optional<Refusal> SwapDialogModel::Ok(const PathChecks& paths) {
    result.clear();
    std::string file;
    if (auto refusal = ExistingFile(paths, progPath, "Specified Macro File does not exist.  Please correct.", file))
        return refusal;
    return Finish("<SWAP:" + file + ">", 14);
}

void ClipboardDialogModel::Load(const LineRecord& record) {
    // Maps saved kinds back to options. Any kind not listed, including 71 from the type-out token,
    // falls to kTypeText.
    switch (record.kind) {
        case 35: option = kStartClip; break;
        case 36: option = kEndClip; break;
        case 37: option = kCopyFile; break;
        case 30: option = kCopyCommand; break;
        case 31: option = kPasteCommand; break;
        case 84: option = kCopyBit; break;
        default: option = kTypeText; break;
    }
    // Only the ignore-CR type-out head sets the flag, so every other record loads it cleared.
    ignoreCr = record.head == "<CLIPTYPEI>";
    progPath = record.text;
}

std::optional<Refusal> ClipboardDialogModel::Ok(const PathChecks& paths) {
    result.clear();
    switch (option) {
        case kStartClip: return Finish("<BEGCLIP>", 35);
        case kEndClip: return Finish("<ENDCLIP>", 36);
        case kCopyCommand: return Finish("<CLIPC>", 30);
        case kPasteCommand: return Finish("<CLIPP>", 31);
        case kTypeText: return Finish(ignoreCr ? "<CLIPTYPEI>" : "<CLIPTYPE>", 71);
        case kCopyFile:
        // Only the two file options fall through to the path check below.
        case kCopyBit: break;
    }
    const bool bitmap = option == kCopyBit;
    std::string file;
    if (auto refusal = ExistingFile(paths, progPath,
                                    bitmap ? "Specified Bitmap File does not exist.  Please correct."
                                           : "Specified Text File does not exist.  Please correct.",
                                    file))
        return refusal;
    return Finish((bitmap ? "<CLIPB:" : "<CLIPF:") + file + ">", bitmap ? 84 : 37);
}

std::optional<Refusal> WebDialogModel::Ok() {
    result.clear();
    progPath = TrimBlanks(progPath);
    if (HasGreaterThan(progPath)) return Refusal{std::string(kNoGreaterThan), kProgPath};
    // FTP addresses are stored as typed, with no scheme added.
    if (ftp) return Finish("<FTP:" + progPath + ">", 44);
    std::string address = progPath;
    const auto upper = [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); };
    if (address.size() >= 3 && upper(address[0]) == 'W' && upper(address[1]) == 'W' && upper(address[2]) == 'W')
        address = "http://" + address;
    return Finish("<HTTP:" + address + ">", 43);
}

namespace {
// Both arrays are indexed by FileDialogModel::Option, so their order must follow that enum:
// kChangeDir, kCopyFile, kRenameFile, kDeleteFile, kCreateFolder.
constexpr std::array<std::string_view, 5> kFileHeads = {"<CHDIR:", "<COPYFILE:", "<RENFILE:", "<DELFILE:", "<MKDIR:"};
constexpr std::array<CommandKind, 5> kFileKinds = {46, 48, 49, 47, 98};

// A folder as the check sees it: no trailing backslash, except the one after a drive letter.
std::string FolderForCheck(std::string folder) {
    if (folder.size() > 1 && folder.back() == '\\' && !(folder.size() == 3 && folder[1] == ':')) folder.pop_back();
    return folder;
}
}  // namespace

void FileDialogModel::Load(const LineRecord& record) {
    // A kind that is not found leaves option as it was.
    for (std::size_t i = 0; i < kFileKinds.size(); ++i)
        if (kFileKinds[i] == record.kind) option = static_cast<Option>(i);
    progPath = record.text;
    newName = record.text2;
}

std::optional<Refusal> FileDialogModel::Ok(const PathChecks& paths) {
    result.clear();
    progPath = TrimBlanks(progPath);
    newName = TrimBlanks(newName);
    // option indexes both arrays, so it must hold one of the five enum values.
    const auto i = static_cast<std::size_t>(option);
    const std::string head(kFileHeads[i]);
    const bool twoNames = option == kCopyFile || option == kRenameFile;
    // These checks come before the path check, so copy and rename report a missing or bad new name
    // first.
    if (twoNames && newName.empty()) return Refusal{"No new name specified.  Please correct.", kNewName};
    if (twoNames && HasGreaterThan(newName)) return Refusal{std::string(kNoGreaterThan), kNewName};
    std::string path;
    switch (option) {
        case kChangeDir: {
            // The folder is checked without its trailing backslash, but what is stored is the
            // short form that PathChecks returns.
            const auto folder = paths.ShortFolderPath(FolderForCheck(progPath));
            if (!folder) return Refusal{"Specified directory/folder does not exist.  Please correct.", kProgPath};
            path = *folder;
            break;
        }
        case kCreateFolder:
            // The folder does not exist yet, so it keeps its long name.
            if (HasGreaterThan(progPath)) return Refusal{std::string(kNoGreaterThan), kProgPath};
            path = progPath;
            break;
        default:
            if (auto refusal =
                    ExistingFile(paths, progPath, "Specified Text File does not exist.  Please correct.", path))
                return refusal;
            // The source runs to the first ";".
            if (path.find(';') != std::string::npos)
                return Refusal{"A \";\" cannot be used in this file name.  Please correct.", kProgPath};
    }
    // Copy and rename join the source and the new name with ';'; for example, C:\A.TXT and B.TXT
    // make <COPYFILE:C:\A.TXT;B.TXT> of kind 48.
    return Finish(head + path + (twoNames ? ";" + newName : "") + ">", kFileKinds[i]);
}

namespace {
constexpr std::array<std::string_view, 3> kVideoHeads = {"<AVII:", "<AVIE:", "<AVI:"};
}

void VideoDialogModel::Load(const LineRecord& record) {
    // Matching is on the head, and the array's order follows the Option enum. A head that is not
    // found keeps the current option.
    for (std::size_t i = 0; i < kVideoHeads.size(); ++i)
        if (kVideoHeads[i] == record.head) option = static_cast<Option>(i);
    progPath = record.text;
}

std::optional<Refusal> VideoDialogModel::Ok(const PathChecks& paths) {
    result.clear();
    std::string file;
    if (auto refusal = ExistingFile(paths, progPath, "Specified AVI File does not exist.  Please correct.", file))
        return refusal;
    // All three options share kind 55 and differ only in their head.
    return Finish(std::string(kVideoHeads[static_cast<std::size_t>(option)]) + file + ">", 55);
}

std::optional<Refusal> ExploreDialogModel::Ok(const PathChecks& paths) {
    result.clear();
    progPath = TrimBlanks(progPath);
    // Unlike the change-directory check in FileDialogModel, a trailing backslash is passed on as
    // typed.
    const auto folder = paths.ShortFolderPath(progPath);
    if (!folder) return Refusal{"Specified folder does not exist.  Please correct.", kProgPath};
    return Finish("<EXPLORE:" + *folder + ">", 66);
}

namespace {
// Both arrays are indexed by MacroCommandDialogModel::Option: run, delete, activate, deactivate.
constexpr std::array<std::string_view, 4> kMacroHeads = {"<MACRUN:", "<MACDEL:", "<MACACT:", "<MACDEACT:"};
constexpr std::array<CommandKind, 4> kMacroKinds = {51, 95, 96, 97};
}  // namespace

void MacroCommandDialogModel::Load(const LineRecord& record) {
    for (std::size_t i = 0; i < kMacroKinds.size(); ++i)
        if (kMacroKinds[i] == record.kind) option = static_cast<Option>(i);
    progPath = record.text;
}

std::optional<Refusal> MacroCommandDialogModel::Ok(MessageBoxes& boxes) {
    result.clear();
    progPath = TrimBlanks(progPath);
    // An empty field falls back to the highlighted nickname. With no valid selection it refuses;
    // if the user declines the question, it returns a refusal with an empty message.
    if (progPath.empty()) {
        if (selected < 0 || selected >= static_cast<int>(nickList.size()))
            return Refusal{"No nickname has been entered.  Please correct.", kProgPath};
        const std::string& item = nickList[static_cast<std::size_t>(selected)];
        if (!boxes.AskYesNo("Error", "No nickname has been entered.  \"" + item +
                                         "\" is currently highlighted.  Would you like to use it?"))
            return Refusal{"", kProgPath};
        progPath = item;
    }
    // A nickname taken from the list is checked for '>' just like typed text.
    if (HasGreaterThan(progPath)) return Refusal{std::string(kNoGreaterThan), kProgPath};
    const auto i = static_cast<std::size_t>(option);
    return Finish(std::string(kMacroHeads[i]) + progPath + ">", kMacroKinds[i]);
}
