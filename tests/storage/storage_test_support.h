/*
 * Gives the storage tests a throwaway folder, a fake icon source, and ways to build macro records
 * and move them to and from disk as raw bytes. TempDir makes a unique folder under the system temp
 * directory and deletes it, with its contents, when it is destroyed; tests get file paths in it
 * through File(). MakeMacro fills a zeroed MacroRecord from a MacroSpec. BytesOfRecords lays
 * records end to end, WriteFileBytes and ReadFileBytes move those bytes through a file, and
 * RecordFromFile picks one record back out by its 1-based number. FakeIconStore keeps the set of
 * ids it has handed out and not yet freed, so a test can compare it after loading and freeing.
 */
#pragma once
// Shared pieces of the storage tests: a temporary folder, an icon store that
// counts what it hands out, record builders and raw file helpers.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/short_string.h"
#include "storage/icon_store.h"
#include "storage/macro_record.h"
#include "storage/macro_record_fields.h"

class TempDir {
public:
    TempDir() {
        // mkdtemp overwrites the trailing XXXXXX in place, so it needs the writable buffer that
        // data() gives, not a temporary string.
        std::string pattern = (std::filesystem::temp_directory_path() / "tpwstore-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code overload reports failure through ec instead of throwing, so a failed
        // removal cannot throw out of the destructor.
        std::filesystem::remove_all(path_, ec);
    }
    // Copies are deleted so that exactly one object owns the folder and removes it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string File(const std::string& name) const { return (std::filesystem::path(path_) / name).string(); }

private:
    std::string path_;
};

class FakeIconStore : public IconStore {
public:
    static constexpr IconId kMain = 1;
    static constexpr IconId kMenu = 2;

    std::set<std::string> files;       // names present in the icons folder
    std::set<std::string> unloadable;  // present but not an icon
    std::set<IconId> live;             // handed out and not yet freed
    // Loaded ids start at 100, well clear of kMain (1) and kMenu (2), so a loaded icon never
    // equals a fixed one.
    IconId next = 100;

    IconId MainIcon() override { return kMain; }
    IconId MenuIcon() override { return kMenu; }
    bool IconFileExists(const std::string& name) override { return files.count(name) > 0; }
    IconId LoadIconFile(const std::string& name) override {
        // A name that is missing or marked unloadable yields 0 and uses no id; only a successful
        // load adds to live and advances next.
        if (!files.count(name) || unloadable.count(name)) return 0;
        live.insert(next);
        return next++;
    }
    // Erasing an id that is not live does nothing, so a second free of the same id is harmless.
    void FreeIcon(IconId icon) override { live.erase(icon); }
};

struct MacroSpec {
    std::string nickname;
    MacroKind kind = MacroKind::Global;
    std::uint16_t hotKey = 0;
    std::string scope;
    std::uint8_t active = 1;
    std::string script;
    std::string icon = "MAIN";
    std::string typeKey;
};

inline MacroRecord MakeMacro(const MacroSpec& spec) {
    // Value-initialising zero-fills every byte, so fields that the spec leaves alone are zero and
    // files built from equal specs compare equal byte for byte.
    MacroRecord r{};
    WriteShortString(r.Nickname, spec.nickname);
    WriteShortString(r.ScopeText, spec.scope);
    WriteShortString(r.TypeKeyText, spec.typeKey);
    SetHotKeyCode(r, spec.hotKey);
    SetKind(r, spec.kind);
    r.Active = spec.active;
    SetScript(r, spec.script);
    WriteShortString(r.IconName, spec.icon);
    return r;
}

inline MacroRecord MakeMacro(const std::string& nickname, std::uint16_t hotKey, MacroKind kind = MacroKind::Global,
                             const std::string& scope = "") {
    MacroSpec spec;
    spec.nickname = nickname;
    spec.hotKey = hotKey;
    spec.kind = kind;
    spec.scope = scope;
    // For example, nickname "Greeting" gets the script "Hello from Greeting<ENTER>".
    spec.script = "Hello from " + nickname + "<ENTER>";
    return MakeMacro(spec);
}

inline std::vector<std::uint8_t> BytesOfRecords(const std::vector<MacroRecord>& records) {
    // Records are copied with their raw in-memory layout; three records give 3 * kMacroRecordSize
    // bytes.
    std::vector<std::uint8_t> bytes(records.size() * kMacroRecordSize);
    for (std::size_t i = 0; i < records.size(); ++i)
        std::memcpy(bytes.data() + i * kMacroRecordSize, &records[i], kMacroRecordSize);
    return bytes;
}

inline void WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // trunc makes the new bytes replace the whole file, so writing fewer bytes than before leaves
    // nothing of the old tail.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<std::uint8_t> ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads to end of file; a missing file gives an empty vector.
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// k counts from 1: k = 2 copies bytes kMacroRecordSize through 2 * kMacroRecordSize - 1. The
// caller must pass at least k whole records.
inline MacroRecord RecordFromFile(const std::vector<std::uint8_t>& bytes, int k) {
    MacroRecord r;
    std::memcpy(&r, bytes.data() + (k - 1) * kMacroRecordSize, kMacroRecordSize);
    return r;
}

inline std::string NicknameOf(const MacroRecord& r) { return ReadShortString(r.Nickname); }
