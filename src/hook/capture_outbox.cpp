#include "hook/capture_outbox.h"

bool CaptureOutbox::Push(char c) noexcept {
    const std::uint32_t head = head_.load(std::memory_order_relaxed);
    if (head - tail_.load(std::memory_order_acquire) >= kCapacity) return false;
    ring_[head % kCapacity] = c;
    head_.store(head + 1, std::memory_order_seq_cst);
    return true;
}

bool CaptureOutbox::Take(char& c) noexcept {
    const std::uint32_t tail = tail_.load(std::memory_order_relaxed);
    if (tail == head_.load(std::memory_order_seq_cst)) return false;
    c = ring_[tail % kCapacity];
    tail_.store(tail + 1, std::memory_order_release);
    return true;
}

std::size_t CaptureOutbox::Queued() const noexcept {
    return head_.load(std::memory_order_acquire) - tail_.load(std::memory_order_acquire);
}

void CaptureOutbox::MoveWaiting() {
    std::size_t moved = 0;
    while (moved < waiting_.size() && Push(waiting_[moved])) ++moved;
    waiting_.erase(0, moved);
}

// The program clears the flag before it takes (Woken): a character pushed after its last look
// finds the flag clear and wakes it again, one pushed before is taken in that round.
bool CaptureOutbox::NeedsWake() noexcept {
    if (wakeOwed_) {
        wakeOwed_ = false;
        wakePosted_.store(true, std::memory_order_seq_cst);
        return true;
    }
    return !wakePosted_.exchange(true, std::memory_order_seq_cst);
}

CaptureOutbox::Posts CaptureOutbox::Send(const std::string& text, bool ended, std::uint32_t window,
                                         std::uint16_t index) {
    window_ = window;
    index_ = index;
    waiting_ += text;
    MoveWaiting();
    if (ended) endPending_ = true;
    return Retry();
}

CaptureOutbox::Posts CaptureOutbox::Retry() {
    MoveWaiting();
    Posts posts;
    if (Queued() > 0 || wakeOwed_) posts.wake = NeedsWake();
    if ((endPending_ || endOwed_) && waiting_.empty()) {
        endPending_ = false;
        endOwed_ = false;
        posts.end = true;
    }
    return posts;
}
