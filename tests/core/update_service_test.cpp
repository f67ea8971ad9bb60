/*
 * Exercises the update service, which runs per-frame subscribers, a queue of actions, delayed
 * actions and coroutines from its runner's frames, and the dispatcher, which has a drain of its
 * own. Most tests schedule work, check that nothing ran inside the call, then step frames and
 * compare a trace or counter. Errors thrown by callbacks must end up in the log or in a task, not
 * in the frame loop. Two tests use real threads and synchronise with them before stepping the
 * frame that matters.
 */
#include "core/services/update_service.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/services/coroutine_runner.h"
#include "core/services/main_thread_dispatcher.h"
#include "core/services/thread_wrapper.h"
#include "engine/di/di_container.h"
#include "tests/core/core_test.h"

using namespace engine;
using Core::UpdateService::CoroutineRunner;
using Core::UpdateService::UpdateService;
using Core::UpdateService::Interfaces::ICoroutineRunner;
using Core::UpdateService::Interfaces::IUpdateService;
using Quillmoth::Core::MainThreadDispatcher;
using Quillmoth::Utils::ThreadWrapper;
using ::testing::ElementsAre;

namespace UpdateServiceTests {

class UpdateServiceTest : public coretest::CoreTest {
protected:
    // The runner has to be bound before Instantiate, which resolves the service's dependencies
    // from the container.
    void SetUp() override {
        runner = Spawn<CoroutineRunner>("Runner");
        container.Bind<ICoroutineRunner>().FromInstance(static_cast<ICoroutineRunner*>(runner));
        service = container.Instantiate<UpdateService>();  // injection subscribes it to the runner
    }

    CoroutineRunner* runner = nullptr;
    DiContainer container;
    std::shared_ptr<UpdateService> service;
    std::vector<std::string> trace;
};

TEST_F(UpdateServiceTest, SubscribersRunEachFrameThenTheQueueDrains) {
    service->AddOnUpdateEvent([this] { trace.push_back("tick"); });
    service->ScheduleToMainThreadAndForget([this] {
        trace.push_back("queued");
        // Queued by a running action: the same drain runs it.
        service->ScheduleForNextFrameAndForget([this] { trace.push_back("nested"); });
    });
    // Scheduling from the main thread still defers: the action does not run inside the call.
    EXPECT_TRUE(trace.empty());
    Frames(1);
    EXPECT_THAT(trace, ElementsAre("tick", "queued", "nested"));
    Frames(1);
    // The second frame adds just "tick": subscribers stay, while queued actions run once.
    EXPECT_THAT(trace, ElementsAre("tick", "queued", "nested", "tick"));
}

TEST_F(UpdateServiceTest, ADisposedHandleKeepsItsActionFromRunning) {
    int runs = 0;
    auto cancelled = service->ScheduleToMainThread([&] { ++runs; });
    auto kept = service->ScheduleForNextFrame([&] { runs += 10; });
    cancelled->Dispose();
    Frames(1);
    kept->Dispose();  // after it ran: nothing changes
    Frames(1);
    // A cancelled action that still ran would make this 11.
    EXPECT_EQ(runs, 10);
    // A null action is refused at the call, where the caller can be found, not later during a
    // drain.
    EXPECT_THROW(service->ScheduleToMainThread(nullptr), std::invalid_argument);
    EXPECT_THROW(service->ScheduleToMainThreadAndForget(nullptr), std::invalid_argument);
}

// Nothing drains a disposed service's queue: an action queued then would hold what it captured
// (a scheduler holding the service itself, say) for good.
TEST_F(UpdateServiceTest, ADisposedServiceQueuesNothingAndHoldsNothing) {
    auto held = std::make_shared<int>(0);
    service->Dispose();
    service->ScheduleForNextFrameAndForget([held] { ++*held; });
    auto handle = service->ScheduleToMainThread([held] { ++*held; });
    // Counts copies of the captured pointer: 1 means that neither the queue nor the returned
    // handle kept the lambda.
    EXPECT_EQ(held.use_count(), 1);
    Frames(2);
    EXPECT_EQ(*held, 0);
    // Scheduling on a disposed service still returns a usable handle, so callers need no null
    // check.
    handle->Dispose();
}

TEST_F(UpdateServiceTest, AThrowingQueuedActionIsLoggedAndTheOthersStillRun) {
    service->ScheduleToMainThreadAndForget([this] { trace.push_back("first"); });
    service->ScheduleToMainThreadAndForget([] { throw std::runtime_error("bad action"); });
    service->ScheduleToMainThreadAndForget([this] { trace.push_back("third"); });
    Frames(1);
    EXPECT_THAT(trace, ElementsAre("first", "third"));
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_TRUE(
        log.Has(LogType::Error, "Exception executing Action in MainThreadScheduler: bad action"));
    // The failure also produces one warning besides the error, so a change in logging shows up
    // here.
    EXPECT_EQ(log.Count(LogType::Warning), 1);
}

TEST_F(UpdateServiceTest, AThrowingSubscriberIsLoggedByTheRunnerAndThatFramesDrainWaits) {
    service->AddOnUpdateEvent([] { throw std::runtime_error("tick failed"); });
    service->AddOnUpdateEvent([this] { trace.push_back("second subscriber"); });
    service->ScheduleToMainThreadAndForget([this] { trace.push_back("queued"); });
    Frames(1);
    // The exception leaves the whole update call and is caught in the runner, so the second
    // subscriber and the queue are both skipped in this frame.
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(log.Has(LogType::Error,
                        "Error invoking OnUpdate event. Error: std::runtime_error: tick failed"));
}

TEST_F(UpdateServiceTest, DelayedActionsRunInALaterFrameUnlessTheirHandleIsDisposed) {
    int runs = 0;
    // Even a zero delay waits for a frame, so a caller can finish its own work before the action
    // runs.
    service->ScheduleAction([&] { ++runs; }, std::chrono::seconds(0));
    EXPECT_EQ(runs, 0);  // never inside the call
    Frames(1);
    EXPECT_EQ(runs, 1);

    auto handle = service->ScheduleAction([&] { runs += 10; }, std::chrono::milliseconds(500));
    // Half of the 500 ms delay has passed when the handle is disposed. The further second would
    // have run the action and made the count 11.
    Seconds(0.25);
    handle->Dispose();
    // Disposing twice is allowed.
    handle->Dispose();
    Seconds(1);
    EXPECT_EQ(runs, 1);

    service->ScheduleAction([] { throw std::runtime_error("late"); },
                            std::chrono::milliseconds(100));
    Seconds(0.5);
    EXPECT_TRUE(log.Has(LogType::Error, "Delayed action caused error: std::runtime_error: late"));
}

TEST_F(UpdateServiceTest, WithoutItsRunnerTheServiceStartsNothing) {
    int runs = 0;
    // A coroutine lambda's captures live in the closure, not in the coroutine frame, so this named
    // variable must outlive every routine started from it.
    auto routine = [&]() -> Routine {
        co_await NextFrame{};
        ++runs;
    };
    auto handle = service->StartCoroutineWithHandle(routine());
    handle->Dispose();  // stops it before it resumes
    Frames(2);
    EXPECT_EQ(runs, 0);

    // From here on the service outlives its runner. Starting yields an invalid coroutine or a
    // handle with nothing to stop, and delayed actions are dropped without an exception.
    Object::DestroyImmediate(runner->sceneObject());
    EXPECT_FALSE(service->StartCoroutine(routine()).valid());
    auto orphan = service->StartCoroutineWithHandle(routine());
    EXPECT_NO_THROW(orphan->Dispose());
    service->ScheduleAction([&] { ++runs; }, std::chrono::seconds(0));
    Frames(2);
    EXPECT_EQ(runs, 0);
    // Disposal must cope with the runner it subscribed to being gone already.
    EXPECT_NO_THROW(service->Dispose());
}

TEST_F(UpdateServiceTest, WorkerThreadsQueueForTheNextDrain) {
    std::atomic<int> ran{0};
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) service->ScheduleToMainThreadAndForget([&] { ++ran; });
    });
    // Joining first guarantees that all 100 actions are queued before the frame, so a single drain
    // must run them all.
    worker.join();
    Frames(1);
    EXPECT_EQ(ran.load(), 100);
}

