/*
 * Checks how an activity switches on and off, using fakes that write into one shared trace, so
 * that the order of camera, endowment and event steps can be compared as a single list.
 * ActivityBaseTest builds one activity with a config and hands it the fakes directly; its tests
 * then drive activation, cancellation tokens, actor registration, completion and config lookup. A
 * UI variant checks that a canvas follows the active state. The last test instead lets the level
 * fixture assemble an activity with its parts, and checks where those parts come from.
 */
#include "levels/activities/activity_base.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "interaction/actors/actor.h"
#include "interaction/endowments/actor_endowment_base.h"
#include "interaction/endowments/i_actor_endowment_system.h"
#include "levels/activities/ui_activity_base.h"
#include "tests/kit/levels/level_kit.h"

namespace LevelsTests {

using namespace testkit::levels;
using Game::Levels::Activities::Interfaces::IActivity;
using Game::Levels::Internal::Interfaces::ILevel;
using Game::Levels::Internal::Systems::Cameras::Interfaces::ICameraSystem;
namespace {

using Game::Interaction::Endowments::ActorEndowmentBase;
using Game::Interaction::Endowments::IActorEndowmentSystem;
using Game::Levels::Activities::Config::ActivityConfig;
using Tamblin::Levels::Activities::ActivityBase;
using Tamblin::Levels::Activities::CelebrationKind;

// Writes each call with the config's name into the trace it is given by reference, so the trace
// has to outlive it.
class FakeEndowments : public IActorEndowmentSystem {
public:
    explicit FakeEndowments(Trace& trace) : trace_(trace) {}
    void Endow(ActorEndowmentBase* config) override { trace_.push_back("endow " + config->name()); }
    void Disendow(ActorEndowmentBase* config) override {
        trace_.push_back("disendow " + config->name());
    }
    void Dispose() override {}

private:
    Trace& trace_;
};

// The fixture owns the fakes; the activity holds them as it holds what the container injects.
template <class T>
std::shared_ptr<T> Borrowed(T* fake) {
    // The aliasing constructor with an empty owner gives a non-null pointer that counts no
    // references and deletes nothing. The fake must therefore live as long as the activity may use
    // it.
    return std::shared_ptr<T>(std::shared_ptr<T>(), fake);
}

// Opens the protected operations and wires the injected collaborators by hand.
class TestActivity : public ActivityBase {
    ENGINE_OBJECT(TestActivity, ActivityBase)
public:
    // Sets the three collaborators directly, so it has to run before the activity is first
    // activated; the fixture's constructor does this for each test.
    void Wire(ILevel* level, ICameraSystem* cameras, IActorEndowmentSystem* endowments) {
        _level = Borrowed(level);
        _cameraSystem = Borrowed(cameras);
        _actorEndowmentSystem = Borrowed(endowments);
    }
    using ActivityBase::ActivableCancelToken;
    using ActivityBase::OnDestroyCancelToken;
    using ActivityBase::RaiseCelebrationEvent;
    using ActivityBase::SetCurrentCamera;
};

ENGINE_REGISTER(TestActivity, ActivityBase, "LevelsTests.TestActivity")

class ActivityBaseTest : public testkit::WorldTest {
protected:
    ActivityBaseTest() {
        // These are the ids the camera fake accepts; a test that needs a failing camera picks one
        // outside this list.
        cameras.known = {"main", "close"};
        config = engine::ConfigAsset::CreateInstance<ActivityConfig>();
        config->SetMainCameraId("main");
        activity = Spawn<TestActivity>("Activity");
        activity->SetId("A");
        activity->SetConfig(config);
        activity->Wire(&level, &cameras, &endowments);
        // The event handlers write into the same trace as the fakes, which fixes where the events
        // fall among the camera and endowment steps.
        activity->AddOnActivityActivatedEvent(
            [this](IActivity* a) { trace.push_back("activated " + a->Id()); });
        activity->AddOnActivityDeactivatedEvent(
            [this](IActivity* a) { trace.push_back("deactivated " + a->Id()); });
    }

    // Replaces the config's whole list, so an empty argument clears what an earlier case set. Each
    // id becomes the config's name, which is what FakeEndowments writes to the trace.
    void Endowments(const std::vector<std::string>& ids) {
        std::vector<engine::Ref<ActorEndowmentBase>> list;
        for (const auto& id : ids) {
            auto* endowment = engine::ConfigAsset::CreateInstance<ActorEndowmentBase>();
            endowment->SetName(id);
            list.push_back(endowment);
        }
        config->SetActorEndowments(std::move(list));
    }

