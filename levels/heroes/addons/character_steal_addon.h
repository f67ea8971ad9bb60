#pragma once
// The stealer's walk: on the steal action's start the stealer goes to the held object with its
// go-to action, touch input held (a named hold) and its go-to, tap and dragged actions locked
// until the steal action finishes. It reports finished when the stealer arrives or stops.
#include "engine/core/object.h"
#include "engine/events/subscription.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/actors/i_actor.h"
#include "interaction/performers/action_performer_addon_base.h"

namespace Game::Interaction::Touch {
class ITouchInputService;
}
namespace Tamblin::Levels::Characters::Movement {
class CharacterMovement;
}

namespace Tamblin::Levels::Characters::Addons {

class CharacterStealAddon : public ::Game::Interaction::Performers::ActionPerformerAddonBase {
    ENGINE_OBJECT(CharacterStealAddon, ::Game::Interaction::Performers::ActionPerformerAddonBase)
public:
    using ActionConfig = ::Game::Interaction::Actors::Actions::ActionConfig;
    // The name of this add-on's hold on touch input.
    static constexpr const char* kTouchLockSource = "CharacterStealAddon";

    void Init(::Game::Interaction::Endowments::ActionPerformerAddonEndowment* config) override;
    void Init(ActionConfig* goToAction, ActionConfig* onTapAction, ActionConfig* onDragAction);
    // The stealer can perform its go-to action with the context.
    bool CanActivate(const ActionInfoPtr& actionInfo) override;
    void Activate(const ActionInfoPtr& actionInfo) override;
    void Deactivate() override;

    void OnDestroy() override;

private:
    void HandleMovementChanged(bool isMoving);
    void HandleDestinationReached();
    void Subscribe(bool on);
    void SetStealerLocked(bool locked);
    void ReleaseTouch();

    engine::Ref<ActionConfig> _goToAction;
    engine::Ref<ActionConfig> _onTapAction;
    engine::Ref<ActionConfig> _onDragAction;
    ::Game::Interaction::Actors::IActor* _actor = nullptr;
    Movement::CharacterMovement* _characterMovement = nullptr;
    ::Game::Interaction::Touch::ITouchInputService* _touchInputService = nullptr;
    bool _hasLockedTouch = false;
    bool _hasLockedStealer = false;
    engine::Subscription movedSubscription_;
    engine::Subscription reachedSubscription_;
};

}  // namespace Tamblin::Levels::Characters::Addons
