// Quib's truck: its drops along the drive, its pusher keeping heroes away, and the object kept
// ahead of it on its spline.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "activities/rocket/sort_it_out/observable_collider_trigger.h"
#include "activities/rocket/sort_it_out/place_in_front_of_truck.h"
#include "activities/rocket/sort_it_out/quib_truck_controller.h"
#include "activities/rocket/sort_it_out/truck_actor_pusher.h"
#include "core/geometry/place_on_spline.h"
#include "engine/curves/bezier_spline.h"
#include "engine/physics/box_collider.h"
#include "interaction/actors/actor.h"
#include "tests/kit/levels/heroes.h"
#include "tests/kit/world_test.h"

namespace RocketTests {
namespace {

namespace SortItOut = Tamblin::Activities::Rocket::SortItOut;
using SortItOut::ColliderEvent;
using SortItOut::ObservableColliderTrigger;
using SortItOut::QuibTruckController;
using SortItOut::TruckActorPusher;

// Holds one truck on its road, with a pusher as its child. GoogleTest builds a new fixture for
// each test, so a test may change the parts, move the placer or cancel a drive without affecting
// the next.
class QuibTruckTest : public testkit::WorldTest {
protected:
    QuibTruckTest() {
        auto* spline = Spawn<engine::BezierSpline>("Road");
        // A straight road along x. The inner points sit evenly about the middle, so the curve's
        // halfway point is (0 + 3*3 + 3*7 + 10) / 8 = 5.
        spline->SetControlPoints({{0, 0, 0}, {3, 0, 0}, {7, 0, 0}, {10, 0, 0}});
        auto* object = engine::SceneObject::Create("Truck");
        // The truck stays inactive until the last line of the constructor, so its components have
        // their references before it becomes active.
        object->SetActive(false);
        placer = object->AddComponent<PlaceOnSpline>();
        placer->spline = spline;
        placer->SetTransformToPlace(object->transform());
        placer->SetEnabled(false);
        auto* pusherObject = engine::SceneObject::Create("Pusher");
        // As a child, the pusher travels with the truck. It has to exist before the truck is
        // activated.
        pusherObject->transform()->SetParent(object->transform(), false);
        pusherObject->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
        trigger = pusherObject->AddComponent<ObservableColliderTrigger>();
        pusher = pusherObject->AddComponent<TruckActorPusher>();
        pusher->SetTrigger(trigger);
        // Starts off, so the first test can tell that a drive turns it on.
        pusherObject->SetActive(false);
        truck = object->AddComponent<QuibTruckController>();
        QuibTruckController::Parts parts;
        // Only the spline is passed. The pusher is not among these parts, though the tests expect
        // a drive to switch it.
        parts.spline = placer;
        truck->SetParts(parts);
        object->SetActive(true);
    }

    // Drives with n drops, recording the drive time of each.
    engine::Task<> Drive(int n, std::vector<float>& at) {
        const float start = engine::Time::time();
        // The callback outlives this call, so it copies the start time but keeps a reference to
        // the caller's vector, which must live until the drive ends.
        return truck->PlaySpline(n,
                                 [&at, start](int i) {
                                     // Checks order as well as count: drop 0 must find the vector
                                     // empty, drop 1 must find one entry. A repeated or skipped
                                     // index fails here.
                                     EXPECT_EQ(static_cast<int>(at.size()), i);
                                     at.push_back(engine::Time::time() - start);
                                 },
                                 {});
    }

