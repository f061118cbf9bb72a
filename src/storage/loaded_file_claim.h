#pragma once
// The claim the program's writers take: refused while the macro file is not
// loaded (its index would put changes at the wrong records), otherwise the claim
// on the shared file.
#include "storage/macro_file.h"
#include "storage/shared_file_claim.h"

class LoadedFileClaim : public SharedFileClaim {
public:
    LoadedFileClaim(MacroFile& file, SharedFileClaim& shared) : file_(file), shared_(shared) {}

    bool FileInUse() override { return file_.RefuseWhenNotLoaded() || shared_.FileInUse(); }
    void ReleaseSyncFile(bool changed) override { shared_.ReleaseSyncFile(changed); }

private:
    MacroFile& file_;
    SharedFileClaim& shared_;
};
