/*
 * Builds the scenes the stuck-in-slime tests run in: heroes with hands, loose pieces, vehicles and
 * a complete activity. MakePiece and MakeVehicle assemble an object while it is inactive and hand
 * it back that way, so the caller decides when it wakes. ActivityTest goes further: its
 * constructor fills the config with templates kept under an inactive holder, and Make then builds
 * an activity whose plank, puddle and places hang under the activity's object. Who holds what is
 * decided by a test writing to the `held` pointers, with no real grabbing involved.
 */
#pragma once
// The stuck-in-slime tests' fixture on the level kit: pieces as the content has them (the actor on
// the piece's object, a collider on a child), vehicles with their places, the activity with its
// anchors, puddle and plank, and performers that let a test say who carries or holds what.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/slime/stuck_in_slime/sticky_slime_character_actor.h"
#include "activities/slime/stuck_in_slime/stuck_in_slime_activity.h"
#include "activities/slime/stuck_in_slime/stuck_in_slime_activity_config.h"
#include "activities/slime/stuck_in_slime/stuck_in_slime_lever_fulcrum.h"
#include "activities/slime/stuck_in_slime/stuck_in_slime_lever_plank.h"
#include "activities/slime/stuck_in_slime/stuck_in_slime_vehicle_controller.h"
#include "core/geometry/place_on_spline.h"
#include "engine/content/config_asset.h"
#include "engine/curves/bezier_spline.h"
#include "engine/events/subscribe.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "interaction/actors/actions/collections/action_info.h"
#include "interaction/actors/actor.h"
#include "interaction/performers/action_performer_base.h"
#include "interaction/performers/performer_roles.h"
#include "levels/environment/actor_anchors_component.h"
#include "levels/environment/anchor_component.h"
#include "levels/heroes/movement/ground_check_config.h"
#include "tests/kit/levels/capturable.h"
#include "tests/kit/levels/level_kit.h"

namespace SlimeTests {

// A carried piece's performer: the test sets who carries it.
using TestCapturable = testkit::levels::SetCapturable;

// The blob's capture: holds the actor a test names, started when performed, finished when
// cancelled.
class TestHold : public Game::Interaction::Performers::ActionPerformerBase,
                 public Game::Interaction::Performers::ICapturer {
    ENGINE_OBJECT(TestHold, Game::Interaction::Performers::ActionPerformerBase)
public:
    // Borrowed, and written straight by the test. PerformAction leaves it alone, so a hold can be
    // performing while empty, or filled without performing.
    IActor* held = nullptr;
    // Both bases have an Actor(), and this one override answers for both. The qualified call
    // matters: a plain Actor() would call itself without end.
    IActor* Actor() const override { return ActionPerformerBase::Actor(); }
    // Depends on the performing state alone, so a filled `held` does not block a new hold, while
    // one still running does.
    bool CanPerform(const ActionInfoPtr&) override { return !IsPerforming(); }
    void PerformAction(const ActionInfoPtr& info) override {
        ActionPerformerBase::PerformAction(info);
        // Raised after the base call, so listeners hear of the start once the base has dealt with
        // the request. No end is raised here, which leaves the hold open.
        RaiseActionEvent(Game::Interaction::Actors::Actions::ActionStatus::Started);
    }
    int Priority() const override { return 0; }
    // The string is ignored: a held actor answers yes to every query, and null answers no.
    bool IsCapturing(const std::string&) const override { return held != nullptr; }
    void SetPriority(int) override {}
    bool IsFull() const override { return held != nullptr; }
    IActor* Captured() const override { return held; }
    engine::Transform* GetTransformForActor(IActor*) override { return nullptr; }
    // Constraining is left out altogether, so this stays false even after ConstrainTo, which does
    // nothing.
    bool IsConstraining() const override { return false; }
    void ConstrainTo(Game::Interaction::Performers::ICapturable*) override {}
    void Unconstrain() override {}
};

using engine::SceneObject;
using Game::Interaction::Actors::Actor;
using namespace Tamblin::Activities::RevavEzadi::StuckInSlime;

// A hero's hands holding a piece.
struct Hands : Game::Interaction::Performers::ICapturer {
    // Unlike TestHold this is a plain struct and not a component, so it belongs to no scene
    // object, and the hero has to be set by hand. Both pointers are borrowed.
    Game::Interaction::Actors::IActor* hero = nullptr;
    Game::Interaction::Actors::IActor* held = nullptr;
    Game::Interaction::Actors::IActor* Actor() const override { return hero; }
    int Priority() const override { return 0; }
    bool IsCapturing(const std::string&) const override { return held != nullptr; }
    void SetPriority(int) override {}
    bool IsFull() const override { return held != nullptr; }
    Game::Interaction::Actors::IActor* Captured() const override { return held; }
    engine::Transform* GetTransformForActor(Game::Interaction::Actors::IActor*) override {
        return nullptr;
    }
    bool IsConstraining() const override { return false; }
    void ConstrainTo(Game::Interaction::Performers::ICapturable*) override {}
    void Unconstrain() override {}
};

// Shortcuts into the object MakePiece built. The scene owns everything they point to, so they go
// stale when the piece is destroyed.
struct Piece {
    Actor* actor = nullptr;
    TestCapturable* capturable = nullptr;
    engine::Collider* collider = nullptr;  // on a child, as content has it
};

class StuckInSlimeTest : public testkit::levels::LevelFixture {
protected:
    // These are the ids ActivityTest writes into its config, so a rename has to be made in both
    // places.
    StuckInSlimeTest() { cameras->known = {"main", "stuck_cam"}; }

