#pragma once
// Models of the dialogs that name files, folders, addresses and macros.
#include <string>
#include <vector>

#include "core/message_box.h"
#include "core/settings.h"
#include "editor/command_dialog.h"

// `TDoSound`, "Set Sound".
class SoundDialogModel : public CommandDialogModel {
public:
    enum Field { kProgPath = 1 };
    bool waveFile = false;  // `WaveFile`, else `Beep`
    bool waitFor = false;   // `WaitFor`
    std::string progPath;

    void Load(const LineRecord& record);
    std::optional<Refusal> Ok(const PathChecks& paths);

    // In its second use, "Scheduler Alarm": the sound scheduled macros announce themselves with.
    void LoadAlarm(const Settings& settings);
    // Checks as OK does and stores beep or file, the file and the wait flag; no token.
    std::optional<Refusal> OkAsAlarm(const PathChecks& paths, Settings& settings);
};

// `TDoSwap`, "Load A New Macro File".
class SwapDialogModel : public CommandDialogModel {
public:
    enum Field { kProgPath = 1 };
    std::string progPath;

    void Load(const LineRecord& record) { progPath = record.text; }
    std::optional<Refusal> Ok(const PathChecks& paths);
};

// `TDoClipboard`, "Clipboard".
class ClipboardDialogModel : public CommandDialogModel {
public:
    enum Field { kProgPath = 1 };
    enum Option { kStartClip, kEndClip, kCopyFile, kCopyCommand, kPasteCommand, kCopyBit, kTypeText };
    Option option = kStartClip;
    bool ignoreCr = false;
    std::string progPath;

    void Load(const LineRecord& record);
    std::optional<Refusal> Ok(const PathChecks& paths);
};

// `TDoWebStuff`, "Internet Web Site" or "Internet FTP".
class WebDialogModel : public CommandDialogModel {
public:
    enum Field { kProgPath = 1 };
    bool ftp = false;
    std::string progPath;

    // A new command starts with the scheme typed in.
    void Preset() { progPath = ftp ? "ftp://" : "http://"; }
    void Load(const LineRecord& record) { progPath = record.text; }
    std::optional<Refusal> Ok();
};

// `TDoDOSFiles`, "File Manipulation".
class FileDialogModel : public CommandDialogModel {
public:
    enum Field { kProgPath = 1, kNewName };
    enum Option { kChangeDir, kCopyFile, kRenameFile, kDeleteFile, kCreateFolder };
    Option option = kChangeDir;
    std::string progPath, newName;

    void Load(const LineRecord& record);
    std::optional<Refusal> Ok(const PathChecks& paths);
};

// `TDoAVI`, "Play a Video Clip".
class VideoDialogModel : public CommandDialogModel {
public:
    enum Field { kProgPath = 1 };
    enum Option { kImmediate, kExitDone, kWaitPlay };
    Option option = kImmediate;
    std::string progPath;

    void Load(const LineRecord& record);
    std::optional<Refusal> Ok(const PathChecks& paths);
};

// `TDoExplore`, "Open Explorer".
class ExploreDialogModel : public CommandDialogModel {
public:
    enum Field { kProgPath = 1 };
    std::string progPath;

    void Load(const LineRecord& record) { progPath = record.text; }
    std::optional<Refusal> Ok(const PathChecks& paths);
};

// `TDoNick`, "Macro Commands".
class MacroCommandDialogModel : public CommandDialogModel {
public:
    enum Field { kProgPath = 1, kNickList };
    enum Option { kRun, kDelete, kActivate, kDeactivate };
    Option option = kRun;
    std::string progPath;
    std::vector<std::string> nickList;  // the nicknames of the open macro file
    int selected = -1;

    void Load(const LineRecord& record);
    // An empty field with a highlighted nickname asks whether to use it.
    std::optional<Refusal> Ok(MessageBoxes& boxes);
};
