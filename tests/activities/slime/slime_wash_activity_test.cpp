// The slime wash's rounds and handlers on the level kit: set-up and bad input, the round from
// drive-in to the next vehicle, leaving and coming back, and the taps and tool events.
#include <algorithm>

#include "engine/content/field_codec.h"
#include "engine/random/random.h"
#include "tests/activities/slime/slime_wash_fixture.h"

namespace SlimeWashTests {
namespace {

using Tamblin::Levels::Activities::CelebrationKind;

// A brush that raises its carry start with another sender.
class StrayBrush : public SoapBrushTool {
    // Registered under its own type name below so that MakeTool can add it as a component like the
    // real tools.
    ENGINE_OBJECT(StrayBrush, SoapBrushTool)
public:
    // The sender is a free argument, so a test can hand the handlers an object whose class does
    // not match the tool that owns the event.
    void RaiseCaptureStartedFrom(engine::Object* sender) {
        OnCleaningToolCaptureStarted.Invoke(sender);
    }
};
ENGINE_REGISTER(StrayBrush, SoapBrushTool, "SlimeWashTests.StrayBrush")

TEST_F(WashActivityTest, WithoutItsConfigurationNothingIsSetUpAndNothingStaysOverridden) {
    // A plain ActivityConfig rather than a SlimeWashActivityConfig. Its camera id is a known one,
    // so the class is what makes the activation fail.
    auto* wrong = engine::ConfigAsset::CreateInstance<ActivityConfig>();
    wrong->SetMainCameraId("main");
    // The fixture starts with this set to true. It is cleared here so that the check further down
    // can tell whether the failed activation marked the activity completed.
    completion->completed = false;
    made = Make({}, wrong);
    Frames(1);
    made.activity->Activate();
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Invalid config")) << log.Dump();
    EXPECT_FALSE(bunjo.actor->IsOnTapOverriden());
    EXPECT_EQ(made.activity->RoundsStarted(), 0);
    EXPECT_TRUE(signaling->registrations.empty());
    EXPECT_FALSE(completion->completed);
    // Deactivating after an activation that set nothing up must also leave no trace: no tap
    // override on the hero and no lock on the brush.
    made.activity->Deactivate();
    EXPECT_FALSE(bunjo.actor->IsOnTapOverriden());
    EXPECT_FALSE(brush1.actor->IsActionLocked("onDragged"));
}

// Each case spoils one part through Make's edit hook. With an empty vehicle list no round may
// start; in the other two cases the error is logged and the round still has to run to its end and
// be followed by a second.
TEST_F(WashActivityTest, BadContentIsNamedAndNoRoundIsLeftThatCannotEnd) {
    struct Case {
        const char* what;
        std::function<void(SlimeWashActivity::Parts&)> edit;
        const char* error;
        bool round;
    };
    const std::vector<Case> cases{
        {"no vehicles", [](auto& p) { p.vehicles.clear(); },
         "[SlimeWashActivity] slime_wash: _vehicles holds no vehicle", false},
        {"a vehicle without patches",
         [this](auto& p) {
             // The vehicle without patches goes in front of the Truck, and the Car drops out of
             // the list. A round on the empty one could not be soaped, so the current vehicle
             // checked below must be one with patches.
             p.vehicles = {MakeVehicle("Empty", {0, 0, 5}, 0).controller, p.vehicles[0]};
         },
         "[SlimeWashActivity] slime_wash: vehicle Empty has no cleanableSlimes", true},
        {"too few spots", [](auto& p) { p.celebrationDestinations.resize(1); },
         "[SlimeWashActivity] slime_wash: _celebrationDestinations holds 1 spots for 3 heroes",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        made = Make(c.edit);
        Frames(1);
        made.activity->Activate();
        // Covers the 1 s drive-in that MakeVehicle sets, with 0.2 s to spare.
        Seconds(1.2);
        EXPECT_TRUE(log.Has(engine::LogType::Error, c.error)) << log.Dump();
        EXPECT_EQ(made.activity->RoundsStarted(), c.round ? 1 : 0);
        if (c.round) {
            ASSERT_NE(made.activity->CurrentVehicle(), nullptr);
            EXPECT_FALSE(made.activity->CurrentVehicle()->CleanableSlimes().empty());
            SoapAll();
            RinseAll();
            // The 3 s outlast the 2.75 s wait at the end of the round and the 2.1 s outlast the 2
            // s drive out: 4.75 s are needed and 5.1 s are run.
            Seconds(3 + 2.1);
            EXPECT_EQ(made.activity->RoundsStarted(), 2);
        }
        // The activity is stopped and destroyed before the next case. The vehicles and tools are
        // not destroyed here; the next Make builds another set under the same names and points the
        // fixture's fields at it.
        made.activity->Deactivate();
        engine::Object::DestroyImmediate(made.object);
    }
}

TEST_F(WashActivityTest, ARoundSoapsThenRinsesThenCheersDrivesOutAndTheNextComes) {
    auto* activity = StartWash();
    EXPECT_TRUE(completion->completed);  // set on activation
    EXPECT_EQ(activity->RoundsStarted(), 1);
    EXPECT_TRUE(signaling->IsActive(bucket->transform()));  // the bucket's hint from arrival
    EXPECT_TRUE(log.Matches("PlaySound \"SFX_Test_Honk\"")) << log.Dump();
    SoapAll();
    Seconds(0.2);
    EXPECT_TRUE(activity->IsVehicleSoaped());
    EXPECT_THAT(party->celebrations, testing::ElementsAre(CelebrationKind::Medium));
    // Nothing held in the rinse phase: the hose and the dispenser are hinted.
    EXPECT_TRUE(signaling->IsActive(Hint("HoseHint")));
    EXPECT_TRUE(signaling->IsActive(Hint("DispenserRoot")));
    EXPECT_FALSE(signaling->IsActive(bucket->transform()));
    // This already runs 2.1 s. The wait that follows starts when the patches report themselves
    // rinsed, near the end of that time, not at the first touch of water.
    RinseAll();
    EXPECT_TRUE(activity->IsVehicleRinsed());
    Seconds(2.5);
    EXPECT_EQ(party->celebrations.size(), 1u);  // still in the 2.75 s wait
    // 2.5 + 0.4 = 2.9 s, just past the 2.75 s wait, so the large cheer has come and the drive out
    // has only begun.
    Seconds(0.4);
    EXPECT_THAT(party->celebrations,
                testing::ElementsAre(CelebrationKind::Medium, CelebrationKind::Large));
    // The tools stay locked from the large cheer until the next round, so that nobody can drag or
    // pick one up while the vehicle leaves.
    EXPECT_TRUE(brush1.actor->IsActionLocked("onDragged"));
    EXPECT_TRUE(hose.actor->IsActionLocked("onCaptured"));
    EXPECT_TRUE(log.Matches("PlaySound \"SFX_Test_CarOut\"")) << log.Dump();
    EXPECT_TRUE(Current().pusher->activeSelf());
    // About 0.15 s of the 2 s drive out has already passed, so this ends early in the next
    // vehicle's 1 s drive-in. The checks below depend on landing inside that window.
    Seconds(2.1);  // the drive out, then the next vehicle drives in
    EXPECT_EQ(activity->RoundsStarted(), 2);
    EXPECT_FALSE(activity->IsVehicleSoaped());
    EXPECT_FALSE(brush1.actor->IsActionLocked("onDragged"));  // usable during the drive-in
    // Current() looks the vehicle up again, so this is the pusher of the vehicle driving in, while
    // the check before the wait was on the one driving out.
    EXPECT_FALSE(Current().pusher->activeSelf());
}

TEST_F(WashActivityTest, LeavingMidRoundKeepsTheRoundAndComingBackStartsNoSecond) {
    auto* activity = StartWash();
    Carry(bunjo, brush2);
    auto* vehicle = activity->CurrentVehicle();
    auto& patch = Current().patches[0];
    // ForceScrub works with the spare scrubber, so the patch gets soaped while Bunjo goes on
    // holding brush2.
    ForceScrub(patch);
    ASSERT_TRUE(patch.slime->IsSoaped());
    activity->Deactivate();
    EXPECT_EQ(bunjo.actor->GetPerformer<Game::Interaction::Performers::ICapturer>()->Captured(),
              nullptr);  // the hero put the brush down
    EXPECT_EQ(activity->CapturedBrushes(), 0);
    // Nobody carried brush1, yet it is locked too: leaving closes the tools as well as taking back
    // the carried one.
    EXPECT_TRUE(brush1.actor->IsActionLocked("onCaptured"));
    EXPECT_EQ(brush2.actor->transform()->position(), Vector3(-4, 0, -2));  // at rest
    EXPECT_FALSE(bunjo.actor->IsOnTapOverriden());
    Seconds(1);
    activity->Activate();
    Seconds(1);
    EXPECT_EQ(activity->RoundsStarted(), 1);
    // The same vehicle and a patch that is still soaped show that the round was resumed, not
    // replaced by a fresh one with an equal count.
    EXPECT_EQ(activity->CurrentVehicle(), vehicle);
    EXPECT_TRUE(patch.slime->IsSoaped());
    EXPECT_FALSE(brush1.actor->IsActionLocked("onCaptured"));
    EXPECT_FALSE(brush1.actor->IsActionLocked("onDragged"));
    EXPECT_TRUE(bunjo.actor->IsOnTapOverriden());
}

TEST_F(WashActivityTest, LeavingInTheEndOfRoundWaitLetsTheNextActivationFinishThatEnd) {
    auto* activity = StartWash();
    SoapAll();
    RinseAll();
    ASSERT_TRUE(activity->IsVehicleRinsed());
    // RinseAll has just ended, so this falls inside the 2.75 s wait, before the large cheer.
    activity->Deactivate();
    // Longer than the 4.75 s that the wait and the drive out take together. An end of round that
    // went on running after the deactivation would show up as a second cheer and a second round.
    Seconds(5);
    EXPECT_TRUE(log.Has("Task cancelled, ignore if that's normal")) << log.Dump();
    EXPECT_EQ(party->celebrations.size(), 1u);  // the medium one only
    EXPECT_EQ(activity->RoundsStarted(), 1);
    activity->Activate();
    // No frame runs between Activate and this check: the pending end is taken up within the call
    // and the 2.75 s wait is not repeated.
    EXPECT_EQ(party->celebrations.back(), CelebrationKind::Large);
    EXPECT_TRUE(brush2.actor->IsActionLocked("onCaptured"));
    Seconds(2.1);
    EXPECT_EQ(activity->RoundsStarted(), 2);
    EXPECT_FALSE(brush2.actor->IsActionLocked("onCaptured"));
}

TEST_F(WashActivityTest, TheFirstVisitWalksTheHeroesToTheirPlacesOnce) {
    completion->completed = false;
    // The group walk has to take time, or the first-activation state would be over before it could
    // be checked.
    party->groupMoveSeconds = 1;
    // StartWash is not used because its 1.2 s would run past the walk that this test looks at.
    made = Make();
    Frames(1);
    made.activity->Activate();
    EXPECT_TRUE(made.activity->IsFirstActivation());
    EXPECT_TRUE(completion->completed);
    EXPECT_EQ(made.activity->RoundsStarted(), 1);  // the round starts alongside
    Seconds(1.2);
    EXPECT_FALSE(made.activity->IsFirstActivation());
}

// --- taps ----------------------------------------------------------------------------------------

TEST_F(WashActivityTest, AnIdleHeroTappedInTheSoapPhaseHintsTheBrushAndWalksToIt) {
    StartWash();
    signaling->calls.clear();
    bunjo.actor->NotifyOnActorTapped();
    EXPECT_TRUE(signaling->IsActive(brush2.actor->transform()));
    EXPECT_TRUE(signaling->IsActive(bucket->transform()));
    // Arrival is judged by distance, with up to 10 s allowed, so the test does not depend on
    // walking speed or on the exact stopping point.
    EXPECT_TRUE(RunUntil(
        [&] {
            return Vector3::Distance(bunjo.object->transform()->position(),
                                     brush2.actor->transform()->position()) < 1.5f;
        },
        10));
}

TEST_F(WashActivityTest, AHeroCarryingABrushPointsTheHintAtTheVehicleThenAtTheHose) {
    auto* activity = StartWash();
    Carry(pibbo, brush1);
    EXPECT_EQ(party->leader, testkit::levels::kPibboName);  // the carrier leads
    EXPECT_EQ(activity->CapturedBrushes(), 1);
    // Not the leader: the tools do not clean, only the hint moves.
    party->leader = testkit::levels::kBunjoName;
    pibbo.actor->NotifyOnActorTapped();
    EXPECT_TRUE(signaling->IsActive(activity->CurrentVehicle()->transform()));
    EXPECT_FALSE(signaling->IsActive(bucket->transform()));
    // The scrubber does the soaping, so Pibbo still carries brush1 when the phase changes and his
    // next tap has to point at the hose.
    SoapAll();
    Seconds(0.2);
    pibbo.actor->NotifyOnActorTapped();
    EXPECT_FALSE(signaling->IsActive(activity->CurrentVehicle()->transform()));
    EXPECT_TRUE(signaling->IsActive(Hint("HoseHint")));
}

TEST_F(WashActivityTest, TheBucketTakesTheLeadersBrushBackAndLocksItForASecond) {
    StartWash();
    Carry(bunjo, brush1);
    // Taken after the pick-up, so it is the place Bunjo must still be at once the bucket has taken
    // his brush.
    const Vector3 at = bunjo.object->transform()->position();
    bucketActor->NotifyOnActorTapped();
    EXPECT_EQ(bunjo.actor->GetPerformer<Game::Interaction::Performers::ICapturer>()->Captured(),
              nullptr);
    // Where Make put brush1: a returned brush goes to its own resting place, not to the bucket.
    EXPECT_EQ(brush1.actor->transform()->position(), Vector3(-3, 0, -2));
    EXPECT_TRUE(brush1.actor->IsActionLocked("onCaptured"));
    Seconds(1.1);
    EXPECT_FALSE(brush1.actor->IsActionLocked("onCaptured"));
    EXPECT_LT(Vector3::Distance(bunjo.object->transform()->position(), at), 0.1f);  // no walk
    // With both brushes carried the leader does not walk either; with none he goes.
    Carry(pibbo, brush1);
    Carry(zinni, brush2);
    // Picking a tool up makes the carrier the leader, so Bunjo is made leader again to have an
    // empty-handed one tap the bucket.
    party->leader = testkit::levels::kBunjoName;
    bucketActor->NotifyOnActorTapped();
    Seconds(1);
    EXPECT_LT(Vector3::Distance(bunjo.object->transform()->position(), at), 0.1f);
    Drop(pibbo);
    Drop(zinni);
    party->leader = testkit::levels::kBunjoName;
    bucketActor->NotifyOnActorTapped();
    EXPECT_TRUE(RunUntil(
        [&] {
            // The bucket stands at (-4, 0, -3), so the leader is expected about a quarter of a
            // unit in front of it, towards -z.
            return Vector3::Distance(bunjo.object->transform()->position(), {-4, 0, -3.25f}) < 1;
        },
        10));
}

TEST_F(WashActivityTest, TheDispenserTakesTheHoseFromAnotherHeroAndSendsTheLeader) {
    StartWash();
    Carry(pibbo, hose);
    // Carrying the hose made Pibbo the leader. Setting Bunjo separates the hero who loses the hose
    // from the one who is sent.
    party->leader = testkit::levels::kBunjoName;
    dispenserActor->NotifyOnActorTapped();
    EXPECT_EQ(pibbo.actor->GetPerformer<Game::Interaction::Performers::ICapturer>()->Captured(),
              nullptr);
    EXPECT_TRUE(hose.actor->IsActionLocked("onCaptured"));
    EXPECT_TRUE(RunUntil(
        [&] {
            return Vector3::Distance(bunjo.object->transform()->position(), {4, 0, -3.25f}) < 1;
        },
        10));
}

TEST_F(WashActivityTest, TappingACarriedBrushIsTappingItsCarrierAndAFreeOneIsTheBucket) {
    StartWash();
    int carrierTaps = 0;
    // Counts taps that reach Pibbo, who carries nothing here. A tap on a free brush must not be
    // passed on to him.
    pibbo.actor->AddOnActorTapped([&](auto*) { ++carrierTaps; });
    brush1.actor->NotifyOnActorTapped();  // nobody carries it: the bucket's tap, the leader goes
    EXPECT_TRUE(RunUntil(
        [&] {
            return Vector3::Distance(bunjo.object->transform()->position(), {-4, 0, -3.25f}) < 1;
        },
        10));
    EXPECT_EQ(carrierTaps, 0);
}

TEST_F(WashActivityTest, AHerosBrushingLogsTurnsAndAnimatesAndItsEndStopsIt) {
    StartWash();
    auto& patch = Current().patches[0];
    // Standing on the soap spot already, the hero has no walk to make, so the start of the
    // cleaning can be checked right after the tap with no frame in between.
    bunjo.object->transform()->SetPosition(patch.slime->SoapDestination()->position());
    Carry(bunjo, brush1);
    bunjo.actor->NotifyOnActorTapped();
    EXPECT_TRUE(log.Has("OnCharacterCleaningStarted- Tool actor_Brush1")) << log.Dump();
    EXPECT_THAT(party->CallsOf("turn "), testing::Contains(testkit::levels::kBunjoName));
    Seconds(0.2);
    EXPECT_TRUE(log.Matches("PlaySound \"SFX_Test_BunjoDum\"")) << log.Dump();
    Seconds(2);
    EXPECT_TRUE(log.Has("OnCharacterCleaningEnded - Tool ")) << log.Dump();
}

TEST_F(WashActivityTest, AToolEventFromTheWrongClassIsTheCastFailureLogged) {
    Tool stray;
    // The edit runs inside Make, so capturing the local by reference is sound. The fixture still
    // builds its own brush1, but the activity is wired to the stray one.
    made = Make([&](SlimeWashActivity::Parts& p) {
        stray = MakeTool<StrayBrush>("Stray", CleaningTool::SoapBrushTag, {-5, 0, -2});
        p.soapBrush1 = static_cast<SoapBrushTool*>(stray.tool);
    });
    Frames(1);
    made.activity->Activate();
    // The event belongs to a brush but its sender is the hose, so the handler's cast to
    // SoapBrushTool has to fail.
    static_cast<StrayBrush*>(stray.tool)->RaiseCaptureStartedFrom(hose.tool);
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "[SlimeWashActivity::OnSoapBrushCaptureStarted] Unable to cast object of "
                        "type 'Tamblin.Activities.RevavEzadi.SlimeWash.WaterHoseTool' to type "
                        "'Tamblin.Activities.RevavEzadi.SlimeWash.SoapBrushTool'."))
        << log.Dump();
    // The failed cast ends the handler before it counts a carried brush.
    EXPECT_EQ(made.activity->CapturedBrushes(), 0);
}

}  // namespace
}  // namespace SlimeWashTests