    // The heroes as the content has them: tagged "pc", a collider on the hero's own object; and
    // a capture performer (`TestHold`) as their hands.
    void AddTaggedHeroes() {
        testkit::levels::HeroOptions options;
        // Runs before the hero is activated, so the tags, collider and hands are in place when it
        // wakes.
        options.beforeActivation = [](testkit::levels::TestHero& h) {
            h.actor->SetTags({"pc"});
            h.object->AddComponent<engine::CapsuleCollider>();
            // Hands a test fills with what the hero carries.
            auto* hands = h.object->AddComponent<TestHold>();
            // The drag performer made by the kit is listed again beside the hands; with the hands
            // alone, this list would leave the hero without its drag.
            h.actor->SetActionPerformers(
                {engine::Ref<Game::Interaction::Performers::ActionPerformerBase>(h.drag),
                 engine::Ref<Game::Interaction::Performers::ActionPerformerBase>(hands)});
        };
        AddHeroes(options);
    }

    // A piece with its actor on its own object and its collider on a child.
    template <class T>
    Piece MakePiece(const std::string& name, const std::string& tag, T*& component,
                    SceneObject* parent = nullptr) {
        auto* object = SceneObject::Create(name);
        // Inactive while it is put together, so nothing wakes without its actor, performers and
        // parts. It is returned inactive too, and the caller has to switch it on.
        object->SetActive(false);
        if (parent) object->transform()->SetParent(parent->transform());
        Piece piece;
        piece.actor = object->AddComponent<Actor>();
        piece.actor->SetName(name);
        piece.actor->SetTags({tag});
        piece.capturable = object->AddComponent<TestCapturable>();
        piece.actor->SetActionPerformers(
            {engine::Ref<Game::Interaction::Performers::ActionPerformerBase>(piece.capturable)});
        object->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);  // loose, as in content
        // This box goes to the component through SetParts. The one returned in `piece.collider` is
        // the child's, so the two must not be mixed up.
        object->AddComponent<engine::BoxCollider>();
        // Added after the body and the box because the SetParts call looks both up with
        // GetComponent.
        component = object->AddComponent<T>();
        component->SetParts(piece.actor, object->GetComponent<engine::Rigidbody>(),
                            object->GetComponent<engine::BoxCollider>(), nullptr);
        auto* child = SceneObject::Create(name + "Collider");
        // Parented before its collider is added, so the collider is held back for as long as the
        // piece is inactive.
        child->transform()->SetParent(object->transform());
        piece.collider = child->AddComponent<engine::BoxCollider>();
        return piece;
    }