    PlaceOnSpline* placer = nullptr;
    ObservableColliderTrigger* trigger = nullptr;
    TruckActorPusher* pusher = nullptr;
    QuibTruckController* truck = nullptr;
};

TEST_F(QuibTruckTest, ThreeDropsComeEvenlyAroundTheMiddleOfTheDrive) {
    std::vector<float> at;
    auto task = Drive(3, at);
    // Checked before any frame runs, so the pusher must come on within the PlaySpline call itself.
    EXPECT_TRUE(pusher->sceneObject()->activeSelf());
    Seconds(4.1);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    ASSERT_EQ(at.size(), 3u);
    // Steps of 0.4 s around 2.0 s. With 2.0 as the middle the drive lasts 4 s, so waiting 4.1 s
    // ends just past it.
    const float expected[] = {1.6f, 2.0f, 2.4f};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(at[i], expected[i], 0.05f) << i;
    EXPECT_FALSE(pusher->sceneObject()->activeSelf());
    EXPECT_FALSE(placer->enabled());
}

TEST_F(QuibTruckTest, EveryObjectDropsEvenThoseTheDriveDoesNotReach) {
    // Ten drops a tenth apart around the middle: the last ones lie past the drive's end.
    std::vector<float> at;
    auto task = Drive(10, at);
    Seconds(4.2);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(at.size(), 10u);
    std::vector<float> none;
    // With no drops asked for, the drive still runs to a normal end and the callback is not
    // called. This also shows that a truck can drive again after finishing.
    auto empty = Drive(0, none);
    Seconds(4.2);
    EXPECT_TRUE(empty.IsCompletedSuccessfully());
    EXPECT_TRUE(none.empty());
}

TEST_F(QuibTruckTest, TwoDropsPassedInOneFrameComeOnConsecutiveFrames) {
    QuibTruckController::Parts parts;
    // SetParts gets a fresh Parts here, so the spline has to be given again along with the
    // interval.
    parts.spline = placer;
    // A thousandth of the 4 s drive is 4 ms, so both drops fall due almost together.
    parts.interval = 0.001f;
    truck->SetParts(parts);
    std::vector<int> frames;
    auto task =
        truck->PlaySpline(2, [&](int) { frames.push_back(engine::Time::frameCount()); }, {});
    Seconds(4.1);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    ASSERT_EQ(frames.size(), 2u);
    // Drops due at once are spread out, one per frame, rather than called back to back.
    EXPECT_EQ(frames[1], frames[0] + 1);
}

TEST_F(QuibTruckTest, ACancelledDriveLeavesThePusherOnAndEndsCancelled) {
    engine::CancellationTokenSource source;
    auto task = truck->PlaySpline(1, nullptr, source.Token());
    Seconds(1);
    // One second is a quarter of the drive, so the cancellation lands while the truck is still
    // under way.
    source.Cancel();
    Frames(2);
    EXPECT_TRUE(task.IsCanceled());
    // Cancelling skips the switch-off that a completed drive performs, so code that cancels must
    // expect the pusher to be active still.
    EXPECT_TRUE(pusher->sceneObject()->activeSelf());
}

TEST_F(QuibTruckTest, APusherSendsHeroesAwayFromItsCentreAndIgnoresOtherActors) {
    testkit::levels::MakeFloor();
    testkit::levels::HeroOptions options;
    options.withAgent = true;
    options.position = {3, 0, 4};
    // The tag is set before the hero wakes. The stone gets none, which is the difference this test
    // relies on.
    options.beforeActivation = [](testkit::levels::TestHero& h) { h.actor->SetTags({"pc"}); };
    auto hero = testkit::levels::MakeHero(options);
    auto* stone = Spawn<Game::Interaction::Actors::Actor>("Stone");
    stone->transform()->SetPosition({3, 0, 2});
    stone->sceneObject()->AddComponent<engine::BoxCollider>();
    auto* heroCollider = hero.object->AddComponent<engine::BoxCollider>();
    Seconds(0.5);
    const auto settled = hero.object->transform()->position();
    // The volume overlaps both: the physics step reports them as they enter.
    pusher->transform()->SetPosition({3, settled.y, 3});
    pusher->sceneObject()->SetActive(true);
    Frames(3);
    EXPECT_TRUE(hero.movement->IsMoving());
    EXPECT_TRUE(RunUntil([&] { return !hero.movement->IsMoving(); }));
    const auto p = hero.object->transform()->position();
    EXPECT_NEAR(p.x, 3, 0.3f);
    // The hero stands on the +z side of the pusher's centre, so away means +z: from about 4 to
    // about 5.5, with x still near 3.
    EXPECT_NEAR(p.z, settled.z + 1.5f, 0.3f);
    EXPECT_FLOAT_EQ(stone->transform()->position().z, 2);
    // Stays reach the pusher only when the trigger reports them.
    std::vector<ColliderEvent::Phase> seen;
    auto subscription = trigger->OnTriggerAsObservable()->Subscribe(
        [&](const ColliderEvent& e) { seen.push_back(e.State); });
    // Stay reporting is off at first, so this call must leave the list empty. Only the second one,
    // after the flag is set, may add an entry.
    trigger->OnTriggerStay(heroCollider);
    trigger->IsStayReportingEnabled = true;
    trigger->OnTriggerStay(heroCollider);
    EXPECT_EQ(seen, std::vector<ColliderEvent::Phase>{ColliderEvent::Phase::Stay});
    subscription->Dispose();
}

TEST_F(QuibTruckTest, AnObjectAheadFollowsOnlyWhileTheTruckDrives) {
    auto* ahead = engine::SceneObject::Create("Ahead");
    auto* own = ahead->AddComponent<PlaceOnSpline>();
    own->spline = placer->spline;
    own->SetTransformToPlace(ahead->transform());
    auto* front = ahead->AddComponent<SortItOut::PlaceInFrontOfTruck>();
    front->Set(truck->transform(), own, 0.1f);
    // A limit other than the follower's own, so that the check below proves it is carried over.
    placer->ProgressMax = 0.8f;
    auto task = truck->PlaySpline(0, nullptr, {});
    Seconds(2);
    EXPECT_NEAR(own->Progress(), placer->Progress() + 0.1f, 0.02f);
    EXPECT_FLOAT_EQ(own->ProgressMax, 0.8f);
    Seconds(2.2);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    const float last = own->Progress();
    // Were the follower still tied to the truck, this reset would pull it to about 0.1. It must
    // keep its last progress.
    placer->SetProgress(0);
    Frames(2);
    EXPECT_FLOAT_EQ(own->Progress(), last);
}

}  // namespace
}  // namespace RocketTests
