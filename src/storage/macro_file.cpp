#include "storage/macro_file.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "core/short_string.h"
#include "storage/activation_index.h"
#include "storage/macro_record_fields.h"
#include "storage/system_macros.h"

namespace {

constexpr std::uint64_t kRecordSize = kMacroRecordSize;
constexpr std::size_t kMaxIndexBytes = kMaxMacros * kMacroRecordSize;
// Copying runs in pieces so an oversized file never has to fit in memory at once.
constexpr std::size_t kCopyChunk = 64 * kMacroRecordSize;
constexpr std::size_t kActiveOffset = offsetof(MacroRecord, Active);

constexpr const char* kSaveFailed = "Saving of keystrokes failed.";
constexpr const char* kCreateFailed = "New file could not be created.";
// The file on disk no longer has the records the index was built from (another
// program changed it): a record appended now would sit at another number than the
// index gives it.
constexpr const char* kIndexStale =
    "The macro file has been changed by another program since it was loaded, so this change was not made.  "
    "Please open the file again.";

// An empty list without a word would look like every macro was lost.
std::string ReadFailedText(const std::string& path) {
    return "The macro file " + path +
           " could not be read. It has been left as it is and no macros are shown; close the program that "
           "holds it, or check its permissions, and open it again.";
}
constexpr const char* kMainIconName = "MAIN";
constexpr const char* kMenuIconName = "MENU";


MacroRecord RecordAt(std::span<const std::uint8_t> bytes, std::size_t index) {
    MacroRecord record;
    const auto source = bytes.subspan(index * kMacroRecordSize, kMacroRecordSize);
    std::memcpy(&record, source.data(), kMacroRecordSize);
    return record;
}

std::array<std::uint8_t, kMacroRecordSize> BytesOf(const MacroRecord& record) {
    std::array<std::uint8_t, kMacroRecordSize> bytes;
    std::memcpy(bytes.data(), &record, kMacroRecordSize);
    return bytes;
}

}  // namespace

MacroFile::MacroFile(ActivationTable& table, Settings& settings, HookLibrary& hooks, Clock& clock, IconStore& icons,
                     FileAccess& files)
    : table_(table), settings_(settings), hooks_(hooks), clock_(clock), icons_(icons), files_(files) {}

MacroFile::~MacroFile() { ReleaseIcons(); }

std::string MacroFile::CurrentFile() const { return ReadShortString(settings_.CurrentFile); }

//--- loading

LoadStatus MacroFile::LoadMacroFile(const std::string& path) {
    table_.Count = 0;
    loadFailure_.clear();
    systemMacrosAdded_ = WriteStatus::Written;
    indexBuilt_ = true;
    ReleaseIcons();
    // What killed writers left beside the file and its backup would otherwise stay for ever.
    files_.RemoveAbandonedReplacements(path);
    files_.RemoveAbandonedReplacements(BackupPathFor(path));
    std::vector<std::uint8_t> bytes;
    std::uint64_t fileSize = 0;
    const FileStatus status = files_.ReadFile(path, 0, kMaxIndexBytes, bytes, fileSize);
    if (status == FileStatus::Missing) return CreateMacroFile(path);
    if (status != FileStatus::Ok) {
        // Whatever keeps us from reading it, the file is left exactly as it is.
        TpwUpNumKeys(hooks_, table_);
        loadFailure_ = ReadFailedText(path);
        return LoadStatus::Unreadable;
    }

    const std::size_t records = bytes.size() / kMacroRecordSize;
    for (std::size_t i = 0; i < records; ++i) {
        table_.Count = static_cast<std::int32_t>(i + 1);
        LoadEntry(table_.Count, RecordAt(bytes, i));
        TpwUpItem(hooks_, table_, table_.Count);
    }
    TpwUpNumKeys(hooks_, table_);

    // A ragged length or more than 500 records means the file is damaged or is
    // not a macro file at all. We show what can be shown but do not append
    // system macros: behind a ragged tail they would sit at no record position,
    // beyond 500 no index could reach them, and writing to a file we do not
    // understand merely because it was opened could spoil what the user still
    // hopes to recover from it.
    const bool withinFormat =
        fileSize % kRecordSize == 0 && fileSize / kRecordSize <= kMaxMacros && bytes.size() == fileSize;
    EnsureSystemMacros(path, withinFormat);
    return withinFormat ? LoadStatus::Loaded : LoadStatus::LoadedAsIs;
}

LoadStatus MacroFile::ReloadMacroFile() { return LoadMacroFile(CurrentFile()); }

