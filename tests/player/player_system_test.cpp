// System commands: power with the shutdown privilege, system parameters, display modes,
// default printer, wallpaper, desktop, and the shell object's version rule.
#include <gtest/gtest.h>

#include <ostream>

#include "fakes/fake_system_platform.h"
#include "player/system_commands.h"
#include "player_rig.h"

namespace {

using Log = std::vector<std::string>;

// Routes the System token family to a SystemCommands over one FakeSystemPlatform. The flags choose
// the NT path and whether the shell object may be used; both default to true.
struct SystemRig : PlayerRig {
    FakeSystemPlatform platform;
    SystemCommands commands;
    explicit SystemRig(bool isNT = true, bool shellUsable = true)
        : commands(SystemPlatform{platform, platform, platform, platform, platform, platform, isNT, shellUsable}) {
        player.SetFamilyHandler(TokenFamily::System, &commands);
    }
};

//--- power

struct PowerCase {
    // One power token, the platform kind, whether the shutdown privilege is granted, and the calls
    // expected.
    std::string token;
    bool isNT;
    bool granted;
    Log log;
};

[[maybe_unused]] void PrintTo(const PowerCase& c, std::ostream* os) {
    *os << c.token << (c.isNT ? " NT" : " 9x") << (c.granted ? " granted" : " refused");
}

class PowerTest : public testing::TestWithParam<PowerCase> {};

// The trailing x checks that the macro continues (key 58) even when the privilege is refused.
TEST_P(PowerTest, PrivilegeFirstOnNTAndNothingWhenItIsRefused) {
    const PowerCase& c = GetParam();
    SystemRig rig(c.isNT);
    rig.platform.privilegeGranted = c.granted;
    rig.Play(c.token + "x");
    EXPECT_EQ(rig.platform.log, c.log);
    EXPECT_EQ(rig.Events(), "58");
}

// On NT, REBOOT, SHUTDOWN and POWEROFF enable the privilege, exit, then disable it. If the enable
// is refused, no exit is attempted. LOGOFF never asks for the privilege. Without NT, no privilege
// step is taken, whatever the grant.
INSTANTIATE_TEST_SUITE_P(
    Tokens, PowerTest,
    testing::Values(PowerCase{"<LOGOFF>", true, false, {"exit 0"}}, PowerCase{"<LOGOFF>", false, true, {"exit 0"}},
                    PowerCase{"<REBOOT>", true, true, {"enable privilege", "exit 2", "disable privilege"}},
                    PowerCase{"<SHUTDOWN>", true, true, {"enable privilege", "exit 1", "disable privilege"}},
                    PowerCase{"<POWEROFF>", true, true, {"enable privilege", "exit 8", "disable privilege"}},
                    PowerCase{"<REBOOT>", true, false, {"enable privilege refused"}},
                    PowerCase{"<SHUTDOWN>", true, false, {"enable privilege refused"}},
                    PowerCase{"<POWEROFF>", true, false, {"enable privilege refused"}},
                    PowerCase{"<REBOOT>", false, false, {"exit 2"}},
                    PowerCase{"<POWEROFF>", false, false, {"exit 8"}}));

//--- system parameters and the screen saver

struct ParameterCase {
    // A script and the exact platform calls it must produce.
    std::string script;
    Log log;
};

[[maybe_unused]] void PrintTo(const ParameterCase& c, std::ostream* os) { *os << c.script; }

class ParameterTest : public testing::TestWithParam<ParameterCase> {};

TEST_P(ParameterTest, SetsTheParameterForTheSession) {
    SystemRig rig;
    rig.Play(GetParam().script);
    EXPECT_EQ(rig.platform.log, GetParam().log);
}

// SSTIME takes minutes and passes seconds: 05 × 60 = 300. The other values pass through as typed,
// without their leading zeros. The taskbar and desktop tokens log one call each, in script order.
INSTANTIATE_TEST_SUITE_P(
    Tokens, ParameterTest,
    testing::Values(ParameterCase{"<SSOFF>", {"spi 17 0"}}, ParameterCase{"<SSTIME:05>", {"spi 15 300"}},
                    ParameterCase{"<KEYDEL:3>", {"spi 23 3"}}, ParameterCase{"<KEYSPD:31>", {"spi 11 31"}},
                    ParameterCase{"<WBSIZE:04>", {"spi 6 4"}},
                    ParameterCase{"<HIDETASK><SHOWTASK>", {"hide taskbar", "show taskbar"}},
                    ParameterCase{"<CASCDESK><TILHDESK><TILVDESK>", {"cascade", "tile horizontal", "tile vertical"}}));

TEST(SystemCommandsTest, ScreenSaverStartsOnlyWhenOneIsActive) {
    SystemRig rig;
    // With no screen saver active, SSON does nothing at all.
    rig.Play("<SSON>");
    EXPECT_TRUE(rig.platform.log.empty());
    rig.platform.screenSaverActive = true;
    rig.Play("<SSON>");
    EXPECT_EQ(rig.platform.log, Log{"screen saver"});
}

//--- display modes

struct ModeCase {
    // A SCREEN token, the results the fake returns for the test and for the apply, the calls
    // expected, and the messages expected.
    std::string token;
    std::int32_t test, apply;
    Log log;
    Log shown;
};

[[maybe_unused]] void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << c.token << " test " << c.test << " apply " << c.apply;
}

