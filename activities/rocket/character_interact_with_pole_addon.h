#pragma once
// A hero held in a slot and carrying a wheel takes it to the pole: it gets out of the slot, flies
// to the pole (the hero named "actor_character_pibbo" throws the wheel up instead), lets go of
// the wheel there and reports finished when it lands. The pole's capture is open from the hero's
// leaving the slot to its landing, so the pole can take the wheel in between.
//
// A sequence that cannot go on (nobody holds the hero, the flight cannot start, there is no wheel
// to throw or it is no simple held object) unlocks what it locked and reports finished, so the
// interaction that carries it ends.
#include <memory>

#include "activities/rocket/pole_sequence_steps.h"
#include "engine/core/object.h"
#include "engine/events/subscription.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/actors/animation/animation_config.h"
#include "interaction/actors/i_actor.h"
#include "interaction/actors/live_actor.h"
#include "interaction/affordances/actor_filter.h"
#include "interaction/performers/action_performer_addon_base.h"

namespace Game::Interaction::Actors::Animation {
class ActorAnimationComponent;
}
namespace Game::Interaction::Actors::Colliders {
class CollidersProviderComponent;
}
namespace Tamblin::Levels::Characters {
class CharacterComponent;
}
namespace Tamblin::Levels::Characters::Movement {
class CharacterMovement;
class GroundCheckComponent;
}  // namespace Tamblin::Levels::Characters::Movement

namespace Tamblin::Activities::Rocket {

class CharacterInteractWithPoleAddon
    : public ::Game::Interaction::Performers::ActionPerformerAddonBase {
    ENGINE_OBJECT(CharacterInteractWithPoleAddon,
                  ::Game::Interaction::Performers::ActionPerformerAddonBase)
public:
    using ActionConfig = ::Game::Interaction::Actors::Actions::ActionConfig;
    using IActor = ::Game::Interaction::Actors::IActor;

    // The throw: wind-up before the wheel leaves, then its flight to the top of the pole.
    static constexpr float kThrowWindUpSeconds = 0.45f;
    static constexpr float kThrowSeconds = 1.2f;
    static constexpr engine::Vector3 kPoleTopOffset{-0.75f, 1.0f, 0.0f};

    void Init(::Game::Interaction::Endowments::ActionPerformerAddonEndowment* config) override;
    // The context holds the pole (by name).
    bool CanActivate(const ActionInfoPtr& actionInfo) override;
    void Activate(const ActionInfoPtr& actionInfo) override;
    // Clears the active flag only; a running sequence goes on.
    void Deactivate() override;

    // Removed mid-sequence: stops listening and lets go of every lock it holds.
    void OnDestroy() override;

private:
    void HandleHeroActionEvent(const IActor::ActionEvent& actionEvent);
    void FlyToPole();
    void HandleReachedPole();
    void HandleGroundedChanged(bool isGrounded);
    engine::Routine ThrowRoutine();
    // The normal end and the give-up both report finished, once per sequence.
    void Finish();
    void GiveUp(const std::string& why);
    void StopListening();
    void ListenToHero(bool on);
    void ListenToArrival(bool on);
    void ListenToLanding(bool on);
    void SetHeroActionsLocked(bool locked);
    void SetHeroCaptureLocked(bool locked);
    // Colliders back on and the captured action unlocked on a wheel still in the air.
    void ReleaseThrownWheel();
    std::string IdOf(const ActionConfig* config) const;

    ::Game::Levels::Internal::Interfaces::ILevel* _level = nullptr;
    ::Game::Levels::Internal::Systems::Interactions::Interfaces::ILevelInteractionSystem*
        _levelInteractionSystem = nullptr;
    ::Game::Levels::Internal::Systems::ActivitySwitch::Interfaces::IActivitySwitchSystem*
        _activitySwitch = nullptr;
    IActor* _actor = nullptr;
    ::Tamblin::Levels::Characters::CharacterComponent* _character = nullptr;
    ::Tamblin::Levels::Characters::Movement::CharacterMovement* _characterMovement = nullptr;
    ::Tamblin::Levels::Characters::Movement::GroundCheckComponent* _groundCheck = nullptr;
    ::Game::Interaction::Actors::Animation::ActorAnimationComponent* _actorAnimation = nullptr;
    engine::Ref<ActionConfig> _onTapAction;
    engine::Ref<ActionConfig> _flyToAction;
    engine::Ref<ActionConfig> _goToAction;
    engine::Ref<ActionConfig> _onDraggedAction;
    engine::Ref<ActionConfig> _captureAction;
    engine::Ref<ActionConfig> _onCapturedAction;
    engine::Ref<::Game::Interaction::Actors::Animation::AnimationParameterConfig>
        _airCarryAnimationParameter;
    ::Game::Interaction::Affordances::ActionActorReference _poleActorReference;
    ::Game::Interaction::Actors::LiveActor _poleActor{nullptr};

    bool _isRunning = false;
    bool _heroActionsLocked = false;
    bool _heroCaptureLocked = false;
    engine::Subscription heroSubscription_;
    engine::Subscription arrivalSubscription_;
    engine::Subscription landingSubscription_;
    engine::Coroutine _throw;
    // The wheel between its locking and its arrival at the top of the pole.
    ::Game::Interaction::Actors::LiveActor _thrownWheel{nullptr};
    engine::Ref<::Game::Interaction::Actors::Colliders::CollidersProviderComponent>
        _thrownWheelColliders;
};

}  // namespace Tamblin::Activities::Rocket
