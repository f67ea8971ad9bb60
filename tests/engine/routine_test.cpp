#include <gmock/gmock.h>

#include <memory>
#include <optional>

#include "engine/tasks/task.h"
#include "tests/kit/world_test.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

class Host : public GameBehaviour {};

struct Trace {
    std::vector<std::string> lines;
    void Add(const std::string& s) {
        lines.push_back(s + "@" + std::to_string(Time::frameCount()));
    }
};

Routine Child(Trace& t) {
    t.Add("child begins");
    co_await NextFrame{};
    t.Add("child ends");
}

Routine Parent(Trace& t) {
    t.Add("parent begins");
    co_await Child(t);
    t.Add("parent resumes");
}

// Three deep, each level waiting a different way before, inside and after its callee.
Routine Inner(Trace& t) {
    t.Add("inner begins");
    co_await WaitForEndOfFrame{};
    t.Add("inner after end of frame");
    co_await WaitForFixedUpdate{};
    t.Add("inner after fixed step");
    co_await WaitForSeconds(0.05f);
    t.Add("inner ends");
}

Routine Middle(Trace& t, const bool& gate) {
    t.Add("middle begins");
    co_await NextFrame{};
    t.Add("middle calls");
    co_await Inner(t);
    t.Add("middle after inner");
    co_await WaitUntil([&gate] { return gate; });
    t.Add("middle ends");
}

Routine Outer(Trace& t, const bool& gate) {
    co_await Middle(t, gate);
    t.Add("outer after middle");
    co_await NextFrame{};
    t.Add("outer ends");
}

Routine Waits(Trace& t, std::string name, float seconds) {
    co_await WaitForSeconds(seconds);
    t.Add(name);
}

Routine Forever(Trace& t) {
    for (;;) {
        co_await NextFrame{};
        t.Add("tick");
    }
}

Routine Throws() {
    co_await NextFrame{};
    throw std::logic_error("routine failed");
}

}  // namespace

class RoutineTest : public testkit::WorldTest {
protected:
    Trace t;
    Host* host = nullptr;
    void SetUp() override { host = Spawn<Host>("Host"); }
};

TEST_F(RoutineTest, RunsSynchronouslyToTheFirstWaitThenResumesNextFrame) {
    host->StartCoroutine(Parent(t));
    EXPECT_THAT(t.lines, ElementsAre("parent begins@0", "child begins@0"));
    Frames(1);
    // The nested routine's end hands straight back to its caller, in the same pass.
    EXPECT_THAT(t.lines, ElementsAre("parent begins@0", "child begins@0", "child ends@1",
                                     "parent resumes@1"));
}

// Each wait a nested routine begins resumes that routine, and once it ends its caller goes on
// from its own wait: through end-of-frame, fixed-step, scaled-time and predicate waits, two deep.
// A chain stopped while its innermost routine waits goes no further at any level.
TEST_F(RoutineTest, NestedRoutinesWaitEveryWayAndTheirCallersGoOnAfterThem) {
    bool gate = false;
    Coroutine chain = host->StartCoroutine(Outer(t, gate));
    Trace stoppedTrace;
    bool never = false;
    Coroutine stopped = host->StartCoroutine(Outer(stoppedTrace, never));
    Frames(2, 0.02f);  // fixed steps of 0.02 s: one a frame
    host->StopCoroutine(stopped);
    Frames(3, 0.02f);
    EXPECT_THAT(t.lines, ElementsAre("middle begins@0", "middle calls@1", "inner begins@1",
                                     "inner after end of frame@1", "inner after fixed step@2",
                                     "inner ends@5", "middle after inner@5"));
    gate = true;
    Frames(3, 0.02f);
    EXPECT_THAT(t.lines, ElementsAre("middle begins@0", "middle calls@1", "inner begins@1",
                                     "inner after end of frame@1", "inner after fixed step@2",
                                     "inner ends@5", "middle after inner@5", "middle ends@6",
                                     "outer after middle@6", "outer ends@7"));
    EXPECT_FALSE(chain.running());
    EXPECT_THAT(stoppedTrace.lines,
                ElementsAre("middle begins@0", "middle calls@1", "inner begins@1",
                            "inner after end of frame@1", "inner after fixed step@2"));
    EXPECT_FALSE(stopped.valid());
}

