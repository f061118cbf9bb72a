// The product's own write code driven hard, for the Windows-side tests of shared and
// interrupted writes. It runs the same calls TAPWRT.EXE makes: the claim on a shared
// macro file (NetworkClaim over StdFileAccess), the replacement of the macro file with
// its backup (what MacroFile::Splice asks of StdFileAccess), the settings file
// (PrivateProfileStore::WriteAll) and the sync record.
//
//   tpwwriters claim MACROFILE MARKER ATTEMPTS OUT
//       claims and releases (each release counted as a change); while it holds the
//       claim it creates MARKER exclusively (failing = another holder). Writes
//       "claims overlaps" to OUT.
//   tpwwriters write KIND FOLDER
//       writes the KIND file (macro, settings, sync) in FOLDER again and again, each
//       generation one higher than the one on disk, until it is ended from outside.
//   tpwwriters crash KIND FOLDER WRITES SEED
//       starts "write KIND FOLDER", ends it with TerminateProcess at a random moment,
//       checks the files, again until WRITES generations were written. Prints
//       "ok ROUNDS GENERATION" or "bad ..." and exits 0 only when every check held.
#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/clock_win32.h"
#include "storage/profile_store_win32.h"
#include "core/settings.h"
#include "storage/network_claim.h"
#include "storage/telling_claim.h"
#include "storage/std_file_access.h"
#include "storage/sync_record.h"

namespace {

class SilentBoxes : public MessageBoxes {
public:
    void Show(const std::string&, const std::string&) override {}
    bool AskYesNo(const std::string&, const std::string&) override { return false; }
};

class QuietHost : public NetworkHost {
public:
    void EnableNetTimer(bool) override {}
    void ReloadShared() override {}
};

int Claim(const std::string& macroFile, const std::string& marker, int attempts, const std::string& out) {
    StdFileAccess files;
    SystemClock clock;
    SilentBoxes boxes;
    QuietHost host;
    auto settings = std::make_unique<Settings>();
    std::memset(settings.get(), 0, sizeof(Settings));
    settings->NetworkMode = 1;
    NetworkClaim network(*settings, files, clock, host);
    TellingClaim claim(network, boxes, host);
    network.AttachSyncFile(macroFile);
    int claims = 0;
    int overlaps = 0;
    for (int i = 0; i < attempts; ++i) {
        if (claim.FileInUse()) continue;
        ++claims;
        if (files.CreateNew(marker) != FileStatus::Ok) ++overlaps;
        DeleteFileA(marker.c_str());
        claim.ReleaseSyncFile(true);
    }
    std::FILE* f = std::fopen(out.c_str(), "w");
    if (f == nullptr) return 2;
    std::fprintf(f, "%d %d\n", claims, overlaps);
    return std::fclose(f) == 0 ? 0 : 2;
}

//--- generations: every file's content names its generation and can be checked whole

std::vector<std::uint8_t> ReadAll(const std::string& path, bool& exists) {
    std::vector<std::uint8_t> bytes;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    exists = f != nullptr;
    if (f == nullptr) return bytes;
    char buffer[65536];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
    std::fclose(f);
    return bytes;
}

// Macro file generation g: 4 + g % 7 records of 5165 bytes, every byte derived from g and
// its place, so a mix of two generations or a cut file shows.
std::vector<std::uint8_t> MacroContent(std::uint32_t g) {
    const std::size_t size = (4 + g % 7) * 5165;
    std::vector<std::uint8_t> bytes(size);
    std::memcpy(bytes.data(), &g, sizeof g);
    for (std::size_t i = sizeof g; i < size; ++i) bytes[i] = static_cast<std::uint8_t>((g * 131 + i * 7) >> 2);
    return bytes;
}

std::optional<std::uint32_t> MacroGeneration(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < 4) return std::nullopt;
    std::uint32_t g = 0;
    std::memcpy(&g, bytes.data(), sizeof g);
    if (bytes != MacroContent(g)) return std::nullopt;
    return g;
}