class DisplayModeTest : public testing::TestWithParam<ModeCase> {};

// The mode is picked by its index in the list the platform enumerates. It is first tested, and
// applied only if the test succeeds.
TEST_P(DisplayModeTest, ChoosesByIndexTestsThenApplies) {
    const ModeCase& c = GetParam();
    SystemRig rig;
    // The third entry ends the list although a fourth could be read.
    rig.platform.modes = {{640, 480, 8, 60}, {800, 600, 16, 60}, {0, 0, 0, 0}, {1024, 768, 32, 60}};
    rig.platform.testResult = c.test;
    rig.platform.applyResult = c.apply;
    rig.Play(c.token);
    EXPECT_EQ(rig.platform.log, c.log);
    EXPECT_EQ(rig.playbackWindows.shown, c.shown);
}

const std::string kNoMode =
    "message Macro Execution Error: The specified Screen Display Settings does not exist on this computer.";
const std::string kSwitchFailed =
    "message Macro Execution Error: The attempt to switch to the specified Screen Display Settings failed.";

// Indexes 0 and 1 test and apply their own mode. Index 3 and index 999 lie past the end of the
// list and log no call. Any failing test result stops before the apply and shows kSwitchFailed. A
// restart result is applied and shows a warning instead. A successful test followed by a "not
// updated" apply also shows kSwitchFailed.
INSTANTIATE_TEST_SUITE_P(
    Results, DisplayModeTest,
    testing::Values(
        ModeCase{
            "<SCREEN:001>", kDisplayChangeSuccessful, kDisplayChangeSuccessful, {"test 800x600", "apply 800x600"}, {}},
        ModeCase{
            "<SCREEN:000>", kDisplayChangeSuccessful, kDisplayChangeSuccessful, {"test 640x480", "apply 640x480"}, {}},
        ModeCase{"<SCREEN:003>", 0, 0, {}, {kNoMode}}, ModeCase{"<SCREEN:999>", 0, 0, {}, {kNoMode}},
        ModeCase{"<SCREEN:001>", kDisplayChangeFailed, 0, {"test 800x600"}, {kSwitchFailed}},
        ModeCase{"<SCREEN:001>", kDisplayChangeBadMode, 0, {"test 800x600"}, {kSwitchFailed}},
        ModeCase{"<SCREEN:001>", kDisplayChangeBadFlags, 0, {"test 800x600"}, {kSwitchFailed}},
        ModeCase{"<SCREEN:001>",
                 kDisplayChangeRestart,
                 kDisplayChangeRestart,
                 {"test 800x600", "apply 800x600"},
                 {"message Warning: System must be rebooted before new display settings take effect."}},
        ModeCase{"<SCREEN:001>",
                 kDisplayChangeSuccessful,
                 kDisplayChangeNotUpdated,
                 {"test 800x600", "apply 800x600"},
                 {kSwitchFailed}}));

//--- default printer

TEST(SystemCommandsTest, DefaultPrinterIsWrittenWithDriverAndPortFromTheProfileWhereMissing) {
    SystemRig rig;
    // Laser has no driver or port of its own, while Ink Jet has both.
    rig.platform.printers = {{"Laser", "", ""}, {"Ink Jet", "INKDRV", "LPT2:"}};
    // The profile entry supplies Laser's missing driver and port as one comma-joined text.
    rig.platform.profileDevices = {{"Laser", "LASERDRV,LPT1:"}};
    rig.Play("<DEFPRT:Laser>");
    rig.Play("<DEFPRT:Ink Jet>");
    // Each printer change writes the device line, then broadcasts once. Ink Jet keeps its own
    // driver and port, so the profile is consulted only where they are missing.
    EXPECT_EQ(rig.platform.log, (Log{"device=Laser,LASERDRV,LPT1:", "broadcast windows",
                                     "device=Ink Jet,INKDRV,LPT2:", "broadcast windows"}));
}

