/*
 * Drives a hero's collision and activation paths by hand and checks which capsules and renderers
 * end up enabled. The collision tests place heroes at chosen heights, hand each hero the touch as
 * seen from its own side, and then advance the test clock to see when the capsule returns.
 * Contacts are passed in by direct calls, so the order of those calls is the order the heroes hear
 * of them. The last test wires a deactivator to a body, shadow, movement and marker arrow and
 * switches them off and on.
 */
#include "levels/heroes/character_component.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collision.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/transform.h"
#include "levels/heroes/character_deactivator_component.h"
#include "levels/heroes/movement/character_movement.h"
#include "levels/heroes/party/active_character_indicator.h"
#include "tests/kit/world_test.h"

namespace LevelsTests {
namespace {

using Game::Levels::Internal::Systems::Characters::ActiveCharacterIndicator;
using Tamblin::Levels::Characters::CharacterComponent;
using Tamblin::Levels::Characters::CharacterDeactivatorComponent;
using Tamblin::Levels::Characters::Movement::CharacterMovement;

class CharacterComponentTest : public testkit::WorldTest {
protected:
    struct Hero {
        CharacterComponent* character;
        engine::CapsuleCollider* capsule;
    };
    Hero MakeHero(const std::string& name, float height) {
        auto* object = engine::SceneObject::Create(name);
        object->transform()->SetPosition({0, height, 0});
        auto* capsule = object->AddComponent<engine::CapsuleCollider>();
        return {object->AddComponent<CharacterComponent>(), capsule};
    }
    // What the physics step hands the hero when it starts touching `other`.
    static engine::Collision Touching(engine::Collider* mine, engine::Collider* other) {
        // The contact names the hero's own collider first, so swapping the two arguments gives the
        // same touch as the other hero sees it.
        engine::ContactPoint contact;
        contact.thisCollider = mine;
        contact.otherCollider = other;
        return engine::Collision(other, engine::Vector3::zero(), {contact});
    }
};

TEST_F(CharacterComponentTest, OnlyTheUpperOfTwoHeroesDropsThroughForHalfASecond) {
    auto upper = MakeHero("Upper", 1.0f);
    auto lower = MakeHero("Lower", 0.0f);
    // Both heroes hear of the touch, the lower one first, so the outcome has to come from the
    // heights 1 and 0 and not from who is told first.
    lower.character->OnCollisionEnter(Touching(lower.capsule, upper.capsule));
    upper.character->OnCollisionEnter(Touching(upper.capsule, lower.capsule));
    EXPECT_TRUE(lower.capsule->enabled());
    EXPECT_FALSE(upper.capsule->enabled());
    // 0.45 s falls just short of the half second and 0.45 + 0.1 = 0.55 s just past it, which
    // leaves 0.05 s on either side for the frame step.
    Seconds(0.45);
    EXPECT_FALSE(upper.capsule->enabled());
    Seconds(0.1);
    EXPECT_TRUE(upper.capsule->enabled());
}

TEST_F(CharacterComponentTest, SideBySideOrOverAPropNothingHappens) {
    auto a = MakeHero("A", 0.0f);
    auto b = MakeHero("B", 0.0f);
    // Both heroes stand at height 0, so neither counts as the upper one and both capsules stay on.
    a.character->OnCollisionEnter(Touching(a.capsule, b.capsule));
    b.character->OnCollisionEnter(Touching(b.capsule, a.capsule));
    auto* floor = engine::SceneObject::Create("Floor")->AddComponent<engine::BoxCollider>();
    // The floor lies one unit below the hero, the same gap as between the stacked heroes, so it is
    // the lack of a hero on the other object that keeps the capsule on.
    floor->transform()->SetPosition({0, -1, 0});
    a.character->OnCollisionEnter(Touching(a.capsule, floor));
    EXPECT_TRUE(a.capsule->enabled());
    EXPECT_TRUE(b.capsule->enabled());
}

// The routine stops with the hero; enabling the hero again brings the capsule back.
TEST_F(CharacterComponentTest, ACapsuleOffWhenTheHeroIsDeactivatedComesBackOnActivation) {
    auto upper = MakeHero("Upper", 1.0f);
    auto lower = MakeHero("Lower", 0.0f);
    upper.character->OnCollisionEnter(Touching(upper.capsule, lower.capsule));
    upper.character->sceneObject()->SetActive(false);
    // This is twice the half second, so time alone does not bring the capsule back while the hero
    // is inactive.
    Seconds(1.0);
    EXPECT_FALSE(upper.capsule->enabled());
    upper.character->sceneObject()->SetActive(true);
    // No time passes after the activation, so the capsule has to be back within that call.
    EXPECT_TRUE(upper.capsule->enabled());
}

TEST_F(CharacterComponentTest, DeactivateThenActivateShowsTheHeroAgain) {
    auto* hero = engine::SceneObject::Create("Hero");
    auto* body = hero->AddComponent<engine::LineRenderer>();
    auto* shadow = engine::SceneObject::Create("Shadow")->AddComponent<engine::LineRenderer>();
    auto* movement = hero->AddComponent<CharacterMovement>();
    auto* markerObject = engine::SceneObject::Create("Marker");
    auto* arrow = markerObject->AddComponent<engine::LineRenderer>();
    auto* indicator = markerObject->AddComponent<ActiveCharacterIndicator>();
    // Just the arrow is given; the two null renderers must do no harm when the indicator is hidden
    // and shown.
    indicator->SetRenderers(arrow, nullptr, nullptr);
    auto* deactivator = hero->AddComponent<CharacterDeactivatorComponent>();
    deactivator->SetParts({body}, shadow, movement, indicator);

    deactivator->Deactivate();
    EXPECT_FALSE(body->enabled());
    EXPECT_FALSE(shadow->enabled());
    EXPECT_FALSE(movement->enabled());
    EXPECT_FALSE(arrow->enabled());
    EXPECT_TRUE(markerObject->activeSelf()) << "the marker object is the party's to show";

    deactivator->Activate();
    EXPECT_TRUE(body->enabled());
    EXPECT_TRUE(shadow->enabled());
    EXPECT_TRUE(movement->enabled());
    EXPECT_TRUE(arrow->enabled());
}

}  // namespace
}  // namespace LevelsTests
