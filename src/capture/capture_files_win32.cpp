/*
 * Buffers capture file characters in pending_ and writes them with WriteFile and FlushFileBuffers.
 * A write happens when 64 KiB have gathered, when an Append finds a second has passed, on a
 * one-second thread timer, and at Close. A failed write sets failed_, after which Append and Flush
 * return false until Create opens a new file. One global pointer lets the timer callback find the
 * open file; Create sets it and Close clears it. The remaining members are one-call wrappers for
 * reading, replacing, testing, copying and removing whole files.
 */
#include "capture/capture_files_win32.h"

#include "core/file_exists_win32.h"
#include "storage/std_file_access.h"

namespace {

constexpr DWORD kFlushEveryMs = 1000;
constexpr std::size_t kFlushAtBytes = 64 * 1024;

// The thread timer has no context of its own; one capture file is open at a time.
CaptureFilesWin32* g_timedFile = nullptr;

}  // namespace

bool CaptureFilesWin32::Create(const std::string& path) {
    // Any open file is flushed and closed first.
    Close();
    file_.reset(CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                            nullptr));
    if (!file_) return false;
    pending_.clear();
    failed_ = false;
    lastFlush_ = GetTickCount();
    // Without the timer the text still goes out with the next characters and at the end.
    flushTimer_ = SetTimer(nullptr, 0, kFlushEveryMs, &CaptureFilesWin32::OnFlushTimer);
    if (flushTimer_) g_timedFile = this;
    return true;
}

bool CaptureFilesWin32::Append(char c) {
    if (!file_ || failed_) return false;
    pending_.push_back(c);
    // Unsigned tick subtraction stays correct across a tick wrap.
    if (pending_.size() >= kFlushAtBytes || GetTickCount() - lastFlush_ >= kFlushEveryMs) return Flush();
    return true;
}

bool CaptureFilesWin32::Flush() {
    if (!file_ || failed_) return false;
    // Reset even when there is nothing to write, so the next timed flush waits a full second.
    lastFlush_ = GetTickCount();
    if (pending_.empty()) return true;
    DWORD written = 0;
    const auto size = static_cast<DWORD>(pending_.size());
    if (!WriteFile(file_.get(), pending_.data(), size, &written, nullptr) || written != size ||
        !FlushFileBuffers(file_.get())) {
        failed_ = true;
        return false;
    }
    pending_.clear();
    return true;
}

void CaptureFilesWin32::Close() {
    if (flushTimer_) KillTimer(nullptr, flushTimer_);
    flushTimer_ = 0;
    if (g_timedFile == this) g_timedFile = nullptr;
    if (file_) Flush();
    file_.reset();
    pending_.clear();
}

void CALLBACK CaptureFilesWin32::OnFlushTimer(HWND, UINT, UINT_PTR id, DWORD) noexcept {
    // A tick from a timer other than the open file's is ignored.
    if (!g_timedFile || g_timedFile->flushTimer_ != id) return;
    try {
        g_timedFile->Flush();
    } catch (...) {}
}

std::optional<std::string> CaptureFilesWin32::ReadAll(const std::string& path) {
    UniqueFile file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return std::nullopt;
    std::string text;
    char buffer[4096];
    for (;;) {
        DWORD read = 0;
        // A read error discards everything read so far.
        if (!ReadFile(file.get(), buffer, sizeof buffer, &read, nullptr)) return std::nullopt;
        if (read == 0) return text;
        text.append(buffer, read);
    }
}

bool CaptureFilesWin32::Replace(const std::string& path, const std::string& text) {
    return ReplaceWholeFile(path, text);
}

// Any name that is taken: a spill file never goes over a folder either.
bool CaptureFilesWin32::Exists(const std::string& path) { return PathExists(path); }

bool CaptureFilesWin32::Copy(const std::string& from, const std::string& to) {
    // TRUE makes the copy fail when the target already exists.
    return CopyFileA(from.c_str(), to.c_str(), TRUE) != 0;
}

bool CaptureFilesWin32::Remove(const std::string& path) { return DeleteFileA(path.c_str()) != 0; }
