// The free ball: the push by strength, landings in order, the destination glide and removal,
// out of bounds both ways and the endless-bounce push.
#include <gmock/gmock.h>

#include "activities/gravity_cubes/board/obstacles.h"
#include "activities/gravity_cubes/board/playable_surface.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "tests/activities/gravity_cubes/gravity_cubes_game.h"

namespace {

using namespace gravitycubestest;

// Every test releases the one ball of the fixture and lets time run, so physics, contacts and the
// end of the throw are real, except where a collision is handed in directly. The floors a test
// lays out decide how the throw ends: a tile, another object, the destination or nothing at all.
// The landings are collected in a list from the start, so tests can check both how many there were
// and on what.
class FreeBallTest : public testkit::WorldTest {
protected:
    FreeBallTest() {
        ball = MakeBall("Freeball", {0, 0.6f, 0});
        hooks.push_back(ball->OnLanded.Subscribe([this](gcb::Tile* t) { landed.push_back(t); }));
    }
    static gcb::FreeBall* MakeBall(const std::string& name, engine::Vector3 at) {
        auto* object = engine::SceneObject::Create(name);
        object->transform()->SetPosition(at);
        object->AddComponent<engine::Rigidbody>();
        object->AddComponent<engine::SphereCollider>();
        return object->AddComponent<gcb::FreeBall>();
    }
    // A box of 3 x 1 x 3 whose top is at y = 0.
    template <class T = gcb::Tile>
    T* MakeFloor(const std::string& name, float x = 0) {
        auto* object = engine::SceneObject::Create(name);
        object->transform()->SetPosition({x, -0.5f, 0});
        // The box is 1 high and centred at y = -0.5, which puts its top at 0. It reaches 1.5 to
        // either side of x, so a floor at 0.4 still lies under a ball at 0.
        object->AddComponent<engine::BoxCollider>()->SetSize({3, 1, 3});
        return object->AddComponent<T>();
    }
    engine::Rigidbody* Body() const { return ball->GetComponent<engine::Rigidbody>(); }
    engine::Collision HitBy(const std::string& name) {
        auto* object = engine::SceneObject::Create(name);
        // A new object for every hit, so repeated hits have in common only the name.
        return engine::Collision(object->AddComponent<engine::BoxCollider>(), {}, {});
    }

