// The actor extensions: streams, overlap, locks for a while, captured objects, silent forms and
// the cancels that wait for an action to stop.
#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/util/enum_name.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/transform.h"
#include "interaction/actors/colliders/colliders_provider_component.h"
#include "interaction/extensions/cancellation_token_extensions.h"
#include "interaction/extensions/interaction_framework_actor_extensions.h"
#include "interaction/extensions/interaction_framework_async_extensions.h"
#include "interaction/extensions/interaction_framework_silent_extensions.h"
#include "interaction/performers/performer_roles.h"
#include "tests/interaction/actor_fixture.h"

namespace InteractionTests {

// Lets a cancel request go by: the action stops only when the test finishes it.
class SlowToCancelPerformer : public TestPerformer {
    ENGINE_OBJECT(SlowToCancelPerformer, TestPerformer)
public:
    // The base behaviour is left out entirely, so a CancelActionAsync on this performer's action
    // stays pending until the test calls Finish().
    void CancelAction() override {}
};

// A capturer whose held actor the test sets.
class HoldingPerformer : public TestPerformer, public Game::Interaction::Performers::ICapturer {
    ENGINE_OBJECT(HoldingPerformer, TestPerformer)
public:
    // Null stands for empty hands: Captured() then gives null, IsFull() false and IsCapturing()
    // false for every name. The test owns this choice; no action changes it.
    IActor* held = nullptr;
    IActor* Actor() const override { return TestPerformer::Actor(); }
    int Priority() const override { return 0; }
    bool IsCapturing(const std::string& name) const override {
        // Matches by name, not by pointer, and tests held first so that an empty hand is never
        // dereferenced.
        return held && held->Name() == name;
    }
    IActor* Captured() const override { return held; }
    bool IsFull() const override { return held != nullptr; }
    void SetPriority(int) override {}
    // The actor asked about is ignored; whatever is held is placed at the performer's own
    // transform.
    engine::Transform* GetTransformForActor(IActor*) override { return transform(); }
    bool IsConstraining() const override { return false; }
    void ConstrainTo(Game::Interaction::Performers::ICapturable*) override {}
    void Unconstrain() override {}
};

ENGINE_REGISTER(SlowToCancelPerformer, TestPerformer, "InteractionTests.SlowToCancelPerformer")
ENGINE_REGISTER(HoldingPerformer, TestPerformer, "InteractionTests.HoldingPerformer",
                t.Interface<Game::Interaction::Performers::ICapturer>())

namespace {

using Game::Interaction::Extensions::CancellationTokenExtensions;
using Game::Interaction::Extensions::InteractionFrameworkActorExtensions;
using Game::Interaction::Extensions::InteractionFrameworkAsyncExtensions;
using Game::Interaction::Extensions::InteractionFrameworkSilentExtensions;
using ::testing::ElementsAre;

class ExtensionsTest : public ActorFixture {
protected:
    // Turns statuses into their enum names, so a failed expectation prints words and the expected
    // sequences can be written as plain strings.
    static std::vector<std::string> Names(const std::vector<ActionStatus>& statuses) {
        std::vector<std::string> names;
        for (auto s : statuses) names.push_back(Quillmoth::Core::EnumName(s));
        return names;
    }
};

TEST_F(ExtensionsTest, StatusStreamsFollowTheirOwnActionAndEndWithTheSubscription) {
    Actor* hero = MakeActor("Pibbo", {"onDragged", "onCaptured"});
    std::vector<ActionStatus> dragged, captured;
    auto draggedSub = InteractionFrameworkActorExtensions::OnDraggedActionChanged(hero)->Subscribe(
        [&](ActionStatus s) { dragged.push_back(s); });
    auto capturedSub =
        InteractionFrameworkActorExtensions::OnCapturedActionChanged(hero)->Subscribe(
            [&](ActionStatus s) { captured.push_back(s); });
    // Index 0 is the performer of the first id, onDragged. It finishes inside PerformAction, which
    // gives three statuses without a frame passing; onCaptured keeps the default and so stops at
    // Started further down.
    PerformerOf(hero, 0)->finishesAtOnce = true;
    hero->PerformAction("onDragged", Info());
    EXPECT_THAT(Names(dragged), ElementsAre("PreStart", "Started", "Finished"));
    EXPECT_TRUE(captured.empty());

    draggedSub->Dispose();
    hero->PerformAction("onDragged", Info());
    // The second run would have added three more statuses; the size staying at 3 shows the
    // disposed subscription hears nothing. The captured stream is still subscribed and works on.
    EXPECT_EQ(dragged.size(), 3u);
    hero->PerformAction("onCaptured", Info());
    EXPECT_THAT(Names(captured), ElementsAre("PreStart", "Started"));
    capturedSub->Dispose();
}

TEST_F(ExtensionsTest, OverlapComparesTheOverlapColliderBoxesTouchingFacesIncluded) {
    Actor* hero = MakeActor("Pibbo", {"tap"});
    auto* provider =
        hero->sceneObject()
            ->AddComponent<Game::Interaction::Actors::Colliders::CollidersProviderComponent>();
    auto* own = hero->sceneObject()->AddComponent<engine::BoxCollider>();
    own->SetSize({1, 1, 1});
    auto* other = Spawn<engine::BoxCollider>("Other");
    other->SetSize({1, 1, 1});

    // The actor has a box and a provider by now, but only the collider assigned to OverlapCollider
    // counts, so the answer is false until that is set.
    EXPECT_FALSE(InteractionFrameworkActorExtensions::IsOverlappingWith(hero, other))
        << "no overlap collider set";
    provider->OverlapCollider = own;
    struct Case {
        float x;
        bool overlaps;
    };
    // Both boxes are 1 wide, so each reaches 0.5 from its centre. At 0.5 they overlap by half, at
    // 1.0 the faces meet exactly at 0.5 and still count, and at 1.01 a gap of 0.01 separates them.
    for (Case c : {Case{0.5f, true}, Case{1.0f, true}, Case{1.01f, false}}) {
        other->transform()->SetPosition({c.x, 0, 0});
        EXPECT_EQ(InteractionFrameworkActorExtensions::IsOverlappingWith(hero, other), c.overlaps)
            << c.x;
    }
    EXPECT_FALSE(InteractionFrameworkActorExtensions::IsOverlappingWith(hero, nullptr));
}

TEST_F(ExtensionsTest, LockForIntervalUnlocksAfterItAndAlsoWhenCancelled) {
    Actor* hero = MakeActor("Pibbo", {"tap", "goTo"});
    // With a default token only the time can end the lock: still locked at 0.4 s, released by 0.6
    // s, past the 0.5 s interval, and no error logged.
    InteractionFrameworkActorExtensions::SetAllActionsLockedForInterval(hero, 0.5f, {});
    EXPECT_TRUE(hero->IsActionLocked("tap") && hero->IsActionLocked("goTo"));
    Seconds(0.4);
    EXPECT_TRUE(hero->IsActionLocked("tap"));
    Seconds(0.2);
    EXPECT_FALSE(hero->IsActionLocked("tap") || hero->IsActionLocked("goTo"));
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);

