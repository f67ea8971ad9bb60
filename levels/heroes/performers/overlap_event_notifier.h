#pragma once
// Turns trigger overlaps of an actor into overlap game events (sender the actor; the arguments
// name the actor first and the other one second), which the level resolves with its overlap
// trigger. An overlap counts in three ways:
// - bypass on: every actor whose own object enters the trigger;
// - bypass off, while held: the same, but only while the actor is dragged or captured, or less
//   than a second after that ended; a new drag or capture start cancels a pending clear;
// - bypass off, pick-up on arrival: a tap on the actor arms the party leader; when that hero
//   reaches its destination while standing in the trigger, one event with it. A destination
//   change made after the tap's own frame disarms it without an event.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/views/component_base.h"
#include "engine/core/object.h"
#include "engine/events/subscription.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "interaction/actors/live_actor.h"
#include "levels/heroes/movement/i_character_movement_handler.h"

namespace Game::Interaction::Actors {
class Actor;
class IActor;
}  // namespace Game::Interaction::Actors
namespace Game::Levels::Internal::Systems::Characters::Interfaces {
class ICharacterPartySystem;
}
namespace Tamblin::GameEvents::Config {
class GameEventConfig;
}
namespace Tamblin::GameEvents::Service::Interfaces {
class IGameEventService;
}
namespace Tamblin::Levels::Characters {
class CharacterComponent;
}
namespace Tamblin::Levels::Characters::Movement {
class CharacterMovement;
}

namespace Tamblin::Levels::Characters::Performers {

class OverlapEventNotifier : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(OverlapEventNotifier, QXVCore::Harrowfen::Components::ComponentBase)
public:
    using Actor = ::Game::Interaction::Actors::Actor;
    using IActor = ::Game::Interaction::Actors::IActor;
    using ICharacterPartySystem =
        ::Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem;
    using IGameEventService = ::Tamblin::GameEvents::Service::Interfaces::IGameEventService;
    using GameEventConfig = ::Tamblin::GameEvents::Config::GameEventConfig;
    // How long overlaps still count after a drag or capture ended.
    static constexpr float kCaptureEndedDelay = 1.0f;

    struct Parts {
        Actor* actor = nullptr;
        GameEventConfig* overlapEventConfig = nullptr;
        std::shared_ptr<ICharacterPartySystem> partySystem;
        std::shared_ptr<IGameEventService> gameEventService;
    };
    // For objects built in code; content and the container set the same.
    void SetParts(const Parts& parts);
    // Read at enabling and disabling: whether the actor's events are watched.
    void SetOverrideConstraintCheck(bool bypass) { _bypassConstraintChecks = bypass; }

    // Arm the pick-up from outside, for activities that send a hero themselves: only the
    // arrival is watched, so the pick-up stays armed until the hero arrives in the trigger. A
    // name that is no hero of the party is only remembered.
    void VorboTapped(CharacterComponent* hero);
    void VorboTapped(const std::string& heroActorName);

    bool IsCaptured() const { return _isCaptured; }
    // Empty when no pick-up is armed.
    const std::string& ActorToPickupName() const { return _actorToPickupName; }

    void OnEnable() override;
    void OnDisable() override;
    // Disarms a pick-up, so no hero's movement keeps calling this component.
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    using Mode = Movement::ICharacterMovementHandler::Mode;

    void Notify(IActor* other);
    void OnDragOrCaptureStarted();
    void OnDragOrCaptureEnded();
    void DelayCaptureEnded();
    void OnTapped();
    engine::Routine SubscribeAtEndOfFrame(engine::Ref<CharacterComponent> hero);
    void OnDestinationReached();
    void OnDestinationChanged(CharacterComponent* character, bool isDragged, Mode mode,
                              const engine::Vector3& target);
    // A hero's movement events this notifier listens to.
    struct MovementWatch {
        engine::Subscription changed;
        engine::Subscription reached;
    };
    using CharacterMovement = Movement::CharacterMovement;
    void WatchArrival(CharacterMovement& movement, MovementWatch& watch);
    void ClearPickup();
    void Unsubscribe(CharacterComponent* hero);

    bool _bypassConstraintChecks = false;
    engine::Ref<Actor> _actor;
    engine::Ref<GameEventConfig> _overlapEventConfig;
    std::shared_ptr<ICharacterPartySystem> _partySystem;
    std::shared_ptr<IGameEventService> _gameEventService;
    std::string _actorToPickupName;
    bool _isCaptured = false;
    // The expected hero while it stays in the trigger; reads null once its object is destroyed.
    Game::Interaction::Actors::LiveActor _overlapActor{nullptr};
    // The actor's events, watched from enabling to disabling.
    std::vector<engine::Subscription> actorSubscriptions_;
    // By the hero's movement; a hero's watch ends when its pick-up is cleared.
    std::map<const CharacterMovement*, MovementWatch> movementWatches_;
};

}  // namespace Tamblin::Levels::Characters::Performers
