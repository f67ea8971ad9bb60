// The sort-it-out rockets, their grabbers and the toys: where caught toys sit, which sound a
// catch plays, what a lock or a full rocket stops, the animator steps of a round, the paint by
// colour, and the toy's states, hints and flights.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_middleware.h"
#include "engine/render/material.h"
#include "engine/scene/transform.h"
#include "tests/activities/rocket/sort_it_out_fixture.h"
#include "tests/kit/levels/capturable.h"
#include "tests/kit/levels/heroes.h"
#include "tests/kit/levels/level_kit.h"
#include "tests/kit/levels/signaling.h"

namespace RocketTests {
namespace {

using SortItOut::ISortableObject;
using SortItOut::RocketController;
using SortItOut::RocketGrabberComponent;
using SortItOut::SortableObjectStates;

// One record per report from a grabber. The pointers are borrowed from the scene, and withHero
// tells whether the report came with a hero, that is, whether someone carried the toy in.
struct Catch {
    RocketController* rocket;
    ISortableObject* toy;
    bool withHero;
};

class GrabberTest : public SortItOutTest {
protected:
    // Subscribes to the rocket's grabber and appends each report to catches. Call it before a toy
    // enters, since earlier catches are not replayed.
    void Listen(TestRocket& r) {
        r.grabber->OnGrabbedObject.Add(RocketGrabberComponent::RocketGrabbedObjectDelegate(
            [this](RocketController* rocket, ISortableObject* toy,
                   RocketGrabberComponent::CharacterComponent* hero) {
                catches.push_back({rocket, toy, hero != nullptr});
            }));
    }
    std::vector<Catch> catches;
};

TEST_F(GrabberTest, CaughtToysSitAtTheAttachPointThenRightThenLeftThenTheAttachPointAgain) {
    auto r = MakeRocket(SortableColor::Green, {10, 0, 0});
    Listen(r);
    // Places for a rocket standing at x = 10: the attach point itself, then one to the right and
    // two forward, then one to the left and two forward. There are three places, so the fourth toy
    // (i = 3) gets the first one again.
    const engine::Vector3 expected[] = {{10, 0, 0}, {11, 0, 2}, {9, 0, 2}, {10, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        auto c = MakeToy(SortableColor::Green, "toy" + std::to_string(i), {0, 3, 0});
        // The trigger handler is called by hand, without relying on physics contact. The toy then
        // needs time to fly in, and 0.6 seconds is enough for the catch to be reported.
        r.grabber->OnTriggerEnter(c.collider);
        Seconds(0.6);
        ASSERT_EQ(catches.size(), static_cast<std::size_t>(i + 1)) << log.Dump();
        // The parent is the attach point for each of the toys, also for those sitting beside it;
        // the side places are offsets, not separate parents.
        EXPECT_EQ(c.object->transform()->parent(), r.attach);
        const auto p = c.object->transform()->position();
        EXPECT_NEAR(p.x, expected[i].x, 1e-4f) << i;
        EXPECT_NEAR(p.z, expected[i].z, 1e-4f) << i;
        EXPECT_EQ(catches.back().rocket, r.rocket);
        EXPECT_FALSE(catches.back().withHero);
        // A caught toy is out of play in several ways at once: its actor is locked, physics no
        // longer moves it, and its collider is off so it cannot trigger another catch.
        EXPECT_EQ(c.toy->State(), SortableObjectStates::GrabbedByRocket);
        EXPECT_TRUE(c.actor->IsLocked());
        EXPECT_TRUE(c.body->isKinematic());
        EXPECT_FALSE(c.collider->enabled());
        EXPECT_TRUE(c.toy->IsSortedInsideTheRocket());
        EXPECT_TRUE(c.toy->IsSortedInsideTheCorrectRocket());
    }
}

// Colour does not decide whether a toy is caught, only which sound plays and whether it counts as
// correctly sorted. The second, matching toy gives the sound to compare with.
TEST_F(GrabberTest, AWrongColourStillFliesInWithTheWrongSoundAndIsNotSortedCorrectly) {
    auto r = MakeRocket(SortableColor::Green);
    Listen(r);
    auto wrong = MakeToy(SortableColor::Purple, "wrong");
    r.grabber->OnTriggerEnter(wrong.collider);
    Seconds(0.6);
    ASSERT_EQ(catches.size(), 1u);
    EXPECT_TRUE(wrong.toy->IsSortedInsideTheRocket());
    EXPECT_FALSE(wrong.toy->IsSortedInsideTheCorrectRocket());
    auto right = MakeToy(SortableColor::Green, "right");
    r.grabber->OnTriggerEnter(right.collider);
    Seconds(0.6);
    EXPECT_EQ(Played(),
              (std::vector<std::string>{"SFX_SortItOut_Incorrect", "SFX_SortItOut_Correct"}));
    // A pickable toy standing inside a rocket's volume is not sorted.
    auto standing = MakeToy(SortableColor::Green, "standing", {}, r.attach);
    // The toy has the right colour and hangs below the attach point, so only its state keeps it
    // from counting as sorted.
    standing.toy->SetState_PickableByActors();
    EXPECT_FALSE(standing.toy->IsSortedInsideTheCorrectRocket());
}

TEST_F(GrabberTest, ALockedOrFullRocketCatchesNothing) {
    auto r = MakeRocket(SortableColor::Orange);
    Listen(r);
    // Locks are kept per source. With "a" and the hidden source both held, releasing the hidden
    // one leaves "a", so the grabber stays off; it comes back when the last source lets go.
    r.rocket->Lock("a");
    r.rocket->Lock(RocketController::RocketHiddenLockSourceId);
    EXPECT_FALSE(r.grabber->enabled());
    auto c = MakeToy(SortableColor::Orange);
    // Calling the handler directly reaches it even though the component is disabled, so the
    // handler has to turn the toy away itself.
    r.grabber->OnTriggerEnter(c.collider);
    Seconds(0.6);
    EXPECT_TRUE(catches.empty());
    r.rocket->Unlock(RocketController::RocketHiddenLockSourceId);
    EXPECT_FALSE(r.grabber->enabled());  // another source still holds it
    r.rocket->Unlock("a");
    EXPECT_TRUE(r.grabber->enabled());
    // Being full works through the grabber's collider, separately from the lock sources, and is
    // undone by setting the flag back.
    r.rocket->SetIsFullySorted(true);
    EXPECT_FALSE(r.grabberCollider->enabled());
    r.rocket->SetIsFullySorted(false);
    EXPECT_TRUE(r.grabberCollider->enabled());
    // A flying toy is not caught either.
    c.toy->PrepareForFlying();
    r.grabber->OnTriggerEnter(c.collider);
    Seconds(0.6);
    EXPECT_TRUE(catches.empty());
}

TEST_F(SortItOutTest, ARocketIsPaintedByTheTableAndAColourMissingFromItIsAnError) {
    auto r = MakeRocket(SortableColor::Purple);
    // Checks one component per channel colour: red of R, green of G and blue of B, on each
    // material of the mesh.
    for (auto* material : r.mesh->materials()) {
        EXPECT_FLOAT_EQ(material->GetColor("_Color_R_Channel").r, 0.8f);
        EXPECT_FLOAT_EQ(material->GetColor("_Color_G_Channel").g, 0.8f);
        EXPECT_FLOAT_EQ(material->GetColor("_Color_B_Channel").b, 0.8f);
    }
    EXPECT_EQ(r.grabber->Color, SortableColor::Purple);
    // With no table entry for Yellow, the rocket takes the new sortable colour but its paint and
    // its grabber keep Purple. The rocket and its grabber disagree on the colour after this error.
    r.rocket->SetSortableColor(SortableColor::Yellow);
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "Could not find the SortItOutRocketColorConfig for sortableColor: Yellow. "
                        "Rocket: rocket"))
        << log.Dump();
    EXPECT_EQ(r.rocket->GetSortableColor(), SortableColor::Yellow);
    EXPECT_EQ(r.grabber->Color, SortableColor::Purple);
    EXPECT_FLOAT_EQ(r.mesh->materials()[0]->GetColor("_Color_R_Channel").r, 0.8f);
}

// The reset and the rise are sequences driven by animation-done events. Each event is sent by
// hand, so the state between two steps can be checked.
TEST_F(SortItOutTest, AResetHidesLocksAndClosesThenTheRiseOpensAndUnlocks) {
    auto r = MakeRocket(SortableColor::Orange, {2, 0, 0});
    // Starts from a full rocket 15 units up, the way a finished round leaves it, so the reset has
    // both the flag and the height to put back.
    r.rocket->SetIsFullySorted(true);
    r.body->SetPosition({2, 15, 0});
    // The first part runs within the call: the flag, height, mesh, lock and hide trigger are
    // checked before any frame has passed.
    auto reset = r.rocket->ResetRocket();
    EXPECT_FALSE(r.rocket->IsFullySorted());
    EXPECT_FLOAT_EQ(r.body->position().y, 0);
    EXPECT_FALSE(r.mesh->enabled());
    EXPECT_TRUE(r.rocket->IsLocked());
    EXPECT_TRUE(r.animator->IsTriggerSet("HideRocket"));
    // A door-closing event that comes during the hiding step must be ignored and not remembered;
    // otherwise the reset would finish early.
    r.events->OnAnimDone("anim_actor_toy_rocket_door_closing");  // not yet awaited
    Frames(2);
    EXPECT_FALSE(reset.IsCompleted());
    // The end of hiding makes the mesh visible again and starts closing the door, and only now
    // does the door-closing event count.
    r.events->OnAnimDone("anim_actor_toy_rocket_hiding");
    EXPECT_TRUE(r.mesh->enabled());
    EXPECT_TRUE(r.animator->IsTriggerSet("CloseDoor"));
    r.events->OnAnimDone("anim_actor_toy_rocket_door_closing");
    Frames(1);
    ASSERT_TRUE(reset.IsCompletedSuccessfully());
    // A finished reset leaves the rocket locked. The unlock belongs to the rise, once its door has
    // opened.
    EXPECT_TRUE(r.rocket->IsLocked());

    auto rise = r.rocket->AnimateRocketIn({});
    EXPECT_TRUE(r.animator->IsTriggerSet("ShowRocket"));
    r.events->OnAnimDone("anim_actor_toy_rocket_platform_hatching");
    EXPECT_TRUE(r.animator->IsTriggerSet("OpenDoor"));
    EXPECT_TRUE(r.rocket->IsLocked());  // until the door is open
    r.events->OnAnimDone("anim_actor_toy_rocket_door_opening");
    Frames(1);
    EXPECT_TRUE(rise.IsCompletedSuccessfully());
    EXPECT_FALSE(r.rocket->IsLocked());
    EXPECT_TRUE(r.grabber->enabled());
}

// Times count from the call, with a delay of 0.5 s: at 0.4 s nothing is seen or heard, at 0.6 s
// there is smoke and sound, at 1.7 s the rocket is about halfway, and at 2.8 s it has arrived.
TEST_F(SortItOutTest, ARocketFliesOffFifteenUpWithSmokeAfterItsDelay) {
    auto r = MakeRocket(SortableColor::Orange, {0, 1, 0});
    auto flight = r.rocket->AnimateFlyOff(0.5f, {});
    EXPECT_FALSE(r.animator->enabled());
    Seconds(0.4);
    EXPECT_FALSE(r.smoke->activeSelf());
    EXPECT_TRUE(Played().empty());
    Seconds(0.2);
    EXPECT_TRUE(r.smoke->activeSelf());
    EXPECT_EQ(Played(), std::vector<std::string>{"SFX_SortItOut_RocketFlyOff"});
    Seconds(1.1);
    // Halfway means 1 + 15 / 2 = 8.5, with a wide tolerance of 1 because the rocket is still
    // moving at this moment.
    EXPECT_NEAR(r.body->position().y, 1 + 7.5f, 1);
    Seconds(1.1);
    ASSERT_TRUE(flight.IsCompletedSuccessfully());
    // The climb is relative to the starting height: 1 + 15 = 16.
    EXPECT_NEAR(r.body->position().y, 16, 0.3f);
    EXPECT_FALSE(r.smoke->activeSelf());
}

TEST_F(SortItOutTest, ToyStatesSetTheBodyTheLockTheCollidersAndTheHint) {
    auto signaling = std::make_shared<testkit::levels::RecordingSignaling>();
    auto c = MakeToy(SortableColor::Orange);
    c.toy->SetSignaling(signaling);
    // Hints are registered under the toy's transform, so this is the key for the lookups below.
    auto* hinted = c.object->transform();
    // In the trunk the toy falls and collides as a free body, but its locked actor keeps it from
    // being picked up.
    c.toy->SetState_FillingTruckTrunk();
    EXPECT_EQ(c.toy->State(), SortableObjectStates::FillingTrunk);
    EXPECT_FALSE(c.body->isKinematic());
    EXPECT_TRUE(c.body->useGravity());
    EXPECT_TRUE(c.actor->IsLocked());
    EXPECT_FALSE(c.toy->IsOnTheFloorAvailableToBeGrabbed());
    c.toy->SetState_DrivingInTruckTrunk();
    EXPECT_TRUE(c.body->isKinematic());
    EXPECT_FALSE(c.body->useGravity());
    EXPECT_FALSE(signaling->IsRegistered(hinted));
    // Switched off by hand to prove that becoming pickable turns the collider on again, whatever
    // it was before.
    c.collider->SetEnabled(false);
    c.toy->SetState_PickableByActors();
    EXPECT_EQ(c.toy->State(), SortableObjectStates::PickableByActors);
    EXPECT_FALSE(c.body->isKinematic());
    EXPECT_FALSE(c.actor->IsLocked());
    EXPECT_TRUE(c.collider->enabled());
    EXPECT_TRUE(signaling->IsActive(hinted));
    EXPECT_EQ(signaling->registrations.at(hinted).kind,
              testkit::levels::RecordingSignaling::SignalingKind::LiftAndWobble);
    EXPECT_TRUE(c.toy->IsOnTheFloorAvailableToBeGrabbed());
    // Passing no rocket sets the whole grabbed state, yet the toy is not counted as being inside a
    // rocket: the state alone is not enough.
    c.toy->SetState_GrabbedByRocket(nullptr);
    EXPECT_TRUE(c.actor->IsLocked());
    EXPECT_FALSE(c.collider->enabled());
    EXPECT_TRUE(c.body->isKinematic());
    EXPECT_FALSE(signaling->IsActive(hinted));
    EXPECT_FALSE(c.toy->IsSortedInsideTheRocket());  // no rocket above it
}

TEST_F(SortItOutTest, CarryingAToyPausesItsHintAndPuttingItDownResumesIt) {
    auto signaling = std::make_shared<testkit::levels::RecordingSignaling>();
    auto c = MakeToy(SortableColor::Green, "toy", {}, nullptr, true);
    c.toy->SetSignaling(signaling);
    std::vector<bool> held;
    // Called with true when a hero takes the toy and with false when it is put down, so one carry
    // gives {true, false}.
    c.toy->SetOnCapturedStatusChanged([&](ISortableObject*, bool h) { held.push_back(h); });
    testkit::levels::HeroOptions options;
    options.beforeActivation = testkit::levels::GiveCarrying;
    auto hero = testkit::levels::MakeHero(options);
    Frames(1);
    // Must come before the carry: this state starts the hint that the carry then pauses.
    c.toy->SetState_PickableByActors();
    testkit::levels::Carry(hero, c.actor);
    ISortableObject::IActor* carrier = nullptr;
    EXPECT_TRUE(c.toy->TryGetActorCapturingThisObject(carrier));
    EXPECT_EQ(carrier, hero.actor);
    EXPECT_FALSE(signaling->IsActive(c.object->transform()));
    // Cancelling on the toy's own actor ends the carry, so the hint, the callback and the drop
    // sound all follow from this one call.
    c.actor->CancelAllActions();
    EXPECT_TRUE(signaling->IsActive(c.object->transform()));
    EXPECT_EQ(held, (std::vector<bool>{true, false}));
    EXPECT_EQ(Played(), (std::vector<std::string>{"SFX_SortItOut_PickUp", "SFX_SortItOut_Drop"}));
    const auto resumes = signaling->CallsOf("resume ");
    // Guards against resuming the hint twice for a single drop.
    ASSERT_EQ(resumes.size(), 1u);
}

TEST_F(SortItOutTest, AToyFliesBackToItsLandingPointAndIsFreedEvenWhenLockedBefore) {
    auto c = MakeToy(SortableColor::Purple, "toy", {5, 0, 0});
    // Locked beforehand so that the unlocked actor at the end shows that landing frees it, and not
    // merely that it was free all along.
    c.actor->Lock();
    // The landing point has to be set before the flight, which takes it as its target: x goes from
    // 5 to 0.
    c.toy->SetStartPosition({0, 0.25f, 0});
    c.toy->FlyBackToStartPosition();
    EXPECT_TRUE(c.toy->IsFlyingToPosition());
    ASSERT_TRUE(RunUntil([&] { return !c.toy->IsFlyingToPosition(); }, 1.8));
    Frames(1);
    EXPECT_NEAR(c.object->transform()->position().x, 0, 0.05f);
    EXPECT_FALSE(c.actor->IsLocked());
    EXPECT_FALSE(c.body->isKinematic());
}

TEST_F(SortItOutTest, DisposingAToyWithoutAnActorStillDestroysItWithAnError) {
    auto* object = engine::SceneObject::Create("bare");
    auto* toy = object->AddComponent<SortItOut::SortableObject>();
    // Taken before Dispose because the reference turns false once the object is destroyed, while
    // the raw pointers would dangle.
    engine::Ref<engine::SceneObject> ref(object);
    toy->Dispose();
    Frames(2);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(
        log.Has(engine::LogType::Error, "Destroying a SortableObject that is not an actor: bare"))
        << log.Dump();
}

}  // namespace
}  // namespace RocketTests

