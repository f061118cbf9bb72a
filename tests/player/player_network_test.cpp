// Network drives and dial-up: the calls made, the result texts, the toggle's drive match.
#include <gtest/gtest.h>

#include <ostream>

#include "fakes/fake_network_platform.h"
#include "player/network_commands.h"
#include "player/password_transform.h"
#include "player_rig.h"

namespace {

using Log = std::vector<std::string>;

// A single fake serves as both arguments NetworkCommands takes. It logs every call and returns the
// results the tests set.
struct NetworkRig : PlayerRig {
    FakeNetworkPlatform net;
    NetworkCommands commands{net, net};
    NetworkRig() { player.SetFamilyHandler(TokenFamily::Network, &commands); }
};

// A token as a writer stores it: the password through the transform.
std::string NetToken(const std::string& head, const std::string& user, const std::string& password,
                     const std::string& driveAndPath) {
    // For example, NetToken("<NWC", "bob", "pw", "F:\\srv\docs") gives "<NWC:<NAME:bob><PASS:" +
    // encoded "pw" + ">F:\\srv\docs>". The plain password appears in the log only if the player
    // decodes it.
    return head + ":<NAME:" + user + "><PASS:" + EncodePasswordField(password) + ">" + driveAndPath + ">";
}

struct ResultCase {
    std::uint32_t result;
    std::string text;
};

[[maybe_unused]] void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.result; }

class MapResultTest : public testing::TestWithParam<ResultCase> {};

TEST_P(MapResultTest, ShownWithTheSFlag) {
    NetworkRig rig;
    rig.net.connectResult = GetParam().result;
    // The S in "<NWCS" makes the result shown. The drive is split from the path after "F:".
    rig.Play(NetToken("<NWCS", "", "pw", "F:\\\\server\\share"));
    EXPECT_EQ(rig.playbackWindows.shown, Log{"message Map F: to \\\\server\\share: " + GetParam().text});
}

// Each listed code has its own text, and any other code reads "Unknown Error #" plus the number.
// The texts are compared character for character.
INSTANTIATE_TEST_SUITE_P(
    Results, MapResultTest,
    testing::Values(ResultCase{0, "Drive mapped succesfully."},
                    ResultCase{5, "Map Failed.  Access to the nework device was denied."},
                    ResultCase{66, "Map Failed.  Nework device specified is not compatible with a drive."},
                    ResultCase{67, "Map Failed.  The specified networkd device was invalid."},
                    ResultCase{85, "Map Failed.  Drive was already assigned to a nework device."},
                    ResultCase{86, "Map Failed.  The specified password was invalid."},
                    ResultCase{170, "Map Failed.  The network router was busy--possibly initializing.  Try again."},
                    ResultCase{1200, "Map Failed.  The specified drive was invalid."},
                    ResultCase{1222, "Map Failed.  No network exists."},
                    ResultCase{1219, "Map Failed.  Unknown Error #1219"}));

class UnmapResultTest : public testing::TestWithParam<ResultCase> {};

TEST_P(UnmapResultTest, ShownWithTheSFlag) {
    NetworkRig rig;
    rig.net.disconnectResult = GetParam().result;
    // The title ends in the drive "G:" and the text follows after ": ", giving "G::".
    rig.Play("<NWDS:G:>");
    EXPECT_EQ(rig.playbackWindows.shown, Log{"message Unmap Network Drive G:: " + GetParam().text});
}

INSTANTIATE_TEST_SUITE_P(
    Results, UnmapResultTest,
    testing::Values(ResultCase{0, "Drive succesfully unmapped."},
                    ResultCase{2404, "Unmap Failed.  Nework device is in use by an active process."},
                    ResultCase{2250, "Unmap Failed.  Drive is not currently connected to a nework device."},
                    ResultCase{2401,
                               "Unmap Failed.  There are open files on the network device and the \"Force\" "
                               "option was not used."},
                    ResultCase{1, "Unmap Failed.  Unknown Error #1"}));

struct CallCase {
    std::string script;
    // Drives reported as already connected before the token plays.
    Log connected;
    Log log;
};

[[maybe_unused]] void PrintTo(const CallCase& c, std::ostream* os) { *os << c.script; }

class NetworkCallTest : public testing::TestWithParam<CallCase> {};

TEST_P(NetworkCallTest, CallsAndFlags) {
    NetworkRig rig;
    rig.net.connected = GetParam().connected;
    // Without an S flag nothing is shown, and the trailing "x" proves the macro went on.
    rig.Play(GetParam().script + "x");
    EXPECT_EQ(rig.net.log, GetParam().log);
    EXPECT_TRUE(rig.playbackWindows.shown.empty());
    EXPECT_EQ(rig.Events(), "58");
}