    // Declared before the fakes because members are built in declaration order and each fake takes
    // a reference to it.
    Trace trace;
    FakeLevel level{trace};
    FakeCameraSystem cameras{trace};
    FakeEndowments endowments{trace};
    ActivityConfig* config = nullptr;
    TestActivity* activity = nullptr;
};

// Activate and Deactivate are each called twice, and the exact trace shows that the second call
// adds no step. Both cases use the same activity, so the second also shows that a new activation
// picks up the changed endowment list.
TEST_F(ActivityBaseTest, ActivationAndDeactivationRunTheirStepsOnceInOrder) {
    struct Case {
        std::vector<std::string> endowments;
        Trace expected;
    };
    // The camera comes first in both directions, endowments are taken back in the order they were
    // given, and the event follows once the other steps are done.
    const std::vector<Case> cases = {
        {{}, {"camera enable main", "activated A", "camera disable main", "deactivated A"}},
        {{"e1", "e2"},
         {"camera enable main", "endow e1", "endow e2", "activated A", "camera disable main",
          "disendow e1", "disendow e2", "deactivated A"}},
    };
    for (const auto& c : cases) {
        // Drops the previous case's entries, since the comparison covers the whole trace.
        trace.clear();
        Endowments(c.endowments);
        activity->Activate();
        activity->Activate();
        EXPECT_TRUE(activity->IsActive());
        activity->Deactivate();
        activity->Deactivate();
        EXPECT_FALSE(activity->IsActive());
        EXPECT_EQ(trace, c.expected);
    }
}

// The config still names "main", but the camera chosen while active replaces it for later
// activations: the trace ends with "close" being enabled, not "main".
TEST_F(ActivityBaseTest, ChosenCameraSurvivesDeactivation) {
    EXPECT_EQ(activity->CurrentCameraId(), "main");
    activity->Activate();
    activity->SetCurrentCamera("close");
    activity->Deactivate();
    activity->Activate();
    EXPECT_EQ(activity->CurrentCameraId(), "close");
    EXPECT_EQ(trace, (Trace{"camera enable main", "activated A", "camera switch close",
                            "camera disable close", "deactivated A", "camera enable close",
                            "activated A"}));
}

// "nowhere" is not among the known cameras, so enabling it throws. The empty trace shows that e1
// was not endowed and no event was raised, so a failed activation leaves nothing to undo.
TEST_F(ActivityBaseTest, UnknownCameraStopsActivationBeforeEndowments) {
    config->SetMainCameraId("nowhere");
    Endowments({"e1"});
    EXPECT_THROW(activity->Activate(), std::out_of_range);
    EXPECT_FALSE(activity->IsActive());
    EXPECT_FALSE(activity->ActivableCancelToken().IsCancellationRequested());
    EXPECT_TRUE(trace.empty());
}

// A token taken before the first activation is the one that activation uses. Deactivating cancels
// it, and the next activation brings a fresh one.
TEST_F(ActivityBaseTest, ActivationScopeEndsWithDeactivationAndDestruction) {
    auto first = activity->ActivableCancelToken();
    EXPECT_FALSE(first.IsCancellationRequested());
    activity->Activate();
    EXPECT_EQ(activity->ActivableCancelToken(), first);
    activity->Deactivate();
    EXPECT_TRUE(first.IsCancellationRequested());
    // Late work while inactive stops at once.
    EXPECT_TRUE(activity->ActivableCancelToken().IsCancellationRequested());

    activity->Activate();
    auto second = activity->ActivableCancelToken();
    EXPECT_FALSE(second.IsCancellationRequested());
    // Both tokens are taken before the object is destroyed, since the activity must not be used
    // afterwards; the copies held here can still report the cancellation.
    auto destroyToken = activity->OnDestroyCancelToken();
    engine::Object::DestroyImmediate(activity->sceneObject());
    EXPECT_TRUE(second.IsCancellationRequested());
    EXPECT_TRUE(destroyToken.IsCancellationRequested());
}

// Registration is refused with a warning while the activity is inactive, both before the first
// activation and after deactivation.
TEST_F(ActivityBaseTest, ActorsRegisterOnlyWhileActive) {
    auto* actor = Spawn<Game::Interaction::Actors::Actor>("Hero");
    actor->SetName("actor_character_pibbo");
    Game::Interaction::Actors::IActor* found = nullptr;

    activity->RegisterActor(actor);
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "Skipping RegisterActor: actor_character_pibbo"))
        << log.Dump();
    EXPECT_FALSE(level.TryGetActor("actor_character_pibbo", found));

    activity->Activate();
    activity->RegisterActor(actor);
    EXPECT_TRUE(level.TryGetActor("actor_character_pibbo", found));
    activity->Deactivate();

    // The refused call changes nothing, so the actor registered during activation can still be
    // found in the level after the activity has ended.
    activity->UnregisterActor(actor);
    EXPECT_TRUE(
        log.Has(engine::LogType::Warning, "Skipping UnregisterActor: actor_character_pibbo"))
        << log.Dump();
    EXPECT_TRUE(level.TryGetActor("actor_character_pibbo", found));
}

