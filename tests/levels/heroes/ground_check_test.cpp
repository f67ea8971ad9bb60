/*
 * Runs a ground probe and the blob shadow that follows it against box colliders in a stepped
 * world. The fixture wires a hero with a body, a collider provider and the probe, and collects
 * every reported grounded change in a list. Tests add or destroy slabs, let frames pass, then
 * compare the probe's present state with that list. The frames are needed because the probe is
 * expected to notice a changed scene only as the world steps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/content/config_asset.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/transform.h"
#include "interaction/actors/colliders/colliders_provider_component.h"
#include "interaction/actors/colliders/floor_collider_component.h"
#include "levels/heroes/movement/blob_shadow_controller.h"
#include "levels/heroes/movement/ground_check_component.h"
#include "levels/heroes/movement/ground_check_config.h"
#include "tests/kit/world_test.h"

namespace LevelsTests {
namespace {

using Game::Levels::Internal::Systems::Environment::FloorColliderComponent;
using Tamblin::Levels::Characters::Movement::BlobShadowController;
using Tamblin::Levels::Characters::Movement::GroundCheckComponent;
using Tamblin::Levels::Characters::Movement::GroundCheckConfig;

// A probe half a unit above a slab of ground, casting one unit down.
class GroundCheckTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        auto* config = engine::ConfigAsset::CreateInstance<GroundCheckConfig>();
        config->LocalOffset = {0, 0.5f, 0};
        config->CheckDistance = 1.0f;
        config->CheckRadius = 0.2f;
        auto* object = engine::SceneObject::Create("Hero");
        // Inactive until config, provider and listener are in place, so the probe wakes fully
        // wired and its first change is already recorded.
        object->SetActive(false);
        body = object->AddComponent<engine::Rigidbody>();
        auto* colliders =
            object
                ->AddComponent<Game::Interaction::Actors::Colliders::CollidersProviderComponent>();
        // The freeze test sets and reads the kinematic flag on this same body through the
        // fixture's pointer.
        colliders->Rigidbody = body;
        probe = object->AddComponent<GroundCheckComponent>();
        probe->SetConfig(config);
        probe->SetCollidersProvider(colliders);
        probe->AddOnGroundedChangedEvent([this](bool grounded) { events.push_back(grounded); });
        object->SetActive(true);
    }
    // The probe reports on its disable: while `events` still lives, not as the world goes after
    // it.
    void TearDown() override { engine::Object::DestroyImmediate(probe->sceneObject()); }
    // The layer and the floor marker are set separately so that a test can leave out either one.
    engine::SceneObject* Slab(int layer, bool marked) {
        auto* slab = engine::SceneObject::Create("Slab");
        slab->SetLayer(layer);
        // The centre at -0.25 with a height of 0.5 puts the top face at y = 0, half a unit below
        // the probe's start and well within its cast of one unit.
        slab->transform()->SetPosition({0, -0.25f, 0});
        slab->AddComponent<engine::BoxCollider>()->SetSize({4, 0.5f, 4});
        if (marked) slab->AddComponent<FloorColliderComponent>();
        return slab;
    }
    engine::Rigidbody* body = nullptr;
    GroundCheckComponent* probe = nullptr;
    std::vector<bool> events;
};

TEST_F(GroundCheckTest, OnlyMarkedFloorOnTheFloorLayerGrounds) {
    // Each of these two slabs meets one condition only: the first has the marker on another layer,
    // the second has the layer without the marker.
    Slab(6, true);
    Slab(10, false);
    Frames(3);
    EXPECT_FALSE(probe->IsGrounded());
    // This slab lies exactly where the other two do, so grounding here also shows that unsuitable
    // colliders in the same place do not hide the right one.
    auto* floor = Slab(10, true);
    Frames(2);
    EXPECT_TRUE(probe->IsGrounded());
    engine::Object::DestroyImmediate(floor);
    Frames(2);
    EXPECT_FALSE(probe->IsGrounded());
    // One entry per change: neither the ungrounded start nor the frames without a change add
    // anything.
    EXPECT_EQ(events, (std::vector<bool>{true, false}));
}

TEST_F(GroundCheckTest, FreezesWhenGroundedAndReenablingClearsWithoutAnEvent) {
    probe->SetSetKinematicWhenGrounded(true);
    // Cleared first, so that a kinematic body later can only come from the probe finding the
    // floor.
    body->SetIsKinematic(false);
    Slab(10, true);
    Frames(2);
    EXPECT_TRUE(body->isKinematic());
    // Released by hand while the probe is still grounded. No grounded change will follow, so the
    // free-fall call has to freeze the body itself, with no frame in between.
    body->SetIsKinematic(false);
    probe->OnFreeFallEnabled();
    EXPECT_TRUE(body->isKinematic()) << "a fall that starts on the floor freezes again";

    // The first call uses the component's own switch, which turns probing off. The qualified calls
    // go to the base class and toggle the behaviour itself, leaving that switch off.
    probe->SetEnabled(false);
    probe->engine::Behaviour::SetEnabled(false);
    probe->engine::Behaviour::SetEnabled(true);
    EXPECT_FALSE(probe->IsGrounded());
    EXPECT_EQ(events, (std::vector<bool>{true, false})) << "disabling ungrounds with the event";
    // The slab is still below, so a probe that had resumed with the behaviour would be grounded by
    // now.
    Frames(2);
    EXPECT_FALSE(probe->IsGrounded()) << "probing is off";
}

TEST_F(GroundCheckTest, TheBlobShadowFollowsTheProbe) {
    auto* shadowObject = engine::SceneObject::Create("Shadow");
    shadowObject->SetActive(false);
    auto* renderer = shadowObject->AddComponent<engine::LineRenderer>();
    shadowObject->AddComponent<BlobShadowController>()->SetParts(probe, renderer);
    shadowObject->SetActive(true);
    // No slab exists yet, so activation alone has to hide the renderer.
    EXPECT_FALSE(renderer->enabled());
    Slab(10, true);
    Frames(2);
    EXPECT_TRUE(renderer->enabled());
    // The floor is still there, so the renderer goes off because the shadow is deactivated, not
    // because the probe lost the ground.
    shadowObject->SetActive(false);
    EXPECT_FALSE(renderer->enabled());
}

TEST_F(GroundCheckTest, ABlobShadowWithoutProbeWarnsAndStaysAsItIs) {
    auto* renderer = Spawn<engine::LineRenderer>("Shadow");
    auto* shadow = renderer->sceneObject()->AddComponent<BlobShadowController>();
    shadow->SetParts(nullptr, renderer);
    shadow->SetEnabled(false);
    // Adding, wiring and disabling the controller without a probe must give two warnings in all.
    EXPECT_EQ(log.Count(engine::LogType::Warning), 2);
    EXPECT_TRUE(log.Has(engine::LogType::Warning, BlobShadowController::kMissingGroundCheck));
}

}  // namespace
}  // namespace LevelsTests
