/*
 * Runs coroutine tasks inside a simulated frame loop and checks in which frame a wait ends and how
 * values, cancellations and faults reach whoever awaits them. The helper coroutines at the top
 * wrap a wait and turn its end into text, a value, a throw or a flag, often with the frame number
 * attached. A test starts such coroutines, which run at once up to their first unfinished wait,
 * then steps frames and compares the outcome. The expected frame numbers therefore depend on how
 * many frames a test stepped before and after the call.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <string>
#include <thread>

#include "engine/tasks/task.h"
#include "engine/threading/main_thread.h"
#include "tests/kit/world_test.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

// Entries read name@frame, so a single comparison checks both the order and the frame: "yield"
// added in frame 2 becomes "yield@2".
struct Trace {
    std::vector<std::string> lines;
    void Add(const std::string& s) {
        lines.push_back(s + "@" + std::to_string(Time::frameCount()));
    }
};

// Sets its flag when destroyed: shows whether a suspended coroutine's locals were released.
struct Guard {
    // Written from the destructor, so the flag has to outlive the coroutine that holds the guard.
    bool* released;
    ~Guard() { *released = true; }
};

// The name is taken by value because the coroutine must own it while suspended; the trace is a
// reference and has to outlive the task.
Task<> Traced(Trace& t, std::string name, Task<> wait) {
    co_await wait;
    t.Add(name);
}

// Records how the awaited task ended, as the awaiting coroutine sees it.
Task<std::string> Outcome(Task<> wait) {
    // Cancellation is caught first, so it is reported with its frame, while a fault gives its bare
    // message.
    try {
        co_await wait;
        co_return "done@" + std::to_string(Time::frameCount());
    } catch (const OperationCanceledException&) {
        co_return "canceled@" + std::to_string(Time::frameCount());
    } catch (const std::exception& e) {
        co_return std::string(e.what());
    }
}

// The wait decides when the value appears: with a completed task it is there when the call
// returns, with a delay some frames later.
Task<int> Value(Task<> wait, int value) {
    co_await wait;
    co_return value;
}

// Throwing after the wait gives the caller time to keep, forget or drop the task before the fault
// exists.
Task<> Fails(Task<> wait, std::string message) {
    co_await wait;
    throw std::runtime_error(message);
}

// The guard is built before the wait, so the flag stays false while the coroutine is suspended and
// turns true when it ends or is destroyed.
Task<> HoldsGuard(bool* released, Task<> wait) {
    Guard g{released};
    co_await wait;
}

// Marks the moment of Update within a frame, so that resumptions can be ordered against it.
class Ticker : public GameBehaviour {
public:
    Trace* trace = nullptr;
    void Update() override {
        if (trace) trace->Add("update");
    }
};

}  // namespace

class TasksTest : public testkit::WorldTest {
protected:
    Trace t;
};

TEST_F(TasksTest, StartsAtOnceAndResumesAtTheFrameStartBeforeUpdate) {
    Spawn<Ticker>()->trace = &t;
    // Gets the ticker's first update out of the way, so the calls below are made in frame 1 with
    // an empty trace.
    Frames(1);
    t.lines.clear();
    auto task = Traced(t, "yield", Task<>::Yield());
    auto ready = Traced(t, "ready", Task<>::CompletedTask());
    EXPECT_THAT(t.lines, ElementsAre("ready@1"));  // no wait: ran inside the call
    Frames(1);
    EXPECT_THAT(t.lines, ElementsAre("ready@1", "yield@2", "update@2"));
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
}

TEST_F(TasksTest, WaitsOfEachKindEndOnTheirFrame) {
    bool flag = false;
    int polls = 0;
    auto nextFrame = Outcome(Task<>::NextFrame());
    auto zeroDelay = Outcome(Task<>::Delay(0));
    auto until = Outcome(Task<>::WaitUntil([&] {
        polls++;
        return flag;
    }));
    auto whileNot = Outcome(Task<>::WaitWhile([&] { return !flag; }));
    auto endOfFrame = Outcome(Task<>::WaitForEndOfFrame());
    EXPECT_EQ(polls, 0);  // not polled inside the call
    Frames(1);
    EXPECT_EQ(nextFrame.GetResult(), "done@1");
    EXPECT_EQ(zeroDelay.GetResult(), "done@1");
    EXPECT_EQ(endOfFrame.GetResult(), "done@1");
    // The flag is still false in frames 2 and 3, and frame 4 sees it true. One poll in each of
    // frames 1 to 4 makes the four polls expected below.
    Frames(2);
    flag = true;
    Frames(1);
    EXPECT_EQ(until.GetResult(), "done@4");
    EXPECT_EQ(whileNot.GetResult(), "done@4");
    EXPECT_EQ(polls, 4);
    // The range check throws from the call itself; no task is made that would carry the error.
    EXPECT_THROW(Task<>::Delay(-1), std::out_of_range);
}

TEST_F(TasksTest, ScaledDelaysStopAtTimeScaleZeroRealtimeAndUnscaledDoNot) {
    Time::SetTimeScale(0);
    auto scaled = Task<>::Delay(0.1f);
    auto unscaled = Task<>::Delay(0.1f, DelayType::UnscaledDeltaTime);
    auto real = Task<>::Delay(0.1f, DelayType::Realtime);
    // Five times the delay on the two clocks that ignore the scale, but zero progress on the
    // scaled one.
    Seconds(0.5);
    EXPECT_FALSE(scaled.IsCompleted());
    EXPECT_TRUE(unscaled.IsCompletedSuccessfully());
    EXPECT_TRUE(real.IsCompletedSuccessfully());
    Time::SetTimeScale(1);
    // None of the scaled 0.1 s was used up during the stop, so it needs this time at scale 1.
    Seconds(0.2);
    EXPECT_TRUE(scaled.IsCompletedSuccessfully());
}

TEST_F(TasksTest, ScaledDelayCountsFramesAfterTheCall) {
    // 0.05 s at 60 fps: the call's frame does not count, three frames of 1/60 s do.
    Frames(1);
    auto task = Outcome(Task<>::Delay(0.05f));
    // Now in frame 3 with 2/60 = 0.033 s counted. Frame 4 brings 3/60 = 0.05 s and ends the wait;
    // the step to frame 5 shows that the recorded frame is the one of the end.
    Frames(2);
    EXPECT_FALSE(task.IsCompleted());
    Frames(2);
    EXPECT_EQ(task.GetResult(), "done@4");
}

TEST_F(TasksTest, CancellationBeforeAndDuringWaits) {
    CancellationTokenSource before;
    before.Cancel();
    auto early = Outcome(Task<>::Delay(1, DelayType::DeltaTime, before.Token()));
    EXPECT_EQ(early.GetResult(), "canceled@0");  // thrown at the await, inside the call

    CancellationTokenSource during;
    // Braces with auto give a std::initializer_list, which has no subscript operator; hence
    // begin()[i] further down.
    auto waits = {Task<>::Delay(5, DelayType::DeltaTime, during.Token()),
                  Task<>::Delay(5, DelayType::Realtime, during.Token()),
                  Task<>::WaitUntil([] { return false; }, during.Token()),
                  Task<>::Yield(during.Token()), Task<>::WaitForEndOfFrame(during.Token())};
    std::vector<Task<std::string>> outcomes;
    // Outcome gets a copy of the task, and copy and original share one operation: the original
    // still shows the state after the coroutine has awaited the copy.
    for (const auto& w : waits) outcomes.push_back(Outcome(w));
    during.Cancel();
    for (const auto& w : waits)
        EXPECT_FALSE(w.IsCompleted()) << "seen at the next pass, not inside Cancel";
    Frames(1);
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        EXPECT_EQ(outcomes[i].GetResult(), "canceled@1") << i;
        EXPECT_TRUE(waits.begin()[i].IsCanceled()) << i;
    }
    // The exception carries the token that caused it, so a handler can tell which source was
    // cancelled.
    try {
        waits.begin()->GetResult();
        FAIL();
    } catch (const OperationCanceledException& e) {
        EXPECT_TRUE(e.token() == during.Token());
        EXPECT_STREQ(e.what(), "The operation was canceled.");
    }
}

TEST_F(TasksTest, CancellationEscapingACoroutineCancelsItsTaskAndForgetStaysQuiet) {
    CancellationTokenSource source;
    // The token is a parameter because parameters are copied into the coroutine. A capture would
    // stay in the lambda object and depend on its lifetime.
    auto inner = [](CancellationToken token) -> Task<> {
        co_await Task<>::Delay(1, DelayType::DeltaTime, token);
    };
    auto task = inner(source.Token());
    task.Forget();
    source.Cancel();
    Frames(1);
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
    // Cancellation is not treated as a fault, so Forget has nothing to report.
    EXPECT_EQ(log.Count(LogType::Exception), 0) << log.Dump();
}

TEST_F(TasksTest, FaultsAreRethrownAtAwaitAndLoggedByForgetOrWhenNobodyLooked) {
    auto awaited = Outcome(Fails(Task<>::Yield(), "awaited"));
    auto forgotten = Fails(Task<>::Yield(), "forgotten");
    forgotten.Forget();
    Fails(Task<>::Yield(), "dropped");  // nobody keeps or awaits it
    Frames(1);
    EXPECT_EQ(awaited.GetResult(), "awaited");
    EXPECT_TRUE(forgotten.IsFaulted());
    EXPECT_TRUE(log.Has(LogType::Exception, "std::runtime_error: forgotten")) << log.Dump();
    EXPECT_TRUE(log.Has(LogType::Exception, "std::runtime_error: dropped")) << log.Dump();
    // Three tasks faulted but two entries appear: Outcome caught the first fault at its await,
    // which counts as seen.
    EXPECT_EQ(log.Count(LogType::Exception), 2) << log.Dump();

    // Forget on a task that already faulted logs at once.
    auto done = Task<>::FromException(std::make_exception_ptr(std::logic_error("early")));
    done.Forget();
    EXPECT_TRUE(log.Has(LogType::Exception, "std::logic_error: early"));
}

TEST_F(TasksTest, CompletionSourceFirstOutcomeWinsAndContinuationsRunInsideIt) {
    TaskCompletionSource<int> source;
    std::vector<std::string> seen;
    auto first = [&](Task<int> task) -> Task<> {
        seen.push_back("first " + std::to_string(co_await task));
    };
    auto second = [&](Task<int> task) -> Task<> {
        seen.push_back("second " + std::to_string(co_await task));
    };
    auto a = first(source.Task());
    auto b = second(source.Task());
    EXPECT_TRUE(seen.empty());
    // Both waiting coroutines are resumed before this returns, in the order in which they began to
    // wait.
    EXPECT_TRUE(source.TrySetResult(7));
    EXPECT_THAT(seen, ElementsAre("first 7", "second 7"));
    // The value 7 stays. The Try forms answer false for a late outcome, SetResult throws, and the
    // late awaiter below still gets 7.
    EXPECT_FALSE(source.TrySetResult(8));
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_THROW(source.SetResult(9), std::logic_error);
    auto late = first(source.Task());  // already done: continues inside the call
    EXPECT_THAT(seen, ElementsAre("first 7", "second 7", "first 7"));

    TaskCompletionSource<> canceled;
    // An OperationCanceledException set as the exception ends the task as canceled, not as
    // faulted.
    EXPECT_TRUE(canceled.TrySetException(std::make_exception_ptr(OperationCanceledException())));
    EXPECT_TRUE(canceled.Task().IsCanceled());
}

TEST_F(TasksTest, WhenAllGivesValuesInOrderAndEndsAtTheFirstFault) {
    TaskCompletionSource<int> slow, fast;
    auto all = Task<>::WhenAll(std::vector<Task<int>>{slow.Task(), fast.Task()});
    // The second input ends first, yet the values come out in argument order: 1, then 2.
    fast.TrySetResult(2);
    EXPECT_FALSE(all.IsCompleted());
    slow.TrySetResult(1);
    EXPECT_THAT(all.GetResult(), ElementsAre(1, 2));

    TaskCompletionSource<> pending, failing, late;
    auto mixed = Task<>::WhenAll(pending.Task(), Value(Task<>::CompletedTask(), 3), failing.Task(),
                                 late.Task());
    // Two inputs are still open here, so the combined task ends without waiting for them.
    failing.TrySetException(std::make_exception_ptr(std::runtime_error("first")));
    EXPECT_TRUE(mixed.IsFaulted());
    late.TrySetException(std::make_exception_ptr(std::runtime_error("second")));  // discarded
    try {
        mixed.GetResult();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "first");
    }

    EXPECT_TRUE(Task<>::WhenAll(std::vector<Task<>>{}).IsCompletedSuccessfully());
    // Faults that nobody looked at are logged as frames pass, so this frame gives the late one its
    // chance to show up.
    Frames(1);
    EXPECT_EQ(log.Count(LogType::Exception), 0) << log.Dump();
}

TEST_F(TasksTest, WhenAnyGivesTheFirstToEnd) {
    CancellationTokenSource source;
    auto slow = Task<>::Delay(1);
    auto quick = Value(Task<>::Delay(0.05f), 5);
    auto any =
        Task<>::WhenAny(slow, quick, Task<>::WaitUntil([] { return false; }, source.Token()));
    Seconds(0.2);
    // The result is the position of the winner among the arguments, not its value: quick stands at
    // 1 and holds 5.
    EXPECT_EQ(any.GetResult(), 1);
    EXPECT_FALSE(slow.IsCompleted());  // the others run on
    Seconds(1);
    EXPECT_TRUE(slow.IsCompleted());

    TaskCompletionSource<> done;
    done.TrySetResult();
    // Positions 1 and 2 are both done already; the lower one wins.
    EXPECT_EQ(Task<>::WhenAny(Task<>::Yield(), done.Task(), Task<>::CompletedTask()).GetResult(),
              1);

    auto canceled = Task<>::WhenAny(Task<>::Delay(1), Task<>::FromCanceled());
    // When the first input to end was canceled, the combined task is canceled too and gives no
    // position.
    EXPECT_TRUE(canceled.IsCanceled());
    EXPECT_THROW(Task<>::WhenAny(std::vector<Task<>>{}), std::invalid_argument);
}

namespace {
// Records its thread on the worker, then the frame once it is back. Both targets are plain
// variables, so the test reads them after the task has completed.
Task<int> OffAndBack(std::atomic<bool>* release, std::thread::id* worker, int* backFrame) {
    co_await Task<>::SwitchToThreadPool();
    *worker = std::this_thread::get_id();
    while (!release->load()) std::this_thread::yield();  // blocking work on the worker
    co_await Task<>::SwitchToMainThread();
    *backFrame = Time::frameCount();
    co_return MainThread::IsMainThread() ? 1 : 0;
}
}  // namespace

TEST_F(TasksTest, SwitchesToAWorkerThreadAndBackThroughTheFrameLoop) {
    std::atomic<bool> release{false};
    std::thread::id worker;
    int backFrame = -1;
    auto task = OffAndBack(&release, &worker, &backFrame);
    Frames(3);
    EXPECT_FALSE(task.IsCompleted());  // the worker is still blocked, the frames go on
    release = true;
    // Simulated frames run far faster than a thread wakes: allow plenty of them.
    ASSERT_TRUE(world.RunUntil([&] { return task.IsCompleted(); }, 1e5));
    EXPECT_EQ(task.GetResult(), 1);
    EXPECT_NE(worker, MainThread::Id());
    EXPECT_GT(backFrame, 3);

    // Already on the main thread: no wait at all.
    auto stay = Outcome([]() -> Task<> { co_await Task<>::SwitchToMainThread(); }());
    EXPECT_EQ(stay.GetResult(), "done@" + std::to_string(Time::frameCount()));
}

namespace {
// Ties a token to the object's life: whatever waits on it is cancelled when the object is
// destroyed.
class Owner : public GameBehaviour {
public:
    CancellationTokenSource onDestroy;
    void OnDestroy() override { onDestroy.Cancel(); }
};

Task<> OwnedWork(CancellationToken token, Trace* t) {
    co_await Task<>::Delay(10, DelayType::DeltaTime, token);
    t->Add("finished");
}
}  // namespace

TEST_F(TasksTest, ADestroyedOwnersTokenCancelsItsPendingWork) {
    auto* owner = Spawn<Owner>();
    auto token = owner->onDestroy.Token();
    auto registration = token.Register([&] { t.Add("registration"); });
    auto work = Outcome(OwnedWork(token, &t));
    Frames(2);
    Object::Destroy(owner->sceneObject());
    Frames(1);  // OnDestroy runs at the end of this frame
    // The callback runs inside Cancel, hence in frame 3. The delay looks at its token on the next
    // pass, so the work ends in frame 4, and "finished" is not added.
    EXPECT_THAT(t.lines, ElementsAre("registration@3"));
    EXPECT_FALSE(work.IsCompleted());
    Frames(1);
    EXPECT_EQ(work.GetResult(), "canceled@4");
}

TEST_F(TasksTest, WorkThatCanNeverResumeIsReleased) {
    bool byDroppedSource = false, byEndedWorld = false;
    // Declared outside the blocks, so both tasks outlive what could have resumed them: holding a
    // task does not keep its suspended coroutine alive.
    Task<> first, second;
    {
        TaskCompletionSource<> source;
        first = HoldsGuard(&byDroppedSource, source.Task());
    }
    EXPECT_TRUE(byDroppedSource);
    EXPECT_FALSE(first.IsCompleted());
    {
        // The delay belongs to the world that is current at the call, and two frames are far less
        // than its 1 s.
        World inner;
        second = HoldsGuard(&byEndedWorld, Task<>::Delay(1));
        inner.RunFrames(2);
    }
    EXPECT_TRUE(byEndedWorld);
    EXPECT_FALSE(second.IsCompleted());
}
