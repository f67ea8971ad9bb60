#pragma once
// The first hero's own pole sequence: a celebration, then it lets go of the wheel, leaves its
// slot and flies to a target point; on arrival the wheel's next affordance is switched on and
// the add-on reports finished. A flight that cannot start unlocks what the sequence locked and
// reports finished as well.
#include <memory>
#include <string>

#include "activities/rocket/pole_sequence_steps.h"
#include "engine/core/object.h"
#include "engine/events/subscription.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/actors/animation/animation_config.h"
#include "interaction/actors/i_actor.h"
#include "interaction/actors/live_actor.h"
#include "interaction/affordances/actor_filter.h"
#include "interaction/affordances/affordance.h"
#include "interaction/performers/action_performer_addon_base.h"

namespace Game::Interaction::Actors::Animation {
class ActorAnimationComponent;
}
namespace Tamblin::Levels::Characters::Movement {
class CharacterMovement;
}

namespace Tamblin::Activities::Rocket {

class PibboInteractWithPoleAddon
    : public ::Game::Interaction::Performers::ActionPerformerAddonBase {
    ENGINE_OBJECT(PibboInteractWithPoleAddon,
                  ::Game::Interaction::Performers::ActionPerformerAddonBase)
public:
    using ActionConfig = ::Game::Interaction::Actors::Actions::ActionConfig;
    using IActor = ::Game::Interaction::Actors::IActor;

    void Init(::Game::Interaction::Endowments::ActionPerformerAddonEndowment* config) override;
    // The context holds the pole (by name).
    bool CanActivate(const ActionInfoPtr& actionInfo) override;
    void Activate(const ActionInfoPtr& actionInfo) override;
    // Clears the active flag only; a running sequence goes on.
    void Deactivate() override;

    // Removed mid-sequence: stops listening and lets go of its locks.
    void OnDestroy() override;

private:
    void EndCelebration();
    void HandleArrival();
    void Finish();
    void GiveUp(const std::string& why);
    void ListenToArrival(bool on);
    void SetTapLocked(bool locked);
    void SetCaptureLocked(bool locked);
    std::string IdOf(const ActionConfig* config) const;

    ::Game::Levels::Internal::Interfaces::ILevel* _level = nullptr;
    IActor* _actor = nullptr;
    ::Game::Levels::Internal::Systems::ActivitySwitch::Interfaces::IActivitySwitchSystem*
        _activitySwitch = nullptr;
    ::Game::Levels::Internal::Systems::Interactions::Interfaces::ILevelInteractionSystem*
        _levelInteractionSystem = nullptr;
    ::Tamblin::Levels::Characters::Movement::CharacterMovement* _characterMovement = nullptr;
    ::Game::Interaction::Actors::Animation::ActorAnimationComponent* _actorAnimation = nullptr;
    engine::Ref<ActionConfig> _onTapAction;
    engine::Ref<ActionConfig> _flyToAction;
    engine::Ref<ActionConfig> _captureAction;
    engine::Ref<::Game::Interaction::Actors::Animation::AnimationConfig> _celebrateAnimation;
    ::Game::Interaction::Affordances::ActionActorReference _pibboReference;
    ::Game::Interaction::Affordances::ActionActorReference _targetPositionReference;
    std::string _wheelActorName;
    std::string _poleActorName;
    engine::Ref<::Game::Interaction::Affordances::Affordance> _wheelAffordanceToActivate;
    ::Game::Interaction::Actors::LiveActor _targetPositionActor{nullptr};
    ::Game::Interaction::Actors::LiveActor _wheelActor{nullptr};

    bool _isRunning = false;
    bool _isCelebrating = false;
    bool _tapLocked = false;
    bool _captureLocked = false;
    engine::Subscription arrivalSubscription_;
};

}  // namespace Tamblin::Activities::Rocket