// P adds "persistent" and F adds "force". The toggle disconnects when its drive is connected and
// otherwise connects with the decoded password, as the last case shows.
INSTANTIATE_TEST_SUITE_P(
    Tokens, NetworkCallTest,
    testing::Values(
        CallCase{NetToken("<NWC", "bob", "Secret W>", "F:\\\\srv\\docs"),
                 {},
                 {"connect F: \\\\srv\\docs password=Secret W> user=bob"}},
        CallCase{
            NetToken("<NWCP", "", "", "F:\\\\srv\\docs"), {}, {"connect F: \\\\srv\\docs password= user= persistent"}},
        CallCase{"<NWD:G:>", {}, {"disconnect G:"}}, CallCase{"<NWDPF:G:>", {}, {"disconnect G: persistent force"}},
        // The toggle disconnects a connected drive, never forced, whatever the case of its letter.
        CallCase{NetToken("<NWTP", "", "pw", "f:\\\\srv\\docs"), {"E:", "F:"}, {"disconnect f: persistent"}},
        CallCase{NetToken("<NWT", "", "pw", "F:\\\\srv\\docs"), {"f:"}, {"disconnect F:"}},
        CallCase{
            NetToken("<NWT", "", "pw", "F:\\\\srv\\docs"), {"E:"}, {"connect F: \\\\srv\\docs password=pw user="}}));

TEST(NetworkCommandsTest, DrivesCompareWithoutCase) {
    // Only the drive letter is compared, case ignored: whatever follows it does not matter, and an
    // empty name matches nothing.
    EXPECT_TRUE(SameDriveLetter("F:", "f:\\\\x"));
    EXPECT_TRUE(SameDriveLetter("f:", "F:"));
    EXPECT_FALSE(SameDriveLetter("E:", "F:"));
    EXPECT_FALSE(SameDriveLetter("", "F:"));
}

//--- dial-up

const std::string kMissing =
    "text Warning: Dial-Up Connections cannot be performed on this computer. The necessary Windows files have not "
    "been installed.  Missing RASAPI32.DLL";

TEST(DialUpTest, WithoutTheLibraryBothCommandsSayItIsMissing) {
    NetworkRig rig;
    rig.net.libraryLoaded = false;
    // DIAL and HANG both show the warning. No platform call is made, and the macro goes on to type
    // "x".
    rig.Play(NetToken("<DIAL", "bob", "pw", "Office") + "<HANG>x");
    EXPECT_EQ(rig.playbackWindows.shown, (Log{kMissing, kMissing}));
    EXPECT_TRUE(rig.net.log.empty());
    EXPECT_EQ(rig.Events(), "58");
}

TEST(DialUpTest, DialsWithTheDecodedPasswordUnderTheBusyCursor) {
    NetworkRig rig;
    rig.Play(NetToken("<DIAL", "bob", "pass", "Office"));
    // The dial call sits between the busy and normal cursor entries, and its password is the
    // decoded one.
    EXPECT_EQ(rig.net.log, (Log{"busy cursor", "dial Office user=bob password=pass", "normal cursor"}));
    EXPECT_TRUE(rig.playbackWindows.shown.empty());
}

TEST(DialUpTest, AFailedDialHangsUpTheHandleItGotAndSaysSo) {
    NetworkRig rig;
    rig.net.dialResult = 678;
    rig.net.dialHandle = 77;
    rig.Play(NetToken("<DIAL", "", "", "Office"));
    // A failed dial still hangs up the handle it got before the cursor goes back to normal.
    EXPECT_EQ(rig.net.log, (Log{"busy cursor", "dial Office user= password=", "hang up 77", "normal cursor"}));
    EXPECT_EQ(rig.playbackWindows.shown,
              Log{"message Dial-Up Error: Dial-Up Network Connection to Office failed.  Error code: 678"});
}

struct HangCase {
    // An empty optional stands for listing the connections failing. An empty vector means there
    // are none.
    std::optional<std::vector<DialConnection>> connections;
    std::uint32_t hangUpResult;
    Log log;
    Log shown;
};

[[maybe_unused]] void PrintTo(const HangCase& c, std::ostream* os) {
    *os << (c.connections ? std::to_string(c.connections->size()) + " connections" : std::string("listing fails"))
        << " hang up " << c.hangUpResult;
}

class HangUpTest : public testing::TestWithParam<HangCase> {};

TEST_P(HangUpTest, OnlyTheFirstConnection) {
    NetworkRig rig;
    rig.net.connections = GetParam().connections;
    rig.net.hangUpResult = GetParam().hangUpResult;
    rig.Play("<HANG>");
    // Only the first listed connection is hung up, even when several exist.
    EXPECT_EQ(rig.net.log, GetParam().log);
    EXPECT_EQ(rig.playbackWindows.shown, GetParam().shown);
}

// Listing failure and a non-zero hang-up result both show the same failure text. An empty list
// gets its own text and no hang-up call.
INSTANTIATE_TEST_SUITE_P(
    Cases, HangUpTest,
    testing::Values(HangCase{std::vector<DialConnection>{5, 6}, 0, {"hang up 5"}, {}},
                    HangCase{std::vector<DialConnection>{},
                             0,
                             {},
                             {"message Dial-Up Error: There are no Dial-Up Networking connections to hang up."}},
                    HangCase{std::nullopt, 0, {}, {"message Dial-Up Error: Dial-Up Networking Hang Up failed."}},
                    HangCase{std::vector<DialConnection>{5},
                             668,
                             {"hang up 5"},
                             {"message Dial-Up Error: Dial-Up Networking Hang Up failed."}}));

}  // namespace
