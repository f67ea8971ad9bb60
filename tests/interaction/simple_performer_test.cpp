/*
 * Checks the small performers through a real actor: ones that report and finish at once, a
 * placeholder that never finishes, and ones that end after a delay, a cooldown or a tap on the
 * floor. Make builds and records an actor around one performer, Perform sends the action through
 * that actor, and Take hands over the events gathered since the last Take. Timed cases step the
 * clock to just before and just after the expected moment, so the order of Seconds and Take
 * matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/transform.h"
#include "interaction/performers/null_action_performer.h"
#include "interaction/performers/on_hit_action.h"
#include "interaction/performers/on_target_action.h"
#include "interaction/performers/on_target_floor_action.h"
#include "interaction/performers/reporting_action_performers.h"
#include "tests/interaction/actor_fixture.h"

namespace Perf = Game::Interaction::Performers;

namespace InteractionTests {
namespace {

class SimplePerformerTest : public ActorFixture {
protected:
    // An awake actor "<name>" with one performer T serving action `id`, its events recorded.
    template <class T>
    T* Make(const std::string& name, const std::string& id = "act") {
        auto* go = engine::SceneObject::Create(name);
        // The object stays inactive until the name, the config, the performer list and the
        // injected services are in place, so activation finds a complete actor.
        go->SetActive(false);
        auto* actor = go->AddComponent<Actor>();
        actor->SetName(name);
        auto* performer = go->AddComponent<T>();
        performer->SetActionConfig(Action(id));
        actor->SetActionPerformers({engine::Ref<Perf::ActionPerformerBase>(performer)});
        container.Inject(*actor);
        container.Inject(*performer);
        go->SetActive(true);
        // Recording starts after activation, so the trace holds nothing from the setup.
        Record(actor);
        return performer;
    }
    static void Perform(Perf::ActionPerformerBase* performer,
                        std::shared_ptr<ActionInfo> info = std::make_shared<ActionInfo>()) {
        // Goes through the actor without asking CanPerformAction first, which lets a test perform
        // again on a busy performer.
        performer->Actor()->PerformAction(performer->ActionId(), info);
    }
    // Leaves the trace empty, so each call returns only the events since the previous one.
    std::vector<std::string> Take() { return std::exchange(trace, {}); }
};

// Expects the performer to be found by its Role interface and to run from PreStart to Finished
// within a single PerformAction. It relies on Make's default id "act".
template <class T, class Role>
void ExpectReporter(T* performer, std::vector<std::string>& trace) {
    SCOPED_TRACE(performer->GetType().name);
    // The "template" keyword is needed because the type of performer depends on T; without it the
    // "<" would be parsed as a comparison.
    EXPECT_EQ(performer->Actor()->template GetPerformer<Role>(), performer);
    EXPECT_TRUE(performer->CanPerform(nullptr));
    performer->Actor()->PerformAction(
        "act", std::make_shared<Game::Interaction::Actors::Actions::Collections::ActionInfo>());
    const std::string n = performer->Actor()->Name();
    EXPECT_EQ(trace, (std::vector<std::string>{n + " act PreStart", n + " act Started",
                                               n + " act Finished"}));
    EXPECT_FALSE(performer->IsPerforming());
    // The trace is the fixture's own, passed by reference, so it is emptied for the next reporter.
    trace.clear();
}

TEST_F(SimplePerformerTest, ReportersStartAndFinishInsideThePerformAndAreFoundByRole) {
    ExpectReporter<Perf::SimpleOnTapAction, Perf::ITappable>(Make<Perf::SimpleOnTapAction>("onTap"),
                                                             trace);
    ExpectReporter<Perf::SimpleTapAction, Perf::ITapper>(Make<Perf::SimpleTapAction>("tap"), trace);
    ExpectReporter<Perf::SimpleOnInteractAction, Perf::IInteractable>(
        Make<Perf::SimpleOnInteractAction>("interact"), trace);
    ExpectReporter<Perf::HitAction, Perf::IHitter>(Make<Perf::HitAction>("hit"), trace);
    ExpectReporter<Perf::NullStealActionPerformer, Perf::IStealer>(
        Make<Perf::NullStealActionPerformer>("steal"), trace);
}

TEST_F(SimplePerformerTest, APlaceholderLogsItsIdAndNeverReports) {
    auto* performer = Make<Perf::NullActionPerformer>("placeholder", "wait");
    Perform(performer);
    EXPECT_EQ(Take(), (std::vector<std::string>{"placeholder wait PreStart"}));
    // Neither Started nor Finished was reported, so the placeholder still counts as performing.
    EXPECT_TRUE(performer->IsPerforming());
    EXPECT_EQ(log.Messages(engine::LogType::Log),
              (std::vector<std::string>{"NullActionPerformer - ActionConfig:wait"}));
    // A second perform on the busy placeholder logs an error but still reaches it, hence two log
    // messages in the end.
    Perform(performer);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "PerformAction called, when it is IsPerforming"));
    EXPECT_EQ(log.Messages(engine::LogType::Log).size(), 2u);
}

TEST_F(SimplePerformerTest, AHitStaysForItsDelayAndRefusesAnotherMeanwhile) {
    auto* performer = Make<Perf::OnHitAction>("drum", "hit");
    performer->SetDelayToDeactivate(0.5f);
    Perform(performer);
    EXPECT_EQ(Take(), (std::vector<std::string>{"drum hit PreStart", "drum hit Started"}));
    EXPECT_TRUE(performer->IsBeingHit());
    // 0.3 s is inside the 0.5 s delay, so another hit is refused; the next 0.3 s brings the total
    // to 0.6 s and the hit has finished.
    Seconds(0.3);
    EXPECT_FALSE(performer->Actor()->CanPerformAction("hit", Info()));
    Seconds(0.3);
    EXPECT_EQ(Take(), (std::vector<std::string>{"drum hit Finished"}));
    EXPECT_FALSE(performer->IsBeingHit());

    // A new hit starts over; a cancel ends it at once and nothing finishes it again.
    EXPECT_TRUE(performer->Actor()->CanPerformAction("hit", Info()));
    Perform(performer);
    performer->Actor()->CancelAction("hit");
    // Twice the delay passes after the cancel. A timer left running would add a second Finished to
    // the trace.
    Seconds(1.0);
    EXPECT_EQ(Take(), (std::vector<std::string>{"drum hit PreStart", "drum hit Started",
                                                "drum hit Finished"}));
    EXPECT_FALSE(performer->IsBeingHit());
}

TEST_F(SimplePerformerTest, ATargetFinishesAtOnceOrAfterItsCooldown) {
    // With no cooldown set, all three events come out inside the perform.
    auto* plain = Make<Perf::OnTargetAction>("spot", "goTo");
    Perform(plain);
    EXPECT_EQ(Take(), (std::vector<std::string>{"spot goTo PreStart", "spot goTo Started",
                                                "spot goTo Finished"}));
    EXPECT_TRUE(plain->CanTrackPositionChanges());
    EXPECT_TRUE(plain->CanCreatePartyFormation());

    auto* busy = Make<Perf::OnTargetAction>("bench", "goTo");
    busy->SetCooldown(true, 1.0f);
    Perform(busy);
    // 0.9 s falls just short of the 1 s cooldown, so Finished is still missing; 0.2 s more makes
    // 1.1 s and it arrives.
    Seconds(0.9);
    EXPECT_EQ(Take(), (std::vector<std::string>{"bench goTo PreStart", "bench goTo Started"}));
    Seconds(0.2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"bench goTo Finished"}));

    // A cancel during the cooldown finishes once and leaves nothing pending.
    Perform(busy);
    // Cancels halfway through the cooldown, then waits well past the moment it would have run out.
    Seconds(0.5);
    busy->Actor()->CancelAction("goTo");
    Seconds(2.0);
    EXPECT_EQ(Take(), (std::vector<std::string>{"bench goTo PreStart", "bench goTo Started",
                                                "bench goTo Finished"}));
}

TEST_F(SimplePerformerTest, AFloorTapPlacesTheMarkerOnTheFloorEvenBehindAnotherCollider) {
    auto* camera = engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->sceneObject()->SetTag("MainCamera");
    auto* performer = Make<Perf::OnTargetFloorAction>("floor", "goTo");
    auto* ground = engine::SceneObject::Create("Ground");
    // The ground is a child of the performer's object and the cover is not, which is what sets the
    // floor apart from other colliders in this scene.
    ground->transform()->SetParent(performer->transform());
    ground->transform()->SetPosition({0, 0, 10});
    // One unit thick and centred at z 10, so the face towards the camera lies at 10 - 0.5 = 9.5.
    ground->AddComponent<engine::BoxCollider>()->SetSize({10, 10, 1});
    auto* cover = engine::SceneObject::Create("Cover");
    // Sits on the same line of sight with its near face at 4.5. Taking simply the first collider
    // hit would put the marker there.
    cover->transform()->SetPosition({0, 0, 5});
    cover->AddComponent<engine::BoxCollider>()->SetSize({4, 4, 1});
    auto* marker = engine::SceneObject::Create("Marker")->transform();
    marker->SetPosition({7, 7, 7});
    performer->SetTargetTransform(marker);
    performer->SetGroundVerticalOffset(0.25f);
    Frames(1);

    auto virtualTap = Info();  // no touch: the marker stays
    Perform(performer, virtualTap);
    EXPECT_EQ(marker->position(), engine::Vector3(7, 7, 7));
    auto tap = Info();
    tap->SetTouchId(0);
    // This tap looks straight ahead, so it meets the ground at x 0, y 0.
    tap->SetTouchPos({960, 540});
    Perform(performer, tap);
    EXPECT_NEAR(marker->position().x, 0.0f, 1e-3f);
    // The hit height of 0 plus the vertical offset of 0.25.
    EXPECT_NEAR(marker->position().y, 0.25f, 1e-3f);
    EXPECT_NEAR(marker->position().z, 9.5f, 1e-3f);
    // The trace holds the events of both performs, so only the last one is compared.
    EXPECT_EQ(Take().back(), "floor goTo Finished");

    // Near the screen corner the ray passes the ground, which reaches only 5 units each way from
    // its centre, and the marker keeps its last place.
    performer->PositionTarget({5, 5});  // beside the floor: stays
    EXPECT_NEAR(marker->position().z, 9.5f, 1e-3f);
}

}  // namespace
}  // namespace InteractionTests