std::optional<Refusal> MacroFile::LoadRefusal() const {
    if (!Loaded()) return Refusal{loadFailure_};
    return RefusalFor(systemMacrosAdded_);
}

std::optional<Refusal> MacroFile::RefusalFor(WriteStatus status) const {
    switch (status) {
        case WriteStatus::NotLoaded: return Refusal{loadFailure_};
        case WriteStatus::IndexStale: return Refusal{kIndexStale};
        case WriteStatus::Moved: return Refusal{kMacroMovedText};
        case WriteStatus::SaveFailed: return Refusal{kSaveFailed};
        case WriteStatus::Written:
        case WriteStatus::Full:
        case WriteStatus::Unwritten: return std::nullopt;
    }
    return std::nullopt;
}

bool Written(const MacroFile& file, WriteStatus status, MessageBoxes& boxes) {
    if (status == WriteStatus::Written) return true;
    ShowRefusal(boxes, file.RefusalFor(status));
    // After the message: the user reads why before the list changes under them.
    if (status == WriteStatus::Moved) file.ReloadAfterMove();
    return false;
}

LoadStatus MacroFile::CreateMacroFile(const std::string& path) {
    const FileStatus created = files_.CreateNew(path);
    if (created == FileStatus::Unavailable) {
        // It appeared after all: someone else's file, which we must not touch.
        TpwUpNumKeys(hooks_, table_);
        loadFailure_ = ReadFailedText(path);
        return LoadStatus::Unreadable;
    }
    if (created != FileStatus::Ok) {
        loadFailure_ = kCreateFailed;
        TpwUpNumKeys(hooks_, table_);
        return LoadStatus::NotCreated;
    }
    EnsureSystemMacros(path, true);
    return LoadStatus::Created;
}

void MacroFile::LoadEntry(int k, const MacroRecord& record) {
    std::string iconName;
    SetIcon(k, IconFor(record, iconName));  // the normalised name lives only in memory here
    FillTableEntry(table_, k, record);
    FillSettingsEntry(settings_, k, record);
}

void MacroFile::EnsureSystemMacros(const std::string& path, bool mayWrite) {
    bool found[kSystemMacros.size()] = {};
    for (int k = 1; k <= table_.Count; ++k) {
        // The table keeps 20 characters of ScopeText, enough for the one digit.
        const auto index = SystemMacroIndex(table_.Kinds[k - 1], ScopeTextOf(table_, k));
        if (!index) continue;
        found[*index] = true;
        const SystemMacro& macro = kSystemMacros[*index];
        if (Nickname(settings_, k) != macro.nickname) SetNickname(settings_, k, std::string(macro.nickname));
    }
    if (!mayWrite) return;
    for (std::size_t i = 0; i < kSystemMacros.size(); ++i) {
        if (found[i]) continue;
        // A full file gets none; after a failure one message is enough, and the next load tries again.
        const WriteStatus added = AppendRecordTo(path, MakeSystemMacro(kSystemMacros[i], ToDateTime(clock_.Now())));
        if (added != WriteStatus::Written) {
            systemMacrosAdded_ = added;
            return;
        }
    }
}

//--- single records

bool MacroFile::ReadRecord(int k, MacroRecord& record) {
    if (!IsIndexEntry(k)) return false;
    std::vector<std::uint8_t> bytes;
    std::uint64_t fileSize = 0;
    const FileStatus status = files_.ReadFile(CurrentFile(), (static_cast<std::uint64_t>(k) - 1) * kRecordSize,
                                              kMacroRecordSize, bytes, fileSize);
    if (status != FileStatus::Ok || bytes.size() != kMacroRecordSize) return false;
    record = RecordAt(bytes, 0);
    return true;
}

WriteStatus MacroFile::WriteRecord(int k, const MacroRecord& record) { return WriteRecordTo(CurrentFile(), k, record); }

WriteStatus MacroFile::WriteOpenedRecord(const OpenedMacro& opened, const MacroRecord& record) {
    if (!Loaded()) return WriteStatus::NotLoaded;
    MacroRecord onDisk{};
    if (ReadRecord(opened.k, onDisk) && IsOpenedMacro(opened, onDisk))
        return WriteRecord(opened.k, MergedOverOpened(opened, onDisk, record));
    return WriteStatus::Moved;
}

WriteStatus MacroFile::AppendRecord(const MacroRecord& record) { return AppendRecordTo(CurrentFile(), record); }

