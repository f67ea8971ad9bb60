// The stuck-in-slime rounds on the level kit: the timeline once the vehicle comes free, later
// rounds with the truck or the car, the hint chosen in each phase, the drone button and the donut.
#include <map>
#include <string>

#include "engine/random/random.h"
#include "levels/drone/vorbo_modeler_ui_controller.h"
#include "levels/fun/object_incidental_fun_controller.h"
#include "levels/heroes/voice/character_audio.h"
#include "levels/heroes/voice/sound_config.h"
#include "tests/activities/slime/stuck_in_slime_fixture.h"

namespace SlimeTests {
namespace {

using Drone = Tamblin::Levels::Drone::VorboModelerUIController;
using Tamblin::Audio::SoundConfig;

class RoundTest : public ActivityTest {
protected:
    RoundTest() {
        completion->completed = true;  // a later playthrough: no introduction walk
        land = engine::ConfigAsset::CreateInstance<SoundConfig>();
        land->SetSoundKey("SFX_Test_Land");
        drone = SceneObject::Create("Drone")->AddComponent<Drone>();
        donut = SceneObject::Create("Donut")
                    ->AddComponent<Tamblin::Interaction::Objects::ObjectIncidentalFunController>();
    }

    // The activity made, started and activated, then in its build phase.
    StuckInSlimeActivity* StartBuilding() {
        made = Make(3, [&](StuckInSlimeActivity::Parts& p) {
            p.vehicleLand = land;
            p.modelerController = drone;
            p.donutIncidental = donut;
        });
        Frames(1);
        made.activity->Activate();
        Seconds(1.6);
        EXPECT_EQ(made.activity->CurrentState(), StuckInSlimeState::CarStuck_BuildWedge);
        return made.activity;
    }

    engine::Collider* FulcrumCollider(StuckInSlimeActivity* activity) const {
        return activity->Fulcrum()
            ->transform()
            ->GetChild(0)
            ->sceneObject()
            ->GetComponent<engine::Collider>();
    }

    // Both pieces into the current vehicle's trigger, then the 2 s until piling.
    void BuildLever(StuckInSlimeActivity* activity) {
        auto* vehicle = activity->CurrentVehicle();
        vehicle->OnTriggerEnter(FulcrumCollider(activity));
        vehicle->OnTriggerEnter(plankCollider);
        ASSERT_TRUE(activity->IsFulcrumPositioned() && activity->IsPlankPositioned());
        Seconds(2.1);
        ASSERT_EQ(activity->CurrentState(), StuckInSlimeState::CarStuck_PileVorbo);
    }

    int Registered(const std::string& actor) const {
        const auto& trace = level->trace();
        return static_cast<int>(std::count(trace.begin(), trace.end(), "actor register " + actor));
    }

