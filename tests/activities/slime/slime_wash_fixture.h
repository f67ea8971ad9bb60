/*
 * Builds the wash scene in code and drives its rounds without physics contacts or touches. The
 * makers for patches, vehicles and tools keep an object inactive until its parts are set, so that
 * its components wake fully wired, and return plain structs of pointers into the scene. The
 * activity fixture combines them: Make fills the fields and wires the activity, StartWash also
 * activates it and waits for the first vehicle, and SoapAll and RinseAll then push the round on
 * through the patches' own trigger handlers. These helpers find the vehicle through `made`, so
 * Make's result has to be stored there first.
 */
#pragma once
// The slime-wash tests' fixture on the level kit: heroes that carry (a real capture, a right
// hand), vehicles with patches as the content has them (the patch under its actor's object), the
// two brushes and the hose with their carry and drag performers, the bucket, the dispenser and
// the activity wired from its parts.
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "activities/slime/shared/i_revav_ezadi_provider.h"
#include "activities/slime/slime_wash/bezier_curve_line_renderer.h"
#include "activities/slime/slime_wash/cleanable_slime_controller.h"
#include "activities/slime/slime_wash/slime_wash_activity.h"
#include "activities/slime/slime_wash/slime_wash_activity_config.h"
#include "activities/slime/slime_wash/slime_wash_on_captured_action.h"
#include "activities/slime/slime_wash/slime_wash_on_dragged_action.h"
#include "activities/slime/slime_wash/slime_wash_vehicle_controller.h"
#include "activities/slime/slime_wash/soap_brush_tool.h"
#include "activities/slime/slime_wash/water_hose_tool.h"
#include "core/geometry/place_on_spline.h"
#include "engine/animation/animator.h"
#include "engine/content/config_asset.h"
#include "engine/curves/bezier_spline.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/actors/actions/collections/action_info.h"
#include "interaction/actors/actor.h"
#include "interaction/actors/roles/actor_role_config.h"
#include "levels/environment/actor_anchors_component.h"
#include "levels/environment/anchor_component.h"
#include "levels/heroes/bones_provider_component.h"
#include "levels/heroes/voice/sound_config.h"
#include "tests/kit/levels/capturable.h"
#include "tests/kit/levels/level_kit.h"

