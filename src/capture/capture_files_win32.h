#pragma once
// The capture file and spill files on disk.
#include <windows.h>

#include <string>

#include "capture/capture_collaborators.h"
#include "core/unique_handle_win32.h"

// The capture file is written in pieces, not per character: at least once a second (a
// thread timer while the file is open), when much has gathered, and when it is closed.
class CaptureFilesWin32 : public CaptureFiles {
public:
    CaptureFilesWin32() = default;
    CaptureFilesWin32(const CaptureFilesWin32&) = delete;
    CaptureFilesWin32& operator=(const CaptureFilesWin32&) = delete;
    ~CaptureFilesWin32() override { Close(); }

    bool Create(const std::string& path) override;
    bool Append(char c) override;
    bool Flush() override;
    void Close() override;
    std::optional<std::string> ReadAll(const std::string& path) override;
    bool Replace(const std::string& path, const std::string& text) override;
    bool Exists(const std::string& path) override;
    bool Copy(const std::string& from, const std::string& to) override;
    bool Remove(const std::string& path) override;

private:
    static void CALLBACK OnFlushTimer(HWND, UINT, UINT_PTR id, DWORD) noexcept;

    UniqueFile file_;
    std::string pending_;
    DWORD lastFlush_ = 0;
    UINT_PTR flushTimer_ = 0;
    bool failed_ = false;  // a write failed: reported by the next Append or Flush
};
