// Captured text from the hook thread to the program: nothing lost, in order, the end
// told only after all text, failed posts owed and tried again; and across threads.
#include "hook/capture_outbox.h"

#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <string>
#include <thread>

namespace {

std::string TakeAll(CaptureOutbox& outbox) {
    outbox.Woken();
    std::string out;
    for (char c; outbox.Take(c);) out += c;
    return out;
}

TEST(CaptureOutboxTest, OneWakeUntilTheProgramHasLooked) {
    CaptureOutbox outbox;
    CaptureOutbox::Posts posts = outbox.Send("<CTLD>", false, 0x1234, 7);
    EXPECT_TRUE(posts.wake);
    EXPECT_FALSE(posts.end);
    EXPECT_EQ(0x1234u, outbox.Window());
    EXPECT_EQ(7u, outbox.Index());
    EXPECT_FALSE(outbox.Send("a", false, 0x1234, 7).wake);
    EXPECT_EQ("<CTLD>a", TakeAll(outbox));
    EXPECT_TRUE(outbox.Send("<CTLU>", true, 0x1234, 7).wake);
    EXPECT_FALSE(outbox.Owed());
    EXPECT_EQ("<CTLU>", TakeAll(outbox));
    // Nothing queued, nothing to wake for.
    EXPECT_FALSE(outbox.Retry().wake);
}

TEST(CaptureOutboxTest, FailedPostsAreOwedUntilTried) {
    CaptureOutbox outbox;
    ASSERT_TRUE(outbox.Send("abc", true, 1, 1).wake);
    outbox.WakeFailed();
    outbox.EndFailed();
    EXPECT_TRUE(outbox.Owed());
    const CaptureOutbox::Posts again = outbox.Retry();
    EXPECT_TRUE(again.wake);
    EXPECT_TRUE(again.end);
    EXPECT_FALSE(outbox.Owed());
    EXPECT_EQ("abc", TakeAll(outbox));
}

TEST(CaptureOutboxTest, TextThatDoesNotFitWaitsAndTheEndWaitsForIt) {
    CaptureOutbox outbox;
    const std::string first(CaptureOutbox::kCapacity - 2, 'x');
    outbox.Send(first, false, 1, 1);
    const CaptureOutbox::Posts posts = outbox.Send("<ENTER>", true, 1, 1);
    EXPECT_FALSE(posts.end) << "the end went ahead of text still waiting";
    EXPECT_TRUE(outbox.Owed());
    std::string taken = TakeAll(outbox);
    const CaptureOutbox::Posts later = outbox.Retry();
    EXPECT_TRUE(later.wake);
    EXPECT_TRUE(later.end);
    taken += TakeAll(outbox);
    EXPECT_EQ(first + "<ENTER>", taken);
}

// The hook thread sends pieces as keys come; the program takes only when a wake was posted
// (as a posted message would make it). Every character arrives, in order, after the last wake.
TEST(CaptureOutboxThreads, EveryCharacterArrivesInOrderAndNoWakeIsMissed) {
    auto outbox = std::make_unique<CaptureOutbox>();
    std::atomic<int> wakes{0};
    std::atomic<bool> ended{false};
    std::string sent, received;

    std::thread program([&] {
        for (;;) {
            if (wakes.load() == 0) {
                if (ended.load() && wakes.load() == 0) break;
                std::this_thread::yield();
                continue;
            }
            wakes.fetch_sub(1);
            received += TakeAll(*outbox);
        }
    });
    std::mt19937 random(3);
    for (int i = 0; i < 60000; ++i) {
        std::string piece(1 + random() % 7, static_cast<char>('a' + i % 26));
        sent += piece;
        CaptureOutbox::Posts posts = outbox->Send(piece, false, 1, 1);
        // A full queue: the text waits on the hook thread and is moved on by the retry.
        while (outbox->Owed()) {
            std::this_thread::yield();
            const CaptureOutbox::Posts again = outbox->Retry();
            posts.wake = posts.wake || again.wake;
        }
        if (posts.wake) wakes.fetch_add(1);
    }
    ended = true;
    program.join();
    EXPECT_EQ(sent.size(), received.size());
    EXPECT_TRUE(sent == received);
}

}  // namespace