namespace RocketTests {
namespace {

using CharacterComponent = SortItOut::RocketGrabberComponent::CharacterComponent;

// A toy a hero carries into a rocket: the hero is held still, turned and throws, the catch
// names it, and it is free again afterwards, also when the catch is cut short.
class ToyCarryTest : public testkit::levels::LevelFixture {
protected:
    // Builds the scene in order of need: sounds, heroes able to carry, a rocket that knows the
    // party, the listener, and last the toy that Bunjo picks up. Each test therefore begins with
    // Bunjo already carrying.
    ToyCarryTest() {
        EXPECT_TRUE(LoadSortItOutSounds());
        testkit::levels::HeroOptions options;
        options.beforeActivation = testkit::levels::GiveCarrying;
        AddHeroes(options);
        rocket = MakeRocket(SortableColor::Green, {0, 0, 4});
        rocket.grabber->SetCharacterParty(party);
        rocket.grabber->OnGrabbedObject.Add(
            SortItOut::RocketGrabberComponent::RocketGrabbedObjectDelegate(
                [this](SortItOut::RocketController*, SortItOut::ISortableObject*,
                       CharacterComponent* hero) { throwers.push_back(hero); }));
        toy = MakeToy(SortableColor::Green, "toy", {0, 0.5f, 1}, nullptr, true);
        testkit::levels::Carry(bunjo, toy.actor);
    }
    // The audio middleware is shared by the whole process, so it is reset to keep loaded sounds
    // from leaking into the next test.
    void TearDown() override { engine::AudioMiddleware::Reset(); }

