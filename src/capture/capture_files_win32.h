#pragma once
// The capture file and spill files on disk.
#include <windows.h>

#include "capture/capture_collaborators.h"
#include "core/unique_handle_win32.h"

class CaptureFilesWin32 : public CaptureFiles {
public:
    bool Create(const std::string& path) override;
    bool Append(char c) override;
    void Close() override { file_.reset(); }
    std::optional<std::string> ReadAll(const std::string& path) override;
    bool Replace(const std::string& path, const std::string& text) override;
    bool Exists(const std::string& path) override;
    bool Copy(const std::string& from, const std::string& to) override;
    bool Remove(const std::string& path) override;

private:
    UniqueFile file_;
};