// A routine may wait on a task: the task's completion resumes it there and then, outside any
// routine pass, and it goes on from there (here to a wait of the next frame, then its end).
TEST_F(RoutineTest, ARoutineWaitingOnATaskGoesOnWhereTheTaskCompletes) {
    TaskCompletionSource<int> source;
    int got = 0;
    auto waits = [&]() -> Routine {
        Task<int> task = source.Task();  // named: a co_await operand's temporaries are unsafe
        got = co_await task;
        t.Add("after the task");
        co_await WaitForEndOfFrame{};
        t.Add("after the end of frame");
        co_await NextFrame{};
        t.Add("ends");
    };
    Coroutine c = host->StartCoroutine(waits());
    Frames(1);
    EXPECT_TRUE(t.lines.empty());
    EXPECT_TRUE(source.TrySetResult(4));
    EXPECT_EQ(got, 4);
    EXPECT_THAT(t.lines, ElementsAre("after the task@1"));
    Frames(2);
    EXPECT_THAT(t.lines, ElementsAre("after the task@1", "after the end of frame@2", "ends@3"));
    EXPECT_FALSE(c.running());
}

// A task nobody can complete any more leaves the routines waiting on it suspended, at any depth:
// they never resume, and their frames (and locals) go with their owner, or with the world, which
// owns them, like a stopped routine's.
TEST_F(RoutineTest, ARoutineWaitingOnAnAbandonedTaskStaysSuspendedUntilItsOwnerOrWorldGoes) {
    auto* other = Spawn<Host>("Other");
    std::vector<std::weak_ptr<int>> locals;
    auto waitsOn = [&](Task<> task) -> Routine {
        auto local = std::make_shared<int>(0);
        locals.push_back(local);
        co_await task;
        t.Add("after the task");
    };
    auto nests = [&](Task<> task) -> Routine {
        co_await waitsOn(task);
        t.Add("after the nested routine");
    };
    std::vector<Coroutine> ownerGoes, worldGoes;
    {
        TaskCompletionSource<> first, second, third, fourth;
        ownerGoes.push_back(other->StartCoroutine(waitsOn(first.Task())));
        ownerGoes.push_back(other->StartCoroutine(nests(second.Task())));
        worldGoes.push_back(host->StartCoroutine(waitsOn(third.Task())));
        worldGoes.push_back(host->StartCoroutine(nests(fourth.Task())));
        Frames(1);
    }  // every source dropped unset
    Frames(2);
    EXPECT_TRUE(t.lines.empty());
    for (const auto& c : ownerGoes) EXPECT_TRUE(c.running());
    for (const auto& w : locals) EXPECT_FALSE(w.expired()) << "the world still holds the frame";
    Object::Destroy(other->sceneObject());
    Frames(2);
    for (const auto& c : ownerGoes) EXPECT_FALSE(c.valid());
    EXPECT_TRUE(locals[0].expired());
    EXPECT_TRUE(locals[1].expired());
    for (const auto& c : worldGoes) EXPECT_TRUE(c.running());
    EXPECT_TRUE(t.lines.empty());
}

// A stopped routine goes no further when the task it waits on completes, and once its frame is
// gone, the task completing or being dropped reaches nothing of it.
TEST_F(RoutineTest, ARoutineStoppedWhileWaitingOnATaskDoesNotResumeWhenItEnds) {
    auto waitsOn = [&](Task<> task) -> Routine {
        co_await task;
        t.Add("after the task");
    };
    TaskCompletionSource<> completed, completedLater;
    std::optional<TaskCompletionSource<>> droppedLater{std::in_place};
    Coroutine stopped = host->StartCoroutine(waitsOn(completed.Task()));
    Coroutine cleaned = host->StartCoroutine(waitsOn(completedLater.Task()));
    Coroutine dropped = host->StartCoroutine(waitsOn(droppedLater->Task()));
    host->StopCoroutine(stopped);
    EXPECT_TRUE(completed.TrySetResult());
    host->StopCoroutine(cleaned);
    host->StopCoroutine(dropped);
    Frames(1);
    EXPECT_FALSE(stopped.valid());
    EXPECT_FALSE(cleaned.valid());
    EXPECT_FALSE(dropped.valid());
    EXPECT_TRUE(completedLater.TrySetResult());
    droppedLater.reset();
    Frames(1);
    EXPECT_TRUE(t.lines.empty());
    EXPECT_EQ(world.liveRoutineCount(), 0u);
}

