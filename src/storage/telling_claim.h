#pragma once
// The shared file's claim as the program's writers take it: FileInUse answers only after
// the user has been told why the file cannot be changed now, in the boxes of the window the
// program hands in, and after "changed by another user" the list is reloaded.
#include "core/message_box.h"
#include "core/refusal.h"
#include "storage/network_claim.h"
#include "storage/shared_file_claim.h"

class TellingClaim : public SharedFileClaim {
public:
    TellingClaim(NetworkClaim& claim, MessageBoxes& boxes, NetworkHost& host)
        : claim_(claim), boxes_(boxes), host_(host) {}

    bool FileInUse() override {
        const ClaimStatus status = claim_.Claim();
        if (status == ClaimStatus::Held) return false;
        ShowRefusal(boxes_, claim_.RefusalFor(status));
        // Reloaded once the user has read why: the command is repeated on the fresh list.
        if (status == ClaimStatus::Changed) host_.ReloadShared();
        return true;
    }
    void ReleaseSyncFile(bool changed) override { ShowRefusal(boxes_, claim_.Release(changed)); }

private:
    NetworkClaim& claim_;
    MessageBoxes& boxes_;
    NetworkHost& host_;
};
