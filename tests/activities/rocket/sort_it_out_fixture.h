#pragma once
// Toys and rockets of the sort-it-out activity built in code: a toy with its actor, body and
// collider; a rocket with its animator, events receiver, body, grabber (a trigger) and the
// grabber's attach point, and the sounds they play.
#include <string>
#include <vector>

#include "activities/rocket/sort_it_out/quib_truck_controller.h"
#include "activities/rocket/sort_it_out/rocket_controller.h"
#include "activities/rocket/sort_it_out/rocket_grabber_component.h"
#include "activities/rocket/sort_it_out/sort_it_out_activity_rocket_colors_config.h"
#include "activities/rocket/sort_it_out/sortable_object.h"
#include "core/tweens/animator_events_receiver.h"
#include "engine/animation/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "interaction/actors/actor.h"
#include "interaction/performers/simple_on_captured_action_performer.h"
#include "levels/heroes/voice/sound_config.h"
#include "tests/kit/world_test.h"

namespace RocketTests {

namespace SortItOut = Tamblin::Activities::Rocket::SortItOut;
using SortItOut::SortableColor;

struct TestToy {
    engine::SceneObject* object = nullptr;
    SortItOut::SortableObject* toy = nullptr;
    Game::Interaction::Actors::Actor* actor = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::BoxCollider* collider = nullptr;
    Game::Interaction::Performers::SimpleOnCapturedActionPerformer* captured = nullptr;
};

struct TestRocket {
    engine::SceneObject* object = nullptr;
    SortItOut::RocketController* rocket = nullptr;
    SortItOut::RocketGrabberComponent* grabber = nullptr;
    engine::BoxCollider* grabberCollider = nullptr;
    engine::Transform* attach = nullptr;
    engine::Transform* body = nullptr;
    engine::MeshRenderer* mesh = nullptr;
    engine::SceneObject* smoke = nullptr;
    engine::Animator* animator = nullptr;
    Game::Levels::Activities::Activities::Farm::SortItOut::Utils::AsyncTweens::
        AnimatorEventsReceiver* events = nullptr;
};

// The groups the toys and rockets play, loaded afresh; false when they do not load.
bool LoadSortItOutSounds();
Tamblin::Audio::SoundConfig* Sound(const std::string& key);
std::vector<std::string> Played();
// Orange, Green and Purple; Yellow too when asked.
SortItOut::SortItOutActivityRocketColorsConfig* ColorTable(bool withYellow = false);
// A capturable toy has the captured side of a hero's capture ("onCaptured").
TestToy MakeToy(SortableColor color, const std::string& name = "toy", engine::Vector3 position = {},
                engine::Transform* parent = nullptr, bool capturable = false);
// Attach offsets x 1, z 2; the colour table above; painted in `color`.
TestRocket MakeRocket(SortableColor color, engine::Vector3 position = {}, bool withYellow = false);

// The rocket's animator plays each of its four steps for `seconds` and raises the step's
// completion event at its end, as the scene's rocket animations do.
void AnimateItself(TestRocket& rocket, float seconds = 0.2f);

struct TestTruck {
    engine::SceneObject* object = nullptr;
    SortItOut::QuibTruckController* truck = nullptr;
    engine::Transform* trunk = nullptr;
    std::vector<engine::Transform*> spawnPoints;
};
// A truck driving a straight road from (-5, 0, 5) to (5, 0, 5) in `driveTime`, with that many
// spawn points in its trunk.
TestTruck MakeTruck(int spawnPoints, float driveTime = 2, engine::Transform* parent = nullptr);

class SortItOutTest : public testkit::WorldTest {
protected:
    void SetUp() override { ASSERT_TRUE(LoadSortItOutSounds()); }
    void TearDown() override;
};

}  // namespace RocketTests