TEST_F(UpdateServiceTest, ARoutineWaitingOnAThreadWrapperResumesInTheFrameAfterTheThreadEnds) {
    std::atomic<bool> release{false};
    // The thread spins until release is set, which lets the test decide when it ends. The flag is
    // atomic because two threads use it.
    auto worker = ThreadWrapper::CreateThread([&] {
        while (!release.load()) std::this_thread::yield();
    });
    bool resumed = false;
    auto wait = [&]() -> Routine {
        co_await *worker;
        resumed = true;
    };
    service->StartCoroutine(wait());
    Frames(3);
    // Not a fatal assertion: returning here would leave the thread spinning on a flag that nobody
    // sets.
    EXPECT_FALSE(resumed);
    release = true;
    while (!worker->IsDone()) std::this_thread::yield();
    // IsDone was awaited in real time above, so one frame is enough for the routine to notice.
    Frames(1);
    EXPECT_TRUE(resumed);
}

class DispatcherTest : public coretest::CoreTest {};

TEST_F(DispatcherTest, EnqueuedActionsRunAtTheNextDrainAndTheirTaskAlwaysCompletes) {
    auto* dispatcher = MainThreadDispatcher::Instance();
    std::vector<std::string> trace;
    // Enqueue reports nothing back, whereas EnqueueAsync returns a task that completes with true
    // or carries the action's exception.
    dispatcher->Enqueue([&] { trace.push_back("action"); });
    auto ok = dispatcher->EnqueueAsync([&] { trace.push_back("async"); });
    auto failed = dispatcher->EnqueueAsync([] { throw std::runtime_error("broken"); });
    EXPECT_TRUE(trace.empty());
    Frames(1);
    EXPECT_THAT(trace, ElementsAre("action", "async"));
    // Checked before GetResult, so that an unfinished task fails the test instead of being read.
    ASSERT_TRUE(ok.IsCompletedSuccessfully());
    EXPECT_TRUE(ok.GetResult());
    // The fault reaches whoever awaits it instead of leaving the task pending forever.
    ASSERT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.GetResult(), std::runtime_error);
}

}  // namespace UpdateServiceTests