// The activity is not activated here, so completion does not depend on being active. The listener
// receives the id "A" set by the fixture.
TEST_F(ActivityBaseTest, CompletionAndCelebrationEvents) {
    std::vector<std::string> completed;
    activity->AddOnCompleteEvent([&](const std::string& id) { completed.push_back(id); });
    // Raising without a listener must do no harm, and the event is not kept for later: the
    // listener added next sees Medium and not Large.
    activity->RaiseCelebrationEvent(CelebrationKind::Large);  // nobody listens yet
    std::vector<CelebrationKind> kinds;
    activity->AddOnCelebation([&](CelebrationKind k) { kinds.push_back(k); });
    activity->RaiseCelebrationEvent(CelebrationKind::Medium);
    activity->Complete();
    EXPECT_TRUE(activity->IsComplete());
    EXPECT_EQ(completed, std::vector<std::string>{"A"});
    EXPECT_EQ(kinds, std::vector<CelebrationKind>{CelebrationKind::Medium});
}

TEST_F(ActivityBaseTest, TryGetConfigMatchesTheType) {
    ActivityConfig* asBase = nullptr;
    EXPECT_TRUE(activity->TryGetConfig(asBase));
    EXPECT_EQ(asBase, config);
    // A non-null marker that is not dereferenced here. Finding null afterwards proves that a
    // failed lookup clears the caller's pointer instead of leaving it as it was.
    ActorEndowmentBase* wrong = reinterpret_cast<ActorEndowmentBase*>(1);
    EXPECT_FALSE(activity->TryGetConfig(wrong));
    EXPECT_EQ(wrong, nullptr);
    EXPECT_TRUE(log.entries().empty()) << log.Dump();
}

// Wires just the camera system; the test below activates it with neither a level nor an endowment
// system assigned.
class TestUIActivity : public Tamblin::Levels::Activities::UIActivityBase {
    ENGINE_OBJECT(TestUIActivity, Tamblin::Levels::Activities::UIActivityBase)
public:
    void Wire(ICameraSystem* cameras) { _cameraSystem = Borrowed(cameras); }
};
ENGINE_REGISTER(TestUIActivity, Tamblin::Levels::Activities::UIActivityBase,
                "LevelsTests.TestUIActivity")

TEST_F(ActivityBaseTest, CanvasActivityShowsItsCanvasOnlyWhileActive) {
    auto* ui = Spawn<TestUIActivity>("UIActivity");
    ui->Wire(&cameras);
    ui->SetConfig(config);
    auto* canvas = Spawn<engine::Canvas>("Canvas");
    // Starts hidden, so that the canvas being active after Activate can be credited to the
    // activity.
    canvas->sceneObject()->SetActive(false);
    ui->SetCanvas(canvas);
    ui->Activate();
    EXPECT_TRUE(canvas->sceneObject()->activeSelf());
    EXPECT_EQ(ui->CameraSystem(), &cameras);
    ui->Deactivate();
    EXPECT_FALSE(canvas->sceneObject()->activeSelf());
}

// An activity on an object of its own context, as a level's content holds it: its parts come
// from that context, the level's systems from the one above.
class ContentActivityTest : public LevelFixture {};

// No collaborator is wired by hand here, so the camera and actor entries in the trace show that
// the activity was given the level's systems.
TEST_F(ContentActivityTest, TakesItsPartsFromItsOwnContextAndTheLevelFromAbove) {
    auto* config = engine::ConfigAsset::CreateInstance<ActivityConfig>();
    config->SetMainCameraId("close");
    cameras->known = {"close"};
    Game::Interaction::Actors::Actor* bell = nullptr;
    // The callback fills in bell through the captured reference, so it has to run before
    // MakeActivity returns; the next check compares the activity's actors with that pointer.
    auto parts = MakeActivity<TestActivity>("A", config, [&](ActivityParts<TestActivity>& p) {
        auto* go = engine::SceneObject::Create("Bell");
        go->transform()->SetParent(p.actors, false);
        bell = go->AddComponent<Game::Interaction::Actors::Actor>();
        bell->SetName("bell");
    });
    EXPECT_EQ(parts.activity->GetActors(), std::vector<Game::Interaction::Actors::IActor*>{bell});
    EXPECT_EQ(parts.activity->ActorParent(), parts.actors);
    EXPECT_NE(parts.activity->Bounds(), nullptr);
    EXPECT_NE(parts.activity->ActivityActors(), nullptr);

    parts.activity->Activate();
    parts.activity->RegisterActor(bell);
    parts.activity->Deactivate();
    // No event handlers are added in this test, so the trace holds no "activated" entry.
    // Deactivating adds the camera step but no unregistering of bell.
    EXPECT_EQ(trace, (Trace{"camera enable close", "actor register bell", "camera disable close"}));
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
}

}  // namespace
}  // namespace LevelsTests