TEST(SystemCommandsTest, DefaultPrinterNameMustMatchExactly) {
    SystemRig rig;
    rig.platform.printers = {{"Laser", "LASERDRV", "LPT1:"}};
    // "laser" differs from "Laser" only in case, and still finds no printer.
    rig.Play("<DEFPRT:laser>");
    // No device line is written and no broadcast is made when the name is not found.
    EXPECT_TRUE(rig.platform.log.empty());
    EXPECT_EQ(rig.playbackWindows.shown,
              Log{"message Macro Execution Error: The specified Default Printer does not exist on this computer."});
}

//--- wallpaper

struct WallpaperCase {
    std::string token;
    Log log;
};

[[maybe_unused]] void PrintTo(const WallpaperCase& c, std::ostream* os) { *os << c.token; }

class WallpaperTest : public testing::TestWithParam<WallpaperCase> {};

// All five values are written before the single apply, so the desktop takes them over together.
TEST_P(WallpaperTest, RegistryValuesThenTheDesktopTakesThemOver) {
    SystemRig rig;
    rig.Play(GetParam().token);
    EXPECT_EQ(rig.platform.log, GetParam().log);
}

// WALLT sets tiling to 1; WALLC leaves tiling and style at 0; WALLS sets style 2. WALLP reads two
// four-digit origins, 0120 and 0045 becoming 120 and 45, and the path follows the second one
// directly, with no separator.
INSTANTIATE_TEST_SUITE_P(Tokens, WallpaperTest,
                         testing::Values(WallpaperCase{"<WALLT:C:\\W.BMP>",
                                                       {"Wallpaper=C:\\W.BMP", "TileWallpaper=1", "WallpaperStyle=0",
                                                        "WallpaperOriginX=0", "WallpaperOriginY=0", "apply wallpaper"}},
                                         WallpaperCase{"<WALLC:C:\\W.BMP>",
                                                       {"Wallpaper=C:\\W.BMP", "TileWallpaper=0", "WallpaperStyle=0",
                                                        "WallpaperOriginX=0", "WallpaperOriginY=0", "apply wallpaper"}},
                                         WallpaperCase{"<WALLS:C:\\W.BMP>",
                                                       {"Wallpaper=C:\\W.BMP", "TileWallpaper=0", "WallpaperStyle=2",
                                                        "WallpaperOriginX=0", "WallpaperOriginY=0", "apply wallpaper"}},
                                         WallpaperCase{
                                             "<WALLP:0120,0045C:\\W.BMP>",
                                             {"Wallpaper=C:\\W.BMP", "TileWallpaper=0", "WallpaperStyle=0",
                                              "WallpaperOriginX=120", "WallpaperOriginY=45", "apply wallpaper"}}));

//--- the shell object

struct VersionCase {
    // The version text the shell reports, or nullopt when there is none, and whether the object
    // may be used.
    std::optional<std::string> version;
    bool usable;
};

// An empty version prints as "" so that it stays distinct from "none".
[[maybe_unused]] void PrintTo(const VersionCase& c, std::ostream* os) {
    *os << (c.version ? "\"" + *c.version + "\"" : std::string("none"));
}

class ShellVersionTest : public testing::TestWithParam<VersionCase> {};

TEST_P(ShellVersionTest, NumberBeforeTheFirstDotMustExceedThree) {
    EXPECT_EQ(ShellObjectUsable(GetParam().version), GetParam().usable);
}

// The part before the first dot must be all digits and read as more than 3. "11" passes because it
// is compared as a number, not as text. Empty, ".4", "x4.0", "4a.0" and a missing version all
// fail.
INSTANTIATE_TEST_SUITE_P(Versions, ShellVersionTest,
                         testing::Values(VersionCase{"4.72.3110.0", true}, VersionCase{"3.02", false},
                                         VersionCase{"4", true}, VersionCase{"11.0.19041.1", true},
                                         VersionCase{"3", false}, VersionCase{"", false}, VersionCase{".4", false},
                                         VersionCase{"x4.0", false}, VersionCase{"4a.0", false},
                                         VersionCase{std::nullopt, false}));

