// The pinecones, the baskets and the grabbers that catch pinecones: where caught pinecones sit,
// which sound a catch plays, what a lock or a full basket stops, and the pinecone's states.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_middleware.h"
#include "engine/scene/transform.h"
#include "tests/activities/forest/pinecone_fixture.h"
#include "tests/kit/levels/signaling.h"

namespace ForestTests {
namespace {

using Pinecones::BasketController;
using Pinecones::BasketGrabberComponent;
using Pinecones::ISortableBasketObject;
using Pinecones::SortableBasketObjectStates;

// One report from a grabber. withHero keeps only whether the delegate was handed a non-null
// character, which is enough to tell a cone that came in alone from one that was carried.
struct Catch {
    BasketController* basket;
    ISortableBasketObject* cone;
    bool withHero;
};

class GrabberTest : public PineconeTest {
protected:
    // Appends a Catch for each report, in the order the reports arrive. The delegate captures this
    // fixture, so it may only run while the fixture is alive.
    void Listen(TestBasket& b) {
        b.grabber->AddOnGrabbedBasketObject(BasketGrabberComponent::BasketGrabbedObjectDelegate(
            [this](BasketController* basket, ISortableBasketObject* cone,
                   BasketGrabberComponent::CharacterComponent* hero) {
                catches.push_back({basket, cone, hero != nullptr});
            }));
    }
    std::vector<Catch> catches;
};

TEST_F(GrabberTest, CaughtPineconesSitAtTheAttachPointThenRightThenLeftThenTheAttachPointAgain) {
    auto b = MakeBasket(SortableSize::Medium, {10, 0, 0});
    Listen(b);
    // With the basket at x = 10 the slots are offset by 0, then +1, then -1 in x, the two side
    // slots also by 2 in z. The fourth cone starts the cycle over and shares the first slot.
    // Height is not compared.
    const engine::Vector3 expected[] = {{10, 0, 0}, {11, 0, 2}, {9, 0, 2}, {10, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        auto c = MakeCone(SortableSize::Medium, "cone" + std::to_string(i), {0, 3, 0});
        b.grabber->OnTriggerEnter(c.collider);
        // Long enough for the flight to the slot to finish; another test here finds a cone still
        // flying after 0.2 s.
        Seconds(0.6);
        // Fatal on purpose: catches.back() below would be undefined on an empty list.
        ASSERT_EQ(catches.size(), static_cast<std::size_t>(i + 1)) << log.Dump();
        EXPECT_EQ(c.object->transform()->parent(), b.attach);
        const auto p = c.object->transform()->position();
        EXPECT_NEAR(p.x, expected[i].x, 1e-4f) << i;
        EXPECT_NEAR(p.z, expected[i].z, 1e-4f) << i;
        EXPECT_EQ(catches.back().basket, b.basket);
        EXPECT_FALSE(catches.back().withHero);
        EXPECT_EQ(c.cone->State(), SortableBasketObjectStates::GrabbedByBasket);
        // Once caught, a cone is out of play in three ways: its actor is locked, its body no
        // longer follows physics, and its collider is off so it cannot trigger a grabber.
        EXPECT_TRUE(c.actor->IsLocked());
        EXPECT_TRUE(c.body->isKinematic());
        EXPECT_FALSE(c.collider->enabled());
    }
}

TEST_F(GrabberTest, ACatchSoundsBySizeAndReportsEitherWay) {
    struct Case {
        SortableSize cone;
        const char* sound;
        bool correct;
    };
    // The basket is Medium in each case, so a cone that is too small and one that is too large
    // both have to count as incorrect.
    const Case cases[] = {{SortableSize::Medium, "SFX_ITW_PineCorrect", true},
                          {SortableSize::Small, "SFX_ITW_PineIncorrect", false},
                          {SortableSize::Large, "SFX_ITW_PineIncorrect", false}};
    for (const auto& c : cases) {
        // The cases share one fixture, so reports and recorded sounds from the previous case must
        // go first. The reset comes before the sounds are loaded, since the sounds have to be
        // there for the catch that follows.
        catches.clear();
        engine::AudioMiddleware::Reset();
        ASSERT_TRUE(LoadPineconeSounds());
        auto b = MakeBasket(SortableSize::Medium);
        Listen(b);
        auto cone = MakeCone(c.cone);
        b.grabber->OnTriggerEnter(cone.collider);
        Seconds(0.6);
        ASSERT_EQ(catches.size(), 1u);
        EXPECT_EQ(Played(), std::vector<std::string>{c.sound});
        // A cone of the wrong size still counts as sorted inside the basket; only the second query
        // tells right from wrong.
        EXPECT_TRUE(cone.cone->IsSortedInsideTheBasket());
        EXPECT_EQ(cone.cone->IsSortedInsideTheCorrectBasket(), c.correct);
    }
}

TEST_F(GrabberTest, ALockedOrFullBasketCatchesNothingUntilFreedAgain) {
    auto b = MakeBasket(SortableSize::Small);
    Listen(b);
    auto cone = MakeCone(SortableSize::Small);
    b.basket->Lock("a");
    b.basket->Lock("b");
    // Locks are held by name and not counted: "a" is locked twice but a single Unlock("a")
    // releases it. The basket stays locked here because of "b" alone, and is free as soon as "b"
    // goes.
    b.basket->Lock("a");
    b.basket->Unlock("a");
    EXPECT_TRUE(b.basket->IsLocked());
    b.grabber->OnTriggerEnter(cone.collider);
    Seconds(0.6);
    EXPECT_TRUE(catches.empty());
    // Unlocking a name that never locked must do no harm to the locks that exist.
    b.basket->Unlock("nobody");
    b.basket->Unlock("b");
    EXPECT_FALSE(b.basket->IsLocked());

    // A fully sorted basket swaps its colliders: the grabber's goes off, so no more cones can
    // enter it, and the sphere goes on. Resetting swaps them back.
    b.basket->SetIsFullySorted(true);
    EXPECT_FALSE(b.grabberCollider->enabled());
    EXPECT_TRUE(b.sphere->enabled());
    // The result is dropped and no time passes before the checks, so the flag and both colliders
    // must change within the call itself, not in a later frame.
    b.basket->ResetBasket().Forget();
    EXPECT_FALSE(b.basket->IsFullySorted());
    EXPECT_TRUE(b.grabberCollider->enabled());
    EXPECT_FALSE(b.sphere->enabled());

    // This is the cone that was refused during the lock. The refusal must have left it untouched,
    // or it could not be caught now.
    b.grabber->OnTriggerEnter(cone.collider);
    Seconds(0.6);
    EXPECT_EQ(catches.size(), 1u);
}

TEST_F(GrabberTest, APineconeCaughtOrFlyingIsIgnoredWhenItEntersAgain) {
    auto b = MakeBasket(SortableSize::Small);
    Listen(b);
    auto cone = MakeCone(SortableSize::Small);
    b.grabber->OnTriggerEnter(cone.collider);
    Seconds(0.2);  // flying to the attach place
    EXPECT_TRUE(cone.cone->IsFlyingToPosition());
    // The second entry comes in mid-flight and the third after landing. Either one, if accepted,
    // would raise the count above one.
    b.grabber->OnTriggerEnter(cone.collider);
    Seconds(0.6);
    b.grabber->OnTriggerEnter(cone.collider);
    Seconds(0.6);
    EXPECT_EQ(catches.size(), 1u);
}

TEST_F(GrabberTest, APineconeDestroyedInFlightEndsTheCatchQuietly) {
    auto b = MakeBasket(SortableSize::Small);
    Listen(b);
    auto cone = MakeCone(SortableSize::Small);
    b.grabber->OnTriggerEnter(cone.collider);
    Seconds(0.2);
    // The cone goes away while the catch is still waiting for its flight. The catch has to notice
    // that, report nothing, and not touch the destroyed object.
    engine::Object::Destroy(cone.object);
    Seconds(0.6);
    EXPECT_TRUE(catches.empty());
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
}

TEST_F(PineconeTest, ABasketComesAndGoesWithItsNavigationObject) {
    auto b = MakeBasket(SortableSize::Large);
    EXPECT_TRUE(b.basket->IsActive());
    b.basket->DeactivateBasket();
    EXPECT_FALSE(b.basket->IsActive());
    EXPECT_FALSE(b.navmesh->activeSelf());
    b.basket->ActivateBasket();
    EXPECT_TRUE(b.basket->IsActive());
    EXPECT_TRUE(b.navmesh->activeSelf());
    EXPECT_EQ(b.grabber->Size(), SortableSize::Large);
}

TEST_F(PineconeTest, APickablePineconeFallsAndIsFreeOnTheFloor) {
    auto c = MakeCone(SortableSize::Small);
    // Lock and collider are first put in the opposite state, so the checks below prove that
    // SetState_PickableByActors changes them and does not merely find them right.
    c.actor->Lock();
    c.collider->SetEnabled(false);
    EXPECT_FALSE(c.cone->IsOnTheFloorAvailableToBeGrabbed());
    c.cone->SetState_PickableByActors();
    EXPECT_EQ(c.cone->State(), SortableBasketObjectStates::PickableByActors);
    EXPECT_FALSE(c.body->isKinematic());
    EXPECT_TRUE(c.body->useGravity());
    EXPECT_FALSE(c.actor->IsLocked());
    EXPECT_TRUE(c.collider->enabled());
    EXPECT_TRUE(c.cone->IsOnTheFloorAvailableToBeGrabbed());
    EXPECT_FALSE(c.cone->IsSortedInsideTheBasket());
}

TEST_F(PineconeTest, APineconePickableAgainAfterABasketHintsAgain) {
    auto signaling = std::make_shared<testkit::levels::RecordingSignaling>();
    auto c = MakeCone(SortableSize::Small);
    c.cone->SetSignaling(signaling);
    auto* hinted = c.object->transform();
    c.cone->SetState_PickableByActors();
    EXPECT_TRUE(signaling->IsActive(hinted));
    // A null basket is accepted here. Being grabbed only pauses the hint: the cone stays
    // registered with the signaling but is no longer active.
    c.cone->SetState_GrabbedByBasket(nullptr);
    EXPECT_TRUE(signaling->IsRegistered(hinted));
    EXPECT_FALSE(signaling->IsActive(hinted));
    // Flown out of a wrong basket, it is pickable again and hints as a fresh cone does.
    c.cone->SetState_PickableByActors();
    EXPECT_TRUE(signaling->IsActive(hinted));
    // Returning to pickable has to resume the paused hint, so no recorded call may carry the "
    // again" mark.
    for (const auto& call : signaling->calls) EXPECT_EQ(call.find(" again"), std::string::npos);
}

TEST_F(PineconeTest, APineconeFliesBackToItsStartAndIsFreedAfterwards) {
    auto c = MakeCone(SortableSize::Medium, "cone", {5, 0, 0});
    c.cone->SetStartPosition({0, 0, 0});
    c.cone->FlyBackToStartPosition();
    EXPECT_TRUE(c.actor->IsLocked());
    EXPECT_TRUE(c.cone->IsFlyingToPosition());
    // The flight is still on at 1.4 s and must end within the next 0.3 s, which puts its length
    // between 1.4 and about 1.7 s.
    Seconds(1.4);
    EXPECT_TRUE(c.cone->IsFlyingToPosition());
    ASSERT_TRUE(RunUntil([&] { return !c.cone->IsFlyingToPosition(); }, 0.3));
    // RunUntil returns as soon as the flying flag drops; one more frame passes before the lock and
    // the body are checked.
    Frames(1);
    // Freed, its body takes over from the place it landed.
    EXPECT_NEAR(c.object->transform()->position().x, 0, 0.05f);
    EXPECT_FALSE(c.actor->IsLocked());
    EXPECT_FALSE(c.body->isKinematic());
}

TEST_F(PineconeTest, DisposingAPineconeWithoutAnActorStillDestroysItWithAnError) {
    auto* object = engine::SceneObject::Create("bare");
    auto* cone = object->AddComponent<Pinecones::SortableBasketObject>();
    // The raw pointers may dangle after the disposal, so the test asks this reference, which turns
    // false once the object is gone.
    engine::Ref<engine::SceneObject> ref(object);
    cone->Dispose();
    // Gives the destruction time to take effect before the reference is read.
    Frames(2);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "Destroying a SortableBasketObject that is not an actor: bare"))
        << log.Dump();
}

}  // namespace
}  // namespace ForestTests
