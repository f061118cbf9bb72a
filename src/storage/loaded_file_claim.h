#pragma once
// The claim the program's writers take: refused while the macro file is not
// loaded (its index would put changes at the wrong records), otherwise the claim
// on the shared file. A refusal is shown in the boxes of the window the program
// hands in before FileInUse answers, as the writers expect.
#include "core/message_box.h"
#include "core/refusal.h"
#include "storage/macro_file.h"
#include "storage/shared_file_claim.h"

class LoadedFileClaim : public SharedFileClaim {
public:
    LoadedFileClaim(MacroFile& file, SharedFileClaim& shared, MessageBoxes& boxes)
        : file_(file), shared_(shared), boxes_(boxes) {}

    bool FileInUse() override {
        if (!file_.Loaded()) {
            ShowRefusal(boxes_, file_.LoadRefusal());
            return true;
        }
        return shared_.FileInUse();
    }
    void ReleaseSyncFile(bool changed) override { shared_.ReleaseSyncFile(changed); }

private:
    MacroFile& file_;
    SharedFileClaim& shared_;
    MessageBoxes& boxes_;
};
