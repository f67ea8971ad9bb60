/*
 * Ties a ground walk to the level's priority system. Activate takes over body and agent and
 * registers the actor by name, the start and stop overrides report its state, and a priority
 * handed back goes to the nav mesh agent. Deactivate undoes this, with the movement stopped before
 * the actor is unregistered. Without a priority system the handler still works as a plain ground
 * handler.
 */
#include "levels/heroes/movement/priority_ground_movement_handler.h"

#include "engine/di/di_container.h"
#include "engine/events/subscribe.h"
#include "engine/nav/nav_mesh_agent.h"
#include "interaction/actors/colliders/colliders_provider_component.h"
#include "interaction/actors/i_actor.h"
#include "levels/contracts/i_actors_priority_system.h"

namespace Tamblin::Levels::Characters::Movement {

const std::string& PriorityGroundMovementHandler::ActorName() const {
    // The result is a reference, so the fallback for a missing actor has to be a static string
    // that outlives the call.
    static const std::string kNone;
    return _actor ? _actor->Name() : kNone;
}

void PriorityGroundMovementHandler::Activate() {
    ResetState();
    if (auto* provider = _collidersProvider.get()) {
        provider->SetIsKinematic(true);
        provider->SetGravity(false);
    }
    if (_actorsPrioritySystem) {
        using Game::Levels::Internal::Systems::PrioritySystem::IActorsPrioritySystem;
        // Subscribing comes before Register, so a priority handed out during the registration
        // already reaches this handler.
        prioritySubscription_ = engine::Subscribe(
            _actorsPrioritySystem, &IActorsPrioritySystem::AddOnActorPrioritySetEvent,
            &IActorsPrioritySystem::RemoveOnActorPrioritySetEvent,
            IActorsPrioritySystem::OnActorPrioritySet(
                this, &PriorityGroundMovementHandler::OnActorPrioritySet));
        _actorsPrioritySystem->Register(ActorName());
    }
    SetAgentState(true);
    CancelDestination();
    _isActive = true;
}

void PriorityGroundMovementHandler::Deactivate() {
    CancelDestination();
    // Runs while the actor is still registered, because the override reports the stop to the
    // priority system under the actor's name. No distance to the target is given.
    StopMovingInternal(std::nullopt);
    if (_actorsPrioritySystem) {
        _actorsPrioritySystem->Unregister(ActorName());
        prioritySubscription_.Reset();
    }
    SetAgentState(false);
    _isActive = false;
}

// The base runs first, so IsMoving is read after the start has taken effect; reporting earlier
// would pass on the old state. The stop below follows the same order.
void PriorityGroundMovementHandler::StartMovingInternal() {
    GroundMovementHandler::StartMovingInternal();
    if (_actorsPrioritySystem) _actorsPrioritySystem->UpdateActorState(ActorName(), IsMoving());
}

void PriorityGroundMovementHandler::StopMovingInternal(std::optional<float> distanceToTarget) {
    GroundMovementHandler::StopMovingInternal(distanceToTarget);
    if (_actorsPrioritySystem) _actorsPrioritySystem->UpdateActorState(ActorName(), IsMoving());
}

void PriorityGroundMovementHandler::OnActorPrioritySet(const std::string& actorName, int priority,
                                                       bool) {
    // The event carries an actor name, and priorities meant for other actors must not change this
    // agent.
    if (actorName != ActorName()) return;
    if (auto* agent = _agent.get()) agent->SetAvoidancePriority(priority);
}

ENGINE_REGISTER(PriorityGroundMovementHandler, GroundMovementHandler,
                "Tamblin.Levels.Characters.Movement.PriorityGroundMovementHandler",
                t.Inject("_actorsPrioritySystem",
                         &PriorityGroundMovementHandler::_actorsPrioritySystem))

}  // namespace Tamblin::Levels::Characters::Movement
