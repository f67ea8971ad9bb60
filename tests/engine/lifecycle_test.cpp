/*
 * Drives a small world frame by frame and checks the exact order in which the engine calls
 * behaviours, phase hooks, delayed invokes and event subscribers. Test behaviours append
 * "name.callback" strings to one shared list, which the fixture connects before each test and
 * disconnects afterwards. A test spawns objects, advances time with Frames or Seconds, and
 * compares the list with the expected sequence. Many tests run one frame first and clear the list,
 * so that Awake, OnEnable and Start do not mix with the calls under test.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "tests/kit/world_test.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

// Points at the running test's list and is null between tests, so Record drops calls that arrive
// when no test is listening.
std::vector<std::string>* g_calls = nullptr;

void Record(const Object* who, const char* what) {
    if (g_calls) g_calls->push_back(who->name() + "." + what);
}

// Each callback records itself before it runs its hook. A call caused by the hook therefore comes
// later in the list, and a hook that throws still leaves its own entry.
class Recorder : public GameBehaviour {
    ENGINE_OBJECT(Recorder, GameBehaviour)
public:
    std::function<void(Recorder&)> onAwake, onStart, onUpdate;
    void Awake() override {
        Record(this, "Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { Record(this, "OnEnable"); }
    void Start() override {
        Record(this, "Start");
        if (onStart) onStart(*this);
    }
    void Update() override {
        Record(this, "Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Record(this, "LateUpdate"); }
    void OnDisable() override { Record(this, "OnDisable"); }
    void OnDestroy() override { Record(this, "OnDestroy"); }
    void Ping() { Record(this, "Ping"); }
    // CancelInvoke without a name drops every pending invoke of this behaviour, including ones due
    // in the pass that is running now.
    void CancelAll() {
        Record(this, "CancelAll");
        CancelInvoke();
    }
    void Shout(std::string s) { g_calls->push_back(name() + ".Shout " + s); }
};

// A second type of the same callbacks: its behaviours make runs of their own in the update list.
class OtherRecorder : public Recorder {
    ENGINE_OBJECT(OtherRecorder, Recorder)
};

class Thrower : public GameBehaviour {
    ENGINE_OBJECT(Thrower, GameBehaviour)
public:
    void Update() override { throw std::runtime_error("boom"); }
};

// The frame loop calls only the callbacks a type overrides: an override it cannot name from
// outside (private) or one inherited from a base between must still be found.
class PrivateLate : public GameBehaviour {
    ENGINE_OBJECT(PrivateLate, GameBehaviour)
private:
    void LateUpdate() override { Record(this, "LateUpdate"); }
};

class FixedBase : public GameBehaviour {
public:
    void FixedUpdate() override { Record(this, "FixedUpdate"); }
};

class FromFixedBase : public FixedBase {
    // FixedBase is not registered with the engine, so both this macro and the registration below
    // name GameBehaviour as the parent. FixedUpdate must still be found through the C++ base.
    ENGINE_OBJECT(FromFixedBase, GameBehaviour)
public:
    void Update() override { Record(this, "Update"); }
};

}  // namespace

// Invoke and SendMessage find methods by the strings given here. A name that is not registered,
// such as Nope or Missing in the tests below, ends in a logged error.
ENGINE_REGISTER(Recorder, GameBehaviour, "Tests.Recorder", t.Method("Ping", &Recorder::Ping);
                t.Method("CancelAll", &Recorder::CancelAll); t.Method("Shout", &Recorder::Shout))
ENGINE_REGISTER(OtherRecorder, Recorder, "Tests.OtherRecorder")
ENGINE_REGISTER(Thrower, GameBehaviour, "Tests.Thrower")
ENGINE_REGISTER(PrivateLate, GameBehaviour, "Tests.PrivateLate")
ENGINE_REGISTER(FromFixedBase, GameBehaviour, "Tests.FromFixedBase")

class LifecycleTest : public testkit::WorldTest {
protected:
    std::vector<std::string> calls;
    void SetUp() override { g_calls = &calls; }
    // The list is a member of this class and is destroyed before the base fixture's members, so
    // the pointer is cleared first and callbacks during the base's teardown cannot write to a dead
    // vector.
    void TearDown() override { g_calls = nullptr; }
};

// Hooks run by phase, then by ascending order number, then in the order they were added. Tweens
// comes before Render although its hook is added last.
TEST_F(LifecycleTest, PhaseHooksRunInOrderAndChangesDuringARunWaitForTheNextRun) {
    std::vector<std::string> log;
    engine::Subscription b = world.AddPhaseHook(
        FramePhase::Render, [&] { log.push_back("b"); }, 5);
    engine::Subscription c = world.AddPhaseHook(
        FramePhase::Render, [&] { log.push_back("c"); }, 5);
    engine::Subscription added;
    // Declared before it is assigned because the hook's own lambda captures it by reference in
    // order to end itself.
    engine::Subscription a;
    a = world.AddPhaseHook(
        FramePhase::Render,
        [&] {
            log.push_back("a");
            // Ends itself and a later hook, adds an earlier one: this run goes on as it began.
            a.Reset();
            c.Reset();
            added = world.AddPhaseHook(
                FramePhase::Render, [&] { log.push_back("new"); }, -10);
        },
        -1);
    engine::Subscription tweens =
        world.AddPhaseHook(FramePhase::Tweens, [&] { log.push_back("tweens"); });
    Frames(1);
    // c still runs although a has just reset it, and the new hook waits even though -10 would sort
    // it first: the run uses the set of hooks it started with.
    EXPECT_THAT(log, ElementsAre("tweens", "a", "b", "c"));
    log.clear();
    Frames(1);
    EXPECT_THAT(log, ElementsAre("tweens", "new", "b"));
    // A hook dropped with its subscription runs no more.
    log.clear();
    // Assigning an empty subscription ends the one held before, just as Reset does.
    b = {};
    Frames(1);
    EXPECT_THAT(log, ElementsAre("tweens", "new"));
}

TEST_F(LifecycleTest, APhaseHookSubscriptionEndingAfterItsWorldDoesNothing) {
    engine::Subscription kept;
    {
        // The inner world dies at the closing brace while the subscription lives on, so Reset must
        // notice that there is no world left to unsubscribe from.
        World inner;
        kept = inner.AddPhaseHook(FramePhase::Input, [] {});
    }
    kept.Reset();
    EXPECT_FALSE(kept);
}

TEST_F(LifecycleTest, AwakeAndEnableRunInsideAddComponentStartAfterTheCall) {
    auto* go = SceneObject::Create("A");
    go->AddComponent<Recorder>();
    // No frame has run yet, so these two calls can only have come from inside AddComponent. Start
    // waits for the next frame, where it comes directly before the first Update.
    EXPECT_THAT(calls, ElementsAre("A.Awake", "A.OnEnable"));
    Frames(1);
    EXPECT_THAT(calls, ElementsAre("A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"));
}

TEST_F(LifecycleTest, InactiveObjectDefersCallbacksUntilActivation) {
    auto* go = SceneObject::Create("A");
    // The object is made inactive before the component is added; otherwise Awake would already
    // have run inside AddComponent.
    go->SetActive(false);
    go->AddComponent<Recorder>();
    Frames(2);
    EXPECT_TRUE(calls.empty());
    go->SetActive(true);
    EXPECT_THAT(calls, ElementsAre("A.Awake", "A.OnEnable"));
    go->SetActive(false);
    EXPECT_THAT(calls.back(), "A.OnDisable");
    // The first activation ended before a frame ran, so Start is still owed and comes in the next
    // frame, while Awake is not repeated.
    go->SetActive(true);
    Frames(1);
    // Awake once; Start once the component has been enabled through a frame.
    EXPECT_THAT(calls, ElementsAre("A.Awake", "A.OnEnable", "A.OnDisable", "A.OnEnable", "A.Start",
                                   "A.Update", "A.LateUpdate"));
}

TEST_F(LifecycleTest, SetActiveWalksTheSubtreeParentFirstAndKeepsInactiveChildren) {
    auto* parent = SceneObject::Create("P");
    auto* child = SceneObject::Create("C");
    auto* hidden = SceneObject::Create("H");
    child->transform()->SetParent(parent->transform());
    hidden->transform()->SetParent(parent->transform());
    hidden->SetActive(false);
    parent->AddComponent<Recorder>();
    child->AddComponent<Recorder>();
    hidden->AddComponent<Recorder>();
    // Drops the Awake and OnEnable of P and C. H was inactive when its component was added, so it
    // has recorded nothing.
    calls.clear();
    parent->SetActive(false);
    EXPECT_THAT(calls, ElementsAre("P.OnDisable", "C.OnDisable"));
    calls.clear();
    // H keeps its own inactive flag, so activating the parent does not reach it and its Recorder
    // stays silent.
    parent->SetActive(true);
    EXPECT_THAT(calls, ElementsAre("P.OnEnable", "C.OnEnable"));
    EXPECT_FALSE(hidden->activeInHierarchy());
}

TEST_F(LifecycleTest, DisabledComponentIsAwakenedButNotStartedOrUpdated) {
    auto* go = SceneObject::Create("A");
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    // Awake depends on the object being active, while OnEnable, Start and the updates also need
    // the component to be enabled. Switching the component off first separates the two conditions.
    r->SetEnabled(false);
    go->SetActive(true);
    Frames(2);
    EXPECT_THAT(calls, ElementsAre("A.Awake"));
    r->SetEnabled(true);
    Frames(1);
    EXPECT_THAT(calls, ElementsAre("A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"));
    calls.clear();
    r->SetEnabled(false);
    Frames(1);
    EXPECT_THAT(calls, ElementsAre("A.OnDisable"));
}

TEST_F(LifecycleTest, ComponentCreatedDuringUpdateStartsBeforeLateUpdateWithoutUpdate) {
    auto* spawner = Spawn<Recorder>("S");
    spawner->onUpdate = [](Recorder& self) {
        // The frame check limits the spawn to the second frame; without it every update would add
        // another component. Awake is recorded as S before SetName runs, so that name comes from
        // the object.
        if (Time::frameCount() == 2) self.sceneObject()->AddComponent<Recorder>()->SetName("S");
    };
    Frames(1);
    calls.clear();
    Frames(1);
    // The new component wakes in the middle of the Update pass and starts after it. It therefore
    // misses Update in this frame but takes part in LateUpdate, which gives the second
    // S.LateUpdate.
    EXPECT_THAT(calls, ElementsAre("S.Update", "S.Awake", "S.OnEnable", "S.Start", "S.LateUpdate",
                                   "S.LateUpdate"));
}

TEST_F(LifecycleTest, DestroyIsDeferredToEndOfFrameAndHandlesTurnNull) {
    auto* parent = SceneObject::Create("P");
    auto* child = SceneObject::Create("C");
    child->transform()->SetParent(parent->transform());
    parent->AddComponent<Recorder>();
    Ref<Recorder> childRec = child->AddComponent<Recorder>();
    Ref<SceneObject> handle = parent;
    // A weak pointer watches the record shared by the handles without keeping it alive itself.
    const std::weak_ptr<ObjectLife> life = parent->life();
    Frames(1);
    calls.clear();
    // Destroy only marks the object. The handle stays valid and nothing is called until the end of
    // the next frame.
    Object::Destroy(parent);
    EXPECT_TRUE(handle);  // still there until the frame ends
    EXPECT_TRUE(calls.empty());
    Frames(1);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(childRec);
    EXPECT_TRUE(handle == nullptr);
    EXPECT_THROW(handle->name(), MissingReferenceException);
    // Updates of that frame still ran; then OnDisable children first, OnDestroy parents first.
    EXPECT_THAT(calls, ElementsAre("P.Update", "C.Update", "P.LateUpdate", "C.LateUpdate",
                                   "C.OnDisable", "P.OnDisable", "P.OnDestroy", "C.OnDestroy"));
    EXPECT_EQ(SceneObject::Find("P"), nullptr);

    // The handles' shared record outlives its object by as long as a handle does, no longer.
    EXPECT_FALSE(life.expired());
    // This was the last handle to the parent; childRec refers to a different object and does not
    // hold this record.
    handle.reset();
    EXPECT_TRUE(life.expired());
}

TEST_F(LifecycleTest, DestroyWithDelayUsesScaledTimeAndDestroyImmediateActsAtOnce) {
    Ref<SceneObject> later = SceneObject::Create("Later");
    Object::Destroy(later.get(), 0.5f);
    // The delay is 0.5: the object is alive after 0.4 seconds and gone after 0.6.
    Seconds(0.4);
    EXPECT_TRUE(later);
    Seconds(0.2);
    EXPECT_FALSE(later);

    Ref<Recorder> now = Spawn<Recorder>("Now");
    // No frame follows. The handle is already null and OnDestroy already recorded when the call
    // returns.
    Object::DestroyImmediate(now->sceneObject());
    EXPECT_FALSE(now);
    EXPECT_EQ(calls.back(), "Now.OnDestroy");
}

TEST_F(LifecycleTest, ExecutionOrderRunsLowerFirstThenCreationOrder) {
    auto* a = Spawn<Recorder>("A");
    auto* b = Spawn<Recorder>("B");
    // Both behaviours get the same order, so the tie is settled by creation: A before B in each
    // pass.
    world.SetExecutionOrder(TypeOf<Recorder>(), 0);
    Frames(1);
    calls.clear();
    Frames(1);
    EXPECT_THAT(calls, ElementsAre("A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"));
    (void)a;
    (void)b;
}

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedAndOthersStillRun) {
    Spawn<Thrower>("T");
    Spawn<Recorder>("R");
    Frames(2);
    // One exception per frame over two frames: a throwing behaviour is neither disabled nor
    // removed, and is called again next time.
    EXPECT_EQ(log.Count(LogType::Exception), 2);
    EXPECT_TRUE(log.Has(LogType::Exception, "std::runtime_error: boom"));
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "R.Update"), 2);
}

// Behaviours of one type made together are called as one run: what a callback does to the
// others of its run, or to the list, holds for the rest of that run.
TEST_F(LifecycleTest, ARunOfOneTypeSeesWhatItsCallbacksChange) {
    std::vector<Recorder*> r;
    for (int i = 0; i < 8; ++i) r.push_back(Spawn<Recorder>("R" + std::to_string(i)));
    Frames(1);
    // Adding a hundred components inside the pass makes the list grow while it is being walked.
    // They get no Update in this frame, but they start in time for its LateUpdate, hence the count
    // of 100 below.
    r[0]->onUpdate = [](Recorder& self) {
        self.onUpdate = nullptr;
        for (int i = 0; i < 100; ++i) SceneObject::Create("New")->AddComponent<Recorder>();
    };
    r[2]->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    r[3]->onUpdate = [&](Recorder&) { r[4]->SetEnabled(false); };
    // Destroys the component R6 alone, not its object. R4, disabled by R3, and R6 are still ahead
    // in the same run and must both be skipped, which leaves six of the eight updates.
    r[5]->onUpdate = [&](Recorder&) { Object::DestroyImmediate(r[6]); };
    calls.clear();
    Frames(1);
    std::vector<std::string> updates;
    for (auto& c : calls)
        if (c.ends_with(".Update")) updates.push_back(c);
    EXPECT_THAT(updates, ElementsAre("R0.Update", "R1.Update", "R2.Update", "R3.Update",
                                     "R5.Update", "R7.Update"));
    EXPECT_EQ(log.Count(LogType::Exception), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "New.LateUpdate"), 100);
}

// Behaviours of two types, interleaved, so the list holds several runs of each: removals,
// additions during a pass, a disable and a new execution order each leave the frame's calls in
// list order.
TEST_F(LifecycleTest, FrameCallsKeepListOrderAcrossRunsOfSeveralTypes) {
    // Creation order gives the list A0 A1, B0 B1, A2, B2: four runs of alternating type.
    auto* a0 = Spawn<Recorder>("A0");
    auto* a1 = Spawn<Recorder>("A1");
    Spawn<OtherRecorder>("B0");
    auto* b1 = Spawn<OtherRecorder>("B1");
    Spawn<Recorder>("A2");
    auto* b2 = Spawn<OtherRecorder>("B2");
    Frames(1);
    // Runs one frame and returns the names whose entry ends with the suffix, in call order, so
    // "A0.Update" gives "A0". The leading dot in ".Update" keeps LateUpdate entries out.
    auto frame = [&](const char* suffix) {
        calls.clear();
        Frames(1);
        std::vector<std::string> got;
        for (auto& c : calls)
            if (c.ends_with(suffix)) got.push_back(c.substr(0, c.size() - std::strlen(suffix)));
        return got;
    };
    EXPECT_THAT(frame(".Update"), ElementsAre("A0", "A1", "B0", "B1", "A2", "B2"));

    Object::DestroyImmediate(a1->sceneObject());
    Object::DestroyImmediate(b1->sceneObject());
    a0->onUpdate = [](Recorder& self) {
        self.onUpdate = nullptr;
        SceneObject::Create("B3")->AddComponent<OtherRecorder>();
        SceneObject::Create("A3")->AddComponent<Recorder>();
    };
    // B3 and A3 are created during this pass and miss it. They join the end of the list in
    // creation order, as the next frame shows.
    EXPECT_THAT(frame(".Update"), ElementsAre("A0", "B0", "A2", "B2"));
    EXPECT_THAT(frame(".LateUpdate"), ElementsAre("A0", "B0", "A2", "B2", "B3", "A3"));

    // Order -1 moves the whole type ahead of Recorder, which stays at 0. Within each type the
    // creation order is kept.
    world.SetExecutionOrder(TypeOf<OtherRecorder>(), -1);
    EXPECT_THAT(frame(".Update"), ElementsAre("B0", "B2", "B3", "A0", "A2", "A3"));
    b2->SetEnabled(false);
    // Destroy takes effect at the end of the frame, so A0 still updates once more, whereas the
    // disabled B2 drops out at once.
    Object::Destroy(a0->sceneObject());
    EXPECT_THAT(frame(".Update"), ElementsAre("B0", "B3", "A0", "A2", "A3"));
    SceneObject::Create("A4")->AddComponent<Recorder>();
    b2->SetEnabled(true);
    frame(".Update");  // starts A4
    // B2 returns to its old place between B0 and B3 instead of going to the end of the list.
    EXPECT_THAT(frame(".LateUpdate"), ElementsAre("B0", "B2", "B3", "A2", "A3", "A4"));
}

TEST_F(LifecycleTest, InvokeAndSendMessageCallMethodsByName) {
    auto* r = Spawn<Recorder>("A");
    r->Invoke("Ping", 0.5f);
    r->InvokeRepeating("Ping", 1.0f, 1.0f);
    Seconds(0.45);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "A.Ping"), 0);
    // The total is now 3.05 seconds, so the single invoke has fired at 0.5 and the repeating one
    // at 1.0, 2.0 and 3.0.
    Seconds(2.6);  // 0.5, 1.0, 2.0, 3.0
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "A.Ping"), 4);
    r->CancelInvoke("Ping");
    EXPECT_FALSE(r->IsInvoking());

    r->sceneObject()->SendMessage("Shout", std::string("hi"));
    EXPECT_EQ(calls.back(), "A.Shout hi");
    r->sceneObject()->SendMessage("Missing");
    EXPECT_TRUE(log.Has(LogType::Error, "SendMessage Missing has no receiver!"));
    // The error is logged by Invoke itself, since no frame runs before the check.
    r->Invoke("Nope", 0);
    EXPECT_TRUE(
        log.Has(LogType::Error, "Trying to Invoke method: Recorder.Nope couldn't be called."));
}

TEST_F(LifecycleTest, AnInvokeCancelledByAnEarlierOneInTheSamePassDoesNotRun) {
    auto* r = Spawn<Recorder>("A");
    r->Invoke("CancelAll", 0.1f);
    // Both invokes fall due at the same time and CancelAll was scheduled first, so Ping is already
    // due when it is cancelled.
    r->Invoke("Ping", 0.1f);
    Seconds(0.5);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "A.CancelAll"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "A.Ping"), 0);
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
    int steps = 0;
    class Fixed : public GameBehaviour {
    public:
        int* n = nullptr;
        void FixedUpdate() override { ++*n; }
    };
    Spawn<Fixed>()->n = &steps;
    // A frame of zero length starts the behaviour without using up any fixed time, so the count
    // begins at 0.
    Frames(1, 0.0f);  // starts it
    Seconds(1.0, 0.05f);
    // Fifty steps in one second make a step of 0.02. A frame of 0.05 holds two and a half steps,
    // so the remainder must be carried from frame to frame to reach exactly 50.
    EXPECT_EQ(steps, 50);
    Time::SetTimeScale(0);
    Seconds(1.0, 0.05f);
    EXPECT_EQ(steps, 50);
    Time::SetTimeScale(2);
    // Half a second at scale 2 is one scaled second, which adds 50 steps to the 50 already
    // counted.
    Seconds(0.5, 0.05f);
    EXPECT_EQ(steps, 100);
}

TEST_F(LifecycleTest, FrameCallbacksRunForEveryOverrideWhicheverWayTheComponentIsAdded) {
    struct Case {
        const char* name;
        std::function<void(SceneObject*)> add;
    };
    // Each type is added once through the template and once through its runtime type, since both
    // routes must find the same overrides.
    const std::vector<Case> cases = {
        {"Private", [](SceneObject* g) { g->AddComponent<PrivateLate>(); }},
        {"PrivateByType", [](SceneObject* g) { g->AddComponent(PrivateLate::StaticType()); }},
        {"Inherited", [](SceneObject* g) { g->AddComponent<FromFixedBase>(); }},
        {"InheritedByType", [](SceneObject* g) { g->AddComponent(FromFixedBase::StaticType()); }},
    };
    for (auto& c : cases) c.add(SceneObject::Create(c.name));
    Frames(1, 0.0f);  // starts them
    calls.clear();
    Frames(1, 0.02f);  // one fixed step
    EXPECT_THAT(calls, ElementsAre("Inherited.FixedUpdate", "InheritedByType.FixedUpdate",
                                   "Inherited.Update", "InheritedByType.Update",
                                   "Private.LateUpdate", "PrivateByType.LateUpdate"));

    // Disabled ones are skipped, and run again once enabled.
    SceneObject::Find("Private")->GetComponent<PrivateLate>()->SetEnabled(false);
    calls.clear();
    // No time passes in this frame, so no fixed step falls in it and FixedUpdate is absent from
    // the list.
    Frames(1, 0.0f);
    EXPECT_THAT(calls, ElementsAre("Inherited.Update", "InheritedByType.Update",
                                   "PrivateByType.LateUpdate"));
    SceneObject::Find("Private")->GetComponent<PrivateLate>()->SetEnabled(true);
    calls.clear();
    Frames(1, 0.0f);
    EXPECT_THAT(calls, ElementsAre("Inherited.Update", "InheritedByType.Update",
                                   "Private.LateUpdate", "PrivateByType.LateUpdate"));
}

TEST_F(LifecycleTest, EventRaiseCallsTheSubscribersItStartedWith) {
    Event<int> e;
    std::vector<std::string> got;
    // The first subscriber captures this variable by reference, so it sees the real handle
    // although that is assigned only after the lambda is added.
    EventHandle second = 0;
    e.Add([&](int v) {
        got.push_back("first " + std::to_string(v));
        e.Add([&](int w) { got.push_back("added " + std::to_string(w)); });
        e.Remove(second);
    });
    second = e.Add([&](int v) { got.push_back("second " + std::to_string(v)); });
    e.Invoke(1);
    // The second subscriber is removed while the event is being raised but is still called, and
    // the one added meanwhile is not.
    EXPECT_THAT(got, ElementsAre("first 1", "second 1"));
    got.clear();
    e.Invoke(2);
    // Raising the event again adds another subscriber, which has to wait too, so "added 2" appears
    // once. Removing the second handle again has no effect.
    EXPECT_THAT(got, ElementsAre("first 2", "added 2"));
}
