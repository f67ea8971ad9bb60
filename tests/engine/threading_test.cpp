/*
 * Checks which thread and which frame run a piece of work: who may enter a reentrant lock, when
 * actions queued for the main thread run, and where and in what order cancellation callbacks are
 * called. Helper threads are joined before their results are read, which fixes the order of
 * events. Flags often start with the value the test does not expect, so that a check passes when
 * the other thread really wrote its answer.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/tasks/cancellation.h"
#include "engine/threading/main_thread.h"
#include "engine/threading/main_thread_queue.h"
#include "engine/threading/reentrant_lock.h"
#include "tests/kit/world_test.h"

using namespace engine;
using ::testing::ElementsAre;

class ThreadingTest : public testkit::WorldTest {};

TEST_F(ThreadingTest, ReentrantLockAdmitsItsHolderAndNoOtherThread) {
    ReentrantLock lock;
    bool otherGotIt = true;
    {
        // The returned object keeps the lock until its scope ends, so the blocks here set the lock
        // depth.
        auto outer = lock.Hold();
        {
            auto inner = lock.Hold();  // the holder takes it again
            EXPECT_TRUE(lock.IsHeldByCurrentThread());
        }
        EXPECT_TRUE(lock.IsHeldByCurrentThread());  // one Exit per Enter
        std::thread other([&] { otherGotIt = lock.TryEnter(); });
        // Joined inside the block, while the outer hold is still in force; after it, the other
        // thread could get in.
        other.join();
    }
    EXPECT_FALSE(otherGotIt);
    EXPECT_FALSE(lock.IsHeldByCurrentThread());
    std::thread later([&] {
        otherGotIt = lock.TryEnter();
        // The lock belongs to the thread that entered, so this thread has to leave it before it
        // ends.
        if (otherGotIt) lock.Exit();
    });
    later.join();
    EXPECT_TRUE(otherGotIt);
}

TEST_F(ThreadingTest, MainThreadIsTheFrameLoopsThread) {
    EXPECT_TRUE(MainThread::IsMainThread());
    bool onWorker = true;
    std::thread other([&] { onWorker = MainThread::IsMainThread(); });
    other.join();
    EXPECT_FALSE(onWorker);
}

namespace {
// Update uses the pointer unchecked, so a test must set the trace before it steps a frame.
class Ticker : public GameBehaviour {
public:
    std::vector<std::string>* trace = nullptr;
    void Update() override { trace->push_back("update@" + std::to_string(Time::frameCount())); }
};
}  // namespace

TEST_F(ThreadingTest, QueueIsDrainedOnceAFrameBeforeUpdateInArrivalOrder) {
    std::vector<std::string> trace;
    Spawn<Ticker>()->trace = &trace;
    // Fetched here and shared with the worker, because asking for the current queue on a thread
    // without a world throws.
    auto queue = MainThreadQueue::Current();
    // The action copies the name, since it runs long after this call has returned; the trace is
    // captured by reference and outlives the queue's use of it.
    auto add = [&](std::string name) {
        queue->Enqueue(
            [&trace, name] { trace.push_back(name + "@" + std::to_string(Time::frameCount())); });
    };
    add("a");
    std::thread worker([&] {
        add("b");
        queue->Enqueue([] { throw std::runtime_error("queued action failed"); });
        add("c");
    });
    // Waiting here settles the arrival order: a, b, the throwing action, c, and then the one
    // below.
    worker.join();
    // This action adds another while the queue is being drained. The new one waits for the
    // following drain, which is why it shows frame 2.
    queue->Enqueue([&] { add("queued while draining"); });
    EXPECT_TRUE(trace.empty());  // never inside Enqueue
    Frames(1);
    // The action that throws between b and c is logged and does not keep c from running in the
    // same drain.
    EXPECT_THAT(trace, ElementsAre("a@1", "b@1", "c@1", "update@1"));
    EXPECT_TRUE(log.Has(LogType::Exception, "std::runtime_error: queued action failed"))
        << log.Dump();
    Frames(1);
    EXPECT_THAT(
        trace, ElementsAre("a@1", "b@1", "c@1", "update@1", "queued while draining@2", "update@2"));
    EXPECT_THROW(queue->Enqueue(nullptr), std::invalid_argument);
}

TEST_F(ThreadingTest, QueueIsPerWorldAndDropsWorkOnceItsWorldEnded) {
    auto outer = MainThreadQueue::Current();
    std::shared_ptr<MainThreadQueue> innerQueue;
    {
        World inner;
        // A new world becomes the current one while it lives, and the outer world is current again
        // after the block.
        innerQueue = MainThreadQueue::Current();
        EXPECT_NE(innerQueue, outer);
    }
    bool ran = false;
    // The shared pointer keeps the queue object alive after its world has ended, but work given to
    // it is dropped, not stored.
    innerQueue->Enqueue([&] { ran = true; });
    EXPECT_EQ(innerQueue->Count(), 0u);
    EXPECT_EQ(MainThreadQueue::Current(), outer);
    Frames(1);
    EXPECT_FALSE(ran);
    bool threw = false;
    std::thread foreign([&] {
        // Caught inside the thread, because an exception that leaves a thread's function ends the
        // program.
        try {
            MainThreadQueue::Current();
        } catch (const std::logic_error&) {
            threw = true;
        }
    });
    foreign.join();
    EXPECT_TRUE(threw);
}

// --- cancellation sources and tokens ---------------------------------------------------------

class CancellationTest : public testkit::WorldTest {};

TEST_F(CancellationTest, RegistrationsRunOnceLastFirstAndInsideCancel) {
    CancellationTokenSource source;
    auto token = source.Token();
    std::vector<std::string> calls;
    token.Register([&] { calls.push_back("first"); });
    // This handle is kept to remove the callback. The other handles are discarded, and their
    // callbacks stay registered all the same.
    auto removed = token.Register([&] { calls.push_back("removed"); });
    token.Register([&] { calls.push_back("second"); });
    removed->Dispose();
    source.Cancel();
    // A second Cancel does nothing: the callbacks do not run again.
    source.Cancel();
    EXPECT_THAT(calls, ElementsAre("second", "first"));
    EXPECT_TRUE(token.IsCancellationRequested());
    token.Register([&] { calls.push_back("late"); });  // already cancelled: runs inside Register
    EXPECT_THAT(calls, ElementsAre("second", "first", "late"));

    auto none = CancellationToken::None();
    none.Register([&] { calls.push_back("never"); });
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_TRUE(token.CanBeCanceled());
    EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledException);
    EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
}

TEST_F(CancellationTest, EveryCallbackRunsWhenOneThrowsAndTheFirstThrowEscapes) {
    CancellationTokenSource source;
    std::vector<std::string> calls;
    source.Token().Register([&] { calls.push_back("a"); });
    source.Token().Register([&] {
        calls.push_back("b");
        throw std::runtime_error("b failed");
    });
    source.Token().Register([&] {
        calls.push_back("c");
        throw std::runtime_error("c failed");
    });
    // Order of calls is c, b, a. The exception from c is held until a has run and then leaves
    // Cancel; the one from b does not reach the caller.
    try {
        source.Cancel();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "c failed");
    }
    EXPECT_THAT(calls, ElementsAre("c", "b", "a"));
}

TEST_F(CancellationTest, LinkedSourcesFollowTheirParentsOnly) {
    CancellationTokenSource a, b;
    // A pointer, because the callback must be registered before the linked source it looks at
    // exists.
    CancellationTokenSource* watched = nullptr;
    bool cancelledInsideParentsCancel = false;
    // Registered before the link, so it runs after it (last registered first).
    a.Token().Register([&] { cancelledInsideParentsCancel = watched->IsCancellationRequested(); });
    auto linked = CancellationTokenSource::CreateLinkedTokenSource({a.Token(), b.Token()});
    watched = &linked;
    auto disposed = CancellationTokenSource::CreateLinkedTokenSource({a.Token()});
    // Disposing cuts the link, so cancelling a later leaves this source alone.
    disposed.Dispose();
    auto child = CancellationTokenSource::CreateLinkedTokenSource({b.Token()});
    child.Cancel();
    EXPECT_FALSE(b.IsCancellationRequested());  // parents are not affected by a linked source

    a.Cancel();
    EXPECT_TRUE(cancelledInsideParentsCancel);
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_FALSE(disposed.IsCancellationRequested());
    EXPECT_FALSE(b.IsCancellationRequested());

    auto born =
        CancellationTokenSource::CreateLinkedTokenSource({CancellationToken::None(), a.Token()});
    // One parent was cancelled before the link was made, so the new source starts out cancelled.
    EXPECT_TRUE(born.IsCancellationRequested());
}

TEST_F(CancellationTest, CancelAfterCountsOnTheChosenClockAndRestarts) {
    CancellationTokenSource scaled, real, restarted;
    Time::SetTimeScale(0);
    scaled.CancelAfter(0.1f, DelayType::DeltaTime);
    // Without a clock argument the count ignores the time scale: this one ends while the scale is
    // 0.
    real.CancelAfter(0.1f);
    restarted.CancelAfter(0.1f);
    Seconds(0.05);
    restarted.CancelAfter(0.2f);  // counts again from here
    // 0.15 s have passed in total. The restarted timer has counted 0.1 of its 0.2 s; under its
    // first deadline of 0.1 s it would have ended by now.
    Seconds(0.1);
    EXPECT_FALSE(scaled.IsCancellationRequested());
    EXPECT_TRUE(real.IsCancellationRequested());
    EXPECT_FALSE(restarted.IsCancellationRequested());
    Seconds(0.2);
    EXPECT_TRUE(restarted.IsCancellationRequested());
    Time::SetTimeScale(1);
    Seconds(0.2);
    EXPECT_TRUE(scaled.IsCancellationRequested());

    CancellationTokenSource stopped;
    stopped.CancelAfter(0.1f);
    // A delay of -1 stops the running timer. Lower values are out of range and throw.
    stopped.CancelAfter(-1);
    Seconds(0.5);
    EXPECT_FALSE(stopped.IsCancellationRequested());
    EXPECT_THROW(stopped.CancelAfter(-2), std::out_of_range);
}

TEST_F(CancellationTest, DisposeStopsTheSourceButNotItsTokens) {
    CancellationTokenSource source;
    auto token = source.Token();
    source.CancelAfter(0.1f);
    source.Dispose();
    // Disposing twice is allowed and has no further effect.
    source.Dispose();
    Seconds(0.5);
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_THROW(source.Cancel(), ObjectDisposedException);
    EXPECT_THROW(source.Token(), ObjectDisposedException);
    EXPECT_THROW(source.CancelAfter(1), ObjectDisposedException);

    // A cancellation made before disposal stays visible through tokens handed out earlier.
    CancellationTokenSource cancelled;
    auto kept = cancelled.Token();
    cancelled.Cancel();
    cancelled.Dispose();
    EXPECT_TRUE(kept.IsCancellationRequested());
}

TEST_F(CancellationTest, CancelFromAnotherThreadRunsCallbacksThere) {
    CancellationTokenSource source;
    // Written on the cancelling thread and read here, hence atomic. It starts true, so false
    // proves that the callback ran.
    std::atomic<bool> onMain{true};
    source.Token().Register([&] { onMain = MainThread::IsMainThread(); });
    std::thread canceller([&] { source.Cancel(); });
    canceller.join();
    EXPECT_FALSE(onMain.load());
    EXPECT_TRUE(source.Token().IsCancellationRequested());
}