namespace SlimeWashTests {

using engine::SceneObject;
using engine::Vector3;
using Game::Interaction::Actors::Actor;
using namespace Tamblin::Activities::RevavEzadi::SlimeWash;

// The pack's slime colour, set by the test.
class FixedSlime : public Tamblin::Activities::RevavEzadi::Shared::IRevavEzadiProvider {
public:
    // Opaque mid-grey until a test or SetSharedMaterialColor changes it.
    engine::Color color{0.5f, 0.5f, 0.5f, 1};
    // There is no shared material in these tests; the colour alone is provided.
    engine::Material* SharedSlimeMaterial() const override { return nullptr; }
    engine::Color SlimeColor() const override { return color; }
    // Subscribers are dropped, so a colour changed during a test is not announced. Set it before
    // the code that reads it runs.
    void AddOnSlimeUpdated(OnSlimeUpdatedDelegate) override {}
    void RemoveOnSlimeUpdated(const OnSlimeUpdatedDelegate&) override {}
    // Writes the same field that SlimeColor returns, so a colour set through the interface can be
    // read back from the test.
    void SetSharedMaterialColor(const engine::Color& c) override { color = c; }
};

// Pointers into one patch built by MakePatch. The struct owns nothing, so a copy refers to the
// same scene objects.
struct Patch {
    Actor* actor = nullptr;  // on the parent, as content has it
    CleanableSlimeController* slime = nullptr;
    // One effect for each scrub asked of MakePatch, in the order handed to the controller.
    std::vector<engine::ParticleSystem*> foam;
    engine::Animator* animator = nullptr;
    // The soap and water triggers sit on the same object, so they have to be told apart by these
    // pointers and not by looking a BoxCollider up.
    engine::BoxCollider* soap = nullptr;
    engine::BoxCollider* water = nullptr;
};

// Pointers into one tool built by MakeTool. It is passed around by value, and copies name the same
// tool.
struct Tool {
    Actor* actor = nullptr;
    // Held as the base class so that brushes and hose share one struct. Make casts it back down,
    // which is valid because the brushes are built as SoapBrushTool and the hose as WaterHoseTool.
    CleaningTool* tool = nullptr;
    SlimeWashOnCapturedAction* carry = nullptr;
    SlimeWashOnDraggedAction* drag = nullptr;
    // What a patch is given as the touching collider when a test rubs it by hand.
    engine::BoxCollider* collider = nullptr;
};

struct Vehicle {
    SlimeWashVehicleController* controller = nullptr;
    // In the same order as the controller's lists of slimes and of their actors.
    std::vector<Patch> patches;
    std::vector<engine::Material*> colors;
    // A separate object in the scene, not a child of the vehicle. Tests read its active flag: on
    // during the drive out, off during the drive-in.
    SceneObject* pusher = nullptr;
};

class SlimeWashTest : public testkit::levels::LevelFixture {
protected:
    SlimeWashTest() {
        // The configuration's main camera id, "main", has to be among these.
        cameras->known = {"main", "wash_cam"};
        testkit::levels::HeroOptions options;
        // Runs for each hero before it is activated, so the carrying parts and the bones are there
        // when its components wake.
        options.beforeActivation = [](testkit::levels::TestHero& h) {
            testkit::levels::GiveCarrying(h);
            auto* hand = SceneObject::Create(h.actor->Name() + "Hand");
            // With false the hand takes its place relative to the hero, and the local position
            // below then puts it half a unit to the side and one unit up.
            hand->transform()->SetParent(h.object->transform(), false);
            hand->transform()->SetLocalPosition({0.5f, 1, 0});
            auto* bones =
                h.object->AddComponent<Tamblin::Levels::Characters::BonesProviderComponent>();
            bones->SetRightHand(hand->transform());
            h.character->SetBonesProvider(bones);
        };
        AddHeroes(options);
        party->leader = testkit::levels::kBunjoName;
        // One role object serves all the tools: MakeTool gives it to the drag performers and
        // StartDrag names it for the user, so both sides refer to the same role.
        draggerRole = engine::ConfigAsset::CreateInstance<
            Game::Interaction::Actors::Roles::ActorRoleConfig>();
        draggerRole->SetId("dragger");
        // Stands for the child's finger as the user of a drag.
        user = SceneObject::Create("User")->AddComponent<Actor>();
        user->SetName("actor_user");
    }

    // Each call makes a new configuration, so two with the same id are still different objects.
    // Code that needs the same one must keep the pointer.
    static Game::Interaction::Actors::Actions::ActionConfig* Action(const std::string& id) {
        auto* action =
            engine::ConfigAsset::CreateInstance<Game::Interaction::Actors::Actions::ActionConfig>();
        action->SetId(id);
        return action;
    }

    // The key is what tests look for in the log, as in PlaySound "SFX_Test_Honk".
    static Tamblin::Audio::SoundConfig* Sound(const std::string& key) {
        auto* sound = engine::ConfigAsset::CreateInstance<Tamblin::Audio::SoundConfig>();
        sound->SetSoundKey(key);
        return sound;
    }