    TestRocket rocket;
    TestToy toy;
    // Holds the hero named by each catch; a null entry would mean a catch without a carrier.
    std::vector<CharacterComponent*> throwers;
};

// Bunjo is locked as soon as the toy enters, but throws only after turning: no trigger at 0 s,
// thrown by 0.55 s, caught and unlocked by 1.05 s.
TEST_F(ToyCarryTest, TheCarrierIsHeldTurnedAndThrowsThenIsFree) {
    rocket.grabber->OnTriggerEnter(toy.collider);
    EXPECT_TRUE(bunjo.actor->IsLocked());
    EXPECT_FALSE(bunjo.animator->IsTriggerSet("Throw"));
    Seconds(0.55);
    EXPECT_TRUE(bunjo.animator->IsTriggerSet("Throw"));
    // The rocket stands at z = 4, so facing it means looking along +z; above 0.9 is within about
    // 26 degrees of that direction.
    EXPECT_GT(bunjo.object->transform()->forward().z, 0.9f);
    Seconds(0.5);
    ASSERT_EQ(throwers.size(), 1u);
    EXPECT_EQ(throwers[0], bunjo.character);
    EXPECT_FALSE(bunjo.actor->IsLocked());
}

TEST_F(ToyCarryTest, ACatchCutShortWhileTheCarrierTurnsStillFreesIt) {
    rocket.grabber->OnTriggerEnter(toy.collider);
    Seconds(0.2);
    ASSERT_TRUE(bunjo.actor->IsLocked());
    // The toy disappears after 0.2 s, in the middle of the turn. The catch is then not reported,
    // but the lock on the carrier must still be released, or Bunjo would stay stuck.
    engine::Object::Destroy(toy.object);
    Seconds(1);
    EXPECT_TRUE(throwers.empty());
    EXPECT_FALSE(bunjo.actor->IsLocked());
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
}

}  // namespace
}  // namespace RocketTests
