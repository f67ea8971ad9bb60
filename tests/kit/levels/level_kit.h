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
// - `FakeCompletionFlag` (completion_flag.h): the level's completion flag; set `completed` for
//   a later playthrough.
// - `MakeHero`, `MakeFloor` (heroes.h): the hero builder (options: name, place, agent, voice
//   set, handler variants, a hook before the hero wakes).
// - `StubActivity`, `FakeActivity`, `FakeActivitySwitch` (activities.h).
// - `SetCapturable` (capturable.h): a capturable whose capturer the test sets.
// - `LevelFixture` below: all of the above made and bound in `container` (with the update
//   service actors ask for), one shared `trace` (level, cameras), a main camera, the three real
//   heroes on a floor with `AddHeroes()`, and `MakeActivity<T>()`, an activity wired from its
//   own context as in a level's content.
//
// In a pack test (tests/activities/<pack>/, linking the pack's library and test_kit_levels):
//
//   class LeverTest : public testkit::levels::LevelFixture {
//   protected:
//       LeverTest() { AddHeroes(); }
//   };
//   TEST_F(LeverTest, LeavingUnlocksTheLevel) {
//       auto* config = engine::ConfigAsset::CreateInstance<LeverConfig>();
//       auto parts = MakeActivity<LeverActivity>("lever", config, [&](auto& p) {
//           p.activity->SetPlank(MakePlank(p.actors));  // actors under p.actors, cameras
//       });                                            // under p.cameras
//       parts.activity->Activate();
//       ...
//       EXPECT_FALSE(interaction->IsLocked()) << ::testing::PrintToString(interaction->Holds());
//       EXPECT_EQ(signaling->CallsOf("pause "), (std::vector<std::string>{"Lever"}));
//       EXPECT_EQ(party->celebrations.size(), 1u);
//   }
#include <functional>
#include <memory>
#include <string>

#include "engine/camera/camera.h"
#include "engine/di/di_container.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/scene_object.h"
#include "levels/activities/activity_base.h"
#include "levels/activities/activity_config.h"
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
    using ActivityConfig = Game::Levels::Activities::Config::ActivityConfig;

    // One activity object as the content builds it.
    template <class T>
    struct ActivityParts {
        T* activity = nullptr;
        engine::SceneObject* object = nullptr;
        engine::Transform* actors = nullptr;   // its actors provider's object
        engine::Transform* cameras = nullptr;  // its cameras provider's object
        engine::BoxCollider* area = nullptr;   // its bounds' trigger, 10 units wide
    };
    // Binds the level, party, cameras, signalling, interaction lock and completion flag in
    // `container` under their contracts, with the coroutine runner and update service actors
    // need, and makes the main camera ("Main Camera", tagged
    // "MainCamera", at (0, 2, -10) looking along +z).
    LevelFixture();
    // The world goes first: its objects still reach the kit's systems while destroyed. The
    // party holds its heroes raw, and a real one loses each as it goes: with the world going,
    // none is left to find.
    ~LevelFixture() override {
        party->characters.clear();
        world.Shutdown();
    }

    // A floor (see MakeFloor), then Zinni at x = -6, Bunjo at 0 and Pibbo at 6, each with an
    // agent and, as the shipped heroes, the priority ground handler (unless `carvingSurface` is
    // set), in the party (in that order) and in the level's actor registry; one frame run so the
    // agents land. `options` apply to each hero but its name, position, agent and handler.
    void AddHeroes(HeroOptions options = {});

    // The activity T (an ActivityBase) with its id and config on an object of its own context,
    // as in a level's content: an activity installer binding its endowment system, actor
    // container, actors provider ("Actors" child), cameras provider ("Cameras" child) and
    // bounds ("Area" child, a trigger box at the object's place). `build` runs on the still
    // inactive object (add actors, cameras and the activity's own fields there); then the
    // object is injected from `container` and activated, so the activity wakes wired.
    template <class T>
    ActivityParts<T> MakeActivity(const std::string& id, ActivityConfig* config,
                                  const std::function<void(ActivityParts<T>&)>& build = {}) {
        ActivityParts<T> parts;
        parts.object = engine::SceneObject::Create(id);
        parts.object->SetActive(false);
        parts.activity = parts.object->template AddComponent<T>();
        parts.activity->SetId(id);
        parts.activity->SetConfig(config);
        BuildActivityObject(parts.object, parts.activity, parts.actors, parts.cameras, parts.area);
        if (build) build(parts);
        container.InjectSceneObject(parts.object);
        parts.object->SetActive(true);
        return parts;
    }

private:
    void BuildActivityObject(engine::SceneObject* object,
                             Tamblin::Levels::Activities::ActivityBase* activity,
                             engine::Transform*& actors, engine::Transform*& cameras,
                             engine::BoxCollider*& area);

protected:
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
