#pragma once
// The steal-from action, on the held object's side: the holder lets go, leaves the slot that
// holds it, walks to an exit slot after a delay and is unlocked after a second one. Touch input
// stays held (a named hold) from the start to the finish; the holder's capture and dragged
// actions stay locked until it is unlocked or the action finishes.
#include <string>

#include "engine/core/disposable.h"
#include "engine/core/object.h"
#include "interaction/actors/live_actor.h"
#include "interaction/actors/roles/actor_role_config.h"
#include "interaction/performers/action_performer_base.h"
#include "interaction/performers/performer_roles.h"

namespace Core::UpdateService::Interfaces {
class IUpdateService;
}
namespace Game::Levels::Internal::Interfaces {
class ILevel;
}
namespace Game::Interaction::Touch {
class ITouchInputService;
}

namespace Game::Interaction::Performers {

class OnStealFromCharacterActionPerformer : public ActionPerformerBase, public IStealable {
    ENGINE_OBJECT(OnStealFromCharacterActionPerformer, ActionPerformerBase)
public:
    // The name of this performer's hold on touch input.
    static constexpr const char* kTouchLockSource = "OnStealFromCharacterActionPerformer";

    struct Settings {
        float delayBeforSendingActor = 0.0f;
        float delayBeforUnlockingCaputre = 0.0f;
        std::string exitSlotActorName;
        Actors::Roles::ActorRoleConfig* stealeableRole = nullptr;
        Actors::Actions::ActionConfig* captureAction = nullptr;
        Actors::Actions::ActionConfig* onDragAction = nullptr;
        Actors::Actions::ActionConfig* onCaptureAction = nullptr;
        Actors::Actions::ActionConfig* goToAction = nullptr;
        std::string goerAlias;
        std::string targetableAlias;
    };
    void Configure(const Settings& settings);

    IActor* Actor() const override { return ActionPerformerBase::Actor(); }
    bool CanPerform(const ActionInfoPtr& actionInfo) override;
    void PerformAction(const ActionInfoPtr& actionInfo) override;
    void OnDestroy() override;

protected:
    void OnStartedAction() override;
    void OnFinishedAction() override;

private:
    // The held object, its holder's capture performer and the exit slot; each failure logs.
    bool TryGetAllActors(const ActionInfoPtr& actionInfo, IActor*& stealeableActor,
                         ICapturer*& character, IActor*& exitSlot) const;
    // Runs `step` after `seconds` of scaled time, unless the action finishes first.
    void Then(float seconds, void (OnStealFromCharacterActionPerformer::*step)());
    void SendHolderToExitSlot();
    void UnlockHolderAndFinish();
    void SetHolderLocked(bool locked);
    void ReleaseTouch();
    void DropSchedule();

    float _delayBeforSendingActor = 0.0f;
    float _delayBeforUnlockingCaputre = 0.0f;
    std::string _exitSlotActorName;
    engine::Ref<Actors::Roles::ActorRoleConfig> _stealeableRole;
    engine::Ref<Actors::Actions::ActionConfig> _captureAction;
    engine::Ref<Actors::Actions::ActionConfig> _onDragAction;
    engine::Ref<Actors::Actions::ActionConfig> _onCaptureAction;
    engine::Ref<Actors::Actions::ActionConfig> _goToAction;
    std::string _goerAlias;
    std::string _targetableAlias;
    Core::UpdateService::Interfaces::IUpdateService* _updateService = nullptr;
    Levels::Internal::Interfaces::ILevel* _level = nullptr;
    Touch::ITouchInputService* _touchInputService = nullptr;

    Actors::LiveActor _stealeableActor{nullptr};
    Actors::LiveActor _holder{nullptr};  // the actor of the holder's capture performer
    Actors::LiveActor _exitSlot{nullptr};
    bool _hasLockedTouch = false;
    bool _hasLockedHolder = false;
    engine::DisposablePtr _scheduled;
};

}  // namespace Game::Interaction::Performers
