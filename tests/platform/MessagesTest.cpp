// Window messages between threads: a send from a worker runs the handler on the target's thread
// and waits for it, a send on that thread is a direct call, and a post is queued.
#include <gtest/gtest.h>

#include <QTest>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "platform/Messages.h"

namespace {

class Target : public platform::MessageTarget {
  public:
    platform::LRESULT onMessage(unsigned msg, platform::WPARAM wParam, platform::LPARAM lParam) override {
        threads.push_back(std::this_thread::get_id());
        messages.push_back({msg, wParam, lParam});
        return static_cast<platform::LRESULT>(wParam) + lParam;
    }
    struct Message {
        unsigned msg;
        platform::WPARAM wParam;
        platform::LPARAM lParam;
    };
    std::vector<std::thread::id> threads;
    std::vector<Message> messages;
};

TEST(Messages, ASendFromAWorkerRunsOnTheTargetsThreadAndWaitsForItsResult) {
    Target target;
    std::atomic<platform::LRESULT> result{-1};
    std::thread worker([&] { result = platform::sendMessage(&target, 0x401, 3, 10); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.load() != -1; }, 10000));
    worker.join();
    EXPECT_EQ(result.load(), 13);
    ASSERT_EQ(target.threads.size(), 1u);
    EXPECT_EQ(target.threads[0], std::this_thread::get_id());
}

TEST(Messages, ASendOnTheTargetsThreadIsADirectCall) {
    Target target;
    EXPECT_EQ(platform::sendMessage(&target, 0x402, 1, 1), 2);
    EXPECT_EQ(target.messages.size(), 1u);
    EXPECT_EQ(platform::sendMessage(nullptr, 0x402, 1, 1), 0);
}

TEST(Messages, APostIsQueuedInOrder) {
    Target target;
    EXPECT_TRUE(platform::postMessage(&target, 0x405, 7, 0));
    EXPECT_TRUE(platform::postMessage(&target, 0x401, 8, 0));
    EXPECT_TRUE(target.messages.empty()) << "nothing runs before the event loop does";
    ASSERT_TRUE(QTest::qWaitFor([&] { return target.messages.size() == 2; }, 10000));
    EXPECT_EQ(target.messages[0].msg, 0x405u);
    EXPECT_EQ(target.messages[1].wParam, 8u);
    EXPECT_FALSE(platform::postMessage(nullptr, 0x405, 0, 0));
}

TEST(Messages, AThreadWaitingForItsWorkerStillServesTheWorkersSends) {
    Target target;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        platform::sendMessage(&target, 0x401, 1, 2);
        done = true;
    });
    // No event loop runs here: the waiting thread delivers the send itself.
    while (!done) platform::deliverSentMessages();
    worker.join();
    EXPECT_EQ(target.messages.size(), 1u);
}

TEST(Messages, AHandleReachesItsTargetWhileItLivesAndDropsMessagesOnceItIsGone) {
    platform::TargetHandle handle;
    EXPECT_EQ(platform::sendMessage(handle, 0x401, 1, 1), 0) << "an empty handle reaches nothing";
    {
        Target target;
        handle = platform::TargetHandle(&target);
        EXPECT_EQ(platform::sendMessage(handle, 0x401, 2, 3), 5);
        EXPECT_TRUE(platform::postMessage(handle, 0x405, 0, 0));
    }  // the posted message is dropped with its target
    EXPECT_EQ(platform::sendMessage(handle, 0x401, 1, 1), 0);
    EXPECT_FALSE(platform::postMessage(handle, 0x405, 0, 0));

    // A worker that kept the handle sends after the target went: it is released, not blocked.
    std::atomic<platform::LRESULT> result{-1};
    std::thread worker([&] { result = platform::sendMessage(handle, 0x401, 4, 4); });
    worker.join();
    EXPECT_EQ(result.load(), 0);
}

TEST(Messages, ASendPendingWhenTheTargetGoesReturnsZero) {
    auto target = std::make_unique<Target>();
    platform::TargetHandle handle(target.get());
    std::atomic<platform::LRESULT> result{-1};
    std::atomic<bool> started{false};
    std::thread worker([&] {
        started = true;
        result = platform::sendMessage(handle, 0x401, 4, 4);
    });
    while (!started) std::this_thread::yield();
    target.reset();  // on its own thread, before it served the send (or before the send was queued)
    worker.join();
    EXPECT_EQ(result.load(), 0);
}

}  // namespace