constexpr int kSettingsKeys = 85;

std::vector<ProfileValue> SettingsValues(std::uint32_t g) {
    std::vector<ProfileValue> values;
    for (int k = 0; k < kSettingsKeys; ++k)
        values.push_back({k < 40 ? "Misc" : "Main Window", "Key " + std::to_string(k), std::to_string(g)});
    return values;
}

// Whole when every key is there with one generation; read as the program reads it.
std::optional<std::uint32_t> SettingsGeneration(const std::string& path) {
    std::optional<std::uint32_t> g;
    for (int k = 0; k < kSettingsKeys; ++k) {
        char value[64] = {};
        const std::string key = "Key " + std::to_string(k);
        GetPrivateProfileStringA(k < 40 ? "Misc" : "Main Window", key.c_str(), "", value, sizeof value, path.c_str());
        if (value[0] == '\0') return std::nullopt;
        const auto v = static_cast<std::uint32_t>(std::strtoul(value, nullptr, 10));
        if (g && *g != v) return std::nullopt;
        g = v;
    }
    return g;
}

struct Paths {
    explicit Paths(const std::string& folder)
        : macro(folder + "\\TAPWR.TPW"),
          backup(folder + "\\TAPWR.BAK"),
          settings(folder + "\\TAPWR.INI"),
          sync(folder + "\\TAPWR.MAS") {}
    std::string macro, backup, settings, sync;
};

bool WriteGeneration(const std::string& kind, const Paths& paths, std::uint32_t g, StdFileAccess& files,
                     SharedFileClaim* claim) {
    if (kind == "macro") {
        auto replacement = files.BeginReplace(paths.macro);
        if (!replacement) return false;
        replacement->KeepBackup(BackupPathFor(paths.macro));
        return replacement->Write(MacroContent(g)) && replacement->Commit();
    }
    if (kind == "settings") {
        PrivateProfileStore store(paths.settings, files);
        return store.WriteAll(SettingsValues(g));
    }
    // A claim and a counted release: two writes of the record, the counter one up.
    if (claim->FileInUse()) return false;
    claim->ReleaseSyncFile(true);
    return true;
}

std::optional<std::uint32_t> GenerationOnDisk(const std::string& kind, const Paths& paths) {
    bool exists = false;
    if (kind == "macro") {
        const auto bytes = ReadAll(paths.macro, exists);
        return exists ? MacroGeneration(bytes) : std::optional<std::uint32_t>(0);
    }
    if (kind == "settings") {
        ReadAll(paths.settings, exists);
        return exists ? SettingsGeneration(paths.settings) : std::optional<std::uint32_t>(0);
    }
    const auto bytes = ReadAll(paths.sync, exists);
    if (!exists) return 0;
    const std::optional<SyncRecord> record = DecodeSyncRecord(bytes);
    if (!record || record->ChangeCounter < 1) return std::nullopt;
    if (record->ClaimState != 1 && record->ClaimState != 2) return std::nullopt;
    return static_cast<std::uint32_t>(record->ChangeCounter - 1);
}

int Write(const std::string& kind, const std::string& folder) {
    const Paths paths(folder);
    StdFileAccess files;
    SystemClock clock;
    SilentBoxes boxes;
    QuietHost host;
    auto settings = std::make_unique<Settings>();
    std::memset(settings.get(), 0, sizeof(Settings));
    settings->NetworkMode = 1;
    NetworkClaim network(*settings, files, clock, host);
    TellingClaim claim(network, boxes, host);
    if (kind == "sync") network.AttachSyncFile(paths.macro);
    std::optional<std::uint32_t> g = GenerationOnDisk(kind, paths);
    if (!g) return 3;
    // Tell the driver the writes begin now.
    HANDLE ready = OpenEventA(EVENT_MODIFY_STATE, FALSE, "TpwWritersReady");
    if (ready != nullptr) {
        SetEvent(ready);
        CloseHandle(ready);
    }
    for (std::uint32_t next = *g + 1;; ++next)
        if (!WriteGeneration(kind, paths, next, files, &claim)) return 4;
}

