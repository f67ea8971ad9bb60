/*
 * Assembles toys, rockets and trucks from bare scene objects and hands them to tests as structs of
 * raw pointers. Each Make function takes the same path: create an inactive root, attach components
 * and children, pass them over through SetParts, activate the root. Sound runs through the static
 * state of AudioMiddleware: the groups are loaded before a test, configs refer to them by key,
 * Played reads back what was recorded, and TearDown resets it. AnimateItself is an optional step
 * after MakeRocket that swaps the rocket's inert animator controller for one that runs its steps
 * and reports their completion.
 */
#include "tests/activities/rocket/sort_it_out_fixture.h"

#include "core/geometry/place_on_spline.h"
#include "engine/audio/audio_middleware.h"
#include "engine/content/config_asset.h"
#include "engine/curves/bezier_spline.h"
#include "engine/render/material.h"
#include "engine/scene/transform.h"
#include "interaction/actors/actions/action_config.h"

namespace RocketTests {

bool LoadSortItOutSounds() {
    // The keys tie this table to the configs made by Sound: MakeToy and MakeRocket name five of
    // them as plain strings, so a key renamed here must be renamed there too.
    return engine::AudioMiddleware::LoadSoundGroups(R"({"groups": {
        "SFX_SortItOut_Correct": {"3d": true, "variations": [{"name": "c", "length": 0.2}]},
        "SFX_SortItOut_Incorrect": {"3d": true, "variations": [{"name": "i", "length": 0.2}]},
        "SFX_SortItOut_RocketFlyOff": {"3d": true, "variations": [{"name": "f", "length": 0.2}]},
        "SFX_SortItOut_PickUp": {"3d": true, "variations": [{"name": "p", "length": 0.2}]},
        "SFX_SortItOut_Drop": {"3d": true, "variations": [{"name": "d", "length": 0.2}]},
        "SFX_SortItOut_ToyDrop": {"3d": true, "variations": [{"name": "t", "length": 0.2}]}}})");
}

void SortItOutTest::TearDown() {
    // The middleware is reached through static calls, so its state would outlast the test object
    // and reach the next test.
    engine::AudioMiddleware::Reset();
}

// Each call creates a new config, so two toys with the same key still hold separate instances.
Tamblin::Audio::SoundConfig* Sound(const std::string& key) {
    auto* s = engine::ConfigAsset::CreateInstance<Tamblin::Audio::SoundConfig>();
    s->SetSoundKey(key);
    return s;
}

// Returns a copy in the order the middleware lists its plays, repeats included; plays that follow
// do not change a vector already taken.
std::vector<std::string> Played() {
    std::vector<std::string> keys;
    for (const auto& p : engine::AudioMiddleware::plays()) keys.push_back(p.key);
    return keys;
}

SortItOut::SortItOutActivityRocketColorsConfig* ColorTable(bool withYellow) {
    auto* table =
        engine::ConfigAsset::CreateInstance<SortItOut::SortItOutActivityRocketColorsConfig>();
    // Indexed by the enum's integer value, so a colour whose value is 1 gets 0.5. The five shades
    // all differ, which lets a test tell entries apart; a colour with a value above 4 would need
    // another shade here.
    const float shades[] = {0.2f, 0.5f, 0.8f, 0, 1};
    std::vector<SortableColor> colors = {SortableColor::Orange, SortableColor::Green,
                                         SortableColor::Purple};
    // Without this the table has three entries and none for Yellow, so a test can also ask for a
    // colour the table lacks.
    if (withYellow) colors.push_back(SortableColor::Yellow);
    for (auto color : colors) {
        SortItOut::SortItOutRocketColorConfig entry;
        entry.sortableColor = color;
        const float v = shades[static_cast<int>(color)];
        // The shade goes into a different channel for each of the three colours: 0.5 gives (0.5,
        // 0, 0), (0, 0.5, 0) and (0, 0, 0.5). A mixed-up slot shows in the channel, a mixed-up
        // entry in the value.
        entry.ColorA = engine::Color(v, 0, 0, 1);
        entry.ColorB = engine::Color(0, v, 0, 1);
        entry.ColorC = engine::Color(0, 0, v, 1);
        table->Colors.push_back(entry);
    }
    return table;
}

