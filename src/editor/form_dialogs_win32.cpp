// The windows of the dialogs whose controls are plain radio buttons, check boxes and edits.
#include <windows.h>
// mmsystem.h and shellapi.h need windows.h before them.
#include <mmsystem.h>
#include <shellapi.h>
#include <shlobj.h>

#include "editor/command_dialog_views_win32.h"
#include "editor/form_view_win32.h"
#include "win32/layout.h"

namespace {

// Vertical step between stacked radio buttons; several captions and edits are placed at multiples
// of it.
constexpr int kRow = 22;


// Radio buttons for the options of `member`, one per row from `top`.
template <typename T>
void Options(std::vector<FormItem>& items, T& member, std::initializer_list<std::pair<T, const char*>> options,
             int left, int top, int width) {
    // Only the first radio of each call starts a group, so every Options call forms a radio group
    // of its own, apart from radios added before it.
    bool first = true;
    for (const auto& [value, caption] : options) {
        items.push_back(FormRadio(member, value, caption, At(left, top, width)));
        items.back().groupStart = first;
        first = false;
        // With top 8, three options sit at 8, 30 and 52.
        top += kRow;
    }
}

template <typename Model>
bool Show(HWND owner, Model& model, FormSpec spec, MessageBoxes* boxes) {
    // Clearing the result before the form opens means a cancelled dialog leaves no token from an
    // earlier OK.
    model.result.clear();
    // The lambda hands OK to the model's Ok and ignores the MessageBoxes argument, which these
    // models do not take.
    return ShowForm(
        owner, std::move(spec), [&model](MessageBoxes&) { return model.Ok(); }, boxes);
}

template <typename Model>
bool ShowWithPaths(HWND owner, Model& model, const PathChecks& paths, FormSpec spec, MessageBoxes* boxes) {
    model.result.clear();
    // Works like Show, for models whose Ok needs PathChecks to turn typed paths into short paths.
    return ShowForm(
        owner, std::move(spec), [&model, &paths](MessageBoxes&) { return model.Ok(paths); }, boxes);
}

void ShowDriveList(HWND dialog, const char* title, const std::vector<std::string>& drives) {
    // The list is bound to a local index that is thrown away, and the check always accepts, so the
    // form only displays the drives.
    int none = -1;
    FormSpec spec{title, SIZE{300, 200}, nullptr, {}, 162};
    spec.items.push_back(FormList(drives, none, At(10, 8, 280, 150), 0));
    ShowForm(
        dialog, std::move(spec), [](MessageBoxes&) { return std::optional<Refusal>(); }, nullptr);
}

void WindowChoiceItems(std::vector<FormItem>& items, WindowChoice& window, int field, int top) {
    items.push_back(FormRadio(window.currentWindow, true, "Current &Window", At(10, top, 150), true));
    items.push_back(FormRadio(window.currentWindow, false, "Speci&fic Window", At(10, top + kRow, 150)));
    items.push_back(FormLabel("(Can be partial title)", At(170, top, 250)));
    // field is the model's own number for the title edit, so a refusal can point at it. The
    // caption sits above the edit in the right column.
    items.push_back(FormEdit(window.winTitle, At(170, top + kRow, 270, 22), 100, field));
}

}  // namespace

bool ShowSpeedDialog(HWND owner, SpeedDialogModel& model, MessageBoxes* boxes) {
    using M = SpeedDialogModel;
    FormSpec spec{"Speed", SIZE{300, 150}, "Keyboard and Mouse Speed", {}, 112};
    // Three options from 8 end at row 52, which leaves the label at 78 below them.
    Options(spec.items, model.option,
            {{M::kKeyboard, "&Keyboard Speed"}, {M::kMouse, "&Mouse Speed"}, {M::kMacro, "M&acro Speed"}}, 10, 8, 150);
    spec.items.push_back(FormLabel("Delay in Milliseconds / Playback Factor", At(10, 78, 280)));
    spec.items.push_back(FormEdit(model.count, At(10, 96, 60, 22), 4, M::kCount));
    return Show(owner, model, std::move(spec), boxes);
}