    engine::Transform* Place(const std::string& name, engine::Vector3 at,
                             SceneObject* parent = nullptr) {
        auto* t = SceneObject::Create(name)->transform();
        if (parent) t->SetParent(parent->transform());
        // Set after parenting, so attaching to the parent cannot shift the point afterwards.
        t->SetPosition(at);
        return t;
    }

    StuckInSlimeVehicleController* MakeVehicle(const std::string& name, bool truck,
                                               SceneObject* holder = nullptr) {
        auto* object = SceneObject::Create(name);
        object->SetActive(false);
        if (holder) object->transform()->SetParent(holder->transform());
        auto* actor = object->AddComponent<Actor>();
        // The actor's name differs from the object's: "Truck" gives the object Truck and the actor
        // actor_Truck.
        actor->SetName("actor_" + name);
        auto* vehicle = object->AddComponent<StuckInSlimeVehicleController>();
        StuckInSlimeVehicleController::Parts parts;
        parts.isTruck = truck;
        parts.actor = actor;
        // The four fulcrum places differ only in x, from 1 to 4, so a position is enough to tell
        // which one was used.
        parts.barrel = Place(name + "Barrel", {1, 0, -8}, object);
        parts.cone = Place(name + "Cone", {2, 0, -8}, object);
        parts.stool = Place(name + "Stool", {3, 0, -8}, object);
        parts.barrier = Place(name + "Barrier", {4, 0, -8}, object);
        parts.plank = Place(name + "Plank", {0, 1, -9}, object);
        // A drive in of 1 s along a path of one point, and a drive out of 2.5 s.
        auto* path = SceneObject::Create(name + "Path");
        // The path is a sibling of the vehicle and not its child, so it stays put when the vehicle
        // moves along it.
        if (holder) path->transform()->SetParent(holder->transform());
        auto* spline = path->AddComponent<engine::BezierSpline>();
        auto* place = object->AddComponent<PlaceOnSpline>();
        place->spline = spline;
        // Disabled at first, so it does not drive the vehicle until something enables it.
        place->SetEnabled(false);
        vehicle->SetDrive(place, 1, nullptr, 2.5f);
        parts.carPath = path;
        // Comes last, once the path is filled in, so the vehicle is never given half-filled parts.
        vehicle->SetParts(parts);
        return vehicle;
    }
};

// Set-up has two stages: the constructor prepares heroes, leader and config, and Make builds the
// activity. A test can adjust the config in between.
class ActivityTest : public StuckInSlimeTest {
protected:
    using Parts = testkit::levels::LevelFixture::ActivityParts<StuckInSlimeActivity>;

    ActivityTest() {
        AddTaggedHeroes();
        // Has to match the actor name of one of the heroes added above.
        party->leader = "actor_character_zinni";
        config = engine::ConfigAsset::CreateInstance<StuckInSlimeActivityConfig>();
        config->SetMainCameraId("main");
        config->CarStuckCameraId = "stuck_cam";
        templates = SceneObject::Create("Templates");
        // Stays inactive so that the templates below it do not run themselves. Their own flags
        // differ: the vehicles are left off by MakeVehicle, while the barrel is switched on.
        templates->SetActive(false);
        config->StuckVehiclePrefab = {MakeVehicle("Truck", true, templates)->sceneObject(),
                                      MakeVehicle("Car", false, templates)->sceneObject()};
        // Its type tells MakePiece which component to add; the pointer is not read afterwards.
        StuckInSlimeLeverFulcrum* fulcrumTemplate = nullptr;
        auto piece =
            MakePiece("Barrel", StuckInSlimeActivity::LeverFulcrumTag, fulcrumTemplate, templates);
        piece.actor->sceneObject()->SetActive(true);  // active under the inactive holder
        // With a single entry, any pick from this list is the barrel.
        config->FulcrumPrefab = {piece.actor->sceneObject()};
    }