TEST_F(RoutineTest, DueRoutinesResumeInStartOrder) {
    host->StartCoroutine(Waits(t, "b", 0.5f));
    host->StartCoroutine(Waits(t, "a", 0.25f));
    host->StartCoroutine(Waits(t, "c", 0.5f));
    Seconds(1.0);
    ASSERT_EQ(t.lines.size(), 3u);
    EXPECT_EQ(t.lines[0].substr(0, 1), "a");
    EXPECT_EQ(t.lines[1].substr(0, 1), "b");
    EXPECT_EQ(t.lines[2].substr(0, 1), "c");
    EXPECT_EQ(t.lines[1].substr(2), t.lines[2].substr(2));  // same frame
}

TEST_F(RoutineTest, ScaledWaitsStopAtTimeScaleZeroRealtimeWaitsDoNot) {
    bool scaled = false, real = false;
    auto scaledWait = [&]() -> Routine {
        co_await WaitForSeconds(0.1f);
        scaled = true;
    };
    auto realWait = [&]() -> Routine {
        co_await WaitForSecondsRealtime(0.1f);
        real = true;
    };
    Time::SetTimeScale(0);
    host->StartCoroutine(scaledWait());
    host->StartCoroutine(realWait());
    Seconds(0.5);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(real);
    Time::SetTimeScale(1);
    Seconds(0.2);
    EXPECT_TRUE(scaled);
}

TEST_F(RoutineTest, PredicateWaitsAndWaitingOnAnotherRoutine) {
    int counter = 0;
    Coroutine other;
    auto until = [&]() -> Routine {
        co_await WaitUntil([&] { return counter >= 3; });
        t.Add("until");
        co_await WaitWhile([&] { return counter < 5; });
        t.Add("while");
        co_await other;
        t.Add("joined");
    };
    other = host->StartCoroutine(Waits(t, "other", 1.0f));
    host->StartCoroutine(until());
    for (int i = 0; i < 5; ++i) {
        counter++;
        Frames(1);
    }
    EXPECT_THAT(t.lines, ElementsAre("until@3", "while@5"));
    Seconds(1.0);
    ASSERT_EQ(t.lines.size(), 4u);
    EXPECT_EQ(t.lines[2].substr(0, 5), "other");
    EXPECT_EQ(t.lines[3].substr(0, 6), "joined");
}

TEST_F(RoutineTest, EndOfFrameAndFixedStepWaits) {
    std::vector<std::string> order;
    class Late : public GameBehaviour {
    public:
        std::vector<std::string>* order;
        void LateUpdate() override { order->push_back("late"); }
    };
    Spawn<Late>()->order = &order;
    Frames(1);
    auto eof = [&]() -> Routine {
        co_await WaitForEndOfFrame{};
        order.push_back("eof");
        co_await WaitForFixedUpdate{};
        order.push_back("fixed");
    };
    host->StartCoroutine(eof());
    Frames(1, 0.02f);
    EXPECT_THAT(order, ElementsAre("late", "late", "eof"));
    Frames(1, 0.02f);
    EXPECT_THAT(order, ElementsAre("late", "late", "eof", "fixed", "late"));
}

// End-of-frame and fixed-step passes run only when something waits there: waits begun again
// inside the pass, and fixed-step waits left waiting by a pass, are still found later.
TEST_F(RoutineTest, RepeatedEndOfFrameAndFixedStepWaitsResumeEveryTime) {
    int ends = 0, steps = 0;
    auto everyEnd = [&]() -> Routine {
        for (;;) {
            co_await WaitForEndOfFrame{};
            ++ends;
        }
    };
    auto everyStep = [&]() -> Routine {
        for (;;) {
            co_await WaitForFixedUpdate{};
            ++steps;
        }
    };
    host->StartCoroutine(everyEnd());
    host->StartCoroutine(everyStep());
    Frames(3, 0.01f);  // fixed steps of 0.02 s: one in every other frame
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(steps, 1);
    Frames(3, 0.04f);  // two fixed steps a frame
    EXPECT_EQ(ends, 6);
    EXPECT_EQ(steps, 7);
}

TEST_F(RoutineTest, DeactivationAndDestroyStopRoutinesDisableDoesNot) {
    auto c = host->StartCoroutine(Forever(t));
    Frames(2);
    host->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(t.lines.size(), 3u);
    EXPECT_TRUE(c.running());
    host->sceneObject()->SetActive(false);
    Frames(1);
    EXPECT_FALSE(c.running());
    EXPECT_EQ(t.lines.size(), 3u);

    host->sceneObject()->SetActive(true);
    auto d = host->StartCoroutine(Forever(t));
    Object::Destroy(host->sceneObject());
    Frames(2);
    EXPECT_FALSE(d.running());
    EXPECT_EQ(world.liveRoutineCount(), 0u);
}