bool ShowRepeatDialog(HWND owner, RepeatDialogModel& model, MessageBoxes* boxes) {
    using M = RepeatDialogModel;
    FormSpec spec{"Repeat Options", SIZE{300, 210}, "Repeat Options", {}, 172};
    // Four options from 8 take rows 8 to 74, so the three edit rows start at 98.
    Options(spec.items, model.option,
            {{M::kStartRepeat, "&Start Repeat"},
             {M::kPromptRepeat, "Start Repeat with &Prompt"},
             {M::kEndRepeat, "&End Repeat"},
             {M::kCounter, "&Incremental Counter"}},
            10, 8, 200);
    spec.items.push_back(FormLabel("Repeat Count / Counter Width", At(10, 100, 180)));
    spec.items.push_back(FormEdit(model.count, At(195, 98, 60, 22), 4, M::kCount));
    spec.items.push_back(FormLabel("Counter Start", At(10, 124, 180)));
    spec.items.push_back(FormEdit(model.start, At(195, 122, 80, 22), 6, M::kStart));
    spec.items.push_back(FormLabel("Counter Step", At(10, 148, 180)));
    spec.items.push_back(FormEdit(model.step, At(195, 146, 80, 22), 6, M::kStep));
    return Show(owner, model, std::move(spec), boxes);
}

bool ShowPauseDialog(HWND owner, PauseDialogModel& model, MessageBoxes* boxes) {
    using M = PauseDialogModel;
    FormSpec spec{"Pause Window", SIZE{420, 170}, "Macro Pause", {}, 132};
    // complex is a bool, so Options makes two radios bound to false and true.
    Options(spec.items, model.complex, {{false, "&Basic Pause"}, {true, "Complex &Pause"}}, 10, 8, 150);
    spec.items.push_back(FormLabel("Top", At(170, 10, 40)));
    spec.items.push_back(FormEdit(model.top, At(215, 8, 50, 22), 3, M::kTop));
    spec.items.push_back(FormLabel("Left", At(280, 10, 40)));
    spec.items.push_back(FormEdit(model.left, At(325, 8, 50, 22), 3, M::kLeft));
    spec.items.push_back(FormLabel("Message", At(10, 62, 100)));
    spec.items.push_back(FormEdit(model.message, At(10, 80, 400, 22), 180, M::kMessage));
    return Show(owner, model, std::move(spec), boxes);
}

bool ShowSizeDialog(HWND owner, SizeDialogModel& model, MessageBoxes* boxes) {
    using M = SizeDialogModel;
    FormSpec spec{"Size or Position a Window", SIZE{450, 190}, "Size or Position", {}, 152};
    Options(spec.items, model.position, {{false, "&Resize Window"}, {true, "&Position Window"}}, 10, 8, 150);
    // The two radios end at row 30, and the window choice starts below them at 60.
    WindowChoiceItems(spec.items, model.window, M::kWinTitle, 60);
    spec.items.push_back(FormLabel("Width / Left", At(10, 114, 90)));
    spec.items.push_back(FormEdit(model.first, At(100, 112, 60, 22), 5, M::kFirst));
    spec.items.push_back(FormLabel("Height / Top", At(180, 114, 90)));
    spec.items.push_back(FormEdit(model.second, At(270, 112, 60, 22), 5, M::kSecond));
    return Show(owner, model, std::move(spec), boxes);
}

bool ShowWindowControlDialog(HWND owner, WindowControlDialogModel& model, MessageBoxes* boxes) {
    using M = WindowControlDialogModel;
    FormSpec spec{"Window Controls", SIZE{450, 250}, "System Commands", {}, 212};
    Options(spec.items, model.option,
            {{M::kMaximize, "&Maximize Window"},
             {M::kMinimize, "M&inimize Window"},
             {M::kRestore, "&Restore Window"},
             {M::kClose, "C&lose Window"},
             {M::kHide, "&Hide Window"},
             {M::kShow, "&Show Window (unhide)"},
             {M::kShutDown, "Shut Down &Program"}},
            10, 8, 200);
    // Seven options end at row 140, so the window choice starts at 166.
    WindowChoiceItems(spec.items, model.window, M::kWinTitle, 166);
    return Show(owner, model, std::move(spec), boxes);
}