    // A patch at `at` with `scrubs` foam effects, its soap spot 1 unit in front (−z) and its
    // water spot 2 in front.
    Patch MakePatch(const std::string& name, Vector3 at, int scrubs = 2,
                    SceneObject* parent = nullptr) {
        Patch p;
        auto* holder = SceneObject::Create(name);
        if (parent) holder->transform()->SetParent(parent->transform());
        // Set after the parent, so `at` is a place in the world even for a patch on a vehicle.
        holder->transform()->SetPosition(at);
        p.actor = holder->AddComponent<Actor>();
        p.actor->SetName("actor_" + name);
        auto* object = SceneObject::Create(name + "Slime");
        // Off until SetParts has run, so the controller does not wake without its colliders, foam
        // and spots.
        object->SetActive(false);
        object->transform()->SetParent(holder->transform(), false);
        p.soap = object->AddComponent<engine::BoxCollider>();
        p.soap->SetIsTrigger(true);
        p.water = object->AddComponent<engine::BoxCollider>();
        p.water->SetIsTrigger(true);
        // The number of effects is how a test chooses the number of scrubs; zero leaves the list
        // empty.
        for (int i = 0; i < scrubs; ++i) {
            auto* foam = SceneObject::Create(name + "Foam" + std::to_string(i));
            foam->transform()->SetParent(object->transform(), false);
            p.foam.push_back(foam->AddComponent<engine::ParticleSystem>());
        }
        p.animator = object->AddComponent<engine::Animator>();
        p.slime = object->AddComponent<CleanableSlimeController>();
        CleanableSlimeController::Parts parts;
        parts.soapCollider = p.soap;
        parts.waterCollider = p.water;
        parts.soapParticles = p.foam;
        parts.slimeAnimators = {p.animator};
        // Subtracting at.y brings the spot down to the floor. A patch at (-1, 1, 5) gets its soap
        // spot at (-1, 0, 4) and its water spot at (-1, 0, 3).
        parts.soapDestination = Place(name + "SoapSpot", at + Vector3(0, -at.y, -1));
        parts.waterDestination = Place(name + "WaterSpot", at + Vector3(0, -at.y, -2));
        parts.soapDestination->SetParent(holder->transform());  // they go with the vehicle
        parts.waterDestination->SetParent(holder->transform());
        p.slime->SetParts(parts);
        object->SetActive(true);
        return p;
    }

    // Makes a bare object without a parent. The name matters where Hint looks it up later.
    engine::Transform* Place(const std::string& name, Vector3 at) {
        auto* t = SceneObject::Create(name)->transform();
        t->SetPosition(at);
        return t;
    }

    // A vehicle at `at` with its patches 1 unit either side, drives in 1 s and out 2 s.
    Vehicle MakeVehicle(const std::string& name, Vector3 at, int patches = 2) {
        Vehicle v;
        auto* object = SceneObject::Create(name);
        // Kept off until the provider, the parts and the drive are all set.
        object->SetActive(false);
        object->transform()->SetPosition(at);
        v.controller = object->AddComponent<SlimeWashVehicleController>();
        v.controller->SetSlimeProvider(slime);
        SlimeWashVehicleController::Parts parts;
        for (int i = 0; i < patches; ++i) {
            // The first patch goes to x - 1 and patch i after it to x + i. A vehicle at (0, 0, 5)
            // gets patches at (-1, 1, 5) and (1, 1, 5), and a third would be at (2, 1, 5). A count
            // of 0 leaves both lists empty, which makes the vehicle without patches.
            v.patches.push_back(MakePatch(name + "Patch" + std::to_string(i),
                                          at + Vector3(i == 0 ? -1.0f : 1.0f * i, 1, 0), 2,
                                          object));
            // The slime and its actor are added in the same pass, so an index means the same patch
            // in both lists.
            parts.cleanableSlimes.push_back(v.patches.back().slime);
            parts.cleanableSlimeActors.push_back(v.patches.back().actor);
        }
        parts.meshRenderer = object->AddComponent<engine::MeshRenderer>();
        for (const char* c : {"Red", "Green", "Blue"})
            v.colors.push_back(engine::Material::Create(c));
        parts.colors = v.colors;
        v.pusher = SceneObject::Create(name + "Pusher");
        parts.actorPusher = v.pusher;
        v.controller->SetParts(parts);
        auto spline = [&](const std::string& path) {
            auto* go = SceneObject::Create(name + path);
            go->transform()->SetPosition(at);  // a path without points holds the vehicle there
            auto* s = go->AddComponent<engine::BezierSpline>();
            auto* place = object->AddComponent<PlaceOnSpline>();
            place->spline = s;
            // The way in and the way out both have a placer on this one object, so both start
            // disabled and neither holds the vehicle before its drive.
            place->SetEnabled(false);
            return place;
        };
        // The tests' waits are built on these times: 1.2 s covers the drive in and 2.1 s the drive
        // out. Change them together.
        v.controller->SetDrive(spline("In"), 1, spline("Out"), 2);
        object->SetActive(true);
        return v;
    }