// A tree going at once stops the routines of every owner in it, however many, and only theirs.
TEST_F(RoutineTest, DestroyingATreeStopsItsOwnersRoutinesOnly) {
    std::vector<Coroutine> inTree;
    auto* root = Spawn<Host>("Root");
    Host* parent = root;
    for (int i = 0; i < 4; ++i) {
        auto* h = Spawn<Host>("Node" + std::to_string(i));
        h->transform()->SetParent(parent->transform());
        inTree.push_back(h->StartCoroutine(Forever(t)));
        parent = h;
    }
    inTree.push_back(root->StartCoroutine(Forever(t)));
    inTree.push_back(root->StartCoroutine(Forever(t)));
    auto outside = host->StartCoroutine(Forever(t));
    Frames(1);
    Object::DestroyImmediate(root->sceneObject());
    for (auto& c : inTree) EXPECT_FALSE(c.running());
    EXPECT_TRUE(outside.running());
    t.lines.clear();
    Frames(1);
    EXPECT_THAT(t.lines, ElementsAre("tick@2"));
}

TEST_F(RoutineTest, StartOnInactiveObjectLogsAndExceptionsEndTheRoutine) {
    host->sceneObject()->SetActive(false);
    EXPECT_FALSE(host->StartCoroutine(Forever(t)).valid());
    EXPECT_TRUE(log.Matches("Coroutine couldn't be started"));
    host->sceneObject()->SetActive(true);
    auto c = host->StartCoroutine(Throws());
    Frames(1);
    EXPECT_FALSE(c.running());
    EXPECT_TRUE(log.Has(LogType::Exception, "std::logic_error: routine failed"));
}

TEST_F(RoutineTest, StopCoroutineFromInsideItself) {
    Coroutine self;
    auto r = [&]() -> Routine {
        co_await NextFrame{};
        t.Add("before stop");
        host->StopCoroutine(self);
        co_await NextFrame{};
        t.Add("never");
    };
    self = host->StartCoroutine(r());
    Frames(3);
    EXPECT_THAT(t.lines, ElementsAre("before stop@1"));
}

TEST_F(RoutineTest, StopByTheRoutineItWasStartedFrom) {
    Trace other;
    Routine stopped = Forever(t);
    RoutineId id = stopped.id();
    EXPECT_TRUE(id.valid());
    host->StartCoroutine(std::move(stopped));
    Coroutine kept = host->StartCoroutine(Forever(other));
    Frames(1);
    host->StopCoroutine(id);
    Frames(2);
    EXPECT_THAT(t.lines, ElementsAre("tick@1")) << "stopped by its id";
    EXPECT_EQ(other.lines.size(), 3u) << "the other routine runs on";
    EXPECT_TRUE(kept.running());

    // Once its routine has ended the id names nothing, not even a routine made later.
    Routine done = Waits(t, "waited", 0);
    RoutineId doneId = done.id();
    host->StartCoroutine(std::move(done));
    Frames(2);
    EXPECT_FALSE(doneId.valid());
    host->StopCoroutine(doneId);
    host->StopCoroutine(Routine().id());
    Frames(1);
    EXPECT_TRUE(kept.running());
}

// A predicate runs while its routine waits: when it stops the routine, or destroys the routine's
// owner at once, the routine goes no further, and its handle reads as gone once cleaned up.
TEST_F(RoutineTest, APredicateThatEndsItsOwnRoutineLeavesItWaiting) {
    Coroutine self;
    auto stopsItself = [&]() -> Routine {
        co_await WaitUntil([&] {
            host->StopCoroutine(self);
            return true;
        });
        t.Add("after stop");
    };
    self = host->StartCoroutine(stopsItself());
    auto* other = Spawn<Host>("Other");
    auto destroysOwner = [&]() -> Routine {
        co_await WaitUntil([&] {
            Object::DestroyImmediate(other->sceneObject());
            return true;
        });
        t.Add("after destroy");
    };
    Coroutine ownerGone = other->StartCoroutine(destroysOwner());
    Frames(2);
    EXPECT_TRUE(t.lines.empty());
    EXPECT_FALSE(self.running());
    EXPECT_FALSE(ownerGone.running());
    EXPECT_FALSE(self.valid());
    EXPECT_FALSE(ownerGone.valid());
}
