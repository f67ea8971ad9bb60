/*
 * Exercises free flights, warps and their hand-over to ground movement on a single hero. Each test
 * starts with a fresh hero, sets a destination through the movement component or directly on a
 * handler, advances time, and reads the mode, the body's physics flags and a trace of the events.
 * The trace records from the moment it is made, so its place before or after a call decides which
 * events a test sees. "changed" is raised at the end of the call that sets a destination, which is
 * why it follows "end" when the hero arrives within that call.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/transform.h"
#include "tests/kit/levels/level_kit.h"

namespace LevelsTests {

using namespace testkit::levels;
namespace {

using engine::Vector3;
using HeroParts::FreeMovementData;
using HeroParts::GroundMovementData;
using HeroParts::Mode;
using HeroParts::WarpMovementData;
using Events = std::vector<std::string>;

class FreeWarpMovementTest : public testkit::WorldTest {
protected:
    void SetUp() override { hero = MakeHero(); }
    Vector3 Position() const { return hero.object->transform()->position(); }
    TestHero hero;
};

TEST_F(FreeWarpMovementTest, ADestinationAtTheHeroRaisesStartArrivalAndEndInTheCall) {
    MovementTrace trace(hero.movement);
    hero.movement->SetFreeDestination(FreeMovementData(Position(), false));
    EXPECT_EQ(trace.events, (Events{"start", "reached", "end", "changed"}));
    // The flight is over, but the mode stays free: arrival alone does not hand the hero back to
    // the ground.
    EXPECT_EQ(hero.movement->CurrentMode(), Mode::Free);
}

// 4 units at 4 units a second: each step covers a growing fraction of what is left, so the
// hero is there within the second; a new destination during the flight neither starts again nor
// lets gravity on.
TEST_F(FreeWarpMovementTest, AFlightArrivesWithinThePlannedDuration) {
    MovementTrace trace(hero.movement);
    hero.movement->SetFreeDestination(FreeMovementData({0, 4, 0}, false));
    EXPECT_TRUE(hero.body->isKinematic());
    EXPECT_FALSE(hero.body->useGravity());
    Seconds(0.1);
    const float early = Position().y;
    EXPECT_GT(early, 0.0f);
    hero.movement->SetFreeDestination(FreeMovementData({0, 4, 0}, false));
    // 0.1 + 0.95 = 1.05 s have passed since the first call, just over the 1 s that 4 units take at
    // 4 units a second.
    Seconds(0.95);
    EXPECT_FALSE(hero.movement->IsMoving());
    EXPECT_NEAR(Position().y, 4.0f, hero.freeConfig->ReachDestinationThreshold);
    // Two calls give two "changed" but one "start", since the second call found the hero already
    // in flight.
    EXPECT_EQ(trace.events, (Events{"start", "changed", "changed", "reached", "end"}));
    EXPECT_TRUE(hero.body->isKinematic()) << "no free fall asked";
}

TEST_F(FreeWarpMovementTest, FreeFallAfterArrivalAndOnCancelAndTheLandingWalksAgain) {
    // The second argument asks for free fall after arrival. One unit at 4 units a second takes
    // 0.25 s, so the flight is over well within the 0.5 s.
    hero.movement->SetFreeDestination(FreeMovementData({0, 1, 0}, true));
    Seconds(0.5);
    EXPECT_FALSE(hero.body->isKinematic());
    EXPECT_TRUE(hero.body->useGravity());

    // This flight does not ask for free fall, yet cancelling it turns gravity on: without that the
    // hero would hang in the air.
    hero.movement->SetFreeDestination(FreeMovementData({0, 3, 0}, false));
    Frames(2);
    hero.movement->CancelDestination();
    EXPECT_FALSE(hero.movement->IsMoving());
    EXPECT_TRUE(hero.body->useGravity()) << "a hero stopped in the air falls";

    // Setting the ground check by hand stands in for a landing, which moves the hero from free to
    // ground mode.
    hero.groundCheck->SetIsGroundedInternal(true);
    EXPECT_EQ(hero.movement->CurrentMode(), Mode::Ground);
}

TEST_F(FreeWarpMovementTest, LeavingFreeForGroundDoesNotForwardTheFlightsEnd) {
    hero.movement->SetFreeDestination(FreeMovementData({0, 4, 0}, false));
    // Made after the flight has begun, so the flight's own "start" and "changed" are not in the
    // trace. What remains is the "changed" of the ground destination; the flight stops without an
    // "end" reaching the listeners.
    MovementTrace trace(hero.movement);
    hero.movement->SetGroundDestination(GroundMovementData({5, 0, 0}));
    EXPECT_EQ(hero.movement->CurrentMode(), Mode::Ground);
    EXPECT_FALSE(hero.free->IsMoving());
    EXPECT_EQ(trace.events, (Events{"changed"}));
}

TEST_F(FreeWarpMovementTest, WrongRecordKindsAreInvalidArguments) {
    // EXPECT_THROW compares just the type, so the inner catch checks the text and throws again for
    // the outer check to see.
    EXPECT_THROW(
        {
            try {
                hero.free->SetDestination(WarpMovementData({1, 0, 0}));
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "SetDestination Expected FreeMovementData");
                throw;
            }
        },
        std::invalid_argument);
    EXPECT_THROW(hero.warp->SetDestination(FreeMovementData({1, 0, 0}, false)),
                 std::invalid_argument);
    EXPECT_THROW(hero.ground->SetDestination(WarpMovementData({1, 0, 0})), std::invalid_argument);
}

TEST_F(FreeWarpMovementTest, ADistantTargetAtNoSpeedIsRefused) {
    MovementTrace trace(hero.movement);
    // The last argument is the speed. 4 units at speed 0 would take forever, so no movement starts
    // and a message is logged, but "changed" is still raised.
    hero.movement->SetFreeDestination(FreeMovementData({0, 4, 0}, false, 0.0f));
    EXPECT_FALSE(hero.movement->IsMoving());
    EXPECT_EQ(trace.events, (Events{"changed"}));
    EXPECT_TRUE(log.Matches("FreeMovementHandler::SetDestination.*cannot reach"));
    hero.movement->SetWarpDestination(WarpMovementData({3, 0, 0}, 0.0f));
    EXPECT_FALSE(hero.movement->IsMoving());
    EXPECT_TRUE(log.Matches("WarpMovementHandler::SetDestination.*cannot reach"));
}

TEST_F(FreeWarpMovementTest, AWarpEndsAndItsSpeedEasesOut) {
    MovementTrace trace(hero.movement);
    hero.movement->SetWarpDestination(WarpMovementData({1, 0, 0}));
    EXPECT_TRUE(hero.movement->IsForcedGrounded());
    Seconds(0.2);
    const float running = hero.warp->Speed();
    EXPECT_GT(running, 0.0f);
    Seconds(1.0);
    EXPECT_FALSE(hero.movement->IsMoving());
    EXPECT_EQ(trace.events, (Events{"start", "changed", "reached", "end"}));
    // The warp has ended, yet its speed is still above zero and drops over the next second. The
    // test compares two readings instead of fixed values because the speed fades gradually.
    const float easing = hero.warp->Speed();
    EXPECT_GT(easing, 0.0f) << "the run animation eases out";
    Seconds(1.0);
    EXPECT_LT(hero.warp->Speed(), easing);
    EXPECT_FLOAT_EQ(hero.movement->RunSpeedMultiplier(), 1.0f);
}

TEST_F(FreeWarpMovementTest, LandingDuringADragEndsTheWarp) {
    hero.drag->SetDragged(true);
    hero.movement->SetWarpDestination(WarpMovementData({3, 0, 0}, 1.0f, true));
    ASSERT_TRUE(hero.movement->IsMoving());
    // No time has passed since the warp began, so the hero is still 3 units from the target and it
    // is the landing, not an arrival, that ends the warp.
    hero.groundCheck->SetIsGroundedInternal(true);
    EXPECT_EQ(hero.movement->CurrentMode(), Mode::Ground);
    EXPECT_FALSE(hero.warp->IsMoving());
}

}  // namespace
}  // namespace LevelsTests
