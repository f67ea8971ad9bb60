/*
 * Collects the actors near a point by asking physics for the colliders in a sphere and climbing
 * from each to its actor.
 */
#include "levels/cutscenes/level_helper.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "interaction/actors/i_actor.h"

namespace Game::Levels::Internal::Systems::Cutscenes {

std::vector<LevelHelper::IActor*> LevelHelper::LookForActorsAroundRadius(
    const engine::Vector3& position, float radius) {
    std::vector<IActor*> actors;
    for (engine::Collider* collider :
         engine::Physics::OverlapSphere(position, radius, ActorsAroundLayerMask)) {
        // An actor with two colliders in the sphere is listed twice; a collider without an actor
        // adds nothing.
        if (auto* actor = collider->GetComponentInParent<IActor>()) actors.push_back(actor);
    }
    return actors;
}

}  // namespace Game::Levels::Internal::Systems::Cutscenes
