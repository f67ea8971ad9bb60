/*
 * Turns trigger callbacks into hero events. Entering and leaving both pass through HeroOf, so they
 * accept exactly the same colliders.
 */
#include "levels/heroes/character_gatherer_controller.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "interaction/actors/actor.h"
#include "levels/heroes/character_component.h"

namespace Tamblin::Levels::Activities::Utils {

Characters::CharacterComponent* CharacterGathererController::HeroOf(engine::Collider* collider) {
    if (!collider) return nullptr;
    auto* hero = collider->sceneObject()->GetComponent<Characters::CharacterComponent>();
    auto* actor = hero ? hero->Actor() : nullptr;
    // The hero is returned only if its actor has the tag; a hero whose actor carries just "npc"
    // gives null, as does one without an actor.
    return actor && actor->HasTag(kPlayerCharacterTag) ? hero : nullptr;
}

void CharacterGathererController::OnTriggerEnter(engine::Collider* other) {
    if (auto* hero = HeroOf(other))
        OnCharacterInPosition.Invoke(this, OnCharacterInPositionEventArgs{hero});
}

void CharacterGathererController::OnTriggerExit(engine::Collider* other) {
    // This event carries no hero, so listeners learn only that one left.
    if (HeroOf(other)) OnCharacterOutOfPosition.Invoke();
}

ENGINE_REGISTER(CharacterGathererController, engine::GameBehaviour,
                "Tamblin.Levels.Activities.Utils.CharacterGathererController")

}  // namespace Tamblin::Levels::Activities::Utils