    // A tool with its actor, carry ("onCaptured") and drag ("onDragged") performers, a collider
    // and a rigid body.
    template <class T>
    Tool MakeTool(const std::string& name, const std::string& tag, Vector3 at,
                  const std::function<void(T*)>& extra = {}) {
        Tool t;
        auto* object = SceneObject::Create(name);
        // The tags, performers and parts below have to be in place before the actor and the tool
        // wake.
        object->SetActive(false);
        object->transform()->SetPosition(at);
        t.actor = object->AddComponent<Actor>();
        t.actor->SetName("actor_" + name);
        t.actor->SetTags({tag});
        // Kinematic, so gravity does not pull the tool away from the place a test expects it at.
        object->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        t.collider = object->AddComponent<engine::BoxCollider>();
        auto* tool = object->AddComponent<T>();
        t.tool = tool;
        t.carry = object->AddComponent<SlimeWashOnCapturedAction>();
        t.carry->SetActionConfig(Action("onCaptured"));
        t.carry->SetTool(tool);
        t.carry->SetParty(party);
        t.drag = object->AddComponent<SlimeWashOnDraggedAction>();
        t.drag->SetActionConfig(Action("onDragged"));
        t.drag->SetDraggerRole(draggerRole);
        t.drag->SetTool(tool);
        t.actor->SetActionPerformers({t.carry, t.drag});
        CleaningTool::Parts parts;
        // Taken from the performers and not made again with Action, so that the tool and its
        // performers share the very same configuration objects.
        parts.onDraggedAction = t.drag->ActionConfig();
        parts.onCapturedAction = t.carry->ActionConfig();
        parts.actor = t.actor;
        tool->SetToolParts(parts);
        tool->SetParty(party);
        // Runs last, when the collider and the common parts exist but the object is still off. The
        // hose uses this to add its own parts.
        if (extra) extra(tool);
        object->SetActive(true);
        return t;
    }

    Tool MakeBrush(const std::string& name, Vector3 at) {
        return MakeTool<SoapBrushTool>(name, CleaningTool::SoapBrushTag, at);
    }

    // Also fills the fixture's water fields, so after a second call they belong to the newer hose,
    // and RinseAll uses that one's water.
    Tool MakeHose(Vector3 at) {
        return MakeTool<WaterHoseTool>(
            "Hose", CleaningTool::WaterHoseTag, at, [&](WaterHoseTool* hose) {
                WaterHoseTool::HoseParts parts;
                waterEmitter = SceneObject::Create("WaterEmitter");
                dripEmitter = SceneObject::Create("DripEmitter");
                waterTrigger = SceneObject::Create("WaterTrigger");
                waterTrigger->SetActive(false);  // tags before Awake
                auto* water = waterTrigger->AddComponent<Actor>();
                water->SetName("actor_water");
                // The tag marks this actor as water for the patches; RinseAll hands them its
                // collider.
                water->SetTags({CleanableSlimeController::WaterTag});
                waterCollider = waterTrigger->AddComponent<engine::BoxCollider>();
                waterTrigger->SetActive(true);
                hosePoint = Place("HosePoint2", at + Vector3(0, 1, 0));
                overlap = SceneObject::Create("HoseOverlap")->AddComponent<engine::BoxCollider>();
                parts.waterEmitter = waterEmitter;
                parts.waterDripEmitter = dripEmitter;
                parts.waterTrigger = waterTrigger;
                parts.hosePoint2 = hosePoint;
                parts.overlapCollider = overlap;
                // MakeTool has added the collider by the time this runs, so the lookup finds it.
                parts.collider = hose->GetComponent<engine::BoxCollider>();
                hose->SetHoseParts(parts);
            });
    }

    // The hero picks the tool up through the real capture flow.
    void Carry(testkit::levels::TestHero& hero, const Tool& tool) {
        testkit::levels::Carry(hero, tool.actor);
    }
    // The carry is cancelled on the hero, by its "capture" action, whereas a drag is cancelled on
    // the tool.
    void Drop(testkit::levels::TestHero& hero) { hero.actor->CancelAction("capture"); }

