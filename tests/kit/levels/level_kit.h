#pragma once
// The level test kit: what a level's activities, heroes and performers talk to, for the level,
// colouring and pack tests.
//
// What it gives (each piece has its own header here, and each works alone too):
// - `FakeLevel` (level.h): activities by id, the actor registry by name, registrations traced.
// - `FakeParty` (party.h): the party over real hero components, the leader with its event, and
//   what it was asked (leaders, looks, turns, celebrations).
// - `RecordingSignaling` (signaling.h): every idle-hint registration and call; `Fire` runs a
//   custom hint.
// - `FakeCameraSystem` (cameras.h): a main camera, virtual cameras by id, switches traced.
// - `FakeLevelInteraction` (interaction_lock.h): the level interaction lock as the level keeps
//   it, with its refusal texts (`kLockRefusal`, `kUnlockRefusal`), `Holds()` left, actions
//   performed and virtual taps and overlaps recorded.
// - `FakeCompletionFlag` (completion_flag.h): the level's completion flag.
// - `MakeHero`, `MakeFloor` (heroes.h): the hero builder; `StubActivity`, `FakeActivity`
//   (activities.h).
// - `LevelFixture` below: all of the above made and bound in `container`, one shared `trace`,
//   a main camera, and the three real heroes on a floor with `AddHeroes()`.
//
// In a pack test (tests/activities/<pack>/, linking the pack's library and test_kit_levels):
//
//   class LeverTest : public testkit::levels::LevelFixture {
//   protected:
//       LeverTest() { AddHeroes(); }
//   };
//   TEST_F(LeverTest, LeavingUnlocksTheLevel) {
//       auto* lever = Spawn<Lever>("Lever");
//       container.Inject(*lever);
//       ...
//       EXPECT_FALSE(interaction->IsLocked()) << ::testing::PrintToString(interaction->Holds());
//       EXPECT_EQ(signaling->CallsOf("pause "), (std::vector<std::string>{"Lever"}));
//       EXPECT_EQ(party->celebrations.size(), 1u);
//   }
#include <memory>
#include <string>

#include "engine/camera/camera.h"
#include "engine/di/di_container.h"
#include "tests/kit/levels/activities.h"
#include "tests/kit/levels/cameras.h"
#include "tests/kit/levels/completion_flag.h"
#include "tests/kit/levels/heroes.h"
#include "tests/kit/levels/interaction_lock.h"
#include "tests/kit/levels/level.h"
#include "tests/kit/levels/party.h"
#include "tests/kit/levels/signaling.h"
#include "tests/kit/world_test.h"

namespace testkit::levels {

class LevelFixture : public testkit::WorldTest {
protected:
    // Binds the level, party, cameras, signalling, interaction lock and completion flag in
    // `container` under their contracts, and makes the main camera ("Main Camera", tagged
    // "MainCamera", at (0, 2, -10) looking along +z).
    LevelFixture();

    // A floor (see MakeFloor), then Zinni at x = -6, Bunjo at 0 and Pibbo at 6, each with an
    // agent, in the party (in that order) and in the level's actor registry; one frame run so
    // the agents land. `options` apply to each hero but its name, position and agent.
    void AddHeroes(HeroOptions options = {});

    Trace trace;
    std::shared_ptr<FakeLevel> level = std::make_shared<FakeLevel>(trace);
    std::shared_ptr<FakeParty> party = std::make_shared<FakeParty>();
    std::shared_ptr<FakeCameraSystem> cameras = std::make_shared<FakeCameraSystem>(trace);
    std::shared_ptr<RecordingSignaling> signaling = std::make_shared<RecordingSignaling>();
    std::shared_ptr<FakeLevelInteraction> interaction = std::make_shared<FakeLevelInteraction>();
    std::shared_ptr<FakeCompletionFlag> completion = std::make_shared<FakeCompletionFlag>();
    engine::DiContainer container;
    engine::Camera* camera = nullptr;
    engine::NavMeshSurface* floor = nullptr;
    TestHero zinni, bunjo, pibbo;
};

}  // namespace testkit::levels
