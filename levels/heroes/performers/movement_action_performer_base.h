#pragma once
// What the go-to and fly-to performers share: the target found by the filter, a point near it
// from the party system (a formation slot, so heroes sent to one target do not stand on each
// other), following a target that moves, the arrival game event, and the finish when the hero
// stops. Finishing does not stop the hero: whoever wants it to stand still cancels the movement.
#include <memory>
#include <optional>

#include "core/events/game_event_config.h"
#include "core/views/activable.h"
#include "engine/core/object.h"
#include "engine/events/subscription.h"
#include "engine/math/vector3.h"
#include "engine/scene/transform.h"
#include "interaction/affordances/actor_filter.h"
#include "interaction/performers/action_performer_base.h"
#include "levels/heroes/performers/movement_roles.h"

namespace Tamblin::GameEvents::Service::Interfaces {
class IGameEventService;
}
namespace Game::Levels::Internal::Systems::Characters::Interfaces {
class ICharacterPartySystem;
}
namespace Game::Interaction::Performers {
class ITargetable;
}

namespace Game::Levels::Heroes::Performers {

class MovementActionPerformerBase : public ::Game::Interaction::Performers::ActionPerformerBase,
                                    public virtual IMover {
    ENGINE_OBJECT(MovementActionPerformerBase, ::Game::Interaction::Performers::ActionPerformerBase)
public:
    using IActor = ::Game::Interaction::Actors::IActor;
    using CharacterMovement_t = ::Tamblin::Levels::Characters::Movement::CharacterMovement;
    template <class T>
    using Held = Core::Interfaces::detail::Held<T>;

    // False when constrained to an actor the context lacks, when the filter finds no target
    // (logged), or while performing.
    bool CanPerform(const ActionInfoPtr& actionInfo) override;
    // Without a target: the error, and no status is raised.
    void PerformAction(const ActionInfoPtr& actionInfo) override;
    void Update() override;

    IActor* Actor() const override { return ActionPerformerBase::Actor(); }
    CharacterMovement_t* CharacterMovement() const override { return _characterMovement.get(); }
    IActor* TargetActor() const override { return _targetActor.get(); }
    bool IsConstraining() const override { return _constrainingActor.get() != nullptr; }
    void ConstrainTo(IActor* actor) override { _constrainingActor = Held<IActor>(actor); }
    void Unconstrain() override { _constrainingActor.reset(); }
    bool IsGoingToTargetable() const { return _targeteable.get() != nullptr; }

    void SetTargetFilter(const ::Game::Interaction::Affordances::ActorFilter& filter) {
        _targetFilter = filter;
    }
    void SetReachedDestinationGameEvent(::Tamblin::GameEvents::Config::GameEventConfig* config) {
        _characterGoToReachedDestinationGameEventConfig = config;
    }

protected:
    void OnStartedAction() override;
    void OnFinishedAction() override;
    // Sends the hero towards a world position.
    virtual void GoToPosition(const engine::Vector3& position) = 0;

private:
    bool TryFindTarget(const ActionInfoPtr& actionInfo, IActor*& target) const;
    void TryGoToTarget();
    void HandleMovementChanged(bool isMoving);
    void HandleDestinationReached();
    void FinishAction();

    ::Game::Interaction::Affordances::ActorFilter _targetFilter;
    engine::Ref<::Tamblin::GameEvents::Config::GameEventConfig>
        _characterGoToReachedDestinationGameEventConfig;
    std::shared_ptr<::Tamblin::GameEvents::Service::Interfaces::IGameEventService>
        _gameEventService;
    std::shared_ptr<
        ::Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem>
        _partySystem;
    engine::Ref<CharacterMovement_t> _characterMovement;
    // Actors and performers are watched: a destroyed one reads as none.
    Held<IActor> _targetActor{nullptr};
    Held<::Game::Interaction::Performers::ITargetable> _targeteable{nullptr};
    engine::Ref<engine::Transform> _targetTransform;
    // Nothing sent yet is its own state, so a point at the world origin is sent too.
    std::optional<engine::Vector3> _lastTargetPosition;
    Held<IActor> _constrainingActor{nullptr};
    // From the start of an action to its finish.
    engine::Subscription movedSubscription_;
    engine::Subscription reachedSubscription_;
};

}  // namespace Game::Levels::Heroes::Performers
