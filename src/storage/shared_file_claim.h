#pragma once
// The claim every writer of the macro file takes first. In network mode another
// user may hold the file or may have changed it since we loaded it; outside it every
// claim succeeds at once. Claims nest within this process: a writer working inside
// another's change (a capture started from a form, a store from an editor) claims and
// releases as usual, and the file is free again after the last release.
struct SharedFileClaim {
    virtual ~SharedFileClaim() = default;
    // True when the file must not be changed now; the user has been told why.
    virtual bool FileInUse() = 0;
    // Ends one claim; `changed` when the macro file was written under it.
    virtual void ReleaseSyncFile(bool changed) = 0;
};

// The claim of a file nobody else shares.
class LocalFileClaim : public SharedFileClaim {
public:
    bool FileInUse() override { return false; }
    void ReleaseSyncFile(bool) override {}
};

// Releases on every path out of a writer; `Changed()` once the file was written.
class ClaimGuard {
public:
    // `held` is false when FileInUse refused; nothing is released then.
    explicit ClaimGuard(SharedFileClaim& claim) : claim_(claim), held_(!claim.FileInUse()) {}
    ~ClaimGuard() {
        if (held_) claim_.ReleaseSyncFile(changed_);
    }
    ClaimGuard(const ClaimGuard&) = delete;
    ClaimGuard& operator=(const ClaimGuard&) = delete;

    bool Held() const { return held_; }
    void Changed() { changed_ = true; }

private:
    SharedFileClaim& claim_;
    bool held_;
    bool changed_ = false;
};
