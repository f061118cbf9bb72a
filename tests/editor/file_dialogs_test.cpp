/*
 * Runs the editor's command dialog models through the DialogCase tables. Each case fills a model's
 * fields, presses OK against the path checks from Paths, and compares the token or the refusal.
 * Check then reads an accepted token back as a line and loads it into a fresh model, which must
 * give the same result. Paths that exist come with short forms, and the tokens carry those in
 * place of the typed long names. Two further tests cover the scheduler alarm, which stores into
 * Settings instead of making a token, and the macro command dialog, which asks through a message
 * box.
 */
#include <gtest/gtest.h>

#include "editor/dialog_case.h"
#include "editor/file_dialogs.h"
#include "editor/window_dialogs.h"
#include "fakes/fake_message_boxes.h"
#include "fakes/fake_path_checks.h"

namespace {

// Long names that exist, with their short forms.
FakePathChecks Paths() {
    // Files and folders are pairs of the long name the user types and its short form; a path in
    // neither list does not exist for the dialogs.
    FakePathChecks p;
    p.files = {{"C:\\Program Files\\Accessories\\WordPad.exe", "C:\\PROGRA~1\\ACCESS~1\\WORDPAD.EXE"},
               {"C:\\WINDOWS\\NOTEPAD.EXE", "C:\\WINDOWS\\NOTEPAD.EXE"},
               {"C:\\Media\\Ding Dong.wav", "C:\\MEDIA\\DINGDO~1.WAV"},
               {"C:\\M\\Work.tpw", "C:\\M\\WORK.TPW"},
               {"C:\\T\\notes.txt", "C:\\T\\NOTES.TXT"},
               {"C:\\P\\logo.bmp", "C:\\P\\LOGO.BMP"},
               {"C:\\V\\clip.avi", "C:\\V\\CLIP.AVI"}};
    // Folder short forms carry no trailing backslash, except the drive root.
    p.folders = {{"C:\\Temp", "C:\\TEMP"}, {"C:\\", "C:\\"}, {"C:\\My Documents", "C:\\MYDOCU~1"}};
    return p;
}

// Shared by the sound table and the alarm test, which give the same refusal.
const std::string kNoWave = "Specified WAV File does not exist.  Please correct.";

// Each use makes a Case alias, a parameterised fixture and one test. The arguments after Model are
// expanded inside the test body, so paths there names the local just built, and it is passed on to
// the model's Ok.
#define DIALOG_TABLE(Fixture, Model, ...)                            \
    using Fixture##Case = DialogCase<Model>;                         \
    class Fixture : public testing::TestWithParam<Fixture##Case> {}; \
    TEST_P(Fixture, OkGivesTokenOrRefusal) {                         \
        const FakePathChecks paths = Paths();                        \
        Check(GetParam(), __VA_ARGS__);                              \
    }

// The refusals number the fields 1 title, 2 program, 3 parameters and 4 delay. The title is
// trimmed before it goes into the token.
DIALOG_TABLE(ActivateDialog, ActivateDialogModel, paths)
INSTANTIATE_TEST_SUITE_P(
    Cases, ActivateDialog,
    testing::Values(
        ActivateDialogCase{"activate", [](auto& m) { m.winTitle = " Untitled - Notepad "; },
                           "<ACTIVATE:Untitled - Notepad>"},
        ActivateDialogCase{"no title", [](auto&) {}, Refusal{"No entry made for Window Title.  Please correct.", 1}},
        ActivateDialogCase{"title with >", [](auto& m) { m.winTitle = "a>"; }, Refusal{std::string(kNoGreaterThan), 1}},
        ActivateDialogCase{"launch, short path",
                           [](auto& m) {
                               // Launch-only needs no title and writes the short form of the
                               // program path.
                               m.option = ActivateDialogModel::kLaunchOnly;
                               m.progPath = "C:\\Program Files\\Accessories\\WordPad.exe";
                           },
                           "<LAUNCH:C:\\PROGRA~1\\ACCESS~1\\WORDPAD.EXE>"},
        ActivateDialogCase{"launch with parameters",
                           [](auto& m) {
                               // Parameters follow the path after <PARAM> inside the same token.
                               m.option = ActivateDialogModel::kLaunchOnly;
                               m.progPath = "C:\\WINDOWS\\NOTEPAD.EXE";
                               m.params = "a.txt";
                           },
                           "<LAUNCH:C:\\WINDOWS\\NOTEPAD.EXE<PARAM>a.txt>"},
        ActivateDialogCase{"missing program",
                           [](auto& m) {
                               // x.exe is not among the known files, so the program field is
                               // refused.
                               m.option = ActivateDialogModel::kLaunchOnly;
                               m.progPath = "x.exe";
                           },
                           Refusal{"Specified Path and Program does not exist.  Please correct.", 2}},
        ActivateDialogCase{"parameters with >",
                           [](auto& m) {
                               // A > in the parameters points at field 3.
                               m.option = ActivateDialogModel::kLaunchOnly;
                               m.progPath = "C:\\WINDOWS\\NOTEPAD.EXE";
                               m.params = "> out";
                           },
                           Refusal{std::string(kNoGreaterThan), 3}},
        ActivateDialogCase{"launch and activate",
                           [](auto& m) {
                               // Launch-and-activate writes LAUNCHNO, then the delay as two digits
                               // (5 becomes 05), then the title, then the launch token nested
                               // after it.
                               m.option = ActivateDialogModel::kLaunchAct;
                               m.winTitle = "Notepad";
                               m.progPath = "C:\\WINDOWS\\NOTEPAD.EXE";
                               m.delaySecs = "5";
                           },
                           "<LAUNCHNO:05Notepad<LAUNCH:C:\\WINDOWS\\NOTEPAD.EXE>"},
        ActivateDialogCase{"activate or launch",
                           [](auto& m) {
                               // Activate-or-launch writes LAUNCHYES; with no delay typed, the
                               // digits are 00.
                               m.option = ActivateDialogModel::kActiveLaunch;
                               m.winTitle = "Notepad";
                               m.progPath = "C:\\WINDOWS\\NOTEPAD.EXE";
                           },
                           "<LAUNCHYES:00Notepad<LAUNCH:C:\\WINDOWS\\NOTEPAD.EXE>"},
        ActivateDialogCase{"negative delay",
                           [](auto& m) {
                               // A negative delay is refused at field 4.
                               m.option = ActivateDialogModel::kActiveLaunch;
                               m.winTitle = "N";
                               m.progPath = "C:\\WINDOWS\\NOTEPAD.EXE";
                               m.delaySecs = "-1";
                           },
                           Refusal{"Value must be greater than zero.", 4}},
        ActivateDialogCase{"title with <",
                           [](auto& m) {
                               // In these combined tokens the title runs straight into the nested
                               // <LAUNCH:, and a < in the title is refused at field 1.
                               m.option = ActivateDialogModel::kLaunchAct;
                               m.winTitle = "a<b";
                               m.progPath = "C:\\WINDOWS\\NOTEPAD.EXE";
                           },
                           Refusal{"A \"<\" cannot be used in the window title here.  Please correct.", 1}}));

// waveFile picks a wave over a beep, and waitFor picks WAV1 over WAV2. With waveFile off the path
// is not checked, so the beep case's "nothing" passes.
DIALOG_TABLE(SoundDialog, SoundDialogModel, paths)
INSTANTIATE_TEST_SUITE_P(Cases, SoundDialog,
                         testing::Values(SoundDialogCase{"beep", [](auto& m) { m.progPath = "nothing"; }, "<BEEP>"},
                                         SoundDialogCase{"wave, wait",
                                                         [](auto& m) {
                                                             // Waiting for the sound gives WAV1 with the short
                                                             // path.
                                                             m.waveFile = true;
                                                             m.waitFor = true;
                                                             m.progPath = "C:\\Media\\Ding Dong.wav";
                                                         },
                                                         "<WAV1:C:\\MEDIA\\DINGDO~1.WAV>"},
                                         SoundDialogCase{"wave",
                                                         [](auto& m) {
                                                             // Without waitFor, the same file gives WAV2.
                                                             m.waveFile = true;
                                                             m.progPath = "C:\\Media\\Ding Dong.wav";
                                                         },
                                                         "<WAV2:C:\\MEDIA\\DINGDO~1.WAV>"},
                                         SoundDialogCase{"missing",
                                                         [](auto& m) {
                                                             // An unknown wave file is refused at field 1.
                                                             m.waveFile = true;
                                                             m.progPath = "C:\\x.wav";
                                                         },
                                                         Refusal{kNoWave, 1}}));

// A swap names another macro file, written in short form; an unknown one is refused at field 1.
DIALOG_TABLE(SwapDialog, SwapDialogModel, paths)
INSTANTIATE_TEST_SUITE_P(
    Cases, SwapDialog,
    testing::Values(SwapDialogCase{"file", [](auto& m) { m.progPath = "C:\\M\\Work.tpw"; }, "<SWAP:C:\\M\\WORK.TPW>"},
                    SwapDialogCase{"missing", [](auto& m) { m.progPath = "C:\\M\\Play.tpw"; },
                                   Refusal{"Specified Macro File does not exist.  Please correct.", 1}}));

// The default option starts a clipboard block, and each option maps to its own fixed token; the
// two file options also check a path.
DIALOG_TABLE(ClipboardDialog, ClipboardDialogModel, paths)
INSTANTIATE_TEST_SUITE_P(
    Cases, ClipboardDialog,
    testing::Values(
        ClipboardDialogCase{"start", [](auto&) {}, "<BEGCLIP>"},
        ClipboardDialogCase{"end", [](auto& m) { m.option = ClipboardDialogModel::kEndClip; }, "<ENDCLIP>"},
        ClipboardDialogCase{"copy", [](auto& m) { m.option = ClipboardDialogModel::kCopyCommand; }, "<CLIPC>"},
        ClipboardDialogCase{"paste", [](auto& m) { m.option = ClipboardDialogModel::kPasteCommand; }, "<CLIPP>"},
        ClipboardDialogCase{"type", [](auto& m) { m.option = ClipboardDialogModel::kTypeText; }, "<CLIPTYPE>"},
        ClipboardDialogCase{"type, no CR/LF",
                            [](auto& m) {
                                m.option = ClipboardDialogModel::kTypeText;
                                m.ignoreCr = true;
                            },
                            "<CLIPTYPEI>"},
        ClipboardDialogCase{"text file",
                            [](auto& m) {
                                // Text and bitmap files go into the token in short form and are
                                // refused at field 1 when unknown, each with its own message.
                                m.option = ClipboardDialogModel::kCopyFile;
                                m.progPath = "C:\\T\\notes.txt";
                            },
                            "<CLIPF:C:\\T\\NOTES.TXT>"},
        ClipboardDialogCase{"missing text file",
                            [](auto& m) {
                                m.option = ClipboardDialogModel::kCopyFile;
                                m.progPath = "a";
                            },
                            Refusal{"Specified Text File does not exist.  Please correct.", 1}},
        ClipboardDialogCase{"bitmap",
                            [](auto& m) {
                                m.option = ClipboardDialogModel::kCopyBit;
                                m.progPath = "C:\\P\\logo.bmp";
                            },
                            "<CLIPB:C:\\P\\LOGO.BMP>"},
        ClipboardDialogCase{"missing bitmap",
                            [](auto& m) {
                                m.option = ClipboardDialogModel::kCopyBit;
                                m.progPath = "b";
                            },
                            Refusal{"Specified Bitmap File does not exist.  Please correct.", 1}}));

using WebCase = DialogCase<WebDialogModel>;
// Built without DIALOG_TABLE because its Ok takes no path checks, so Check passes no extra
// arguments.
class WebDialog : public testing::TestWithParam<WebCase> {};
TEST_P(WebDialog, OkGivesTokenOrRefusal) { Check(GetParam()); }
INSTANTIATE_TEST_SUITE_P(
    Cases, WebDialog,
    testing::Values(
        WebCase{"www", [](auto& m) { m.progPath = "www.example.com"; }, "<HTTP:http://www.example.com>"},
        WebCase{"WwW", [](auto& m) { m.progPath = "WwW.example.com"; }, "<HTTP:http://WwW.example.com>"},
        WebCase{"http already", [](auto& m) { m.progPath = "http://www.x.org"; }, "<HTTP:http://www.x.org>"},
        WebCase{"preset", [](auto& m) { m.Preset(); }, "<HTTP:http://>"},
        WebCase{"ftp",
                [](auto& m) {
                    m.ftp = true;
                    m.Preset();
                    m.progPath += "ftp.x.org";
                },
                "<FTP:ftp://ftp.x.org>"},
        WebCase{"with >", [](auto& m) { m.progPath = "http://a/?b>c"; }, Refusal{std::string(kNoGreaterThan), 1}}));

DIALOG_TABLE(FileDialog, FileDialogModel, paths)
INSTANTIATE_TEST_SUITE_P(
    Cases, FileDialog,
    testing::Values(FileDialogCase{"change folder", [](auto& m) { m.progPath = "C:\\My Documents\\"; },
                                   "<CHDIR:C:\\MYDOCU~1>"},
                    FileDialogCase{"change to drive root", [](auto& m) { m.progPath = "C:\\"; }, "<CHDIR:C:\\>"},
                    FileDialogCase{"missing folder", [](auto& m) { m.progPath = "C:\\Nowhere"; },
                                   Refusal{"Specified directory/folder does not exist.  Please correct.", 1}},
                    FileDialogCase{"copy",
                                   [](auto& m) {
                                       // Copy writes the source in short form and then, after a
                                       // semicolon, the new name exactly as typed.
                                       m.option = FileDialogModel::kCopyFile;
                                       m.progPath = "C:\\T\\notes.txt";
                                       m.newName = "C:\\T\\copy.txt";
                                   },
                                   "<COPYFILE:C:\\T\\NOTES.TXT;C:\\T\\copy.txt>"},
                    FileDialogCase{"rename without new name",
                                   [](auto& m) {
                                       // The missing new name is reported at field 2 although the
                                       // source x does not exist either, so the new name is
                                       // checked first.
                                       m.option = FileDialogModel::kRenameFile;
                                       m.progPath = "x";
                                   },
                                   Refusal{"No new name specified.  Please correct.", 2}},
                    FileDialogCase{"rename missing",
                                   [](auto& m) {
                                       // With a new name given, an unknown source is refused at
                                       // field 1.
                                       m.option = FileDialogModel::kRenameFile;
                                       m.progPath = "x";
                                       m.newName = "y";
                                   },
                                   Refusal{"Specified Text File does not exist.  Please correct.", 1}},
                    FileDialogCase{"delete",
                                   [](auto& m) {
                                       // Delete writes the short form of an existing file.
                                       m.option = FileDialogModel::kDeleteFile;
                                       m.progPath = "C:\\T\\notes.txt";
                                   },
                                   "<DELFILE:C:\\T\\NOTES.TXT>"},
                    FileDialogCase{"create",
                                   [](auto& m) {
                                       // The new folder's path is written as typed; C:\New Folder
                                       // is unknown to the path checks yet accepted.
                                       m.option = FileDialogModel::kCreateFolder;
                                       m.progPath = "C:\\New Folder";
                                   },
                                   "<MKDIR:C:\\New Folder>"},
                    FileDialogCase{"create with >",
                                   [](auto& m) {
                                       // A > in the new folder's path is refused at field 1.
                                       m.option = FileDialogModel::kCreateFolder;
                                       m.progPath = "C:\\a>b";
                                   },
                                   Refusal{std::string(kNoGreaterThan), 1}}));

// The default option gives AVII, kExitDone gives AVIE and kWaitPlay gives AVI, each with the short
// path.
DIALOG_TABLE(VideoDialog, VideoDialogModel, paths)
INSTANTIATE_TEST_SUITE_P(
    Cases, VideoDialog,
    testing::Values(VideoDialogCase{"play", [](auto& m) { m.progPath = "C:\\V\\clip.avi"; }, "<AVII:C:\\V\\CLIP.AVI>"},
                    VideoDialogCase{"play and exit",
                                    [](auto& m) {
                                        m.option = VideoDialogModel::kExitDone;
                                        m.progPath = "C:\\V\\clip.avi";
                                    },
                                    "<AVIE:C:\\V\\CLIP.AVI>"},
                    VideoDialogCase{"wait",
                                    [](auto& m) {
                                        m.option = VideoDialogModel::kWaitPlay;
                                        m.progPath = "C:\\V\\clip.avi";
                                    },
                                    "<AVI:C:\\V\\CLIP.AVI>"},
                    VideoDialogCase{"missing", [](auto& m) { m.progPath = "C:\\V\\other.avi"; },
                                    Refusal{"Specified AVI File does not exist.  Please correct.", 1}}));

// Explore takes a folder, writes it in short form, and refuses an unknown one at field 1.
DIALOG_TABLE(ExploreDialog, ExploreDialogModel, paths)
INSTANTIATE_TEST_SUITE_P(
    Cases, ExploreDialog,
    testing::Values(ExploreDialogCase{"folder", [](auto& m) { m.progPath = "C:\\Temp"; }, "<EXPLORE:C:\\TEMP>"},
                    ExploreDialogCase{"missing", [](auto& m) { m.progPath = "C:\\Gone"; },
                                      Refusal{"Specified folder does not exist.  Please correct.", 1}}));

TEST(SchedulerAlarm, StoresBeepOrFileInTheSettingsInsteadOfAToken) {
    const FakePathChecks paths = Paths();
    // A zeroed Settings loads as a beep, not a wave file.
    Settings settings{};
    SoundDialogModel model;
    model.LoadAlarm(settings);
    EXPECT_FALSE(model.waveFile);
    model.waveFile = true;
    model.waitFor = true;
    // A missing file is refused and leaves UseWaveFile at 0.
    model.progPath = "C:\\nowhere.wav";
    EXPECT_EQ(model.OkAsAlarm(paths, settings), (Refusal{kNoWave, 1}));
    EXPECT_EQ(settings.UseWaveFile, 0);
    model.progPath = "C:\\Media\\Ding Dong.wav";
    // Once accepted, the alarm is stored in settings and no token is made.
    EXPECT_FALSE(model.OkAsAlarm(paths, settings));
    EXPECT_TRUE(model.result.empty());
    // A fresh model loads the wave choice, the wait and the short path back from settings.
    SoundDialogModel again;
    again.LoadAlarm(settings);
    EXPECT_TRUE(again.waveFile);
    EXPECT_TRUE(again.waitFor);
    EXPECT_EQ(again.progPath, "C:\\MEDIA\\DINGDO~1.WAV");
}

TEST(MacroCommandDialog, NicknameTypedOrTakenFromTheHighlightedItem) {
    FakeMessageBoxes boxes;
    MacroCommandDialogModel model;
    model.nickList = {"Hello", "Sign off"};
    // With nothing typed and nothing highlighted, the refusal comes without a message box.
    EXPECT_EQ(model.Ok(boxes), (Refusal{"No nickname has been entered.  Please correct.", 1}));
    EXPECT_TRUE(boxes.shown.empty());

    // With item 1 highlighted, the model asks whether to use "Sign off". Answering no gives a
    // refusal with an empty message at field 1, and no token.
    model.selected = 1;
    boxes.answer = false;
    EXPECT_EQ(model.Ok(boxes), (Refusal{"", 1}));
    EXPECT_EQ(
        boxes.shown.back(),
        "Error? No nickname has been entered.  \"Sign off\" is currently highlighted.  Would you like to use it?");
    EXPECT_TRUE(model.result.empty());

    // Answering yes runs the highlighted nickname.
    boxes.answer = true;
    EXPECT_FALSE(model.Ok(boxes));
    EXPECT_EQ(model.result, "<MACRUN:Sign off>");

    // The typed nickname is trimmed and used even though item 1 is still highlighted.
    model.option = MacroCommandDialogModel::kDeactivate;
    model.progPath = " Hello ";
    EXPECT_FALSE(model.Ok(boxes));
    EXPECT_EQ(model.result, "<MACDEACT:Hello>");
    // Loading the line restores both the option and the trimmed nickname.
    MacroCommandDialogModel again;
    again.Load(model.line);
    EXPECT_EQ(again.option, MacroCommandDialogModel::kDeactivate);
    EXPECT_EQ(again.progPath, "Hello");

    // A > in the nickname is refused at field 1.
    model.progPath = "a>b";
    EXPECT_EQ(model.Ok(boxes), (Refusal{std::string(kNoGreaterThan), 1}));
}

}  // namespace