TestToy MakeToy(SortableColor color, const std::string& name, engine::Vector3 position,
                engine::Transform* parent, bool capturable) {
    TestToy c;
    c.object = engine::SceneObject::Create(name);
    // Stays inactive until SetParts has run, so whatever the components do on activation finds
    // their parts in place.
    c.object->SetActive(false);
    // Parenting comes before the position, which is set in world space: under a parent at (1, 0,
    // 0), a toy asked for at (2, 0, 0) still ends up at (2, 0, 0).
    if (parent) c.object->transform()->SetParent(parent, false);
    c.object->transform()->SetPosition(position);
    c.actor = c.object->AddComponent<Game::Interaction::Actors::Actor>();
    c.actor->SetName(name);
    c.body = c.object->AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, the toy stays where it was put while physics steps run,
    // instead of falling.
    c.body->SetIsKinematic(true);
    c.body->SetUseGravity(false);
    c.collider = c.object->AddComponent<engine::BoxCollider>();
    c.toy = c.object->AddComponent<SortItOut::SortableObject>();
    SortItOut::SortableObject::PieceParts parts;
    parts.body = c.body;
    parts.actor = c.actor;
    parts.overlapCollider = c.object->transform();
    parts.pickedUp = Sound("SFX_SortItOut_PickUp");
    parts.dropped = Sound("SFX_SortItOut_Drop");
    // For a toy that is not capturable, `captured` stays null in the returned struct and the actor
    // is given no performers.
    if (capturable) {
        c.captured =
            c.object
                ->AddComponent<Game::Interaction::Performers::SimpleOnCapturedActionPerformer>();
        auto* action =
            engine::ConfigAsset::CreateInstance<Game::Interaction::Actors::Actions::ActionConfig>();
        action->SetId("onCaptured");
        c.captured->SetActionConfig(action);
        c.actor->SetActionPerformers({c.captured});
    }
    c.toy->SetParts(color, parts);
    c.object->SetActive(true);
    return c;
}

TestRocket MakeRocket(SortableColor color, engine::Vector3 position, bool withYellow) {
    TestRocket r;
    r.object = engine::SceneObject::Create("rocket");
    r.object->SetActive(false);
    r.object->transform()->SetPosition(position);
    r.object->AddComponent<Game::Interaction::Actors::Actor>()->SetName("rocket");
    auto* controller = engine::ConfigAsset::CreateInstance<engine::AnimatorController>();
    // The four triggers exist, but the only state is Idle and it has no transitions, so setting a
    // trigger starts no step until AnimateItself replaces this controller.
    for (const char* trigger : {"HideRocket", "ShowRocket", "OpenDoor", "CloseDoor"})
        controller->AddParameter(trigger, engine::AnimatorControllerParameterType::Trigger);
    engine::AnimatorState idle;
    idle.name = "Idle";
    idle.loop = true;
    controller->AddLayer("Base Layer").states = {idle};
    r.animator = r.object->AddComponent<engine::Animator>();
    r.animator->SetRuntimeAnimatorController(controller);
    r.events = r.object->AddComponent<Game::Levels::Activities::Activities::Farm::SortItOut::Utils::
                                          AsyncTweens::AnimatorEventsReceiver>();
    auto* body = engine::SceneObject::Create("body");
    // The body hangs under the rocket, the grabber under the body and the attach point under the
    // grabber, so moving the body carries both along. The smoke is a child of the rocket itself
    // and does not follow the body.
    body->transform()->SetParent(r.object->transform(), false);
    r.body = body->transform();
    r.mesh = body->AddComponent<engine::MeshRenderer>();
    r.mesh->SetSharedMaterials(
        {engine::Material::Create("Rocket"), engine::Material::Create("Fin")});
    r.smoke = engine::SceneObject::Create("smoke");
    r.smoke->transform()->SetParent(r.object->transform(), false);
    r.smoke->SetActive(false);
    auto* grabberObject = engine::SceneObject::Create("grabber");
    grabberObject->transform()->SetParent(r.body, false);
    r.grabberCollider = grabberObject->AddComponent<engine::BoxCollider>();
    // As a trigger the collider reports overlaps with toys without pushing them away.
    r.grabberCollider->SetIsTrigger(true);
    r.grabber = grabberObject->AddComponent<SortItOut::RocketGrabberComponent>();
    auto* attach = engine::SceneObject::Create("attach");
    attach->transform()->SetParent(grabberObject->transform(), false);
    r.attach = attach->transform();
    r.grabber->SetAttach(r.attach, 1, 2);
    r.grabber->SetSounds(Sound("SFX_SortItOut_Correct"), Sound("SFX_SortItOut_Incorrect"));
    r.rocket = r.object->AddComponent<SortItOut::RocketController>();
    SortItOut::RocketController::Parts parts;
    parts.colors = ColorTable(withYellow);
    parts.meshes = {r.mesh};
    parts.body = r.body;
    parts.grabber = r.grabber;
    parts.smoke = r.smoke;
    parts.flyOff = Sound("SFX_SortItOut_RocketFlyOff");
    r.rocket->SetParts(parts);
    r.object->SetActive(true);
    // Painting comes after SetParts because the colour table and the mesh to paint arrive with the
    // parts.
    r.rocket->SetSortableColor(color);
    return r;
}

