#pragma once
// The Win32 windows over the command dialog and picker models. Each shows its model modally and
// returns true when OK ended it (the model then holds the result). Refusals and questions go to
// `boxes` when given, else to message boxes owned by the dialog.
#include <windows.h>

#include <string>
#include <vector>

#include "core/message_box.h"
#include "core/window_system.h"
#include "editor/command_dialog.h"
#include "editor/file_dialogs.h"
#include "editor/system_dialogs.h"
#include "editor/pickers.h"
#include "editor/timing_dialogs.h"
#include "editor/window_dialogs.h"

bool ShowDelayDialog(HWND owner, DelayDialogModel& model, MessageBoxes* boxes = nullptr);
bool ShowRemarkDialog(HWND owner, RemarkDialogModel& model, MessageBoxes* boxes = nullptr);
// Keys up or down ("Keys Up Or Down"), desktop ("Desktop Commands"), reboot ("Reboot") and
// speaker ("Speaker Controls"): `helpKeyword` is the dialog's.
bool ShowChoiceDialog(HWND owner, ChoiceDialogModel& model, const char* helpKeyword, MessageBoxes* boxes = nullptr);
bool ShowActivateDialog(HWND owner, ActivateDialogModel& model, const PathChecks& paths, MessageBoxes* boxes = nullptr);
// "Li&st Programs" shows `installed` (when given) and puts the chosen program's file name in.
bool ShowWaitDialog(HWND owner, WaitDialogModel& model, MessageBoxes* boxes = nullptr,
                    const std::vector<InstalledProgram>* installed = nullptr);
bool ShowSpeedDialog(HWND owner, SpeedDialogModel& model, MessageBoxes* boxes = nullptr);
bool ShowRepeatDialog(HWND owner, RepeatDialogModel& model, MessageBoxes* boxes = nullptr);
bool ShowPauseDialog(HWND owner, PauseDialogModel& model, MessageBoxes* boxes = nullptr);
bool ShowSizeDialog(HWND owner, SizeDialogModel& model, MessageBoxes* boxes = nullptr);
bool ShowWindowControlDialog(HWND owner, WindowControlDialogModel& model, MessageBoxes* boxes = nullptr);
bool ShowMouseDialog(HWND owner, MouseDialogModel& model, MessageBoxes* boxes = nullptr);
bool ShowSoundDialog(HWND owner, SoundDialogModel& model, const PathChecks& paths, MessageBoxes* boxes = nullptr);
// The same window as "Scheduler Alarm": OK stores the alarm sound in the settings.
bool ShowAlarmDialog(HWND owner, SoundDialogModel& model, const PathChecks& paths, Settings& settings,
                     MessageBoxes* boxes = nullptr);
bool ShowSwapDialog(HWND owner, SwapDialogModel& model, const PathChecks& paths, MessageBoxes* boxes = nullptr);
bool ShowClipboardDialog(HWND owner, ClipboardDialogModel& model, const PathChecks& paths,
                         MessageBoxes* boxes = nullptr);
bool ShowWebDialog(HWND owner, WebDialogModel& model, MessageBoxes* boxes = nullptr);
bool ShowFileDialog(HWND owner, FileDialogModel& model, const PathChecks& paths, MessageBoxes* boxes = nullptr);
bool ShowVideoDialog(HWND owner, VideoDialogModel& model, const PathChecks& paths, MessageBoxes* boxes = nullptr);
bool ShowExploreDialog(HWND owner, ExploreDialogModel& model, const PathChecks& paths, MessageBoxes* boxes = nullptr);
bool ShowCdDialog(HWND owner, CdDialogModel& model, MessageBoxes* boxes = nullptr);
bool ShowSystemControlsDialog(HWND owner, SystemControlsDialogModel& model, const PathChecks& paths,
                              MessageBoxes* boxes = nullptr);
bool ShowTextBoxDialog(HWND owner, TextBoxDialogModel& model, MessageBoxes* boxes = nullptr);
bool ShowNetworkDialog(HWND owner, NetworkDialogModel& model, MessageBoxes* boxes = nullptr);
bool ShowOneNumber(HWND owner, OneNumberModel& model, MessageBoxes* boxes = nullptr);
bool ShowDateTimeDialog(HWND owner, DateTimeDialogModel& model, MessageBoxes* boxes = nullptr);
bool ShowPrinterDialog(HWND owner, PrinterDialogModel& model, MessageBoxes* boxes = nullptr);
bool ShowScreenDialog(HWND owner, ScreenDialogModel& model, MessageBoxes* boxes = nullptr);
bool ShowDialUpDialog(HWND owner, DialUpDialogModel& model, MessageBoxes* boxes = nullptr);
bool ShowMacroCommandDialog(HWND owner, MacroCommandDialogModel& model, MessageBoxes* boxes = nullptr);
// The symbol grid; "&Alt Keypad Sequence" opens the one-number dialog and, given a token, ends the
// grid with it (`chosenToken`) at once.
bool ShowSymbolDialog(HWND owner, SymbolModel& model, MessageBoxes* boxes = nullptr);
bool ShowAllProgs(HWND owner, AllProgsModel& model, MessageBoxes* boxes = nullptr);

// The start menus' shortcuts (the user's and the common one), each resolved to its target; the
// installed-programs list keeps those that start programs (AllProgsModel::Fill). Slow: the
// caller keeps the result for later showings.
std::vector<InstalledProgram> StartMenuShortcuts();

// What the network and dial-up dialogs list: "X: \\server\share" lines of the connected and of
// the remembered drives; dial-up entries and an entry's stored user name and password.
std::vector<std::string> ConnectedDrives();
// The network's shares to pick from; the picked one ("\\server\share") goes into `path`, which
// stays as it was when none is picked. An empty or unreachable network is reported instead.
void BrowseNetworkShare(HWND owner, std::string& path);
std::vector<std::string> RememberedDrives();
std::vector<std::string> DialUpEntries();
bool StoredDialParameters(const std::string& entry, std::string& user, std::string& password);

// What the system offers the printer and display dialogs.
std::vector<std::string> InstalledPrinters();
std::vector<DisplayMode> DisplayModes();

// In program mode, "&Select from list of installed programs" shows `installed` (when given) and
// puts the chosen program's file name into the field.
bool ShowSpecWind(HWND owner, SpecWindModel& model, WindowSystem& windows, MessageBoxes* boxes = nullptr,
                  const std::vector<InstalledProgram>* installed = nullptr);