    // The child's finger takes the tool.
    void StartDrag(const Tool& tool) {
        // The user enters with the dragger role that the drag performer was given, and the tool
        // enters as the prop with no role.
        auto info = std::make_shared<Game::Interaction::Actors::Actions::Collections::ActionInfo>();
        info->Add("user", user, {draggerRole});
        info->Add("prop", tool.actor, {});
        tool.actor->PerformAction("onDragged", info);
    }
    void EndDrag(const Tool& tool) { tool.actor->CancelAction("onDragged"); }

    // Shared by all the vehicles of a test, so one change of colour is seen by each that asks.
    std::shared_ptr<FixedSlime> slime = std::make_shared<FixedSlime>();
    Game::Interaction::Actors::Roles::ActorRoleConfig* draggerRole = nullptr;
    Actor* user = nullptr;
    SceneObject* waterEmitter = nullptr;
    SceneObject* dripEmitter = nullptr;
    SceneObject* waterTrigger = nullptr;
    // The collider of the actor tagged as water, set by MakeHose. It stays null until a hose has
    // been made.
    engine::BoxCollider* waterCollider = nullptr;
    engine::Transform* hosePoint = nullptr;
    engine::BoxCollider* overlap = nullptr;
};

// The whole area: two vehicles, the tools, bucket, dispenser, spots and the activity.
class WashActivityTest : public SlimeWashTest {
protected:
    using Parts = testkit::levels::LevelFixture::ActivityParts<SlimeWashActivity>;

    // The configuration is made once here and used by each Make that is not given another.
    WashActivityTest() {
        completion->completed = true;  // a later playthrough: no first walk unless a test asks
        config = engine::ConfigAsset::CreateInstance<SlimeWashActivityConfig>();
        config->SetMainCameraId("main");
        config->SetSounds(Sound("SFX_Test_CarIn"), Sound("SFX_Test_CarOut"), Sound("SFX_Test_Honk"),
                          Sound("SFX_Test_BunjoDum"));
    }

    // `edit` changes the parts before they are set (bad content).
    Parts Make(const std::function<void(SlimeWashActivity::Parts&)>& edit = {},
               ActivityConfig* useConfig = nullptr) {
        // Both stand at the same place, because a drive along an empty path holds the vehicle
        // where its path object is.
        vehicles = {MakeVehicle("Truck", {0, 0, 5}), MakeVehicle("Car", {0, 0, 5})};
        // Kept well away from the area's own tools and not handed to the activity, so its rubbing
        // is not taken for a hero's or a finger's.
        scrubber = MakeBrush("Scrubber", {-8, 0, -8});
        brush1 = MakeBrush("Brush1", {-3, 0, -2});
        brush2 = MakeBrush("Brush2", {-4, 0, -2});
        hose = MakeHose({3, 0, -2});
        bucket = SceneObject::Create("Bucket");
        bucket->transform()->SetPosition({-4, 0, -3});
        bucketActor = bucket->AddComponent<Actor>();
        bucketActor->SetName("actor_bucket");
        dispenser = SceneObject::Create("Dispenser");
        dispenser->transform()->SetPosition({4, 0, -3});
        dispenserActor = dispenser->AddComponent<Actor>();
        dispenserActor->SetName("actor_dispenser");
        return MakeActivity<SlimeWashActivity>(
            "slime_wash", useConfig ? useConfig : config, [&](Parts& p) {
                // These are the activity's own parts, whereas `p` is the level kit's bundle with
                // the activity in it.
                SlimeWashActivity::Parts parts;
                auto* anchors = SceneObject::Create("FirstPositions")
                                    ->AddComponent<SlimeWashActivity::Anchors>();
                std::vector<Game::Levels::Internal::Systems::Anchors::AnchorComponent*> list;
                for (int i = 0; i < 3; ++i)
                    list.push_back(
                        SceneObject::Create("A" + std::to_string(i))
                            ->AddComponent<
                                Game::Levels::Internal::Systems::Anchors::AnchorComponent>());
                anchors->SetAnchors(list);
                parts.anchors = anchors;
                // The Truck comes before the Car. An edit that reads vehicles[0] gets the Truck.
                for (auto& v : vehicles) parts.vehicles.push_back(v.controller);
                parts.soapBucket = bucket;
                parts.waterDispenser = dispenser;
                // This name and "HoseHint" are what the tests pass to Hint, so renaming the object
                // makes that lookup return null.
                parts.waterDispenserSignalingRoot = Place("DispenserRoot", {4, 1, -3});
                parts.soapBrush1 = static_cast<SoapBrushTool*>(brush1.tool);
                parts.soapBrush2 = static_cast<SoapBrushTool*>(brush2.tool);
                parts.waterHose = static_cast<WaterHoseTool*>(hose.tool);
                parts.waterHoseTransform = Place("HoseHint", {3, 1, -2});
                parts.soapBucketActor = bucketActor;
                parts.waterDispenserActor = dispenserActor;
                parts.brushSignalPS =
                    SceneObject::Create("BrushHint")->AddComponent<engine::ParticleSystem>();
                // One spot for each of the three heroes, at x = -2, 0 and 2, all at z = -4.
                for (int i = 0; i < 3; ++i)
                    parts.celebrationDestinations.push_back(
                        Place("Spot" + std::to_string(i), {static_cast<float>(i) * 2 - 2, 0, -4}));
                // Runs after the good parts are filled in and before they are set, so a test can
                // spoil any of them, or swap a tool, without building the rest.
                if (edit) edit(parts);
                p.activity->SetParts(parts);
            });
    }