// A claim left by the killed writer is taken over only after a minute: the checks read
// the record as it is and the next writer starts from its counter afresh.
void ClearSyncClaim(const Paths& paths) {
    bool exists = false;
    auto bytes = ReadAll(paths.sync, exists);
    const std::optional<SyncRecord> record = DecodeSyncRecord(bytes);
    if (!record || !record->Claimed()) return;
    SyncRecord freed = *record;
    freed.ClaimState = 2;
    const auto encoded = EncodeSyncRecord(freed);
    ReplaceWholeFile(paths.sync, std::string(encoded.begin(), encoded.end()));
}

int Crash(const std::string& self, const std::string& kind, const std::string& folder, std::uint32_t writes,
          unsigned seed) {
    const Paths paths(folder);
    std::mt19937 random(seed);
    HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, "TpwWritersReady");
    if (ready == nullptr) return 2;
    int rounds = 0;
    std::uint32_t generation = 0;
    std::optional<std::uint32_t> backupBefore;
    while (generation < writes) {
        ++rounds;
        ResetEvent(ready);
        std::string command = "\"" + self + "\" write " + kind + " \"" + folder + "\"";
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
            return 2;
        const DWORD started =
            WaitForMultipleObjects(2, std::array<HANDLE, 2>{ready, process.hProcess}.data(), FALSE, 30000);
        if (started == WAIT_OBJECT_0) Sleep(std::uniform_int_distribution<DWORD>(0, 40)(random));
        TerminateProcess(process.hProcess, 9);
        WaitForSingleObject(process.hProcess, 10000);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        if (started != WAIT_OBJECT_0) {
            std::printf("bad: round %d: the writer did not start\n", rounds);
            return 1;
        }
        const std::optional<std::uint32_t> now = GenerationOnDisk(kind, paths);
        if (!now) {
            std::printf("bad: round %d: the %s file is neither the old nor the new content\n", rounds, kind.c_str());
            return 1;
        }
        if (*now < generation) {
            std::printf("bad: round %d: generation %u after %u\n", rounds, *now, generation);
            return 1;
        }
        if (kind == "macro") {
            bool exists = false;
            const auto bytes = ReadAll(paths.backup, exists);
            const std::optional<std::uint32_t> backup =
                exists ? MacroGeneration(bytes) : std::optional<std::uint32_t>(0);
            // One whole generation, never a later one than the file's, never older than before.
            if (!backup || *backup > *now || (backupBefore && *backup < *backupBefore)) {
                std::printf("bad: round %d: the backup is not one whole earlier generation\n", rounds);
                return 1;
            }
            backupBefore = backup;
        }
        if (kind == "sync") ClearSyncClaim(paths);
        generation = *now;
    }
    CloseHandle(ready);
    std::printf("ok %d %u\n", rounds, generation);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 5 && args[0] == "claim") return Claim(args[1], args[2], std::stoi(args[3]), args[4]);
    if (args.size() == 3 && args[0] == "write") return Write(args[1], args[2]);
    if (args.size() == 5 && args[0] == "crash") {
        char self[MAX_PATH] = {};
        if (GetModuleFileNameA(nullptr, self, MAX_PATH) == 0) return 2;
        return Crash(self, args[1], args[2], static_cast<std::uint32_t>(std::stoul(args[3])),
                     static_cast<unsigned>(std::stoul(args[4])));
    }
    std::fprintf(stderr,
                 "usage: tpwwriters claim MACROFILE MARKER ATTEMPTS OUT | write KIND FOLDER | "
                 "crash KIND FOLDER WRITES SEED\n");
    return 2;
}
