// Arbitrary bytes as a macro file: the format checker of tpwfile, the listing,
// the loader and the record operations on top of it, and the same bytes as a
// tpwfile description. Besides memory safety it checks that no operation loses
// or alters bytes it was not asked to change.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/short_string.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_hook_library.h"
#include "storage/activation_index.h"
#include "storage/macro_file.h"
#include "storage/macro_file_check.h"
#include "storage/macro_text_format.h"

namespace {

// The name is passed to the loader, but MemoryFileAccess ignores every path, so the name reaches
// no disk.
constexpr const char* kPath = "FUZZ.TPW";

// The file lives in memory so every run starts from exactly the fuzzer's bytes.
class MemoryFileAccess : public FileAccess {
public:
    // The whole file in memory; when exists is false, reads report Missing and CreateNew may start
    // an empty file.
    std::vector<std::uint8_t> content;
    bool exists = true;

    // Copies at most maxBytes from offset and reports the full size; an offset at or past the end
    // gives Ok with no bytes. For a 10-byte file, offset 8 and maxBytes 5 yield 2 bytes.
    FileStatus ReadFile(const std::string&, std::uint64_t offset, std::size_t maxBytes,
                        std::vector<std::uint8_t>& bytes, std::uint64_t& fileSize) override {
        bytes.clear();
        if (!exists) return FileStatus::Missing;
        fileSize = content.size();
        if (offset >= content.size()) return FileStatus::Ok;
        const std::size_t n = std::min<std::size_t>(maxBytes, content.size() - static_cast<std::size_t>(offset));
        bytes.assign(content.begin() + static_cast<std::ptrdiff_t>(offset),
                     content.begin() + static_cast<std::ptrdiff_t>(offset + n));
        return FileStatus::Ok;
    }
    // Refuses to create over an existing file, so creation succeeds only after exists has been
    // cleared.
    FileStatus CreateNew(const std::string&) override {
        if (exists) return FileStatus::Unavailable;
        exists = true;
        content.clear();
        return FileStatus::Ok;
    }
    FileStatus CheckWritable(const std::string&) override { return exists ? FileStatus::Ok : FileStatus::Missing; }
    // Writes collect in the Replacement and reach content only on Commit; a replacement dropped
    // without Commit leaves the file as it was.
    std::unique_ptr<FileReplacement> BeginReplace(const std::string&) override {
        return std::make_unique<Replacement>(*this);
    }
    // Locking is always refused, so operations that want a lock take their unavailable path.
    std::unique_ptr<LockedFile> LockForUpdate(const std::string&, LockStatus& status) override {
        status = LockStatus::Unavailable;
        return nullptr;
    }

private:
    class Replacement : public FileReplacement {
    public:
        explicit Replacement(MemoryFileAccess& owner) : owner_(owner) {}
        bool Write(std::span<const std::uint8_t> bytes) override {
            written_.insert(written_.end(), bytes.begin(), bytes.end());
            return true;
        }
        bool Commit() override {
            owner_.content = std::move(written_);
            owner_.exists = true;
            return true;
        }

    private:
        MemoryFileAccess& owner_;
        std::vector<std::uint8_t> written_;
    };
};

// Counts icons loaded from files: each load returns 101 or more and raises the count, and each
// freed id above 100 lowers it. The main and menu icons (1 and 2) are not counted.
class NullIconStore : public IconStore {
public:
    IconId MainIcon() override { return 1; }
    IconId MenuIcon() override { return 2; }
    // Only names beginning with 'I' exist, so the loader sees both present and missing icon files.
    bool IconFileExists(const std::string& name) override { return !name.empty() && name[0] == 'I'; }
    IconId LoadIconFile(const std::string&) override { return ++live_ + 100; }
    void FreeIcon(IconId icon) override {
        if (icon > 100) --live_;
    }
    int Live() const { return live_; }

private:
    int live_ = 0;
};

void Require(bool condition) {
    if (!condition) std::abort();
}

bool StartsWith(const std::vector<std::uint8_t>& whole, std::span<const std::uint8_t> prefix) {
    return whole.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), whole.begin());
}

