/*
 * Runs four small helpers against a simulated clock: a repeating time-out that asks a handler, a
 * component passing on renderer visibility, a component copying another object's position, and
 * coloured log lines. The handlers defined here just record what reaches them. A test sets up its
 * objects, advances time with Seconds or Frames, then compares the records or the transform with
 * values worked out from the period, offset or start window. Changes to a target need at least one
 * frame before the follower shows them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/geometry/follow_position.h"
#include "core/services/time_out_manager.h"
#include "core/util/color_log.h"
#include "core/views/visibility_changer.h"
#include "engine/render/renderer.h"
#include "tests/core/core_test.h"

using namespace engine;

namespace {

// Stores the game time of each call, so the vector's size gives the number of time-outs and its
// entries show when they came.
struct CountingHandler : Tamblin::ITimeOutHandler {
    std::vector<double> calls;
    void HandleTimeOut() override { calls.push_back(Time::timeAsDouble()); }
};

class IdleTimeOutTest : public coretest::CoreTest {
protected:
    Tamblin::TimeOutManager manager{8.0f};
    CountingHandler handler;
    void SetUp() override { manager.Register(&handler); }
};

TEST_F(IdleTimeOutTest, TicksEveryPeriodUntilStopped) {
    manager.ResetTimer();
    // With a period of 8, the 25 seconds hold time-outs at about 8, 16 and 24; the next would be
    // due at 32. The tolerance of 0.11 allows for a time-out being noticed up to one 0.1 step
    // late.
    Seconds(25, 0.1f);
    ASSERT_EQ(handler.calls.size(), 3u);
    EXPECT_NEAR(handler.calls[0], 8, 0.11);
    EXPECT_NEAR(handler.calls[2], 24, 0.11);
    manager.Stop();
    Seconds(10, 0.1f);
    EXPECT_EQ(handler.calls.size(), 3u);
    EXPECT_FALSE(manager.running());
}

TEST_F(IdleTimeOutTest, ResetPostponesTheNextTimeOut) {
    manager.ResetTimer();
    Seconds(7, 0.1f);
    manager.ResetTimer();
    // The reset at 7 moves the due time from 8 to 15. This wait ends at 14.9, just short of it,
    // and the next 0.2 seconds cross it.
    Seconds(7.9, 0.1f);
    EXPECT_TRUE(handler.calls.empty());
    Seconds(0.2, 0.1f);
    ASSERT_EQ(handler.calls.size(), 1u);
    EXPECT_NEAR(handler.calls[0], 15, 0.11);
}

TEST_F(IdleTimeOutTest, HandlersAreKeptOnceAndOnlyRegisteredOnesAreAsked) {
    CountingHandler other;
    manager.Register(&handler);  // a second time: still one entry
    manager.Unregister(&other);  // never registered: nothing happens
    manager.ResetTimer();
    Seconds(8.05, 0.1f);
    EXPECT_EQ(handler.calls.size(), 1u);

    manager.Clear();
    manager.ResetTimer();  // running with nobody to ask
    Seconds(9, 0.1f);
    EXPECT_EQ(handler.calls.size(), 1u);
}

TEST_F(IdleTimeOutTest, EachTimeOutAsksOneHandlerDrawnAtRandom) {
    CountingHandler other;
    manager.Register(&other);
    // Calls the manager directly, without the clock. Two handlers share 200 draws, about 100 each,
    // so the floor of 60 tolerates chance but still catches a draw that favours one of them.
    for (int i = 0; i < 200; ++i) manager.HandleTimeOut(i);
    EXPECT_EQ(handler.calls.size() + other.calls.size(), 200u);
    EXPECT_GT(handler.calls.size(), 60u);
    EXPECT_GT(other.calls.size(), 60u);
}

struct VisibilityTarget : Tamblin::IVisibilityChangeHandler {
    std::vector<bool> changes;
    void HandleVisibilityChanged(bool isVisible) override { changes.push_back(isVisible); }
};

// Unlike VisibilityTarget, this handler is also an engine component, so it can be destroyed
// through its scene object while the changer still refers to it.
class BalloonHandler : public GameBehaviour, public Tamblin::IVisibilityChangeHandler {
    ENGINE_OBJECT(BalloonHandler, GameBehaviour)
public:
    int calls = 0;
    void HandleVisibilityChanged(bool) override { ++calls; }
};
ENGINE_REGISTER(BalloonHandler, GameBehaviour, "IdleVisibilityTests.BalloonHandler")

class VisibilityForwardingTest : public coretest::CoreTest {};

TEST_F(VisibilityForwardingTest, RendererVisibilityReachesTheTarget) {
    auto* go = SceneObject::Create("Balloon");
    auto* renderer = go->AddComponent<Renderer>();
    auto* changer = go->AddComponent<Tamblin::VisibilityChanger>();
    renderer->SetIsVisible(true);  // before a target is set: nobody to tell, no crash
    VisibilityTarget target;
    changer->SetTarget(&target);
    renderer->SetIsVisible(false);
    renderer->SetIsVisible(true);
    // The first true was sent before SetTarget and is not replayed, so the record starts with
    // false.
    EXPECT_EQ(target.changes, (std::vector<bool>{false, true}));
}

TEST_F(VisibilityForwardingTest, ADestroyedTargetIsNoLongerTold) {
    auto* go = SceneObject::Create("Brick");
    auto* renderer = go->AddComponent<Renderer>();
    auto* changer = go->AddComponent<Tamblin::VisibilityChanger>();
    auto* owner = Spawn<BalloonHandler>("Build");
    changer->SetTarget(owner);
    renderer->SetIsVisible(true);
    EXPECT_EQ(owner->calls, 1);
    Object::Destroy(owner->sceneObject());
    // Destroy is followed by a frame so that the removal has taken place before the target is
    // read. From here on owner must not be dereferenced.
    Frames(1);
    EXPECT_EQ(changer->target(), nullptr);
    renderer->SetIsVisible(false);
}

class FollowPositionTest : public coretest::CoreTest {
protected:
    Transform* target = SceneObject::Create("Target")->transform();
};

TEST_F(FollowPositionTest, FollowsEveryFrameWithOffsetAndRotation) {
    auto* follower = SceneObject::Create("Follower")->AddComponent<Tamblin::Util::FollowPosition>();
    follower->SetToFollow(target);
    follower->SetOffset({0, 1, 0});
    follower->SetMatchRotation(true, {0, 90, 0});
    target->SetPosition({3, 0, 0});
    // Position is target plus offset: (3, 0, 0) + (0, 1, 0) = (3, 1, 0). The target itself is
    // unrotated, so the follower's rotation equals the 90 degree offset.
    Frames(1);
    EXPECT_EQ(follower->transform()->position(), Vector3(3, 1, 0));
    EXPECT_EQ(follower->transform()->rotation(), Quaternion::Euler(0, 90, 0));
    // Waiting past the first second shows that the default mode keeps following, in contrast to
    // SetMatchOnlyOnStart.
    Seconds(2);
    target->SetPosition({5, 0, 0});
    Frames(1);
    EXPECT_EQ(follower->transform()->position(), Vector3(5, 1, 0));
}

TEST_F(FollowPositionTest, OnlyOnStartFollowsForTheFirstSecond) {
    auto* follower = SceneObject::Create("Follower")->AddComponent<Tamblin::Util::FollowPosition>();
    follower->SetToFollow(target);
    follower->SetMatchOnlyOnStart(true);
    target->SetPosition({1, 0, 0});
    Seconds(0.5);
    EXPECT_EQ(follower->transform()->position(), Vector3(1, 0, 0));
    // Brings the total to 1.1 seconds, beyond the one-second window, so the later move to x = 9
    // must leave the follower at x = 1.
    Seconds(0.6);
    target->SetPosition({9, 0, 0});
    Frames(2);
    EXPECT_EQ(follower->transform()->position(), Vector3(1, 0, 0));
}

TEST_F(FollowPositionTest, NoTargetLeavesTheObjectAlone) {
    auto* follower = SceneObject::Create("Follower")->AddComponent<Tamblin::Util::FollowPosition>();
    follower->transform()->SetPosition({2, 2, 2});
    Frames(3);
    EXPECT_EQ(follower->transform()->position(), Vector3(2, 2, 2));
    follower->SetToFollow(target);
    Object::Destroy(target->sceneObject());
    Frames(1);
    // The position is set after the target is gone; a follower still copying the old target would
    // move away from (2, 2, 2) in the next frames.
    follower->transform()->SetPosition({2, 2, 2});
    Frames(3);
    EXPECT_EQ(follower->transform()->position(), Vector3(2, 2, 2));
}

class ColorLogTest : public coretest::CoreTest {};

TEST_F(ColorLogTest, LinesAreWrappedInLowerCaseColourTags) {
    Tamblin::ColorLog::Warn("low");
    Tamblin::ColorLog::Log("plain");
    Tamblin::ColorLog::Error("bad");
    Tamblin::ColorLog::Log("deep", Tamblin::ColorLog::Color::DarkBlue);
    EXPECT_TRUE(log.Has(LogType::Warning, "<color=orange>low</color>"));
    EXPECT_TRUE(log.Has(LogType::Log, "<color=grey>plain</color>"));
    EXPECT_TRUE(log.Has(LogType::Error, "<color=red>bad</color>"));
    EXPECT_TRUE(log.Has(LogType::Log, "<color=darkblue>deep</color>"));
}

}  // namespace
