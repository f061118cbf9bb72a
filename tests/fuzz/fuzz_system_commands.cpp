// Arbitrary bytes as a script played with the system, file, network and sound commands over
// in-memory platforms: paths, drive letters, passwords and numbers from any token text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fakes/fake_file_operations.h"
#include "fakes/fake_network_platform.h"
#include "fakes/fake_sound_platform.h"
#include "fakes/fake_system_platform.h"
#include "player/file_commands.h"
#include "player/network_commands.h"
#include "player/player_rig.h"
#include "player/sound_commands.h"
#include "player/system_commands.h"

namespace {

// Each pump moves the clock one minute, and the player is asked to abort on the 400th pump, so
// long delays and endless repeats still end.
constexpr std::uint32_t kMinutePerPump = 60000;
constexpr std::uint64_t kPumpBudget = 400;

// The four command families over in-memory fakes. Members are built in declaration order, so each
// fake exists before the handler that is given it.
struct Families {
    FakeFileOperations files;
    FakeSystemPlatform system;
    FakeNetworkPlatform network;
    FakeSoundPlatform sound;
    FileCommands fileCommands{files};
    // The one fake system platform fills all six interface slots of SystemPlatform.
    SystemCommands systemCommands{SystemPlatform{system, system, system, system, system, system, true, true}};
    NetworkCommands networkCommands{network, network};
    SoundCommands soundCommands{SoundPlatform{sound, sound, sound, sound}};

    // Seeds the fakes with folders, a file, two display modes, a printer, two connected drives, a
    // dial connection, mixer controls and tracks, so that commands find both existing and missing
    // things.
    Families() {
        files.folders = {"C:", "C:\\A", "\\\\S\\H"};
        files.files = {{"C:\\A\\F.TXT", "x"}};
        system.modes = {{640, 480, 8, 60}, {800, 600, 16, 60}};
        system.printers = {{"P", "", ""}};
        system.profileDevices = {{"P", "D,LPT1:"}};
        network.connected = {"F:", "g:"};
        network.connections = std::vector<DialConnection>{1};
        sound.controls[1] = MixerControl{true, 0, 65535, 100, 300};
        sound.controls[3] = MixerControl{true, 0, 1, 0, 0};
        sound.controls[4] = MixerControl{true, -10, 10, 0, 0};
        sound.tracks = {{3, 10}, {0, 45}, {2, 0}};
        sound.position = {2, 0, 30, 12};
    }

    // Installs the four handlers on the player as plain pointers, so the Families object must stay
    // alive while the macro plays.
    void Attach(Player& player) {
        player.SetFamilyHandler(TokenFamily::File, &fileCommands);
        player.SetFamilyHandler(TokenFamily::System, &systemCommands);
        player.SetFamilyHandler(TokenFamily::Network, &networkCommands);
        player.SetFamilyHandler(TokenFamily::Sound, &soundCommands);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view script(reinterpret_cast<const char*>(data), size);
    PlayerRig rig;
    Families families;
    families.Attach(rig.player);
    rig.pump.stepMs = kMinutePerPump;
    // The only pump action is the abort at the budget; no hook reports are simulated here.
    rig.pump.onPump = [&rig](std::uint64_t n) {
        if (n == kPumpBudget) rig.player.RequestAbort();
    };
    rig.player.GetSystemSize();
    rig.player.State().macroRunning = true;
    // The whole input is played as one macro script.
    rig.player.DoMacro(script, 1, 1, 1, true);
    return 0;
}