    gcb::FreeBall* ball = nullptr;
    // One entry per OnLanded, in order. An entry can be null, as a throw may end without any tile
    // hit.
    std::vector<gcb::Tile*> landed;
    // Declared after the list and so destroyed before it, as members go in reverse order.
    std::vector<engine::Subscription> hooks;
};

TEST_F(FreeBallTest, ALongThrowPushesThreeTimesAsHardAsAShortOne) {
    // Ten units to the side, so the two balls cannot touch and change each other's speed.
    auto* other = MakeBall("Freeball_2", {10, 0.6f, 0});
    EXPECT_FALSE(Body()->useGravity());
    // Before its release the ball neither falls nor collides; OnRelease brings in the physics.
    EXPECT_FALSE(ball->GetComponent<engine::SphereCollider>()->enabled());
    ball->OnRelease(gc::ThrowDistance::Short);
    other->OnRelease(gc::ThrowDistance::Long);
    EXPECT_TRUE(Body()->useGravity());
    Frames(3);  // past the first fixed step
    const float shortSpeed = Body()->velocity().z;
    const float longSpeed = other->GetComponent<engine::Rigidbody>()->velocity().z;
    EXPECT_GT(shortSpeed, 1);
    EXPECT_NEAR(longSpeed / shortSpeed, 3, 1e-3);
}

TEST_F(FreeBallTest, ARestingBallLandsOnItsTileOnlyAfterTheFirstSecond) {
    auto* tile = MakeFloor("Tile_A");
    ball->OnRelease(gc::ThrowDistance::None);  // no push: it drops onto the tile
    // The ball is down well before this, but a rest in the first 0.9 s is not yet taken as a
    // landing; by 1.2 s it is.
    Seconds(0.9);
    EXPECT_TRUE(landed.empty());
    Seconds(0.3);
    ASSERT_EQ(landed.size(), 1u);
    EXPECT_EQ(landed[0], tile);
    // The landing ends the throw on the ball as well: it is no longer released and gravity is off
    // again.
    EXPECT_FALSE(ball->IsReleased());
    EXPECT_FALSE(Body()->useGravity());
}

TEST_F(FreeBallTest, ABallAtRestOnAnyOtherObjectLandsThereWithTheLastTileItHit) {
    // The same box as a tile floor, but with an Obstacle component, so the ball rests on something
    // that is no Tile.
    MakeFloor<gcb::Obstacle>("Rock");
    ball->OnRelease(gc::ThrowDistance::None);
    Seconds(1.2);
    ASSERT_EQ(landed.size(), 1u);
    EXPECT_EQ(landed[0], nullptr);  // it never hit a tile
}

TEST_F(FreeBallTest, FallingBelowTheBoardEndsTheThrowOnce) {
    ball->OnRelease(gc::ThrowDistance::None);
    // There is no floor here, so only the drop below the board can end the throw.
    Seconds(1.5);
    EXPECT_EQ(landed.size(), 1u);
    EXPECT_LT(ball->transform()->position().y, -3);
    Seconds(0.5);
    EXPECT_EQ(landed.size(), 1u);
}

TEST_F(FreeBallTest, FlyingTooHighReleasesTheCameraThenEndsTheThrowHalfASecondLater) {
    int released = 0;
    hooks.push_back(ball->UnconnectCamera.Subscribe([&] { ++released; }));
    // High enough to be out of bounds at once, so the camera is let go in the first frame while
    // the landing is still to come.
    ball->transform()->SetPosition({0, 15, 0});
    ball->OnRelease(gc::ThrowDistance::None);
    Frames(1);
    EXPECT_EQ(released, 1);
    EXPECT_TRUE(landed.empty());
    Seconds(0.55);
    EXPECT_EQ(landed.size(), 1u);
    // Still one: the camera is not released again while the ball waits for its end.
    EXPECT_EQ(released, 1);
}

TEST_F(FreeBallTest, TheDestinationGlidesTheBallOntoItAndRemovesItLater) {
    // The floor is set 0.4 to the side of the ball, so the glide shows as a change in x from 0 to
    // 0.4.
    auto* destination = MakeFloor("Tile_Destination", 0.4f);
    int reached = 0, wins = 0;
    hooks.push_back(ball->OnReachedDestination.Subscribe([&] { ++reached; }));
    hooks.push_back(ball->StartWinParticles.Subscribe([&] { ++wins; }));
    ball->OnRelease(gc::ThrowDistance::None);
    Seconds(0.3);
    // The win is reported at the contact, long before the landing: at 0.7 s the ball has reached
    // the middle and the landed list is still empty.
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(wins, 1);
    EXPECT_TRUE(ball->IfHitDest());
    Seconds(0.4);
    EXPECT_NEAR(ball->transform()->position().x, 0.4f, 1e-3);
    EXPECT_TRUE(landed.empty());
    // Taken while the ball is alive, to see its removal; the fixture's plain pointer must not be
    // used after that.
    engine::Ref<gcb::FreeBall> held = ball;
    Seconds(1.2);
    ASSERT_EQ(landed.size(), 1u);
    EXPECT_EQ(landed[0], destination);
    EXPECT_EQ(reached, 1);
    EXPECT_FALSE(held);  // removed
}

TEST_F(FreeBallTest, ThreeHitsInARowOnOneNameArmAPushAtTheFourth) {
    ball->OnRelease(gc::ThrowDistance::None);
    Frames(1);
    std::vector<int> counts;
    for (const char* name : {"Wall", "Wall", "Wall"}) {
        // No frame passes between these calls, so physics adds no hits of its own and the counts
        // follow the names alone.
        ball->OnCollisionEnter(HitBy(name));
        counts.push_back(ball->BounceCount());
    }
    EXPECT_TRUE(ball->IsInfinBounce());
    // The fourth hit on the same name uses up the state armed by the third, so the flag is false
    // again.
    ball->OnCollisionEnter(HitBy("Wall"));
    EXPECT_FALSE(ball->IsInfinBounce());
    // The count reads 2 after the first hit and 3 after the second. The third arms the push and
    // leaves it at 3.
    EXPECT_EQ(counts, (std::vector<int>{2, 3, 3}));

    // B breaks the run of A after two hits and the last A starts a new one, so four hits in all do
    // not arm the push.
    for (const char* name : {"A", "A", "B", "A"}) ball->OnCollisionEnter(HitBy(name));
    EXPECT_FALSE(ball->IsInfinBounce());
}

}  // namespace
