/*
 * Builds the pinecones, baskets, bird anchors and sounds that the pinecone tests share, so that no
 * scene file is needed. MakeCone and MakeBasket follow one pattern: create the object inactive,
 * add and wire its components, hand the parts over, and activate it last. Both return plain
 * structs of raw pointers into the scene, which the tests use to reach the single components. The
 * sounds go through the static AudioMiddleware: LoadPineconeSounds must come before a test that
 * plays them, Played reads back what was played, and a Reset ends the test.
 */
#include "tests/activities/forest/pinecone_fixture.h"

#include <memory>

#include "engine/animation/animator.h"
#include "engine/audio/audio_middleware.h"
#include "engine/content/config_asset.h"
#include "engine/scene/transform.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/actors/actions/collections/action_info.h"
#include "interaction/affordances/actor_filter.h"
#include "interaction/performers/simple_on_captured_action_performer.h"
#include "interaction/performers/single_capture_action_performer.h"
#include "levels/environment/anchor_component.h"

namespace ForestTests {

bool LoadPineconeSounds() {
    // Each group has one variation of 0.2 s. The group names must equal the keys given to Sound,
    // both in MakeBasket and in the tests' own configs.
    return engine::AudioMiddleware::LoadSoundGroups(R"({"groups": {
        "SFX_ITW_PineCorrect": {"3d": true, "variations": [{"name": "c", "length": 0.2}]},
        "SFX_ITW_PineIncorrect": {"3d": true, "variations": [{"name": "i", "length": 0.2}]},
        "SFX_ITW_Flowers": {"variations": [{"name": "f", "length": 0.2}]}}})");
}

void PineconeTest::TearDown() {
    // Drops the loaded groups and the list of plays, which are static and shared by the tests.
    engine::AudioMiddleware::Reset();
}

Tamblin::Audio::SoundConfig* Sound(const std::string& key) {
    auto* s = engine::ConfigAsset::CreateInstance<Tamblin::Audio::SoundConfig>();
    s->SetSoundKey(key);
    return s;
}

std::vector<std::string> Played() {
    std::vector<std::string> keys;
    // A key played twice appears twice, so tests can count plays or look at the last one.
    for (const auto& p : engine::AudioMiddleware::plays()) keys.push_back(p.key);
    return keys;
}

Tamblin::Levels::Systems::Anchors::ActorAnchors::ActorAnchorsComponent* BirdAnchors(
    const std::vector<std::pair<std::string, engine::Vector3>>& named) {
    auto* root = engine::SceneObject::Create("BirdAnchors");
    std::vector<Game::Levels::Internal::Systems::Anchors::AnchorComponent*> anchors;
    // The anchors keep the order of the list, and an empty list gives a component without anchors.
    for (const auto& [name, position] : named) {
        auto* object = engine::SceneObject::Create(name);
        object->transform()->SetParent(root->transform(), false);
        // The position is set after the parenting, so the place asked for is the one that stays.
        object->transform()->SetPosition(position);
        anchors.push_back(
            object->AddComponent<Game::Levels::Internal::Systems::Anchors::AnchorComponent>());
    }
    auto* component = root->AddComponent<
        Tamblin::Levels::Systems::Anchors::ActorAnchors::ActorAnchorsComponent>();
    component->SetActorName("actor_bird");
    component->SetAnchors(anchors);
    return component;
}

void Carry(testkit::levels::TestHero& hero, const TestCone& cone) {
    // Only the cone's actor is used, so a TestCone with nothing but its actor filled in will do.
    testkit::levels::Carry(hero, cone.actor);
}

TestCone MakeCone(SortableSize size, const std::string& name, engine::Vector3 position,
                  engine::Transform* parent, bool capturable) {
    TestCone c;
    c.object = engine::SceneObject::Create(name);
    // Kept inactive until SetParts has run, so the cone does not become active half wired.
    c.object->SetActive(false);
    if (parent) c.object->transform()->SetParent(parent, false);
    c.object->transform()->SetPosition(position);
    c.actor = c.object->AddComponent<Game::Interaction::Actors::Actor>();
    c.actor->SetName(name);
    c.body = c.object->AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, the cone stays where it was put until something else moves
    // it.
    c.body->SetIsKinematic(true);
    c.body->SetUseGravity(false);
    c.collider = c.object->AddComponent<engine::BoxCollider>();
    c.cone = c.object->AddComponent<Pinecones::SortableBasketObject>();
    Pinecones::SortableBasketObject::Parts parts;
    parts.size = size;
    parts.body = c.body;
    parts.actor = c.actor;
    parts.overlapCollider = c.object->transform();
    // Without this part the actor gets no performer, parts.captured keeps its default, and the
    // cone cannot be given to Carry.
    if (capturable) {
        auto* captured =
            c.object
                ->AddComponent<Game::Interaction::Performers::SimpleOnCapturedActionPerformer>();
        auto* action =
            engine::ConfigAsset::CreateInstance<Game::Interaction::Actors::Actions::ActionConfig>();
        // Tests look this id up on the cone's actor to see whether capturing is locked, so it must
        // stay the same in both places.
        action->SetId("onCaptured");
        captured->SetActionConfig(action);
        c.actor->SetActionPerformers({captured});
        parts.captured = captured;
    }
    c.cone->SetParts(parts);
    c.object->SetActive(true);
    return c;
}

TestBasket MakeBasket(SortableSize size, engine::Vector3 position, engine::Transform* parent,
                      bool present) {
    TestBasket b;
    b.object = engine::SceneObject::Create("basket");
    b.object->SetActive(false);
    if (parent) b.object->transform()->SetParent(parent, false);
    b.object->transform()->SetPosition(position);
    b.object->AddComponent<Game::Interaction::Actors::Actor>()->SetName("basket");
    b.navmesh = engine::SceneObject::Create("navmesh");
    b.navmesh->transform()->SetParent(b.object->transform(), false);
    // With present false the basket is built with its navigation object off, as the round tests
    // want for baskets the bird has yet to bring.
    b.navmesh->SetActive(present);
    auto* grabberObject = engine::SceneObject::Create("grabber");
    // Parented before its components are added: under the inactive basket they stay inactive too,
    // until the whole basket is switched on.
    grabberObject->transform()->SetParent(b.object->transform(), false);
    b.grabberCollider = grabberObject->AddComponent<engine::BoxCollider>();
    // A trigger, so cones pass into it instead of bumping against it.
    b.grabberCollider->SetIsTrigger(true);
    b.grabber = grabberObject->AddComponent<Pinecones::BasketGrabberComponent>();
    auto* attach = engine::SceneObject::Create("attach");
    attach->transform()->SetParent(grabberObject->transform(), false);
    b.attach = attach->transform();
    b.grabber->SetAttach(b.attach, 1, 2);
    b.grabber->SetSounds(Sound("SFX_ITW_PineCorrect"), Sound("SFX_ITW_PineIncorrect"));
    // A second collider on the basket itself, apart from the grabber's trigger; despite the
    // field's name it is a box.
    b.sphere = b.object->AddComponent<engine::BoxCollider>();
    b.basket = b.object->AddComponent<Pinecones::BasketController>();
    Pinecones::BasketController::Parts parts;
    parts.grabber = b.grabber;
    parts.navmesh = b.navmesh;
    parts.sphere = b.sphere;
    b.basket->SetParts(parts);
    // The size comes after the parts but before the activation, so the basket wakes up knowing
    // which cones belong in it.
    b.basket->SetSortableSize(size);
    b.object->SetActive(true);
    return b;
}

}  // namespace ForestTests
