/*
 * Feeds colliders straight into a gatherer's trigger callbacks and records what its two events
 * report. SetUp subscribes before a test acts: an entry stores the hero from the event arguments,
 * an exit raises a counter. The tests then build colliders by tag, where "pc" reaches both events
 * and the other cases reach neither.
 */
#include "levels/heroes/character_gatherer_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "interaction/actors/actor.h"
#include "levels/heroes/character_component.h"
#include "tests/kit/world_test.h"

namespace LevelsTests {
namespace {

using Tamblin::Levels::Activities::Utils::CharacterGathererController;
using Tamblin::Levels::Activities::Utils::OnCharacterInPositionEventArgs;
using Tamblin::Levels::Characters::CharacterComponent;

class CharacterGathererControllerTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        gatherer = Spawn<CharacterGathererController>("Zone");
        gatherer->AddOnCharacterInPosition(
            [this](CharacterGathererController* sender, const OnCharacterInPositionEventArgs& e) {
                EXPECT_EQ(sender, gatherer);
                entered.push_back(e.Character);
            });
        gatherer->AddOnCharacterOutOfPosition([this] { ++left; });
    }
    // A collider on an object with a hero component whose actor has the given tag; an empty
    // tag makes a collider without a hero.
    engine::Collider* ColliderWith(const std::string& tag) {
        auto* object = engine::SceneObject::Create("Body");
        auto* collider = object->AddComponent<engine::BoxCollider>();
        if (tag.empty()) return collider;
        object->SetActive(false);  // tags are read when the actor wakes
        auto* actor = object->AddComponent<Game::Interaction::Actors::Actor>();
        actor->SetTags({tag});
        object->AddComponent<CharacterComponent>()->SetActor(actor);
        // Activation comes last so that the actor wakes with its tag set and the hero component
        // already points at it.
        object->SetActive(true);
        return collider;
    }

    CharacterGathererController* gatherer = nullptr;
    std::vector<CharacterComponent*> entered;
    int left = 0;
};

TEST_F(CharacterGathererControllerTest, ReportsPlayerCharactersEachColliderForItself) {
    auto* hero = ColliderWith("pc");
    gatherer->OnTriggerEnter(hero);
    // The same collider enters twice with no exit between, and both entries are reported: nothing
    // is merged per hero. The single exit is reported too, although two entries came before it,
    // which gives 2 entered and 1 left.
    gatherer->OnTriggerEnter(hero);
    gatherer->OnTriggerExit(hero);
    // A fatal check, because the next line indexes the vector.
    ASSERT_EQ(entered.size(), 2u);
    EXPECT_EQ(entered[0], hero->sceneObject()->GetComponent<CharacterComponent>());
    EXPECT_EQ(left, 1);
}

TEST_F(CharacterGathererControllerTest, IgnoresNonHeroesAndOtherTags) {
    // The two colliders fail for different reasons: the first has a hero with the wrong tag, the
    // second has no hero component at all. Exits are sent as well, since an ignored entry must not
    // be followed by a reported exit.
    for (auto* collider : {ColliderWith("npc"), ColliderWith("")}) {
        gatherer->OnTriggerEnter(collider);
        gatherer->OnTriggerExit(collider);
    }
    EXPECT_TRUE(entered.empty());
    EXPECT_EQ(left, 0);
}

}  // namespace
}  // namespace LevelsTests