    // `extra` fills more designer fields before they are set.
    Parts Make(int leverAnchors = 3,
               const std::function<void(StuckInSlimeActivity::Parts&)>& extra = {}) {
        // The lambda captures by reference, `leverAnchors` and `extra` included, so it is valid
        // only while Make is running.
        return MakeActivity<StuckInSlimeActivity>("stuck", config, [&](Parts& p) {
            // Not the fixture's `Parts`: `p` holds what the kit built, while this is the
            // activity's own set of designer fields.
            StuckInSlimeActivity::Parts parts;
            auto anchorsOf = [&](const std::string& name, int n) {
                auto* object = SceneObject::Create(name);
                object->transform()->SetParent(p.object->transform());
                auto* anchors = object->AddComponent<StuckInSlimeActivity::Anchors>();
                std::vector<StuckInSlimeActivity::Anchor*> list;
                for (int i = 0; i < n; ++i) {
                    auto* a = SceneObject::Create(name + std::to_string(i))
                                  ->AddComponent<StuckInSlimeActivity::Anchor>();
                    // Three anchors land at x = -2, 0 and 2. Both groups use the same formula, so
                    // anchors with equal indexes share a spot and position alone cannot tell the
                    // groups apart.
                    a->transform()->SetPosition({static_cast<float>(i) * 2 - 2, 0, -6});
                    list.push_back(a);
                }
                anchors->SetAnchors(list);
                return anchors;
            };
            parts.frontOfVehicleAnchors = anchorsOf("FrontOfVehicle", 3);
            parts.frontOfLeverAnchors = anchorsOf("FrontOfLever", leverAnchors);
            parts.vehicleStartPosition = Place("Start", {-20, 0, -8}, p.object);
            auto* puddle = SceneObject::Create("Puddle");
            puddle->transform()->SetParent(p.object->transform());
            puddle->transform()->SetPosition({0, 0, -8});
            parts.vehicleSlime = puddle->AddComponent<StickySlimeVehicleActor>();
            parts.fulcrumAssemblePosition = Place("FulcrumPlace", {1, 0, -8}, p.object);
            auto plankPiece =
                MakePiece("Plank", StuckInSlimeActivity::LeverPlankTag, plank, p.object);
            plankPiece.actor->transform()->SetPosition({3, 0, -10});
            // Sets only the plank's own flag; it is still held back while the activity's object is
            // inactive.
            plankPiece.actor->sceneObject()->SetActive(true);
            StuckInSlimeLeverPlank::Parts plankParts;
            for (int i = 0; i < 3; ++i)
                plankParts.plankPositions[static_cast<std::size_t>(i)] =
                    Place("PlankPlace" + std::to_string(i), {0, 1, -9}, p.object);
            plank->SetPlankParts(plankParts);
            // The plank gets the fixture's own camera, party and interaction objects, so a test
            // can watch its calls on them.
            plank->SetSystems(
                std::shared_ptr<
                    Game::Levels::Internal::Systems::Cameras::Interfaces::ICameraSystem>(cameras),
                std::shared_ptr<
                    Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem>(
                    party),
                std::shared_ptr<Game::Levels::Internal::Systems::Interactions::Interfaces::
                                    ILevelInteractionSystem>(interaction));
            plankCollider = plankPiece.collider;
            parts.plank = plank;
            fakeTruck = SceneObject::Create("FakeTruck");
            parts.fakeTruck = fakeTruck.get();
            // Runs after the defaults above and before SetParts, so a test's values win over them.
            // An empty function is skipped.
            if (extra) extra(parts);
            p.activity->SetParts(parts);
        });
    }

    StuckInSlimeActivityConfig* config = nullptr;
    SceneObject* templates = nullptr;
    // A raw pointer would be left dangling at that point.
    engine::Ref<SceneObject> fakeTruck;  // the activity destroys it
    // Null until Make has run, as is the collider below; a second Make points both at the new
    // plank.
    StuckInSlimeLeverPlank* plank = nullptr;
    engine::Collider* plankCollider = nullptr;
};

}  // namespace SlimeTests
