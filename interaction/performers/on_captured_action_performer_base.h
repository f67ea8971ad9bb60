#pragma once
// The held side of a capture ("onCaptured"). A capturer reserves the object (CallDibs), then
// makes it perform this action: the object takes its captured collider states and the
// capturer's hold point for it. When the action finishes (the capturer cancels it when its own
// action ends, or anybody raises Finished for it) the object takes its released states and the
// reservation is dropped.
#include "core/views/activable.h"
#include "engine/core/object.h"
#include "engine/scene/transform.h"
#include "interaction/affordances/actor_filter.h"
#include "interaction/performers/action_performer_base.h"
#include "interaction/performers/performer_roles.h"

namespace Game::Interaction::Actors::Colliders {
class CollidersProviderComponent;
}

namespace Game::Interaction::Performers {

// Which of the capturer's attach points the object asks for; None keeps the capturer's current.
enum class CapturedHoldPosition { None = 0, OneHand = 1, TwoHands = 2 };

class OnCapturedActionPerformerBase : public ActionPerformerBase, public ICapturable {
    ENGINE_OBJECT(OnCapturedActionPerformerBase, ActionPerformerBase)
public:
    Actors::IActor* Actor() const override { return ActionPerformerBase::Actor(); }

    // Without a reservation: an error, and no status is raised.
    void PerformAction(const ActionInfoPtr& actionInfo) override;
    // False while captured.
    bool CanPerform(const ActionInfoPtr& actionInfo) override;

    bool IsBeingCaptured() const override { return _isCaptured; }
    // 0 without a capturer.
    int CapturerPriority() const override;
    // Null when none is stored or it has been destroyed.
    ICapturer* Capturer() const override;
    void CallDibs(ICapturer* capturer) override;
    void UncallDibs() override;
    bool WasDibsCalled() const override { return _wasDibsCalled; }

    CapturedHoldPosition HoldPosition() const { return _holdPosition; }
    void SetHoldPosition(CapturedHoldPosition position) { _holdPosition = position; }
    void SetColliderStates(const Affordances::ColliderStates& onCaptured,
                           const Affordances::ColliderStates& onUncaptured) {
        _onCapturedStates = onCaptured;
        _onUncapturedStates = onUncaptured;
    }
    // The hold point of the running capture; null otherwise.
    engine::Transform* TargetTransform() const { return _targetTransform.get(); }

protected:
    void OnStartedAction() override;
    void OnFinishedAction() override;
    virtual Actors::Colliders::CollidersProviderComponent* CollidersProvider() const = 0;
    // For subclasses whose capturer changes hold points.
    void RefreshTargetTransform();

    bool _isCaptured = false;
    engine::Ref<engine::Transform> _targetTransform;

private:
    Affordances::ColliderStates _onCapturedStates;
    Affordances::ColliderStates _onUncapturedStates;
    CapturedHoldPosition _holdPosition = CapturedHoldPosition::None;
    // Watched: a destroyed capturer reads as none.
    Core::Interfaces::detail::Held<ICapturer> _capturer{nullptr};
    bool _wasDibsCalled = false;
};

}  // namespace Game::Interaction::Performers