    SoundConfig* land = nullptr;
    Drone* drone = nullptr;
    Tamblin::Interaction::Objects::ObjectIncidentalFunController* donut = nullptr;
    Parts made;
};

TEST_F(RoundTest, TheFreedVehicleRunsItsTimelineThenTheNextRoundFollows) {
    auto* activity = StartBuilding();
    BuildLever(activity);
    Seconds(0.6);
    ASSERT_TRUE(plank->IsPilingVorbo());
    auto* fulcrum = activity->Fulcrum();
    const float fulcrumStartY = fulcrum->transform()->position().y;  // its place at the vehicle
    auto* truck = activity->Truck();
    signaling->calls.clear();

    truck->UnstuckCar();  // what the third landing does
    EXPECT_FALSE(activity->IsVehicleStuck());
    EXPECT_TRUE(interaction->IsLocked());
    EXPECT_TRUE(log.Matches("PlaySound \"SFX_Test_Land\"")) << log.Dump();
    EXPECT_THAT(
        signaling->CallsOf("pause "),
        ::testing::ElementsAre("PlankPlace0", "PlankPlace1", "PlankPlace2", "FulcrumPlace",
                               "Barrel(Clone)", "Plank", "stuck", "Truck(Clone)", "TruckPlank"));

    Seconds(1.8);  // 1.75 s: the heroes jump off
    for (auto* hero : {&zinni, &bunjo, &pibbo})
        EXPECT_TRUE(hero->animator->IsTriggerSet("JumpStart"));
    Seconds(0.5);  // 2.25 s: they land, the plank lets go and the pieces float up
    EXPECT_TRUE(zinni.animator->IsTriggerSet("JumpLand"));
    EXPECT_FALSE(plank->IsPilingVorbo());
    EXPECT_FLOAT_EQ(plank->sceneObject()->GetComponent<engine::BoxCollider>()->size().y, 0.1f);
    Seconds(0.3);
    EXPECT_GT(fulcrum->transform()->position().y, fulcrumStartY);
    EXPECT_TRUE(fulcrum->Rigidbody()->isKinematic());
    Seconds(0.7);  // 3.25 s: gravity back on both pieces
    EXPECT_FALSE(fulcrum->Rigidbody()->isKinematic());
    EXPECT_TRUE(fulcrum->Rigidbody()->useGravity());
    EXPECT_TRUE(party->celebrations.empty());

    Seconds(4);  // 7.2 s: the large cheer, the level free again
    EXPECT_THAT(party->celebrations,
                ::testing::ElementsAre(Tamblin::Levels::Activities::CelebrationKind::Large));
    EXPECT_FALSE(interaction->IsLocked());
    EXPECT_FALSE(activity->IsFirstCompletion());
    EXPECT_TRUE(truck->sceneObject()->activeSelf());  // hidden drive-out time - 2 s later

    Seconds(0.6);
    // The next round is set up at once: a vehicle drives in and sticks.
    EXPECT_NE(activity->CurrentState(), StuckInSlimeState::CarStuck_PileVorbo);
    Seconds(1.1);
    EXPECT_TRUE(activity->IsVehicleStuck());
    EXPECT_FALSE(activity->IsFulcrumPositioned());
    EXPECT_FALSE(activity->IsPlankPositioned());
    Seconds(1.6);
    EXPECT_EQ(activity->CurrentState(), StuckInSlimeState::CarStuck_BuildWedge);
    if (activity->CurrentVehicle() != truck) {
        EXPECT_FALSE(truck->sceneObject()->activeSelf());
    }
}

TEST_F(RoundTest, LaterRoundsTakeTheTruckOrTheCarEachMadeOnce) {
    engine::Random::InitState(7);
    auto* activity = StartBuilding();
    std::vector<StuckInSlimeVehicleController*> rounds;
    for (int round = 0; round < 6; ++round) {
        rounds.push_back(activity->CurrentVehicle());
        BuildLever(activity);
        Seconds(0.6);
        activity->CurrentVehicle()->UnstuckCar();
        Seconds(7.2 + 0.6 + 1.1 + 1.6);  // cheer, hidden, driven in, building again
        ASSERT_EQ(activity->CurrentState(), StuckInSlimeState::CarStuck_BuildWedge) << round;
        ASSERT_TRUE(activity->IsVehicleStuck()) << round;
    }
    ASSERT_NE(activity->Car(), nullptr);
    EXPECT_EQ(rounds.front(), activity->Truck());
    EXPECT_NE(std::find(rounds.begin() + 1, rounds.end(), activity->Car()), rounds.end());
    EXPECT_EQ(Registered("actor_Truck"), 1) << ::testing::PrintToString(level->trace());
    EXPECT_EQ(Registered("actor_Car"), 1);
    EXPECT_EQ(Registered("Barrel"), 1);  // one fulcrum for the scene
    engine::Random::InitState(engine::Random::kDefaultSeed);
}

// Leaving while the heroes pile keeps the round; leaving once the vehicle is free lets it go on
// time, and the next round starts when the party comes back.
TEST_F(RoundTest, LeavingWhilePilingOrOnceFreeKeepsTheRoundAndLocksNothing) {
    auto* activity = StartBuilding();
    BuildLever(activity);
    Seconds(0.6);
    plank->OnTriggerEnter(zinni.object->GetComponent<engine::Collider>());
    EXPECT_TRUE(interaction->IsLocked());  // a hero on its way up
    activity->Deactivate();
    EXPECT_FALSE(interaction->IsLocked());
    EXPECT_TRUE(zinni.groundCheck->IsProbing());
    EXPECT_TRUE(plank->sceneObject()->activeSelf());  // in place: it stays
    activity->Activate();
    EXPECT_EQ(activity->CurrentState(), StuckInSlimeState::CarStuck_PileVorbo);
    EXPECT_TRUE(drone->WasShown());

    auto* truck = activity->Truck();
    truck->UnstuckCar();
    Seconds(0.1);
    activity->Deactivate();
    Seconds(8);
    EXPECT_FALSE(truck->sceneObject()->activeSelf());  // hidden on time while away
    EXPECT_EQ(activity->CurrentState(), StuckInSlimeState::CarStuck_PileVorbo);
    EXPECT_FALSE(interaction->IsLocked());
    activity->Activate();
    EXPECT_NE(activity->CurrentState(), StuckInSlimeState::CarStuck_PileVorbo);
    Seconds(1.1 + 1.6);
    EXPECT_TRUE(activity->IsVehicleStuck());
    EXPECT_EQ(activity->CurrentState(), StuckInSlimeState::CarStuck_BuildWedge);
}

// Which hint runs, by phase and by where the pieces are.
TEST_F(RoundTest, TheRunningHintFollowsThePhaseAndThePieces) {
    auto* activity = StartBuilding();
    auto* fulcrumActor = activity->Fulcrum()->Actor();
    auto* fulcrumCarry = fulcrumActor->GetComponent<TestCapturable>();
    auto* plankActor = plank->Actor();
    auto* plankCarry = plankActor->GetComponent<TestCapturable>();
    Hands hands;
    hands.hero = zinni.actor;
    // A hero letting go of something re-chooses the hints.
    auto rechoose = [&] {
        signaling->calls.clear();
        zinni.actor->NotifyOnActorCaptureEnded();
        return signaling->CallsOf("resume ");
    };
    using ::testing::ElementsAre;
    EXPECT_THAT(rechoose(), ElementsAre("stuck", "Barrel(Clone)"));
    fulcrumCarry->capturer = &hands;
    EXPECT_THAT(rechoose(), ElementsAre("stuck"));  // carried: nothing more
    fulcrumCarry->capturer = nullptr;

    activity->CurrentVehicle()->OnTriggerEnter(FulcrumCollider(activity));
    EXPECT_THAT(rechoose(), ElementsAre("stuck", "Plank"));
    EXPECT_THAT(signaling->CallsOf("pause "), ElementsAre("TruckPlank"));
    plankCarry->capturer = &hands;
    EXPECT_THAT(rechoose(), ElementsAre("stuck", "TruckPlank"));
    plankCarry->capturer = nullptr;

    activity->CurrentVehicle()->OnTriggerEnter(plankCollider);
    Seconds(2.1 + 0.6);
    ASSERT_TRUE(plank->IsPilingVorbo());
    EXPECT_THAT(rechoose(), ElementsAre("stuck", "PlankPlace0"));
    // Three heroes on the plank with the vehicle still stuck: no place past the three.
    for (auto* hero : {&zinni, &bunjo, &pibbo})
        plank->OnTriggerEnter(hero->object->GetComponent<engine::Collider>());
    ASSERT_EQ(plank->CharactersOnPlank(), 3);
    EXPECT_THAT(rechoose(), ElementsAre("stuck"));
    EXPECT_THAT(signaling->CallsOf("pause "), ElementsAre("TruckPlank"));
}

// The first playthrough of the level: the heroes walk up, the leader shakes its head and says its
// uh-oh line, at 1.5 s turns to the camera and 0.25 s later says the problem line; the building
// starts 4.5 s after the walk. A leader without those lines says nothing and the round goes on.
TEST_F(RoundTest, TheFirstPlaythroughIntroducesTheProblemAndMissingLinesAreSkipped) {
    completion->completed = false;
    auto* voice = engine::ConfigAsset::CreateInstance<Tamblin::Audio::CharacterAudio>();
    for (auto [line, key] :
         {std::pair{"UhOh", "VO_Test_UhOh"}, std::pair{"ProblemToSolve", "VO_Test_Problem"}}) {
        auto* sound = engine::ConfigAsset::CreateInstance<SoundConfig>();
        sound->SetSoundKey(key);
        ASSERT_TRUE(voice->SetLine(line, sound));
    }
    zinni.character->SetAudio(voice);  // the leader
    made = Make();
    Frames(1);
    made.activity->Activate();
    Frames(1);
    EXPECT_TRUE(zinni.animator->IsTriggerSet("Negative"));
    EXPECT_TRUE(log.Matches("PlaySound \"VO_Test_UhOh\"")) << log.Dump();
    Seconds(1.6);
    EXPECT_FALSE(log.Matches("PlaySound \"VO_Test_Problem\""));
    Seconds(0.3);
    EXPECT_TRUE(log.Matches("PlaySound \"VO_Test_Problem\""));
    EXPECT_EQ(made.activity->CurrentState(), StuckInSlimeState::CarStuck_Start);
    Seconds(2.7);
    EXPECT_EQ(made.activity->CurrentState(), StuckInSlimeState::CarStuck_BuildWedge);
    EXPECT_FALSE(made.activity->IsFirstActivation());

    // Freed with a leader that has no problem-solved line: the round still ends.
    party->leader = testkit::levels::kBunjoName;
    BuildLever(made.activity);
    made.activity->CurrentVehicle()->UnstuckCar();
    Seconds(7.3);
    EXPECT_EQ(party->celebrations.size(), 1u);
}

// Leaving while a hero carries the fulcrum: the hero lets go, the fulcrum is hidden, and it comes
// back at its start pose with the party.
TEST_F(RoundTest, LeavingWhileAHeroCarriesTheFulcrumDropsIt) {
    auto* activity = StartBuilding();
    auto* fulcrum = activity->Fulcrum();
    const auto start = fulcrum->transform()->position();
    auto* hold = zinni.object->GetComponent<TestHold>();
    hold->held = fulcrum->Actor();
    fulcrum->Actor()->GetComponent<TestCapturable>()->capturer = hold;
    fulcrum->transform()->SetPosition({-3, 1, -9});  // on its way in the hero's arms
    hold->PerformAction(
        std::make_shared<Game::Interaction::Actors::Actions::Collections::ActionInfo>());
    ASSERT_TRUE(hold->IsPerforming());

    activity->Deactivate();
    EXPECT_FALSE(hold->IsPerforming());  // it let go
    EXPECT_FALSE(fulcrum->sceneObject()->activeSelf());
    EXPECT_FALSE(interaction->IsLocked());
    hold->held = nullptr;
    fulcrum->Actor()->GetComponent<TestCapturable>()->capturer = nullptr;
    activity->Activate();
    EXPECT_TRUE(fulcrum->sceneObject()->activeSelf());
    EXPECT_EQ(fulcrum->transform()->position(), start);
    EXPECT_EQ(activity->CurrentState(), StuckInSlimeState::CarStuck_BuildWedge);
}

// Where a tapped hero (or the leader, for a tap on the vehicle) is sent, by phase.
TEST_F(RoundTest, TapsSendTheHeroesWhereTheRoundNeedsThem) {
    auto* activity = StartBuilding();
    std::map<std::string, engine::Vector3> sent;
    for (auto* hero : {&zinni, &bunjo, &pibbo})
        hero->movement->AddOnDestinationChanged(
            [&](Tamblin::Levels::Characters::CharacterComponent* who, bool,
                testkit::levels::HeroParts::Mode, const engine::Vector3& at) {
                sent.emplace(who->Name(), at);  // the first since the tap
            });
    auto* hold = zinni.object->GetComponent<TestHold>();
    auto tap = [&](testkit::levels::TestHero& hero) {
        sent.clear();
        hero.actor->NotifyOnActorTapped();
        Frames(1);
    };
    const auto vehicle = activity->CurrentVehicle()->transform()->position();
    auto* fulcrum = activity->Fulcrum();

    tap(zinni);  // the fulcrum is the piece to fetch
    EXPECT_EQ(sent.at(testkit::levels::kZinniName), fulcrum->transform()->position());
    hold->held = fulcrum->Actor();  // carrying it: beside the vehicle
    tap(zinni);
    EXPECT_EQ(sent.at(testkit::levels::kZinniName), vehicle + engine::Vector3::right() * 3);
    sent.clear();
    activity->CurrentVehicle()->Actor()->NotifyOnActorTapped();  // the leader carries a piece
    Frames(1);
    EXPECT_EQ(sent.at(testkit::levels::kZinniName), vehicle + engine::Vector3::right() * 2);
    hold->held = nullptr;
    sent.clear();
    activity->CurrentVehicle()->Actor()->NotifyOnActorTapped();  // empty-handed: nothing
    Frames(1);
    EXPECT_TRUE(sent.empty());

    activity->CurrentVehicle()->OnTriggerEnter(FulcrumCollider(activity));
    Seconds(0.1);
    tap(zinni);  // then the plank
    EXPECT_EQ(sent.at(testkit::levels::kZinniName), plank->Actor()->transform()->position());
    activity->CurrentVehicle()->OnTriggerEnter(plankCollider);
    Seconds(2.7);
    tap(zinni);  // both in place: the others to anchors 2 and 1, the tapped one further on
    EXPECT_EQ(sent.at(testkit::levels::kZinniName), vehicle + engine::Vector3::right() * 5);
    EXPECT_FLOAT_EQ(sent.at(testkit::levels::kBunjoName).x, 2);  // anchor 2
    EXPECT_FLOAT_EQ(sent.at(testkit::levels::kPibboName).x, 0);  // anchor 1

    activity->CurrentVehicle()->UnstuckCar();
    tap(zinni);  // free: nothing
    EXPECT_TRUE(sent.empty());
}

TEST_F(RoundTest, TheDroneButtonPausesTheHintsAndItsExitChoosesThemAgain) {
    auto* activity = StartBuilding();
    EXPECT_TRUE(drone->WasShown());
    // 1 s after the drone reached its corner (at once here) the activity's own hint resumes.
    Seconds(1.1);
    EXPECT_TRUE(signaling->IsActive(activity));

    signaling->calls.clear();
    drone->OnModelerButtonPressed.Invoke();
    EXPECT_FALSE(signaling->IsActive(activity));
    EXPECT_FALSE(signaling->IsActive(activity->Fulcrum()->transform()));
    EXPECT_TRUE(signaling->CallsOf("resume ").empty());
    drone->OnModelerExitButtonPressed.Invoke();
    EXPECT_THAT(signaling->CallsOf("resume "), ::testing::ElementsAre("stuck", "Barrel(Clone)"));
    // The driver's wave stays off for the rest of the round.
    EXPECT_FALSE(signaling->IsActive(activity->CurrentVehicle()));
}

TEST_F(RoundTest, TheDonutDrawsTheHeroesLookWhileTheAreaIsActive) {
    auto* activity = StartBuilding();
    donut->PerformInteraction();
    EXPECT_THAT(party->CallsOf("gaze "), ::testing::ElementsAre("Donut 2.5 awe"));
    ASSERT_TRUE(static_cast<bool>(party->gazeDone));
    party->gazeDone();  // the heroes turn back to the camera

    activity->Deactivate();
    donut->PerformInteraction();
    EXPECT_EQ(party->CallsOf("gaze ").size(), 1u);
    activity->Activate();
    donut->PerformInteraction();
    EXPECT_EQ(party->CallsOf("gaze ").size(), 2u);
}

}  // namespace
}  // namespace SlimeTests