void FuzzLoaderAndOperations(std::span<const std::uint8_t> input) {
    auto table = std::make_unique<ActivationTable>();
    auto settings = std::make_unique<Settings>();
    FakeHookLibrary hooks;
    FakeClock clock;
    NullIconStore icons;
    MemoryFileAccess files;
    files.content.assign(input.begin(), input.end());
    WriteShortString(settings->CurrentFile, kPath);
    {
        MacroFile macros(*table, *settings, hooks, clock, icons, files);
        const LoadStatus status = macros.LoadMacroFile(kPath);
        Require(table->Count >= 0 && table->Count <= kMaxMacros);
        // Loading may only append system macros, and only to a file within the format.
        Require(StartsWith(files.content, input));
        if (status == LoadStatus::LoadedAsIs) Require(files.content.size() == input.size());
        // Appended data comes in whole records, so a trailing fragment is preserved; an input of
        // two records plus 3 bytes still ends in a 3-byte fragment.
        Require(files.content.size() % kMacroRecordSize == input.size() % kMacroRecordSize);
        SetHotKeys(*table, hooks);

        for (int k = 1; k <= table->Count; ++k) {
            MacroRecord record;
            // Every record the table counts must be readable through the loaded file.
            Require(macros.ReadRecord(k, record));
            (void)MacroListLine(k, record);
        }
        if (table->Count == 0) return;

        // A record number and an operation chosen by the data itself.
        const std::uint8_t pick = input.empty() ? 0 : input[input.size() / 2];
        // The input's middle byte picks both the record and the operation: pick 7 with 3 records
        // gives record 2, and because 7 is odd the record is deleted.
        const int k = 1 + pick % table->Count;
        const std::vector<std::uint8_t> before = files.content;
        // Byte offset of record k, which the comparisons below use to check that only that
        // record's bytes changed.
        const std::size_t at = static_cast<std::size_t>(k - 1) * kMacroRecordSize;
        if (pick & 1) {
            // Deleting must remove exactly one record: the bytes before it stay in place and the
            // bytes after it move down by one record size.
            Require(macros.DeleteRecord(k) == WriteStatus::Written);
            Require(files.content.size() == before.size() - kMacroRecordSize);
            Require(
                std::equal(before.begin(), before.begin() + static_cast<std::ptrdiff_t>(at), files.content.begin()));
            Require(std::equal(before.begin() + static_cast<std::ptrdiff_t>(at + kMacroRecordSize), before.end(),
                               files.content.begin() + static_cast<std::ptrdiff_t>(at)));
            macros.ReloadMacroFile();
        } else {
            // Bit 1 of pick chooses the new flag value; afterwards only the single byte at the
            // Active field may differ from the file before.
            Require(macros.SetActiveFlag(k, pick & 2 ? 1 : 0) == WriteStatus::Written);
            Require(files.content.size() == before.size());
            const std::size_t flag = at + offsetof(MacroRecord, Active);
            Require(std::memcmp(files.content.data(), before.data(), flag) == 0);
            Require(std::memcmp(files.content.data() + flag + 1, before.data() + flag + 1, before.size() - flag - 1) ==
                    0);
            MacroRecord record;
            Require(macros.ReadRecord(k, record));
            // Writing back a record just read must also succeed.
            Require(macros.WriteRecord(k, record) == WriteStatus::Written);
        }
        Require(table->Count >= 0 && table->Count <= kMaxMacros);
    }
    // Every icon loaded from a file must be freed by this point; a nonzero count means one was
    // left loaded.
    Require(icons.Live() == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input(data, size);
    const auto problems = CheckMacroFile(input, 50);
    // Each reported problem is also turned into text.
    for (const FormatProblem& p : problems) (void)DescribeProblem(p);

    FuzzLoaderAndOperations(input);

    std::vector<MacroRecord> records;
    std::string error;
    // The same bytes are then read as a text description, and each record it yields is listed.
    if (ParseMacroDescription(std::string_view(reinterpret_cast<const char*>(data), size), records, error)) {
        for (std::size_t i = 0; i < records.size(); ++i) (void)MacroListLine(static_cast<int>(i + 1), records[i]);
    }
    return 0;
}
