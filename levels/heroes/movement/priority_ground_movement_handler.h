#pragma once
// The ground handler that takes part in the level's avoidance priorities: registered while it
// is the current handler, it reports every start and stop and applies the priority handed back.
// It also owns the agent and the rigid body while current, so other modes find them released.
#include <memory>
#include <string>

#include "engine/events/subscription.h"
#include "levels/heroes/movement/ground_movement_handler.h"

namespace Game::Levels::Internal::Systems::PrioritySystem {
class IActorsPrioritySystem;
}

namespace Tamblin::Levels::Characters::Movement {

class PriorityGroundMovementHandler : public GroundMovementHandler {
    ENGINE_OBJECT(PriorityGroundMovementHandler, GroundMovementHandler)
public:
    void Activate() override;
    void Deactivate() override;

    void SetActorsPrioritySystem(
        std::shared_ptr<Game::Levels::Internal::Systems::PrioritySystem::IActorsPrioritySystem>
            system) {
        _actorsPrioritySystem = std::move(system);
    }

protected:
    void StartMovingInternal() override;
    void StopMovingInternal(std::optional<float> distanceToTarget) override;

private:
    void OnActorPrioritySet(const std::string& actorName, int priority, bool isStationaryPriority);
    const std::string& ActorName() const;

    std::shared_ptr<Game::Levels::Internal::Systems::PrioritySystem::IActorsPrioritySystem>
        _actorsPrioritySystem;
    engine::Subscription prioritySubscription_;  // while active
};

}  // namespace Tamblin::Levels::Characters::Movement
