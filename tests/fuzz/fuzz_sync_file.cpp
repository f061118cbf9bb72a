// The sync file of a shared macro file and the key remapping file, from arbitrary
// bytes: another user's program (or a torn copy) may leave anything there.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fakes/fake_clock.h"
#include "fakes/fake_files.h"
#include "fakes/fake_message_boxes.h"
#include "storage/network_claim.h"
#include "storage/telling_claim.h"
#include "storage/remap_file.h"

namespace {

class NullHost : public NetworkHost {
public:
    void EnableNetTimer(bool) override {}
    void ReloadShared() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    FakeFiles files;
    FakeClock clock;
    FakeMessageBoxes boxes;
    NullHost host;
    Settings settings;
    std::memset(&settings, 0, sizeof settings);
    settings.NetworkMode = 1;
    NetworkClaim network(settings, files, clock, host);
    TellingClaim claim(network, boxes, host);
    files.files["F.MAS"] = bytes;
    network.AttachSyncFile("F.TPW");
    // The same content again at every step: the claim must neither crash nor hold forever.
    for (int step = 0; step < 4; ++step) {
        files.files["F.MAS"] = bytes;
        if (!claim.FileInUse()) claim.ReleaseSyncFile(step % 2 == 0);
        network.KeepAlive();
        network.ChangeCounterMoved();
        clock.Advance(30000);
    }
    files.files["F.TWS"] = bytes;
    RemapTables tables = IdentityTables();
    GetSwapFile(files, "F.TPW", tables);
    for (int c = 0; c < 256; ++c) (void)RemappedCharacter(tables.data(), c);
    return 0;
}