    engine::CancellationTokenSource scope;
    // Five seconds is far longer than the few frames that follow, so the unlock can only come from
    // the cancel. That path also logs one error, which the normal expiry does not.
    InteractionFrameworkActorExtensions::SetAllActionsLockedForInterval(hero, 5.0f, scope.Token());
    Frames(2);
    scope.Cancel();
    Frames(1);
    EXPECT_FALSE(hero->IsActionLocked("tap"));
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);

    // Destroyed while it waits: nothing is touched afterwards.
    InteractionFrameworkActorExtensions::SetAllActionsLockedForInterval(hero, 0.1f, {});
    // The interval of 0.1 s runs out during the 0.3 s wait, after the object is gone. The error
    // count staying at 1 shows the late unlock is skipped quietly. The hero pointer must not be
    // used after this.
    engine::Object::Destroy(hero->sceneObject());
    Seconds(0.3);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1) << log.Dump();
}

TEST_F(ExtensionsTest, TheCapturedObjectIsReadOnlyWhileCapturePerforms) {
    Actor* hand = MakeActorOf<HoldingPerformer>("Pibbo", {"capture"});
    Actor* toy = MakeActor("Toy", {"onCaptured"});
    auto* holder = hand->sceneObject()->GetComponent<HoldingPerformer>();
    holder->held = toy;
    Actor* found = nullptr;
    // Two things must hold: the capture action is performing and the capturer holds something.
    // Here only the second is true, so the call answers false and found stays null.
    EXPECT_FALSE(InteractionFrameworkActorExtensions::TryGetCapturedObject(hand, found))
        << "holding, but not performing capture";
    EXPECT_EQ(found, nullptr);

    hand->PerformAction("capture", Info());
    EXPECT_TRUE(InteractionFrameworkActorExtensions::TryGetCapturedObject(hand, found));
    EXPECT_EQ(found, toy);
    // The type argument filters what is held: the toy is captured, yet asking for a BoxCollider
    // gives false.
    EXPECT_FALSE(InteractionFrameworkActorExtensions::IsCapturing<engine::BoxCollider>(hand));
    // Now the other half is missing: capture is still performing but the hand is empty.
    holder->held = nullptr;
    EXPECT_FALSE(InteractionFrameworkActorExtensions::IsCapturing<Actor>(hand));
    EXPECT_FALSE(InteractionFrameworkActorExtensions::IsCapturing<Actor>(toy)) << "no capturer";
}

