// The rocket pulley through its cycle: the first walk and the cow knocking the rocket down, the
// drone's button, the wheel phase, Quib's rope, the pull slots opening one by one with the rise
// steps, the taps by phase, the celebration and the next cycle; leaving and coming back in each
// phase; and what it does with a scene it cannot use.
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/content/config_asset.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/actors/actions/collections/action_info.h"
#include "interaction/affordances/affordance.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/movement/character_movement.h"
#include "tests/activities/rocket/rocket_pulley_fixture.h"

namespace RocketTests {
namespace {

using ::testing::ElementsAre;
using CelebrationKind = Tamblin::Levels::Activities::CelebrationKind;

TEST_F(RocketPulleyTest, TheFirstCycleOpensWithTheWalkTheCowAndTheDrone) {
    auto* activity = Make();
    activity->Activate();
    EXPECT_EQ(activity->CurrentState(), PulleyState::RocketUp) << "the kit's walk ends at once";
    EXPECT_EQ(Count("RocketUp_Start"), 1);
    EXPECT_EQ(rope.actor->Transform()->position(), engine::Vector3(5, 0, 2)) << "shown anchor";
    EXPECT_FALSE(AffordanceOn(rope.actor, dragSelf)) << "not draggable until the rope comes";
    EXPECT_FALSE(mob->activeSelf());
    // The cow runs into the pole, the rocket falls, the cow is startled and goes to rest.
    ASSERT_TRUE(RunUntil([&] { return activity->CurrentState() == PulleyState::ShowModeler; }, 10));
    EXPECT_THAT(Played(rocket.actor), ElementsAre("fall"));
    EXPECT_THAT(Played(quib.actor), ElementsAre("surprise"));
    EXPECT_EQ(party->randomPicks, 1) << "the UhOh line's speaker";
    EXPECT_EQ(touch->holds, std::set<std::string>{RocketPulleyActivity::kLockSource});
    // The leader's line, 4 s, Zinni to the camera, 1 s: the button, and the wheel phase.
    Seconds(5);
    EXPECT_EQ(activity->CurrentState(), PulleyState::ShowModeler);
    EXPECT_THAT(Played(cow.actor), ElementsAre("bump", "startle"));
    ASSERT_TRUE(RunUntil([&] { return activity->CurrentState() == PulleyState::OnRocketDown; }, 2));
    EXPECT_TRUE(modeller->WasShown());
    EXPECT_TRUE(touch->holds.empty());
    EXPECT_FALSE(interaction->IsLocked());
    EXPECT_TRUE(zinni.actor->IsOnTapOverriden()) << "taps routed from the wheel phase on";
    ASSERT_TRUE(RunUntil(
        [&] {
            return (cow.actor->Transform()->position() - engine::Vector3(-8, 0, 8)).magnitude() <
                   0.6f;
        },
        10));
}

TEST_F(RocketPulleyTest, TheWheelGoesToThePoleThroughTheSlotAndTheRopeComes) {
    auto* activity = ToWheelPhase();
    Capture(bunjo.actor, wheel.actor);
    EXPECT_EQ(activity->WheelHolder(), bunjo.character);
    EXPECT_TRUE(AffordanceOn(poleSlot.actor, config->SlotCaptureAffordance.get()));
    EXPECT_TRUE(signaling->IsActive(poleWheelHint)) << "where the wheel goes";
    // Only the holder fits the pole slot.
    Capture(poleSlot.actor, zinni.actor);
    EXPECT_FALSE(activity->ReachedWheelDestination());
    Capture(poleSlot.actor, bunjo.actor);
    EXPECT_TRUE(activity->ReachedWheelDestination());
    EXPECT_TRUE(signaling->IsActive(poleHint));
    EXPECT_TRUE(wheel.actor->GetPerformer<Game::Interaction::Performers::IDraggable>() &&
                dynamic_cast<Game::Interaction::Performers::IActionPerformer*>(
                    wheel.actor->GetPerformer<Game::Interaction::Performers::IDraggable>())
                    ->IsLocked());
    Release(bunjo.actor);
    Capture(pole.actor, wheel.actor);
    Frames(2);
    EXPECT_TRUE(activity->IsWheelAttached());
    EXPECT_FALSE(AffordanceOn(poleSlot.actor, config->SlotCaptureAffordance.get()));
    EXPECT_THAT(party->celebrations, ElementsAre(CelebrationKind::Medium));
    EXPECT_EQ(activity->CurrentState(), PulleyState::OnRocketDown);
    Seconds(1.1);
    EXPECT_EQ(activity->CurrentState(), PulleyState::OnRopeEnter);
    EXPECT_EQ(Count("OnRocketDown_End"), 1);
    EXPECT_TRUE(AffordanceOn(rope.actor, dragSelf));
    // Quib walks to the drop point, waves, drops the rope and walks back.
    BringRope(activity);
    EXPECT_EQ(Count("OnRopeEnter_End"), 1);
    EXPECT_EQ(rope.actor->Transform()->position(), engine::Vector3(4, 0, 3));
    EXPECT_TRUE(quib.actor->IsActionLocked("capture"));
    EXPECT_TRUE(touch->holds.empty());
    EXPECT_THAT(Played(quib.actor), ::testing::Contains("putDown"));
}

TEST_F(RocketPulleyTest, SlotsOpenOneByOneWithTheRiseStepsThenTheCelebrationAndTheNextCycle) {
    auto* activity = ToWheelPhase();
    PutWheelOnPole(activity);
    BringRope(activity);
    Capture(zinni.actor, rope.actor);
    EXPECT_TRUE(AffordanceOn(slot1.actor, config->PullSlotCaptureAffordance.get()));
    EXPECT_FALSE(AffordanceOn(slot2.actor, config->PullSlotCaptureAffordance.get()));
    Capture(slot1.actor, zinni.actor);
    EXPECT_TRUE(activity->ReachedRopeDestination());
    EXPECT_EQ(activity->SlotsFilledCount(), 0) << "not a puller until the rope is tied";
    EXPECT_TRUE(AffordanceOn(pole.actor, config->LassoRocketAffordance.get()));
    Capture(rope.actor, rocket.actor);
    EXPECT_EQ(activity->SlotsFilledCount(), 1);
    EXPECT_TRUE(activity->IsRopeAttached());
    EXPECT_TRUE(mob->activeSelf());
    EXPECT_FALSE(AffordanceOn(pole.actor, config->LassoRocketAffordance.get()));
    EXPECT_TRUE(zinni.actor->IsActionLocked("goTo"));
    EXPECT_THAT(party->CallsOf("leader "), ElementsAre(testkit::levels::kBunjoName));
    Seconds(0.6);
    EXPECT_THAT(Played(rocket.actor), ElementsAre("fall", "rise1"));
    Seconds(2.8);
    EXPECT_FALSE(AffordanceOn(slot2.actor, config->PullSlotCaptureAffordance.get()));
    Seconds(0.3);  // 3.5 s after the setup, slot 2 opens
    EXPECT_TRUE(AffordanceOn(slot2.actor, config->PullSlotCaptureAffordance.get()));
    EXPECT_TRUE(AffordanceOn(slot2.actor, config->GoToTargetOnVirtualOverlapAffordance.get()));
    EXPECT_TRUE(AffordanceOn(rocket.actor, config->PulleyRocketTapAffordance.get()));
    AddPuller(activity, bunjo, 2);
    EXPECT_FALSE(AffordanceOn(slot2.actor, config->PullSlotCaptureAffordance.get()));
    AddPuller(activity, pibbo, 3);
    Seconds(0.6);
    EXPECT_THAT(Played(rocket.actor), ElementsAre("fall", "rise1", "rise2", "rise3"));
    EXPECT_EQ(activity->CurrentState(), PulleyState::OnRopeInteraction);
    Seconds(2.7);
    EXPECT_EQ(activity->CurrentState(), PulleyState::OnRocketRise);
    EXPECT_TRUE(interaction->IsLocked()) << "no acting during the celebration";
    EXPECT_EQ(Count("RopeInteraction_End"), 1);
    // Walks back, the line, 3 s, Quib and the party cheer; then the next cycle.
    ASSERT_TRUE(RunUntil([&] { return Count("RocketExit_Start") == 1; }, 5));
    EXPECT_THAT(party->celebrations, ElementsAre(CelebrationKind::Medium, CelebrationKind::Large));
    EXPECT_FALSE(interaction->IsLocked());
    EXPECT_FALSE(activity->IsFirstStartReward());
    EXPECT_EQ(activity->CurrentState(), PulleyState::RocketUp);
    EXPECT_EQ(Count("RocketUp_Start"), 2);
    EXPECT_FALSE(activity->IsRopeAttached());
    EXPECT_EQ(activity->SlotsFilledCount(), 0);
    EXPECT_FALSE(zinni.actor->IsOnTapOverriden()) << "ordinary taps until the wheel phase";
    // Later cycles: the cow 1.5 s after RocketUp, the drone button at once.
    const auto bumps = Played(cow.actor).size();
    Seconds(1.2);
    EXPECT_EQ(Played(cow.actor).size(), bumps);
    ASSERT_TRUE(
        RunUntil([&] { return activity->CurrentState() == PulleyState::OnRocketDown; }, 10));
}

TEST_F(RocketPulleyTest, TapsAreRoutedByPhase) {
    auto* activity = ToWheelPhase();
    // A hero carrying nothing walks to the wheel; the pole with no carrier is not the wheel's.
    zinni.actor->NotifyOnActorTapped();
    Seconds(0.5);
    EXPECT_TRUE(zinni.movement->IsMoving());
    pole.actor->PerformAction(
        "onTap", std::make_shared<Game::Interaction::Actors::Actions::Collections::ActionInfo>());
    EXPECT_FALSE(activity->ReachedWheelDestination());
    PutWheelOnPole(activity);
    BringRope(activity);
    TieRope(activity);
    Seconds(0.6);
    const auto before = Played(rocket.actor).size();
    // One puller: a tap on the pole or on the pulling hero stirs the rocket; a free hero's tap is
    // taken but does nothing.
    Seconds(1);
    pole.actor->PerformAction(
        "onTap", std::make_shared<Game::Interaction::Actors::Actions::Collections::ActionInfo>());
    Seconds(0.1);
    EXPECT_EQ(Played(rocket.actor).size(), before + 1);
    EXPECT_EQ(Played(rocket.actor).back(), "attempt1");
    Seconds(1.1);  // the pull's lock is over
    pibbo.actor->NotifyOnActorTapped();
    Seconds(0.3);
    EXPECT_EQ(Played(rocket.actor).size(), before + 1);
    AddPuller(activity, bunjo, 2);
    Seconds(1.6);
    zinni.actor->NotifyOnActorTapped();
    Seconds(0.1);
    EXPECT_EQ(Played(rocket.actor).back(), "attempt2");
    // A tap on a pull slot sends the leader there.
    const auto from = pibbo.actor->Transform()->position();
    slot3.actor->NotifyOnActorTapped();
    Seconds(0.5);
    EXPECT_TRUE(pibbo.movement->IsMoving()) << party->leader << " " << from.x << "," << from.z;
}

TEST_F(RocketPulleyTest, LeavingReleasesEveryLockAndComingBackResumesAtTheWheel) {
    auto* activity = ToWheelPhase();
    PutWheelOnPole(activity);
    BringRope(activity);
    TieRope(activity);
    AddPuller(activity, bunjo, 2);
    Seconds(0.6);  // the pull holds the level interaction for a second
    EXPECT_TRUE(interaction->IsLocked());
    activity->Deactivate();
    EXPECT_FALSE(interaction->IsLocked()) << ::testing::PrintToString(interaction->Holds());
    EXPECT_TRUE(touch->holds.empty());
    EXPECT_FALSE(zinni.actor->IsActionLocked("capture")) << "the puller's lock";
    EXPECT_FALSE(zinni.actor->IsOnTapOverriden());
    EXPECT_EQ(rope.actor->Transform()->position(), engine::Vector3(0, -5, 0)) << "hidden";
    EXPECT_FALSE(wheel.actor->sceneObject()->activeSelf());
    EXPECT_EQ(activity->SlotsFilledCount(), 0);
    activity->Activate();
    EXPECT_EQ(activity->CurrentState(), PulleyState::OnRocketDown);
    EXPECT_FALSE(activity->IsRopeAttached());
    EXPECT_FALSE(activity->IsWheelAttached());
    EXPECT_FALSE(pole.capture->IsPerforming()) << "the pole let the wheel go";
    EXPECT_TRUE(wheel.actor->sceneObject()->activeSelf());
    EXPECT_FALSE(AffordanceOn(slot1.actor, config->PullSlotCaptureAffordance.get()));
    EXPECT_TRUE(AffordanceOn(rope.actor, dragSelf));
    EXPECT_TRUE(zinni.actor->IsOnTapOverriden());
    // The wheel phase again, the rope, and a whole pull from no puller.
    PutWheelOnPole(activity);
    BringRope(activity);
    TieRope(activity);
}

TEST_F(RocketPulleyTest, ComingBackInEachScriptedStateRestartsItsScene) {
    auto* activity = Make();
    activity->Activate();
    activity->Deactivate();  // in RocketUp: the cow goes to rest
    EXPECT_FALSE(activity->IsPrepared());
    activity->Activate();
    EXPECT_EQ(Count("RocketUp_Start"), 2);
    ASSERT_TRUE(RunUntil([&] { return activity->CurrentState() == PulleyState::ShowModeler; }, 10));
    activity->Deactivate();  // the drone's routine stops, its touch hold goes
    EXPECT_TRUE(touch->holds.empty());
    activity->Activate();
    EXPECT_EQ(Count("OnShowModeler_Start"), 2);
    ASSERT_TRUE(
        RunUntil([&] { return activity->CurrentState() == PulleyState::OnRocketDown; }, 10));
    // Once shown, the button passes ShowModeler straight on.
    activity->Deactivate();
    activity->Activate();
    EXPECT_EQ(activity->CurrentState(), PulleyState::OnRocketDown);
    EXPECT_EQ(Count("OnRocketDown_Start"), 2);
}

TEST_F(RocketPulleyTest, LeavingDuringTheCelebrationGoesOnToTheNextCycle) {
    auto* activity = ToWheelPhase();
    PutWheelOnPole(activity);
    BringRope(activity);
    TieRope(activity);
    AddPuller(activity, bunjo, 2);
    AddPuller(activity, pibbo, 3);
    ASSERT_TRUE(RunUntil([&] { return activity->CurrentState() == PulleyState::OnRocketRise; }, 5));
    activity->Deactivate();
    EXPECT_FALSE(interaction->IsLocked());
    Seconds(5);
    EXPECT_EQ(Count("RocketExit_Start"), 0) << "the celebration stopped";
    activity->Activate();
    EXPECT_EQ(Count("RocketExit_Start"), 1);
    EXPECT_EQ(activity->CurrentState(), PulleyState::RocketUp);
    EXPECT_FALSE(activity->IsFirstStartReward());
    EXPECT_FALSE(interaction->IsLocked());
}

TEST_F(RocketPulleyTest, AWrongConfigIsLoggedAndNothingIsLocked) {
    auto* other =
        engine::ConfigAsset::CreateInstance<Game::Levels::Activities::Config::ActivityConfig>();
    other->SetMainCameraId("cam_rocket_pulley");
    auto* activity = Make(other);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Invalid config"));
    activity->Activate();
    Seconds(2);
    EXPECT_FALSE(activity->IsPrepared());
    EXPECT_FALSE(interaction->IsLocked());
    EXPECT_TRUE(touch->holds.empty());
    activity->Deactivate();
}

TEST_F(RocketPulleyTest, MissingActorsAndAnchorsAreLoggedAndTheirStepsSkipped) {
    skipAnchorsOf = "actor_pulley_wheel";
    auto* activity = Make(nullptr, [](RocketPulleyActivity::Scene& s) {
        s.names.pullSlot3 = "actor_missing_slot";
        s.names.rope = "actor_missing_rope";
    });
    activity->Activate();
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Unable to find actor: actor_missing_slot"));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Unable to find actor: actor_missing_rope"));
    EXPECT_TRUE(
        log.Has(engine::LogType::Error, "Unable to find IActorAnchors for actor_pulley_wheel"));
    EXPECT_EQ(Count("RocketUp_Start"), 1);
    // Looked up at each preparation (the activation's and RocketUp's) until found; the found
    // ones are not looked up again.
    EXPECT_EQ(Count("Unable to find actor: actor_missing_slot"), 2);
    ASSERT_TRUE(RunUntil([&] { return activity->CurrentState() == PulleyState::ShowModeler; }, 10));
}

