// The visibility check: who is the reference, when it runs, and where a hero out of view is sent.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/random/random.h"
#include "engine/scene/transform.h"
#include "levels/contracts/i_activity_switch_system.h"
#include "levels/heroes/party/character_visibility_system.h"
#include "tests/kit/levels/level_kit.h"

namespace LevelsTests {

using namespace testkit::levels;
using Game::Levels::Activities::Interfaces::IActivity;
using Game::Levels::Internal::Interfaces::ILevel;
using Game::Levels::Internal::Systems::Cameras::Interfaces::ICameraSystem;
namespace {

using engine::Vector3;
using Game::Levels::Internal::Systems::Characters::CharacterVisibilitySystem;

// Puts a leader on a floor in front of a camera and gives the system fakes for the party, the
// cameras and the activity switch, which the tests steer directly. Further heroes join through the
// helper below.
class VisibilityTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        MakeFloor();
        auto* cameraObject = engine::SceneObject::Create("Main Camera");
        cameraObject->transform()->SetPosition({0, 10, -10});
        // Looking at the origin puts the leader at the middle of the view, x 0.5, and the expected
        // positions are worked out from there.
        cameraObject->transform()->LookAt(Vector3{0, 0, 0});
        camera = cameraObject->AddComponent<engine::Camera>();
        cameras->camera = camera;
        auto* go = engine::SceneObject::Create("Visibility");
        // The object is inactive until the settings, the parts and the leader are in place, so the
        // system does not wake without them.
        go->SetActive(false);
        system = go->AddComponent<CharacterVisibilitySystem>();
        // Both ends of each range are equal, so a pick from it has one possible value, such as 0.2
        // for the big range, and the tests can expect exact positions.
        system->Configure({.checkDelay = 1.0f,
                           .bigRange = {0.2f, 0.2f},
                           .smallRange = {0.1f, 0.1f},
                           .yRange = {0.0f, 0.0f},
                           .minViewPortY = 0.0f});
        system->SetParts(party, cameras, switcher);
        leader = &Add("actor_character_pibbo", {0, 0, 0});
        party->leader = leader->character->Name();
        go->SetActive(true);
    }
    // The returned reference stays valid when more heroes are added, because a deque does not move
    // its elements on push_back. The leader pointer relies on this too; a vector could leave both
    // dangling.
    TestHero& Add(const std::string& name, Vector3 position) {
        heroes.push_back(MakeHero({.name = name, .position = position}));
        party->characters.push_back(heroes.back().character);
        return heroes.back();
    }
    // Declared before the camera fake, which takes it in its initializer: members are built in the
    // order of declaration.
    Trace trace;
    engine::Camera* camera = nullptr;
    std::shared_ptr<FakeCameraSystem> cameras = std::make_shared<FakeCameraSystem>(trace);
    std::shared_ptr<FakeParty> party = std::make_shared<FakeParty>();
    std::shared_ptr<FakeActivitySwitch> switcher = std::make_shared<FakeActivitySwitch>();
    CharacterVisibilitySystem* system = nullptr;
    std::deque<TestHero> heroes;
    TestHero* leader = nullptr;
};

TEST_F(VisibilityTest, AHeroOffTheLeftEdgeIsSentBesideTheLeaderWithTheBigRange) {
    TestHero& seen = Add("actor_character_bunjo", {1, 0, 1});
    TestHero& lost = Add("actor_character_zinni", {-40, 0, 0});
    std::vector<Vector3> seenTargets, lostTargets;
    // The handler it returns keeps a reference to the vector passed in, so that vector has to live
    // as long as events can arrive.
    auto record = [](std::vector<Vector3>& into) {
        return [&into](Tamblin::Levels::Characters::CharacterComponent*, bool, HeroParts::Mode,
                       const Vector3& target) { into.push_back(target); };
    };
    seen.movement->AddOnDestinationChanged(record(seenTargets));
    lost.movement->AddOnDestinationChanged(record(lostTargets));
    system->CheckCharactersVisibility();
    EXPECT_TRUE(seenTargets.empty());
    ASSERT_EQ(lostTargets.size(), 1u);
    // The leader stands at viewport x 0.5, so the big range applies: x = 0.5 - 0.2, on the
    // floor the camera's ray meets at the leader's height on screen.
    const Vector3 p = camera->WorldToViewportPoint({0, 0, 0});
    const Vector3 v = camera->WorldToViewportPoint(lostTargets[0]);
    EXPECT_NEAR(p.x, 0.5f, 1e-3f);
    EXPECT_NEAR(v.x, 0.3f, 1e-3f);
    EXPECT_NEAR(v.y, p.y, 1e-3f);
    EXPECT_NEAR(lostTargets[0].y, 0.0f, 1e-3f);
}

TEST_F(VisibilityTest, TimedChecksStopWhileLockedButASwitchStillChecksOnce) {
    TestHero& lost = Add("actor_character_zinni", {-40, 0, 0});
    MovementTrace trace(lost.movement);
    system->Lock();
    // Three seconds cover several delays of 1 s, so the empty trace is due to the lock and not to
    // a timer that has yet to run out.
    Seconds(3);
    EXPECT_TRUE(trace.events.empty());
    // The lock is still held and no time passes before the next line, so the check has to run
    // inside the switch event itself.
    switcher->RaiseSwitched();
    EXPECT_FALSE(trace.events.empty());

    // Without a leader and with no hero behind the rotating pick the check is skipped.
    trace.events.clear();
    party->leader.clear();
    system->Unlock();
    Seconds(2.5);
    // 2.5 s at a delay of 1 s leaves room for at least two checks. Counting the picks shows that
    // the checks did run, so the empty trace means they were skipped for want of a reference hero.
    EXPECT_GE(party->randomPicks, 2);
    EXPECT_TRUE(trace.events.empty());
}

}  // namespace
}  // namespace LevelsTests