void AnimateItself(TestRocket& rocket, float seconds) {
    struct Step {
        const char* trigger;
        const char* completion;
    };
    // The trigger name also serves as the state's name and as the transition's destination, so the
    // three agree as long as they are taken from this table.
    const Step steps[] = {{"HideRocket", "anim_actor_toy_rocket_hiding"},
                          {"ShowRocket", "anim_actor_toy_rocket_platform_hatching"},
                          {"OpenDoor", "anim_actor_toy_rocket_door_opening"},
                          {"CloseDoor", "anim_actor_toy_rocket_door_closing"}};
    auto* controller = engine::ConfigAsset::CreateInstance<engine::AnimatorController>();
    std::vector<engine::AnimatorStateTransition> toSteps;
    for (const auto& step : steps) {
        controller->AddParameter(step.trigger, engine::AnimatorControllerParameterType::Trigger);
        engine::AnimatorStateTransition to;
        to.destinationState = step.trigger;
        engine::AnimatorCondition when;
        when.mode = engine::AnimatorConditionMode::If;
        when.parameter = step.trigger;
        to.conditions = {when};
        toSteps.push_back(to);
    }
    engine::AnimatorState idle;
    idle.name = "Idle";
    idle.loop = true;
    // Idle and the four step states share this list, so a step can start from any state. No
    // transition leads back to Idle.
    idle.transitions = toSteps;
    std::vector<engine::AnimatorState> states = {idle};
    for (const auto& step : steps) {
        engine::AnimatorState state;
        state.name = step.trigger;
        state.length = seconds;
        engine::AnimationEvent done;
        // Placed at nine tenths so that it falls inside the state's length: a step of 0.2 s
        // reports at 0.18 s.
        done.time = seconds * 0.9f;
        done.functionName = "OnAnimDone";
        // All four events call the same function; this string is what tells the finished step
        // apart.
        done.stringParameter = step.completion;
        state.events = {done};
        state.transitions = toSteps;
        states.push_back(state);
    }
    controller->AddLayer("Base Layer").states = states;
    rocket.animator->SetRuntimeAnimatorController(controller);
}

TestTruck MakeTruck(int spawnPoints, float driveTime, engine::Transform* parent) {
    TestTruck t;
    auto* road = engine::SceneObject::Create("Road");
    auto* spline = road->AddComponent<engine::BezierSpline>();
    // The points share y 0 and z 5, so the curve is a straight line along x, and their symmetric
    // spacing puts its middle at x 0. The road is not a child of the truck, so it stays put while
    // the truck moves.
    spline->SetControlPoints({{-5, 0, 5}, {-2, 0, 5}, {2, 0, 5}, {5, 0, 5}});
    t.object = engine::SceneObject::Create("Truck");
    t.object->SetActive(false);
    if (parent) t.object->transform()->SetParent(parent, false);
    auto* placer = t.object->AddComponent<PlaceOnSpline>();
    placer->spline = spline;
    placer->SetTransformToPlace(t.object->transform());
    // Disabled, so activating the truck does not start the placer by itself; the controller
    // receives it below as its spline part.
    placer->SetEnabled(false);
    t.trunk = engine::SceneObject::Create("Trunk")->transform();
    t.trunk->SetParent(t.object->transform(), false);
    for (int i = 0; i < spawnPoints; ++i) {
        auto* point = engine::SceneObject::Create("Spawn")->transform();
        point->SetParent(t.trunk, false);
        // Points sit 1 above the trunk's origin and 0.3 apart along x: three of them get x 0, 0.3
        // and 0.6. A count of zero leaves the list empty.
        point->SetLocalPosition({0.3f * static_cast<float>(i), 1, 0});
        t.spawnPoints.push_back(point);
    }
    t.truck = t.object->AddComponent<SortItOut::QuibTruckController>();
    SortItOut::QuibTruckController::Parts parts;
    parts.driveTime = driveTime;
    parts.spawnPoints = t.spawnPoints;
    parts.trunkRoot = t.trunk;
    parts.spline = placer;
    t.truck->SetParts(parts);
    t.object->SetActive(true);
    return t;
}

}  // namespace RocketTests
