#pragma once
// The open macro file: loading it into the index (ActivationTable and the
// per-macro Settings arrays) and reading and changing single records. The file
// is never held open.
//
// Every change is made by writing the file's complete new content beside it and
// putting that in its place in one step, so a process killed in the middle of a
// write or a delete leaves either the old file or the new one, never a mixture.
//
// It shows nothing itself: loads and changes return what they came to, and the caller,
// which knows the window and the command, tells the user (Written below).
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "core/clock.h"
#include "core/hook_library.h"
#include "core/message_box.h"
#include "core/refusal.h"
#include "core/settings.h"
#include "storage/activation_table.h"
#include "storage/file_access.h"
#include "storage/icon_store.h"
#include "storage/macro_reader.h"
#include "storage/macro_record.h"
#include "storage/opened_macro.h"

enum class LoadStatus : std::uint8_t {
    Loaded,      // every record is in the index; missing system macros were added
    LoadedAsIs,  // outside the format (length not n x 5165, or over 500 records): the whole
                 // records up to 500 are in the index, and the file was not written to
    Created,     // the file did not exist; it now holds the four system macros
    NotCreated,  // it did not exist and could not be created
    Unreadable,  // it exists but could not be read; index empty, file untouched
};

// What a change of the file came to.
enum class WriteStatus : std::uint8_t {
    Written,
    NotLoaded,   // the last load failed, so the index cannot place the change
    IndexStale,  // the file no longer holds the records the index was built from
    Moved,       // the opened macro is no longer at its record: the list must be reloaded
    SaveFailed,  // writing failed ("Saving of keystrokes failed.")
    Full,        // 500 records already: callers refuse first with their own message
    Unwritten,   // nothing written, and nothing to say: the caller has its own message
};

class MacroFile : public MacroReader {
public:
    MacroFile(ActivationTable& table, Settings& settings, HookLibrary& hooks, Clock& clock, IconStore& icons,
              FileAccess& files);
    ~MacroFile() override;
    MacroFile(const MacroFile&) = delete;
    MacroFile& operator=(const MacroFile&) = delete;

    // Rebuilds the index from `path`. System macros it lacks are appended to
    // `path` itself, which need not be Settings CurrentFile yet.
    LoadStatus LoadMacroFile(const std::string& path);
    LoadStatus ReloadMacroFile();
    // What the last load has to tell: why it failed, or why a system macro could not be added.
    std::optional<Refusal> LoadRefusal() const;

    // After a load that failed (unreadable, or not created) the index does not
    // describe the file: until a load succeeds every change is refused, so that no
    // record is written or removed at a position the index got wrong.
    bool Loaded() const { return loadFailure_.empty(); }
    // The failed load's message; empty while loaded.
    const std::string& LoadFailure() const { return loadFailure_; }
    // The message of a change's status (title "Error"); nothing for one without its own.
    std::optional<Refusal> RefusalFor(WriteStatus status) const;

    // The operations below work on Settings CurrentFile; k is the record number.
    // Record k into `record`; false, leaving it as it was, when it cannot be read.
    bool ReadRecord(int k, MacroRecord& record) override;
    // Stores `record` at k, or appends it with k = -1 (entry Count, which the
    // caller has already raised and published), normalising its icon name; then
    // updates and publishes entry k. On failure changes nothing.
    WriteStatus WriteRecord(int k, const MacroRecord& record);
    // WriteRecord at opened.k, only while that record is still the macro that was
    // opened; otherwise Moved and nothing is written.
    WriteStatus WriteOpenedRecord(const OpenedMacro& opened, const MacroRecord& record);
    // Run by Written after a save was refused because its macro moved: the program
    // reloads the list and everything built from it.
    void SetMovedHandler(std::function<void()> handler) { moved_ = std::move(handler); }
    void ReloadAfterMove() const {
        if (moved_) moved_();
    }
    // The whole of adding a macro: raises Count and publishes it, appends the
    // record, and on failure takes Count back. Full (nothing changed) when Count
    // is already 500.
    WriteStatus AppendRecord(const MacroRecord& record);
    // Removes record k, moving the later ones down; the caller reloads afterwards.
    // Unwritten for any failure but a stale index.
    WriteStatus DeleteRecord(int k);
    // Sets the Active byte of record k on disk (0 or 1); the index is the caller's.
    WriteStatus SetActiveFlag(int k, std::uint8_t value);

    // Frees the icon objects in Settings `Icons` (at window close; also done on destruction).
    void ReleaseIcons();

    std::string CurrentFile() const;

private:
    LoadStatus CreateMacroFile(const std::string& path);
    void LoadEntry(int k, const MacroRecord& record);
    void EnsureSystemMacros(const std::string& path, bool mayWrite);
    WriteStatus WriteRecordTo(const std::string& path, int k, const MacroRecord& record);
    WriteStatus AppendRecordTo(const std::string& path, const MacroRecord& record);
    FileStatus RecordCountOnDisk(const std::string& path, std::uint64_t& records);
    bool IndexMatchesDisk(const std::string& path, int k);
    FileStatus Splice(const std::string& path, std::uint64_t from, std::uint64_t to,
                      std::span<const std::uint8_t> insert);
    IconId IconFor(const MacroRecord& record, std::string& normalisedName);
    void SetIcon(int k, IconId icon);

    ActivationTable& table_;
    Settings& settings_;
    HookLibrary& hooks_;
    Clock& clock_;
    IconStore& icons_;
    FileAccess& files_;
    std::string loadFailure_;
    WriteStatus systemMacrosAdded_ = WriteStatus::Written;  // the last load's appends
    bool indexBuilt_ = false;  // a load ran: the index is there to be kept in step with the file
    std::function<void()> moved_;
};

// What the caller of a change does with its status: shows its refusal in the caller's
// boxes and, after a macro that moved, has the program reload the list. True when written.
bool Written(const MacroFile& file, WriteStatus status, MessageBoxes& boxes);