WriteStatus MacroFile::AppendRecordTo(const std::string& path, const MacroRecord& record) {
    if (table_.Count >= kMaxMacros) return WriteStatus::Full;
    table_.Count += 1;
    TpwUpNumKeys(hooks_, table_);
    const WriteStatus written = WriteRecordTo(path, -1, record);
    if (written == WriteStatus::Written) return written;
    table_.Count -= 1;
    TpwUpNumKeys(hooks_, table_);
    return written;
}

WriteStatus MacroFile::WriteRecordTo(const std::string& path, int k, const MacroRecord& record) {
    if (!Loaded()) return WriteStatus::NotLoaded;
    const bool append = k == -1;
    const int entry = append ? table_.Count : k;
    std::uint64_t records = 0;
    FileStatus status = IsIndexEntry(entry) ? RecordCountOnDisk(path, records) : FileStatus::IoError;
    // A new record goes right after the last whole one (before any ragged tail,
    // which is kept), and never beyond the 500th position. It must land at the
    // number the index gives it: should the file hold another number of records
    // than were loaded, it is refused, or a later change of that number would hit
    // another macro.
    if (status == FileStatus::Ok && append && records + 1 != static_cast<std::uint64_t>(entry))
        return WriteStatus::IndexStale;
    std::uint64_t position = append ? records + 1 : static_cast<std::uint64_t>(entry);
    if (status == FileStatus::Ok && (position > records + 1 || position > kMaxMacros)) status = FileStatus::IoError;
    if (status == FileStatus::Ok && !append && position <= records && !IndexMatchesDisk(path, entry))
        return WriteStatus::IndexStale;

    MacroRecord stored = record;
    std::string iconName;
    const IconId icon = status == FileStatus::Ok ? IconFor(stored, iconName) : 0;
    if (status == FileStatus::Ok) {
        WriteShortString(stored.IconName, iconName);
        const std::uint64_t from = (position - 1) * kRecordSize;
        const std::uint64_t to = position <= records ? from + kRecordSize : from;
        status = Splice(path, from, to, BytesOf(stored));
    }
    if (status != FileStatus::Ok) {
        icons_.FreeIcon(icon);
        return WriteStatus::SaveFailed;
    }
    SetIcon(entry, icon);
    FillTableEntry(table_, entry, stored);
    FillSettingsEntry(settings_, entry, stored);
    TpwUpItem(hooks_, table_, entry);
    return WriteStatus::Written;
}

WriteStatus MacroFile::DeleteRecord(int k) {
    if (!Loaded()) return WriteStatus::Unwritten;
    const std::string path = CurrentFile();
    std::uint64_t records = 0;
    if (RecordCountOnDisk(path, records) != FileStatus::Ok) return WriteStatus::Unwritten;
    if (k < 1 || static_cast<std::uint64_t>(k) > records) return WriteStatus::Unwritten;
    if (!IndexMatchesDisk(path, k)) return WriteStatus::IndexStale;
    const std::uint64_t from = (static_cast<std::uint64_t>(k) - 1) * kRecordSize;
    return Splice(path, from, from + kRecordSize, {}) == FileStatus::Ok ? WriteStatus::Written : WriteStatus::Unwritten;
}

WriteStatus MacroFile::SetActiveFlag(int k, std::uint8_t value) {
    if (!Loaded()) return WriteStatus::Unwritten;
    const std::string path = CurrentFile();
    std::uint64_t records = 0;
    if (RecordCountOnDisk(path, records) != FileStatus::Ok) return WriteStatus::Unwritten;
    // Record k must be there to change: an empty or shorter file is a failure, not a success.
    if (k < 1 || static_cast<std::uint64_t>(k) > records) return WriteStatus::Unwritten;
    if (!IndexMatchesDisk(path, k)) return WriteStatus::IndexStale;
    const std::uint8_t active = value != 0 ? 1 : 0;
    const std::uint64_t at = (static_cast<std::uint64_t>(k) - 1) * kRecordSize + kActiveOffset;
    return Splice(path, at, at + 1, std::span(&active, 1)) == FileStatus::Ok ? WriteStatus::Written
                                                                             : WriteStatus::Unwritten;
}

//--- the file on disk

// Opens the file for writing first, as every change must be allowed to, then
// counts its whole records.
FileStatus MacroFile::RecordCountOnDisk(const std::string& path, std::uint64_t& records) {
    const FileStatus writable = files_.CheckWritable(path);
    if (writable != FileStatus::Ok) return writable;
    std::vector<std::uint8_t> none;
    std::uint64_t fileSize = 0;
    const FileStatus status = files_.ReadFile(path, 0, 0, none, fileSize);
    records = fileSize / kRecordSize;
    return status;
}