TEST_F(RocketPulleyTest, ACowWithoutMovementIsLoggedAndLocksNothing) {
    auto* activity =
        Make(nullptr, [](RocketPulleyActivity::Scene& s) { s.names.cow = "actor_pulley_rocket"; });
    activity->Activate();
    Seconds(1);
    EXPECT_TRUE(
        log.Has(engine::LogType::Error,
                "Unable to get CharacterMovement component from actor: actor_pulley_rocket"));
    EXPECT_EQ(activity->CurrentState(), PulleyState::RocketUp);
    EXPECT_FALSE(interaction->IsLocked());
    EXPECT_TRUE(touch->holds.empty());
}

}  // namespace
}  // namespace RocketTests

namespace RocketTests {
namespace {

TEST_F(RocketPulleyTest, QuibWithoutMovementIsLoggedAndLocksNothing) {
    auto* activity =
        Make(nullptr, [](RocketPulleyActivity::Scene& s) { s.names.quib = "actor_pulley_rocket"; });
    activity->Activate();
    ASSERT_TRUE(
        RunUntil([&] { return activity->CurrentState() == PulleyState::OnRocketDown; }, 20));
    PutWheelOnPole(activity);
    EXPECT_TRUE(
        log.Has(engine::LogType::Error,
                "Unable to get CharacterMovement component from actor: actor_pulley_rocket"));
    Seconds(3);
    EXPECT_EQ(activity->CurrentState(), PulleyState::OnRopeEnter);
    EXPECT_FALSE(interaction->IsLocked());
    EXPECT_TRUE(touch->holds.empty());
}

}  // namespace
}  // namespace RocketTests
