/*
 * Checks two parts of hero movement against small hand-set configs. The speed modifier is fed
 * distances to the target and asks the camera system whether the hero is in view; from these it
 * picks a state, sets its speed and acceleration multipliers and raises a change event. Its
 * acceleration falls back on a timer, so those tests let simulated time pass between updates. The
 * velocity updater is stepped by hand: it carries its last velocity from call to call, and the
 * acceleration of each step depends on that stored velocity.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/camera/camera.h"
#include "engine/content/config_asset.h"
#include "engine/scene/transform.h"
#include "levels/heroes/movement/speed_modifier_component.h"
#include "levels/heroes/movement/speed_modifier_config.h"
#include "levels/heroes/movement/velocity_updater_config.h"
#include "levels/heroes/movement/velocity_updater_system.h"
#include "tests/kit/levels/level_kit.h"

namespace LevelsTests {

using namespace testkit::levels;
using Game::Levels::Activities::Interfaces::IActivity;
using Game::Levels::Internal::Interfaces::ILevel;
using Game::Levels::Internal::Systems::Cameras::Interfaces::ICameraSystem;
namespace {

using engine::Vector3;
using Tamblin::Levels::Characters::Movement::SpeedModifierComponent;
using Tamblin::Levels::Characters::Movement::SpeedModifierConfig;
using Tamblin::Levels::Characters::Movement::VelocityUpdaterConfig;
using Tamblin::Levels::Characters::Movement::VelocityUpdaterSystem;
using State = SpeedModifierComponent::State;

// A hero in front of a camera at the origin looking along +z; it leaves the view by moving
// sideways.
class SpeedModifierTest : public testkit::WorldTest {
protected:
    // The config and the camera system must be in place before the first distance update, since
    // the state is chosen from both. The hero starts in view, so a test that wants the speed-up
    // has to move it out first.
    void SetUp() override {
        config = engine::ConfigAsset::CreateInstance<SpeedModifierConfig>();
        config->DistanceToSpeedUp = 5.0f;
        config->Multiplier_SpeedUp = 2.0f;
        config->Multiplier_AccelerateUp = 3.0f;
        config->ResetAccelerationDelay = 0.5f;
        cameras = std::make_shared<FakeCameraSystem>(trace);
        cameras->camera = engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
        modifier = Spawn<SpeedModifierComponent>("Hero");
        modifier->SetConfig(config);
        modifier->SetCameraSystem(cameras);
        // Counts each raised change, which lets the tests tell a repeated outcome from a new one.
        modifier->AddOnSpeedModifierChangedEvent([this] { ++changes; });
        InView();
    }
    void InView() { modifier->transform()->SetPosition({0, 0, 10}); }
    // At 100 sideways and 10 ahead the hero is about 84 degrees off the camera's axis, well
    // outside the view.
    void OutOfView() { modifier->transform()->SetPosition({100, 0, 10}); }

    Trace trace;
    SpeedModifierConfig* config = nullptr;
    std::shared_ptr<FakeCameraSystem> cameras;
    SpeedModifierComponent* modifier = nullptr;
    int changes = 0;
};

TEST_F(SpeedModifierTest, SpeedsUpOnlyWhenFarAndOutOfView) {
    modifier->OnDistanceToTargetUpdate(50.0f);
    EXPECT_EQ(modifier->CurrentState(), State::Default);
    OutOfView();
    // The limit is 5 and the comparison is strict, so exactly 5 leaves the default state even out
    // of view.
    modifier->OnDistanceToTargetUpdate(5.0f);  // not above the distance
    EXPECT_EQ(modifier->CurrentState(), State::Default);
    EXPECT_EQ(changes, 0);

    modifier->OnDistanceToTargetUpdate(50.0f);
    EXPECT_EQ(modifier->CurrentState(), State::SpedUp);
    EXPECT_FLOAT_EQ(modifier->SpeedMultiplier(), 2.0f);
    EXPECT_FLOAT_EQ(modifier->AccelerationMultiplier(), 3.0f);
    // 40 is still above 5 and the hero is still out of view, so the state and the count stay as
    // they are.
    modifier->OnDistanceToTargetUpdate(40.0f);
    EXPECT_EQ(changes, 1) << "the same outcome raises nothing";
}

// The two multipliers fall separately, each with its own event: speed with the second change,
// acceleration with the third once 0.5 seconds have passed.
TEST_F(SpeedModifierTest, ComingIntoViewDropsSpeedAtOnceAndAccelerationAfterTheDelay) {
    OutOfView();
    modifier->OnDistanceToTargetUpdate(50.0f);
    InView();
    modifier->OnDistanceToTargetUpdate(50.0f);
    EXPECT_EQ(changes, 2);
    EXPECT_FLOAT_EQ(modifier->SpeedMultiplier(), 1.0f);
    EXPECT_FLOAT_EQ(modifier->AccelerationMultiplier(), 3.0f);
    Seconds(0.4);
    EXPECT_FLOAT_EQ(modifier->AccelerationMultiplier(), 3.0f);
    // 0.4 + 0.2 = 0.6 seconds since the drop, now past the reset delay of 0.5.
    Seconds(0.2);
    EXPECT_FLOAT_EQ(modifier->AccelerationMultiplier(), 1.0f);
    EXPECT_EQ(changes, 3);
}

TEST_F(SpeedModifierTest, SpeedingUpAgainCancelsThePendingReset) {
    OutOfView();
    modifier->OnDistanceToTargetUpdate(50.0f);
    // Distance alone ends the speed-up here: the hero stays out of view, but 1 is below 5. This is
    // the second change and starts the 0.5 second reset.
    modifier->OnDistanceToTargetUpdate(1.0f);
    Seconds(0.3);
    modifier->OnDistanceToTargetUpdate(50.0f);
    // The reset was due 0.2 seconds into this wait. Had it survived, it would have raised a fourth
    // change and put the acceleration multiplier back to 1.
    Seconds(1.0);
    EXPECT_EQ(changes, 3);
    EXPECT_FLOAT_EQ(modifier->AccelerationMultiplier(), 3.0f);
}

TEST_F(SpeedModifierTest, WithoutCameraSystemTheHeroCountsAsVisible) {
    modifier->SetCameraSystem(nullptr);
    OutOfView();
    modifier->OnDistanceToTargetUpdate(50.0f);
    EXPECT_EQ(modifier->CurrentState(), State::Default);
}

class VelocityUpdaterTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        config = engine::ConfigAsset::CreateInstance<VelocityUpdaterConfig>();
        config->MinAcceleration = 2.0f;
        config->MaxAcceleration = 10.0f;
    }
    VelocityUpdaterConfig* config = nullptr;
};

TEST_F(VelocityUpdaterTest, AccelerationFollowsHowWellTheDirectionsAgree) {
    VelocityUpdaterSystem updater(config);
    Vector3 result;
    // A zero last velocity has no direction to compare, so the result lies halfway between the
    // limits: (2 + 10) / 2 = 6.
    EXPECT_FLOAT_EQ(updater.CalculateCurrentAcceleration({1, 0, 0}), 6.0f)
        << "from rest: the mean of the limits";
    const Vector3 first = updater.UpdateVelocity({10, 0, 0}, result);
    // One step adds acceleration times the fixed time step. The desired 10 is too far off to be
    // reached at once, so nothing is capped.
    EXPECT_FLOAT_EQ(first.x, 6.0f * engine::Time::fixedDeltaTime());
    EXPECT_EQ(updater.LastVelocity(), result);
    // The stored velocity now points along +x: the same direction gives the maximum of 10, the
    // opposite one the minimum of 2.
    EXPECT_FLOAT_EQ(updater.CalculateCurrentAcceleration({1, 0, 0}), 10.0f);
    EXPECT_FLOAT_EQ(updater.CalculateCurrentAcceleration({-1, 0, 0}), 2.0f);

    const Vector3 last = updater.LastVelocity();
    EXPECT_EQ(updater.UpdateVelocity(last, result), last) << "the desired velocity is kept";
    updater.Reset();
    EXPECT_EQ(updater.LastVelocity(), Vector3::zero());
}

TEST_F(VelocityUpdaterTest, BrakesTowardZeroAtDistanceZero) {
    VelocityUpdaterSystem updater(config);
    Vector3 result;
    // Enough steps to settle at 4 exactly, without overshooting. The assertion after it stops the
    // test otherwise, because the braking sum starts from 4.
    for (int i = 0; i < 100; ++i) updater.UpdateVelocity({4, 0, 0}, result);
    ASSERT_FLOAT_EQ(updater.LastVelocity().x, 4.0f);
    updater.UpdateVelocity({4, 0, 0}, 0.0f, result);
    // The capped target is zero, whose direction agrees with nothing: the mean acceleration.
    EXPECT_FLOAT_EQ(result.x, 4.0f - 6.0f * engine::Time::fixedDeltaTime());
    // With no distance left the permitted speed is zero, which is what caps the target in the
    // braking step above.
    EXPECT_FLOAT_EQ(updater.CalculateSpeedToReachTarget({4, 0, 0}, 0.0f), 0.0f);
}

}  // namespace
}  // namespace LevelsTests