bool ShowMouseDialog(HWND owner, MouseDialogModel& model, MessageBoxes* boxes) {
    using M = MouseDialogModel;
    FormSpec spec{"Mouse Commands", SIZE{520, 330}, "Mouse Commands", {}, 292};
    // The twelve buttons are the button option with its token.
    static constexpr std::pair<std::string_view, const char*> kButtons[] = {
        {"<LCLK>", "Left Click"},   {"<LDCLK>", "Left Double Click"},
        {"<LDN>", "Left Down"},     {"<LUP>", "Left Up"},
        {"<RCLK>", "Right Click"},  {"<RDCLK>", "Right Double Click"},
        {"<RDN>", "Right Down"},    {"<RUP>", "Right Up"},
        {"<MCLK>", "Middle Click"}, {"<MDCLK>", "Middle Double Click"},
        {"<MDN>", "Middle Down"},   {"<MUP>", "Middle Up"}};
    int top = 8;
    for (const auto& [token, caption] : kButtons) {
        // The trailing flag is true only for the first button. The twelve buttons and the three
        // radios that follow all read and set model.option, so together they act as one set of
        // choices.
        FormItem item = FormRadio(model.button, token, caption, At(10, top, 180), top == 8);
        // Picking a button also moves option to kButton, which binding to button alone would not
        // do. token = token copies the structured binding into the capture, since a structured
        // binding cannot be captured directly before C++20.
        item.choose = [&model, token = token] {
            model.option = M::kButton;
            model.button = token;
        };
        // A button shows as checked only while option is kButton. Choosing Move or a wheel radio
        // therefore unchecks every button, even though button keeps its last token.
        item.checked = [&model, token = token] { return model.option == M::kButton && model.button == token; };
        spec.items.push_back(std::move(item));
        top += kRow;
    }
    // row places each radio in the second column: Move at y 8, and wheel forward and backward at
    // 140 and 162.
    for (auto [option, caption, row] :
         {std::tuple{M::kMove, "Mouse Mo&ve", 0}, std::tuple{M::kWheelForward, "Mouse &Wheel Forward", 6},
          std::tuple{M::kWheelBackward, "Mouse Wheel &Backward", 7}}) {
        FormItem item = FormRadio(model.option, option, caption, At(200, 8 + kRow * row, 200));
        // Overrides the checked test to compare option directly, matching the button radios above.
        item.checked = [&model, option = option] { return model.option == option; };
        spec.items.push_back(std::move(item));
    }
    // The targets start one row down, at y 30 to 96, beside the X and Y edits at 28 and 52.
    Options(spec.items, model.target,
            {{M::kToScreen, "Relative To &Screen"},
             {M::kToWindow, "Relative To Wi&ndow"},
             {M::kToPosition, "Relative To L&ast Position"},
             {M::kToCaret, "To Caret Position"}},
            220, 8 + kRow, 200);
    spec.items.push_back(FormLabel("X", At(420, 30, 15)));
    spec.items.push_back(FormEdit(model.xPos, At(440, 28, 60, 22), 5, M::kXPos));
    spec.items.push_back(FormLabel("Y", At(420, 54, 15)));
    spec.items.push_back(FormEdit(model.yPos, At(440, 52, 60, 22), 5, M::kYPos));
    spec.items.push_back(FormButton("Launch Mouse Locator", At(220, 8 + kRow * 10, 160, 24), [](HWND dialog) {
        // The companion program in our own folder shows the pointer's coordinates.
        char module[MAX_PATH] = {};
        const DWORD length = GetModuleFileNameA(nullptr, module, MAX_PATH);
        // A length of 0 (failure) or of MAX_PATH (name cut short) gives an empty path.
        // find_last_of then returns npos, and npos + 1 wraps to 0, leaving just the program name.
        std::string path(module, length < MAX_PATH ? length : 0);
        path = path.substr(0, path.find_last_of('\\') + 1) + "PTFINDER.EXE";
        const auto started =
            reinterpret_cast<INT_PTR>(ShellExecuteA(dialog, "open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
        // ShellExecuteA reports success with a value above 32; values up to 32 are error codes.
        if (started <= 32)
            MessageBoxA(dialog, "The mouse locator could not be started.", "Error", MB_OK | MB_ICONERROR);
    }));
    // The wheel-click row sits at row 8 of the column, between the wheel radios and the locator
    // button at row 10.
    spec.items.push_back(FormLabel("Wheel Clicks", At(220, 8 + kRow * 8 + 4, 90)));
    spec.items.push_back(FormEdit(model.numClicks, At(315, 8 + kRow * 8 + 2, 50, 22), 3, M::kNumClicks));
    return Show(owner, model, std::move(spec), boxes);
}

namespace {

// Builds the form shared by the Set Sound and Scheduler Alarm dialogs. Only the caption differs,
// and each caller supplies its own OK check.
FormSpec SoundForm(SoundDialogModel& model, const PathChecks& paths, const char* caption) {
    using M = SoundDialogModel;
    FormSpec spec{caption, SIZE{450, 150}, "Set Sound", {}, 112};
    Options(spec.items, model.waveFile, {{false, "&Beep"}, {true, "&Wave File"}}, 10, 8, 120);
    spec.items.push_back(FormEdit(model.progPath, At(10, 56, 340, 22), MAX_PATH, M::kProgPath));
    spec.items.push_back(
        FormBrowse(model.progPath, At(360, 55, 80, 24), "Select Wave File", "Wave Files (*.WAV)|*.WAV"));
    spec.items.push_back(FormCheck(model.waitFor, "Wait for wave file to &finish", At(10, 84, 250)));
    // Test checks and plays the path as currently typed, before OK. It trims only a copy, so
    // model.progPath stays as typed.
    spec.items.push_back(FormButton("&Test", At(360, 83, 80, 24), [&model, &paths](HWND dialog) {
        const auto file = paths.ShortFilePath(TrimBlanks(model.progPath));
        if (!file) {
            MessageBoxA(dialog, "Specified WAV File does not exist.  Please correct.", "Error", MB_OK | MB_ICONERROR);
            return;
        }
        // SND_ASYNC returns at once, so the dialog keeps responding. SND_NODEFAULT stops the
        // default system sound from playing when the file cannot be.
        if (!PlaySoundA(file->c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT))
            MessageBoxA(dialog, "The wave file could not be played.", "Error", MB_OK | MB_ICONERROR);
    }));
    return spec;
}

}  // namespace

bool ShowSoundDialog(HWND owner, SoundDialogModel& model, const PathChecks& paths, MessageBoxes* boxes) {
    return ShowWithPaths(owner, model, paths, SoundForm(model, paths, "Set Sound"), boxes);
}

bool ShowAlarmDialog(HWND owner, SoundDialogModel& model, const PathChecks& paths, Settings& settings,
                     MessageBoxes* boxes) {
    // The fields start from the stored alarm settings rather than from a command line.
    model.LoadAlarm(settings);
    // OK runs OkAsAlarm, which writes into settings instead of building a token.
    return ShowForm(
        owner, SoundForm(model, paths, "Scheduler Alarm"),
        [&](MessageBoxes&) { return model.OkAsAlarm(paths, settings); }, boxes);
}

bool ShowSwapDialog(HWND owner, SwapDialogModel& model, const PathChecks& paths, MessageBoxes* boxes) {
    FormSpec spec{"Load A New Macro File", SIZE{450, 90}, "Swap Macro File", {}, 56};
    spec.items.push_back(FormLabel("File Path/Name", At(10, 8, 200)));
    spec.items.push_back(FormEdit(model.progPath, At(10, 26, 340, 22), MAX_PATH, SwapDialogModel::kProgPath));
    spec.items.push_back(FormBrowse(model.progPath, At(360, 25, 80, 24), "Tapwright Files", "Tapwright (*.TPW)|*.TPW"));
    return ShowWithPaths(owner, model, paths, std::move(spec), boxes);
}

bool ShowClipboardDialog(HWND owner, ClipboardDialogModel& model, const PathChecks& paths, MessageBoxes* boxes) {
    using M = ClipboardDialogModel;
    FormSpec spec{"Clipboard", SIZE{450, 270}, "Clipboard", {}, 232};
    Options(spec.items, model.option,
            {{M::kStartClip, "&Start Clipboard Copy"},
             {M::kEndClip, "&End Clipboard Copy"},
             {M::kCopyFile, "Cop&y Text File To Clipboard"},
             {M::kCopyCommand, "&Issue Copy To Clipboard Command (CTRL+C)"},
             {M::kPasteCommand, "Issue &Paste From Clipboard Command (CTRL+V)"},
             {M::kCopyBit, "Copy &Bitmap To Clipboard"},
             {M::kTypeText, "&Type Out Text From The Clipboard"}},
            10, 8, 330);
    // Sits beside the seventh option row, type-out text, the only option Ok applies it to.
    spec.items.push_back(FormCheck(model.ignoreCr, "Ig&nore CR/LF", At(345, 8 + 6 * kRow, 100)));
    spec.items.push_back(FormLabel("Text File Path/Name", At(10, 166, 200)));
    spec.items.push_back(FormEdit(model.progPath, At(10, 184, 340, 22), MAX_PATH, M::kProgPath));
    spec.items.push_back(FormBrowse(model.progPath, At(360, 183, 80, 24), "Text Files", "Text Files (*.TXT)|*.TXT"));
    return ShowWithPaths(owner, model, paths, std::move(spec), boxes);
}

bool ShowWebDialog(HWND owner, WebDialogModel& model, MessageBoxes* boxes) {
    // Only a new command gets the scheme preset; a loaded one keeps its saved address.
    if (model.isNew) model.Preset();
    // ftp picks the caption and title here, and WebDialogModel::Ok uses it to choose between an
    // FTP and an HTTP token.
    FormSpec spec{model.ftp ? "Internet FTP" : "Internet Web Site",
                  SIZE{450, 90},
                  model.ftp ? "Web FTP" : "Web Site URL",
                  {},
                  56};
    spec.items.push_back(FormLabel(model.ftp ? "FTP URL" : "Web Site URL", At(10, 8, 200)));
    spec.items.push_back(FormEdit(model.progPath, At(10, 26, 430, 22), 255, WebDialogModel::kProgPath));
    return Show(owner, model, std::move(spec), boxes);
}

bool ShowFileDialog(HWND owner, FileDialogModel& model, const PathChecks& paths, MessageBoxes* boxes) {
    using M = FileDialogModel;
    FormSpec spec{"File Manipulation", SIZE{450, 240}, "File Commands", {}, 202};
    Options(spec.items, model.option,
            {{M::kChangeDir, "Ch&ange Directory/Folder"},
             {M::kCopyFile, "Cop&y File"},
             {M::kRenameFile, "&Rename File"},
             {M::kDeleteFile, "&Delete File"},
             {M::kCreateFolder, "Cr&eate Directory/Folder"}},
            10, 8, 250);
    // One path edit serves all five options; Ok requires the new name only for copy and rename.
    spec.items.push_back(FormLabel("Text File Path/Name", At(10, 120, 200)));
    spec.items.push_back(FormEdit(model.progPath, At(10, 138, 340, 22), MAX_PATH, M::kProgPath));
    spec.items.push_back(FormBrowse(model.progPath, At(360, 137, 80, 24), "All Files", "All Files (*.*)|*.*"));
    spec.items.push_back(FormLabel("New Name", At(10, 166, 80)));
    spec.items.push_back(FormEdit(model.newName, At(95, 164, 345, 22), MAX_PATH, M::kNewName));
    return ShowWithPaths(owner, model, paths, std::move(spec), boxes);
}

bool ShowVideoDialog(HWND owner, VideoDialogModel& model, const PathChecks& paths, MessageBoxes* boxes) {
    using M = VideoDialogModel;
    FormSpec spec{"Play a Video Clip", SIZE{450, 150}, "AVI Files", {}, 112};
    Options(spec.items, model.option,
            {{M::kImmediate, "&Play Immediately"},
             {M::kExitDone, "Play &Immediately && Exit When Done"},
             {M::kWaitPlay, "&Wait To Play"}},
            10, 8, 300);
    spec.items.push_back(FormEdit(model.progPath, At(10, 80, 340, 22), MAX_PATH, M::kProgPath));
    spec.items.push_back(FormBrowse(model.progPath, At(360, 79, 80, 24), "AVI File", "AVI File (*.AVI)|*.AVI"));
    return ShowWithPaths(owner, model, paths, std::move(spec), boxes);
}

bool ShowExploreDialog(HWND owner, ExploreDialogModel& model, const PathChecks& paths, MessageBoxes* boxes) {
    FormSpec spec{"Open Explorer", SIZE{450, 90}, "Explorer", {}, 56};
    spec.items.push_back(FormLabel("Folder Name", At(10, 8, 200)));
    spec.items.push_back(FormEdit(model.progPath, At(10, 26, 340, 22), MAX_PATH, ExploreDialogModel::kProgPath));
    spec.items.push_back(FormButton("&Browse", At(360, 25, 80, 24), [&model](HWND dialog) {
        char folder[MAX_PATH] = {};
        BROWSEINFOA info{};
        info.hwndOwner = dialog;
        info.pszDisplayName = folder;
        info.lpszTitle = "Please specify a directory";
        info.ulFlags = BIF_RETURNONLYFSDIRS;
        // SHBrowseForFolderA returns null when cancelled. Otherwise the returned ID list is freed
        // with CoTaskMemFree, whether or not it yields a path.
        LPITEMIDLIST chosen = SHBrowseForFolderA(&info);
        if (chosen == nullptr) return;
        // The display-name buffer is reused for the full path, and the field changes only when the
        // conversion succeeds.
        if (SHGetPathFromIDListA(chosen, folder)) model.progPath = folder;
        CoTaskMemFree(chosen);
    }));
    return ShowWithPaths(owner, model, paths, std::move(spec), boxes);
}

bool ShowCdDialog(HWND owner, CdDialogModel& model, MessageBoxes* boxes) {
    using M = CdDialogModel;
    FormSpec spec{"Audio CD Controls", SIZE{300, 280}, "CDROM Commands", {}, 242};
    Options(spec.items, model.option,
            {{M::kPlay, "&Play"},
             {M::kStop, "&Stop"},
             {M::kPause, "P&ause"},
             {M::kNext, "&Next Track"},
             {M::kPrevious, "P&revious Track"},
             {M::kEject, "&Eject"},
             {M::kClose, "Close CD &Tray"},
             {M::kGoTo, "&Go To Track"},
             {M::kStep, "S&tep"},
             {M::kBack, "&Back"}},
            10, 8, 150);
    // The label and edit sit in the right column at rows 7 and 8, level with Go To Track and Step.
    spec.items.push_back(FormLabel("Track Number / Seconds", At(170, 8 + 7 * kRow, 120)));
    // A limit of two characters keeps tracks and seconds to at most 99.
    spec.items.push_back(FormEdit(model.track, At(170, 8 + 8 * kRow, 40, 22), 2, M::kTrack));
    return Show(owner, model, std::move(spec), boxes);
}

bool ShowSystemControlsDialog(HWND owner, SystemControlsDialogModel& model, const PathChecks& paths,
                              MessageBoxes* boxes) {
    using M = SystemControlsDialogModel;
    FormSpec spec{"System Controls", SIZE{470, 270}, "System Controls", {}, 232};
    Options(spec.items, model.option,
            {{M::kScreenOn, "Turn Screen Sa&ver On"},
             {M::kScreenOff, "Set Screen Sav&er Off"},
             {M::kScreenTimer, "Set Screen Save&r Time Out"},
             {M::kKeyDelay, "Set Keyboard Repeat &Delay"},
             {M::kKeySpeed, "Set Keyboard Repeat &Speed"},
             {M::kWinSize, "Set Window Si&zing Border"},
             {M::kDeskWall, "Set Desktop &Wallpaper"}},
            10, 8, 220);
    // A second Options call starts its own group, so the wallpaper style is chosen independently
    // of the main option.
    Options(
        spec.items, model.wallpaper,
        {{M::kTile, "&Tile Bitmap"}, {M::kCenter, "&Center"}, {M::kStretch, "&Stretch"}, {M::kPosition, "&Position"}},
        240, 8, 120);
    spec.items.push_back(FormLabel("Minutes / Factor", At(240, 100, 110)));
    spec.items.push_back(FormEdit(model.number, At(355, 98, 40, 22), 2, M::kNumber));
    spec.items.push_back(FormLabel("Bitmap", At(10, 170, 60)));
    // The bitmap path is kept in model.track and reported under kTrack.
    spec.items.push_back(FormEdit(model.track, At(75, 168, 295, 22), MAX_PATH, M::kTrack));
    spec.items.push_back(FormBrowse(model.track, At(380, 167, 80, 24), "Bitmap Files", "Bitmap (*.BMP)|*.BMP"));
    spec.items.push_back(FormLabel("X", At(240, 130, 15)));
    spec.items.push_back(FormEdit(model.xPos, At(260, 128, 50, 22), 4, M::kXPos));
    spec.items.push_back(FormLabel("Y", At(320, 130, 15)));
    spec.items.push_back(FormEdit(model.yPos, At(340, 128, 50, 22), 4, M::kYPos));
    return ShowWithPaths(owner, model, paths, std::move(spec), boxes);
}

bool ShowTextBoxDialog(HWND owner, TextBoxDialogModel& model, MessageBoxes* boxes) {
    using M = TextBoxDialogModel;
    FormSpec spec{"Display A Text Box", SIZE{450, 250}, "Text Box", {}, 212};
    spec.items.push_back(FormLabel("Box Header", At(10, 8, 200)));
    spec.items.push_back(FormEdit(model.header, At(10, 26, 430, 22), M::kMaxHeader, M::kHeader));
    spec.items.push_back(FormLabel("Box Content", At(10, 54, 200)));
    spec.items.push_back(FormMemo(model.contents, At(10, 72, 430, 130), M::kMaxContents, M::kContents));
    return Show(owner, model, std::move(spec), boxes);
}

bool ShowNetworkDialog(HWND owner, NetworkDialogModel& model, MessageBoxes* boxes) {
    using M = NetworkDialogModel;
    FormSpec spec{"Map or Unmap  A Network Drive", SIZE{470, 300}, "Network Connection", {}, 262};
    Options(
        spec.items, model.option,
        {{M::kConnect, "C&onnect Drive"}, {M::kDisconnect, "&Disconnect Drive"}, {M::kToggle, "&Toggle Connection"}},
        10, 8, 200);
    std::string drive(1, model.drive);
    spec.items.push_back(FormLabel("Drive", At(240, 10, 40)));
    FormItem driveEdit = FormEdit(drive, At(285, 8, 30, 22), 1, M::kDriveBox);
    // setText is replaced so that typed text goes straight to model.drive. An empty edit stores
    // '\0'; otherwise only the first character is kept.
    driveEdit.setText = [&model](const std::string& text) { model.drive = text.empty() ? '\0' : text[0]; };
    spec.items.push_back(std::move(driveEdit));
    spec.items.push_back(FormLabel("Network Path", At(10, 80, 100)));
    spec.items.push_back(FormEdit(model.progPath, At(115, 78, 255, 22), 255, M::kProgPath));
    spec.items.push_back(FormButton("&Browse", At(380, 77, 80, 24),
                                    [&model](HWND dialog) { BrowseNetworkShare(dialog, model.progPath); }));
    spec.items.push_back(FormCheck(model.useDefault, "&Use Default Name and Password", At(10, 106, 300)));
    spec.items.push_back(FormLabel("Name", At(10, 132, 60)));
    spec.items.push_back(FormEdit(model.logName, At(75, 130, 150, 22), 100, M::kLogName));
    spec.items.push_back(FormLabel("Password", At(240, 132, 60)));
    FormItem pass = FormEdit(model.logPass, At(305, 130, 155, 22), 100, M::kLogPass);
    spec.items.push_back(std::move(pass));
    spec.items.push_back(
        FormCheck(model.makePerm, "&Make Connection Permanent (Map Drive on Windows Bootup)", At(10, 160, 450)));
    spec.items.push_back(FormCheck(model.forceDisc, "&Force Disconnection Even if Drive in Use", At(10, 182, 450)));
    spec.items.push_back(FormCheck(model.dispStatus, "D&isplay Connection Status", At(10, 204, 450)));
    // The two lists show what is mapped now and what maps at the next logon.
    spec.items.push_back(FormButton("List Current &Mapped Drives", At(10, 228, 220, 24), [](HWND dialog) {
        // The drives are fetched on each click, so the list reflects the moment it opens.
        ShowDriveList(dialog, "Current Mapped Drives", ConnectedDrives());
    }));
    spec.items.push_back(FormButton("List Drives That Map on &Bootup", At(240, 228, 220, 24), [](HWND dialog) {
        ShowDriveList(dialog, "Drives That Map on Bootup", RememberedDrives());
    }));
    return Show(owner, model, std::move(spec), boxes);
}

bool ShowOneNumber(HWND owner, OneNumberModel& model, MessageBoxes* boxes) {
    model.result.clear();
    // The caption, label and edit length all come from the model, so one form serves several
    // single-number prompts.
    FormSpec spec{std::string(model.Caption()), SIZE{270, 90}, model.Caption().data(), {}, 56};
    spec.items.push_back(FormLabel(std::string(model.Label()), At(10, 8, 150)));
    spec.items.push_back(FormEdit(model.seconds, At(10, 26, 100, 22), model.MaxLength(), OneNumberModel::kSeconds));
    // Only the scheduler-frequency mode shows a Seconds unit after the edit.
    if (model.mode == OneNumberModel::kSchedulerFrequency) spec.items.push_back(FormLabel("Seconds", At(120, 29, 80)));
    return ShowForm(
        owner, std::move(spec), [&model](MessageBoxes&) { return model.Ok(); }, boxes);
}