    // Made, started and activated, with the first vehicle parked.
    SlimeWashActivity* StartWash() {
        made = Make();
        // Gives the new objects one frame to start before the activation.
        Frames(1);
        made.activity->Activate();
        // 1 s of drive-in and a small margin. Tests that look at the drive-in or the first walk
        // itself call Make and Activate on their own.
        Seconds(1.2);
        return made.activity;
    }

    // A transform the activity's parts named, by its object's name.
    engine::Transform* Hint(const std::string& name) const {
        // Searches the scene by name and gives null if there is no such object.
        auto* object = SceneObject::Find(name);
        return object ? object->transform() : nullptr;
    }

    // The result refers into `vehicles`, so it is good until the next Make replaces them. If the
    // activity has no vehicle, or one that the fixture did not list, the first vehicle is
    // returned.
    Vehicle& Current() {
        for (auto& v : vehicles)
            if (v.controller == made.activity->CurrentVehicle()) return v;
        return vehicles.front();
    }

    // Every patch of the current vehicle soaped or rinsed by its own reports.
    void SoapAll() {
        // Patches are soaped one after another. The phase change may need a moment more, so tests
        // run a short wait before checking it.
        for (auto& p : Current().patches) ForceScrub(p);
    }
    // A brush nobody carries (not one of the area's) rubbed to and fro over the patch until it
    // is soaped.
    void ForceScrub(Patch& p) {
        // The limit of 200 frames keeps a patch that does not get soaped from hanging the test;
        // the caller's own checks then fail.
        for (int i = 0; i < 200 && !p.slime->IsSoaped(); ++i) {
            // Even steps put the scrubber 3 units to the left of the patch and odd ones 3 to the
            // right, so after the first step it moves 6 units a frame and turns round each time.
            scrubber.actor->transform()->SetPosition(p.actor->transform()->position() +
                                                     Vector3(i % 2 ? 3.0f : -3.0f, 0, 0));
            // The handler is called directly, so no physics contact is needed. The frame after it
            // lets time pass between two strokes.
            p.slime->OnTriggerStay(scrubber.collider);
            Frames(1);
        }
    }
    void RinseAll() {
        // One touch of water per patch is enough to start the rinse, and the wait below lets it
        // finish on all of them together.
        for (auto& p : Current().patches) p.slime->OnTriggerStay(waterCollider);
        Seconds(2.1);
    }

    SlimeWashActivityConfig* config = nullptr;
    std::vector<Vehicle> vehicles;
    // The scrubber is the tests' own helper; the other three are wired into the activity.
    Tool scrubber, brush1, brush2, hose;
    SceneObject* bucket = nullptr;
    SceneObject* dispenser = nullptr;
    Actor* bucketActor = nullptr;
    Actor* dispenserActor = nullptr;
    // The result of the latest Make, which the tests or StartWash store here. Current reads the
    // activity from it, and through Current so do SoapAll and RinseAll.
    Parts made;
};

}  // namespace SlimeWashTests