// Record k on disk is still the macro that index entry k was filled from: another
// program may have changed the file since it was loaded, and a change by record number
// would then hit another macro. (A system macro's nickname in the index is the fixed one.)
bool MacroFile::IndexMatchesDisk(const std::string& path, int k) {
    if (!indexBuilt_) return true;  // nothing loaded yet, so nothing to compare with
    if (!IsIndexEntry(k) || k > table_.Count) return false;
    std::vector<std::uint8_t> bytes;
    std::uint64_t fileSize = 0;
    const std::uint64_t at = (static_cast<std::uint64_t>(k) - 1) * kRecordSize;
    if (files_.ReadFile(path, at, kMacroRecordSize, bytes, fileSize) != FileStatus::Ok ||
        bytes.size() != kMacroRecordSize)
        return false;
    const MacroRecord onDisk = RecordAt(bytes, 0);
    if (KindOf(onDisk) != table_.Kinds[k - 1] || HotKeyCodeOf(onDisk) != table_.HotKeys[k - 1]) return false;
    return IsKind(onDisk, MacroKind::System) || ReadShortString(onDisk.Nickname) == Nickname(settings_, k);
}

// The file's new content is its bytes before `from`, then `insert`, then its
// bytes from `to` on; written beside it and swapped in whole.
FileStatus MacroFile::Splice(const std::string& path, std::uint64_t from, std::uint64_t to,
                             std::span<const std::uint8_t> insert) {
    std::vector<std::uint8_t> chunk;
    std::uint64_t fileSize = 0;
    if (files_.ReadFile(path, 0, 0, chunk, fileSize) != FileStatus::Ok) return FileStatus::IoError;
    if (from > to || to > fileSize) return FileStatus::IoError;
    auto replacement = files_.BeginReplace(path);
    if (!replacement) return FileStatus::IoError;
    replacement->KeepBackup(BackupPathFor(path));

    auto copy = [&](std::uint64_t begin, std::uint64_t end) {
        for (std::uint64_t at = begin; at < end;) {
            const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(kCopyChunk, end - at));
            std::uint64_t sizeNow = 0;
            if (files_.ReadFile(path, at, want, chunk, sizeNow) != FileStatus::Ok || chunk.size() != want) return false;
            if (!replacement->Write(chunk)) return false;
            at += want;
        }
        return true;
    };
    if (!copy(0, from)) return FileStatus::IoError;
    if (!insert.empty() && !replacement->Write(insert)) return FileStatus::IoError;
    if (!copy(to, fileSize)) return FileStatus::IoError;
    return replacement->Commit() ? FileStatus::Ok : FileStatus::IoError;
}

//--- icons

// "MENU" and "MAIN" are the built-ins; any other name is a file in the icons
// folder, and a missing one falls back to the built-in for the macro's kind.
IconId MacroFile::IconFor(const MacroRecord& record, std::string& normalisedName) {
    const std::string name = ReadShortString(record.IconName);
    if (name == kMenuIconName) {
        normalisedName = name;
        return icons_.MenuIcon();
    }
    if (name == kMainIconName) {
        normalisedName = name;
        return icons_.MainIcon();
    }
    const bool popup = IsKind(record, MacroKind::PopupMenu);
    const IconId builtIn = popup ? icons_.MenuIcon() : icons_.MainIcon();
    if (!IsPlainIconFileName(name) || !icons_.IconFileExists(name)) {
        normalisedName = popup ? kMenuIconName : kMainIconName;
        return builtIn;
    }
    // A file that exists but will not load keeps its name; only the picture falls back.
    normalisedName = name;
    const IconId loaded = icons_.LoadIconFile(name);
    return loaded != 0 ? loaded : builtIn;
}

void MacroFile::SetIcon(int k, IconId icon) {
    if (!IsIndexEntry(k)) {
        icons_.FreeIcon(icon);
        return;
    }
    const IconId old = MacroIcon(settings_, k);
    if (old != icon) icons_.FreeIcon(old);
    SetMacroIcon(settings_, k, icon);
}

void MacroFile::ReleaseIcons() {
    for (int i = 1; i <= kMaxMacros; ++i) {
        icons_.FreeIcon(MacroIcon(settings_, i));
        SetMacroIcon(settings_, i, 0);
    }
}