TEST_F(ExtensionsTest, SilentFormsPassOverIdsTheActorLacks) {
    Actor* hero = MakeActor("Pibbo", {"tap"});
    // The hero was made with tap only, so fly is an unknown id for both calls. They must return
    // without throwing, while a known id still goes through to the actor, as the lock on tap
    // shows.
    EXPECT_NO_THROW(InteractionFrameworkSilentExtensions::CancelActionSilent(hero, "fly"));
    EXPECT_NO_THROW(InteractionFrameworkSilentExtensions::SetActionLockedSilent(hero, "fly", true));
    InteractionFrameworkSilentExtensions::SetActionLockedSilent(hero, "tap", true);
    EXPECT_TRUE(hero->IsActionLocked("tap"));
    hero->PerformAction("tap", Info());
    InteractionFrameworkSilentExtensions::CancelActionSilent(hero, "tap");
    EXPECT_FALSE(hero->IsActionPerforming("tap"));
}

TEST_F(ExtensionsTest, CancelActionAsyncAnswersByHowTheActionStops) {
    Actor* hero = MakeActor("Pibbo", {"tap", "goTo"});
    // Not performing: false at once, nothing cancelled.
    Record(hero);
    // Completed is asserted before GetResult throughout this test, and no frame runs in between,
    // so each answer has to be ready when the call returns. The empty trace shows no action event
    // was raised.
    auto idle = InteractionFrameworkAsyncExtensions::CancelActionAsync(hero, "tap", {});
    ASSERT_TRUE(idle.IsCompleted());
    EXPECT_FALSE(idle.GetResult());
    EXPECT_TRUE(trace.empty());

    // Finishing inside the cancel: true at the first check.
    hero->PerformAction("tap", Info());
    auto quick = InteractionFrameworkAsyncExtensions::CancelActionAsync(hero, "tap", {});
    ASSERT_TRUE(quick.IsCompleted());
    EXPECT_TRUE(quick.GetResult());

    // Both ids at once, results in order.
    hero->PerformAction("goTo", Info());
    // Tap was already stopped by the previous cancel, so it answers false, while goTo is still
    // performing and answers true. Results follow the order of the ids, not the order in which
    // actions stop.
    auto both = InteractionFrameworkAsyncExtensions::CancelActionsAsync(hero, {"tap", "goTo"}, {});
    ASSERT_TRUE(both.IsCompleted());
    EXPECT_THAT(both.GetResult(), ElementsAre(false, true));
}

TEST_F(ExtensionsTest, CancelActionAsyncPollsEachFrameUntilStoppedOrCancelled) {
    Actor* hero = MakeActorOf<SlowToCancelPerformer>("Pibbo", {"tap"});
    auto* performer = hero->sceneObject()->GetComponent<SlowToCancelPerformer>();
    hero->PerformAction("tap", Info());
    auto waiting = InteractionFrameworkAsyncExtensions::CancelActionAsync(hero, "tap", {});
    // The performer ignores the request, so the task is still open after three frames. Once
    // Finish() is called, a single further frame is enough for the next poll to see it.
    Frames(3);
    EXPECT_FALSE(waiting.IsCompleted());
    performer->Finish();
    Frames(1);
    ASSERT_TRUE(waiting.IsCompleted());
    EXPECT_TRUE(waiting.GetResult());

    hero->PerformAction("tap", Info());
    engine::CancellationTokenSource scope;
    // Both calls wait on the same action with the same token, so one Cancel must end the single
    // form and the list form alike.
    auto cancelled =
        InteractionFrameworkAsyncExtensions::CancelActionAsync(hero, "tap", scope.Token());
    auto all =
        InteractionFrameworkAsyncExtensions::CancelActionsAsync(hero, {"tap"}, scope.Token());
    Frames(1);
    scope.Cancel();
    // Checked without running a frame: cancelling the token ends the tasks at once and does not
    // wait for the next poll.
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_TRUE(all.IsCanceled());
    performer->Finish();
    Frames(2);
    EXPECT_TRUE(cancelled.IsCanceled()) << "a late stop changes nothing";
}

TEST_F(ExtensionsTest, AddToDisposesOnCancelAndRefusesNull) {
    EXPECT_THROW(CancellationTokenExtensions::AddTo(nullptr, {}), std::invalid_argument);
    int disposed = 0;
    engine::CancellationTokenSource scope;
    auto item = engine::Disposable::Create([&] { ++disposed; });
    // AddTo hands back the very item it was given, so it can be used inside an expression, and
    // disposes nothing until the token is cancelled. The count then goes from 0 to exactly 1.
    EXPECT_EQ(CancellationTokenExtensions::AddTo(item, scope.Token()), item);
    EXPECT_EQ(disposed, 0);
    scope.Cancel();
    EXPECT_EQ(disposed, 1);
}

}  // namespace
}  // namespace InteractionTests
