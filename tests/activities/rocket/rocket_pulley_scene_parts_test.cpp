// The pulley scene's pieces: the pull precondition, the clamped drag, the rocket's tap event and
// the rope's line from the rocket over the wheel to the pullers' hands.
#include <gmock/gmock.h>

#include <any>

#include "activities/rocket/pulley/pull_rocket_precondition_evaluator.h"
#include "activities/rocket/pulley/rocket_on_tap_action_performer.h"
#include "activities/rocket/pulley/rocket_pulley_drag_action.h"
#include "activities/rocket/pulley/rope_capture_visuals.h"
#include "core/events/game_event.h"
#include "core/events/game_event_config.h"
#include "core/events/game_event_service.h"
#include "engine/content/config_asset.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/actors/actions/collections/action_info.h"
#include "levels/heroes/bones_provider_component.h"
#include "tests/activities/rocket/rocket_pulley_fixture.h"

namespace RocketTests {
namespace {

using Game::Interaction::Actors::Actions::ActionStatus;
using Game::Interaction::Actors::Actions::Collections::ActionInfo;
using Tamblin::Activities::Rocket::PullRocketPreconditionEvaluator;
using Tamblin::Activities::Rocket::RopeCaptureVisuals;
using ::testing::ElementsAre;

// Gives the evaluator a hand-built action context, so each test decides which actors it can see,
// while the scene's own capture performers decide who holds whom.
class PullPreconditionTest : public RocketPulleyTest {
protected:
    // The order matters: the list is positional. The logged names below show how the places map:
    // pole, pull slot, character, rope, rocket. Swapping two entries would make the evaluator look
    // for the wrong actor in each role.
    PullPreconditionTest() { evaluator.SetAliases({"pole", "slot", "hero", "rope", "rocket"}); }
    // Only the pairs passed in are added, so leaving one out is how a test makes an alias missing.
    std::shared_ptr<ActionInfo> Context(std::vector<std::pair<std::string, Actor*>> actors) {
        auto info = std::make_shared<ActionInfo>();
        for (auto& [alias, actor] : actors) info->Add(alias, actor, {});
        return info;
    }
    // The slot is always slot1 and the hero always Zinni, so captures meant to satisfy the
    // evaluator must be made on these two actors.
    std::shared_ptr<ActionInfo> Full() {
        return Context({{"pole", pole.actor},
                        {"slot", slot1.actor},
                        {"hero", zinni.actor},
                        {"rope", rope.actor},
                        {"rocket", rocket.actor}});
    }
    PullRocketPreconditionEvaluator evaluator;
};

// The captures accumulate through the test, walking through all four combinations: neither, slot
// only, slot and rope, rope only. Just the third passes, so both holds are needed at the same
// moment. Releasing the slot leaves Zinni with the rope, which isolates the last case.
TEST_F(PullPreconditionTest, HoldsOnlyForAHeroInTheSlotHoldingTheRope) {
    EXPECT_FALSE(evaluator.Evaluate(Full())) << "nobody in the slot";
    Capture(slot1.actor, zinni.actor);
    EXPECT_FALSE(evaluator.Evaluate(Full())) << "in the slot without the rope";
    Capture(zinni.actor, rope.actor);
    EXPECT_TRUE(evaluator.Evaluate(Full()));
    Release(slot1.actor);
    EXPECT_FALSE(evaluator.Evaluate(Full())) << "holding the rope outside the slot";
}

// Some cases lack several aliases to pin the order of the checks. With pole and rope alone, the
// slot, hero and rocket are all absent, yet one error naming the slot is expected.
TEST_F(PullPreconditionTest, TheFirstMissingAliasIsTheOneLogged) {
    struct Case {
        std::vector<std::string> present;
        std::string logged;
    };
    for (const Case& c : {Case{{"slot", "hero", "rope", "rocket"}, "Unable to find:_aliasPole"},
                          Case{{"pole", "rope"}, "Unable to find:_aliasPullSlots"},
                          Case{{"pole", "slot", "rope"}, "Unable to find:_aliasCharacter"},
                          Case{{"pole", "slot", "hero", "rocket"}, "Unable to find:_aliasRope"},
                          Case{{"pole", "slot", "hero", "rope"}, "Unable to find:_aliasRocket"}}) {
        // Looked up with operator[] below, so an alias in a case that is not a key here would
        // yield a null actor instead of failing.
        std::map<std::string, Actor*> all{{"pole", pole.actor},
                                          {"slot", slot1.actor},
                                          {"hero", zinni.actor},
                                          {"rope", rope.actor},
                                          {"rocket", rocket.actor}};
        std::vector<std::pair<std::string, Actor*>> given;
        for (const auto& alias : c.present) given.emplace_back(alias, all[alias]);
        // Cleared for each case; otherwise errors from earlier cases would break the count of
        // exactly one.
        log.Clear();
        // Nothing is captured in this test, so false would come back even with every alias
        // present. The log checks are what tell a missing alias from an empty slot.
        EXPECT_FALSE(evaluator.Evaluate(Context(given)));
        EXPECT_EQ(log.Count(engine::LogType::Error), 1) << c.logged;
        EXPECT_TRUE(log.Has(engine::LogType::Error, c.logged)) << log.Dump();
    }
}

TEST_F(RocketPulleyTest, TheDragKeepsThePropAboveTheFloorAndBehindTheDepthLimit) {
    auto* drag = wheel.actor->GetComponent<Tamblin::Activities::Rocket::RocketPulleyDragAction>();
    struct Case {
        engine::Vector3 point, placed;
    };
    // Height has a minimum of 0.6 and z a maximum of -1.4, each applied separately, and x passes
    // through. So (1, 0.2, 0) is raised and pushed back to (1, 0.6, -1.4), (-2, 2, -3) is already
    // inside and stays, and the last case sits exactly on both limits.
    for (const Case& c : {Case{{1, 0.2f, 0}, {1, 0.6f, -1.4f}}, Case{{-2, 2, -3}, {-2, 2, -3}},
                          Case{{0, 0.6f, -1.4f}, {0, 0.6f, -1.4f}}}) {
        drag->SetDragToPosition(nullptr, c.point, {});
        EXPECT_EQ(wheel.actor->Transform()->position(), c.placed);
    }
}

TEST_F(RocketPulleyTest, TappingTheRocketRaisesItsEventEachTime) {
    auto* object = engine::SceneObject::Create("TapRocket");
    // Kept inactive while the performer, its configs and the injected event service are put in
    // place, so the object is fully wired when it is activated.
    object->SetActive(false);
    auto* actor = object->AddComponent<Actor>();
    actor->SetName("actor_tap_rocket");
    auto* tap = object->AddComponent<Tamblin::Activities::Rocket::RocketOnTapActionPerformer>();
    auto* tapAction =
        engine::ConfigAsset::CreateInstance<Game::Interaction::Actors::Actions::ActionConfig>();
    tapAction->SetId("tap");
    tap->SetActionConfig(tapAction);
    auto* pull =
        engine::ConfigAsset::CreateInstance<Tamblin::GameEvents::Config::GameEventConfig>();
    pull->SetId("rocket_pull");
    tap->SetGameEvent(pull);
    actor->SetActionPerformers({tap});
    Tamblin::GameEvents::Service::GameEventService events;
    container.Bind<Tamblin::GameEvents::Service::Interfaces::IGameEventService>()
        .FromInstance(&events)
        .AsSingle();
    container.InjectSceneObject(object);
    object->SetActive(true);
    std::vector<std::string> order;
    // This listener and the event service's one append to the same vector, which is what lets the
    // final check prove the event falls between the action's start and finish.
    actor->AddOnActionEvent([&](const Game::Interaction::Actors::IActor::ActionEvent& e) {
        if (e.Status == ActionStatus::Started) order.push_back("started");
        if (e.Status == ActionStatus::Finished) order.push_back("finished");
    });
    events.AddOnGameEvent([&](const Tamblin::GameEvents::GameEvent& e) {
        order.push_back(e.Id());
        // any_cast needs the exact stored type: a sender stored as Actor* rather than IActor*
        // would throw here, even for the same object.
        EXPECT_EQ(std::any_cast<Game::Interaction::Actors::IActor*>(e.Sender()), actor);
    });
    // No time is advanced between the two taps, so the second round also shows that the action
    // finishes within the call and can be performed again at once.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(actor->CanPerformAction("tap", std::make_shared<ActionInfo>()));
        actor->PerformAction("tap", std::make_shared<ActionInfo>());
    }
    EXPECT_THAT(order, ElementsAre("started", "rocket_pull", "finished", "started", "rocket_pull",
                                   "finished"));
}

class RopeLineTest : public RocketPulleyTest {
protected:
    // The parts are set before the object is activated. The line shares this fixture's event
    // service and the config's capture action, so captures made through the fixture and events
    // raised by the test both reach it.
    RopeCaptureVisuals* MakeLine(Tamblin::Activities::Rocket::RocketPulleyActivity* activity) {
        auto* object = engine::SceneObject::Create("RopeLine");
        object->SetActive(false);
        auto* line = object->AddComponent<RopeCaptureVisuals>();
        filled =
            engine::ConfigAsset::CreateInstance<Tamblin::GameEvents::Config::GameEventConfig>();
        filled->SetId("slot_filled");
        RopeCaptureVisuals::Parts parts;
        parts.slotFilledEvent = filled;
        parts.captureAction = config->CaptureAction.get();
        parts.slotActorNames = {"actor_pull_slot_1", "actor_pull_slot_2", "actor_pull_slot_3"};
        parts.rocketActorName = "actor_pulley_rocket";
        parts.wheelActorName = "actor_pulley_wheel";
        parts.level = level.get();
        parts.activity = activity;
        parts.actor = rope.actor;
        parts.gameEventService = &events;
        line->SetParts(parts);
        object->SetActive(true);
        return line;
    }
    Tamblin::GameEvents::Service::GameEventService events;
    Tamblin::GameEvents::Config::GameEventConfig* filled = nullptr;
};

TEST_F(RopeLineTest, TheLineGoesFromTheRocketOverTheWheelToEachHoldersHand) {
    auto* activity = Make();
    auto* line = MakeLine(activity);
    activity->Activate();
    activity->Deactivate();
    activity->Activate();  // after several activations each slot's holder appears once
    EXPECT_EQ(line->CurrentStatus(), RopeCaptureVisuals::Status::Idle);
    Capture(slot1.actor, zinni.actor);
    // Neither wheel points nor a bones provider exist yet, so the wheel's own transform and
    // Zinni's actor transform stand in for them.
    EXPECT_THAT(
        line->GetRopeTargets(),
        ElementsAre(rocket.actor->Transform(), wheel.actor->Transform(), zinni.actor->Transform()));
    // The rope's capture shows the line; with points under the wheel it goes through them.
    auto* points = engine::SceneObject::Create(RopeCaptureVisuals::kWheelPointsChild);
    points->transform()->SetParent(wheel.actor->Transform(), false);
    auto* a = engine::SceneObject::Create("A");
    a->transform()->SetParent(points->transform(), false);
    auto* b = engine::SceneObject::Create("B");
    b->transform()->SetParent(points->transform(), false);
    Capture(rope.actor, rocket.actor);
    EXPECT_EQ(line->CurrentStatus(), RopeCaptureVisuals::Status::Capturing);
    auto* hand = engine::SceneObject::Create("RightHand");
    // Added before Bunjo is captured. Zinni never gets one, so the final list mixes both cases:
    // her actor transform, then his right hand.
    auto* bones = bunjo.object->AddComponent<Tamblin::Levels::Characters::BonesProviderComponent>();
    bones->SetRightHand(hand->transform());
    Capture(slot2.actor, bunjo.actor);
    // Raised by hand with the id given to the filled event in MakeLine; the sender is null, so the
    // id is what identifies it.
    events.Raise(Tamblin::GameEvents::GameEvent(nullptr, "slot_filled"));
    EXPECT_THAT(line->GetRopeTargets(),
                ElementsAre(rocket.actor->Transform(), a->transform(), b->transform(),
                            zinni.actor->Transform(), hand->transform()));
    Release(rope.actor);
    EXPECT_EQ(line->CurrentStatus(), RopeCaptureVisuals::Status::Idle);
    activity->Deactivate();
}

}  // namespace
}  // namespace RocketTests