// A shell token, the call it logs when the object is usable, and the title its failure message
// carries.
struct ShellCase {
    std::string token;
    std::string call;   // "shell <call> <folder>"
    std::string title;  // of the failure message
};

[[maybe_unused]] void PrintTo(const ShellCase& c, std::ostream* os) { *os << c.token; }

class ShellCallTest : public testing::TestWithParam<ShellCase> {};

const std::string kRequirement =
    "This function requires Windows 98 or NT.  Viza requires Windows 95 that has Internet Explore 4.0 or greater "
    "installed. It appears that your system does not meet these requirements.";

TEST_P(ShellCallTest, CallsTheObjectWhenUsable) {
    SystemRig rig;
    rig.Play(GetParam().token);
    // Exactly one shell call is made, and no message is shown.
    EXPECT_EQ(rig.platform.log, Log{GetParam().call});
    EXPECT_TRUE(rig.playbackWindows.shown.empty());
}

TEST_P(ShellCallTest, NamesTheCallInTheTitleWhenTheObjectCannotBeUsed) {
    // The second argument false marks the shell object as unusable.
    SystemRig rig(true, false);
    // The trailing x checks that the macro continues after the message.
    rig.Play(GetParam().token + "x");
    EXPECT_TRUE(rig.platform.log.empty());
    // The message title names the call, and the requirement text is the same for every token.
    EXPECT_EQ(rig.playbackWindows.shown, Log{"message " + GetParam().title + ": " + kRequirement});
    EXPECT_EQ(rig.Events(), "58");
}

// Each desktop or run token maps to its own first number. All EXP tokens share call 8 and differ
// only in the second number, and they share one title.
INSTANTIATE_TEST_SUITE_P(Tokens, ShellCallTest,
                         testing::Values(ShellCase{"<MINIDESK>", "shell 0 0", "Minimize All Error"},
                                         ShellCase{"<RESTDESK>", "shell 1 0", "Undo Minimize All Error"},
                                         ShellCase{"<SUSPEND>", "shell 2 0", "Suspend Error"},
                                         ShellCase{"<UNDOCK>", "shell 3 0", "Eject PC Error"},
                                         ShellCase{"<RUNDT>", "shell 4 0", "Run Set Time Error"},
                                         ShellCase{"<RUNFC>", "shell 5 0", "Run Find Computer Error"},
                                         ShellCase{"<RUNFF>", "shell 6 0", "Run Find Files Error"},
                                         ShellCase{"<RUNRP>", "shell 7 0", "Run File Run Error"},
                                         ShellCase{"<EXPCP>", "shell 8 3", "Open Explorer Error"},
                                         ShellCase{"<EXPDT>", "shell 8 0", "Open Explorer Error"},
                                         ShellCase{"<EXPDP>", "shell 8 16", "Open Explorer Error"},
                                         ShellCase{"<EXPFV>", "shell 8 6", "Open Explorer Error"},
                                         ShellCase{"<EXPFT>", "shell 8 20", "Open Explorer Error"},
                                         ShellCase{"<EXPMC>", "shell 8 17", "Open Explorer Error"},
                                         ShellCase{"<EXPNW>", "shell 8 18", "Open Explorer Error"},
                                         ShellCase{"<EXPPR>", "shell 8 4", "Open Explorer Error"},
                                         ShellCase{"<EXPPF>", "shell 8 2", "Open Explorer Error"},
                                         ShellCase{"<EXPRD>", "shell 8 8", "Open Explorer Error"},
                                         ShellCase{"<EXPRB>", "shell 8 10", "Open Explorer Error"},
                                         ShellCase{"<EXPSM>", "shell 8 11", "Open Explorer Error"},
                                         ShellCase{"<EXPSU>", "shell 8 7", "Open Explorer Error"},
                                         ShellCase{"<EXPUD>", "shell 8 5", "Open Explorer Error"}));

TEST(SystemCommandsTest, AFailingShellCallIsReportedLikeAMissingObject) {
    SystemRig rig;
    // The object is usable here, but the call itself fails.
    rig.platform.shellCallSucceeds = false;
    rig.Play("<MINIDESK>");
    // A failed call shows the same requirement message as an unusable object.
    EXPECT_EQ(rig.playbackWindows.shown, Log{"message Minimize All Error: " + kRequirement});
}

}  // namespace
