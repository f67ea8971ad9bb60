#pragma once
// The holding side of a capture: holds one object at a time. Its capture reserves the object
// and hands it the attach point (one hand, two hands, or the fixed point); whatever ends the
// object's captured action ends the capture, and ending the capture releases the object.
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/events/subscription.h"
#include "engine/scene/transform.h"
#include "interaction/actors/live_actor.h"
#include "interaction/affordances/actor_filter.h"
#include "interaction/performers/action_performer_base.h"
#include "interaction/performers/performer_roles.h"

namespace Game::Interaction::Performers {

// The capture's designer values and the held object.
struct SingleCapturer {
    ENGINE_STRUCT(SingleCapturer)

    Affordances::ActorFilter _actorFilter;
    // The current attach point.
    engine::Ref<engine::Transform> _captureTransform;
};

class SingleCaptureActionPerformer : public ActionPerformerBase, public ICapturer {
    ENGINE_OBJECT(SingleCaptureActionPerformer, ActionPerformerBase)
public:
    IActor* Actor() const override { return ActionPerformerBase::Actor(); }

    // Refused while something is held, and, while constrained, for a context without the
    // constraining capturable's actor.
    bool CanPerform(const ActionInfoPtr& actionInfo) override;
    void PerformAction(const ActionInfoPtr& actionInfo) override;

    bool IsCapturing(const std::string& actorName) const override;
    void SetPriority(int priority) override { _priority = priority; }
    int Priority() const override { return _priority; }
    bool IsFull() const override { return Captured() != nullptr; }
    IActor* Captured() const override { return _capturableActor.Get(); }
    // The held object's hold position may switch the attach point first (and it stays
    // switched); std::invalid_argument for an actor not held here.
    engine::Transform* GetTransformForActor(IActor* actor) override;
    void ConstrainTo(ICapturable* capturable) override;
    void Unconstrain() override;
    bool IsConstraining() const override { return ConstrainingCapturable() != nullptr; }

    void UseOneHand() { _capturer._captureTransform = _oneHandTransform; }
    void UseTwoHands() { _capturer._captureTransform = _twoHandsTransform; }

    // For scenes built in code.
    void Configure(const Affordances::ActorFilter& filter, engine::Transform* captureTransform,
                   engine::Transform* oneHand = nullptr, engine::Transform* twoHands = nullptr);
    engine::Transform* CaptureTransform() const { return _capturer._captureTransform.get(); }

    void OnDestroy() override;

protected:
    void OnStartedAction() override;
    void OnFinishedAction() override;

private:
    void HandleHeldActionEvent(const IActor::ActionEvent& actionEvent);
    IActor::ActionEventDelegate HeldHandler() {
        return {this, &SingleCaptureActionPerformer::HandleHeldActionEvent};
    }
    ICapturable* HeldCapturable() const;
    ICapturable* ConstrainingCapturable() const;
    void Release();

    SingleCapturer _capturer;
    engine::Ref<engine::Transform> _oneHandTransform;
    engine::Ref<engine::Transform> _twoHandsTransform;
    int _priority = 0;

    // Watched through their objects' lives: a destroyed one reads as none.
    Actors::LiveActor _capturableActor{nullptr};
    ICapturable* _capturable = nullptr;
    std::shared_ptr<engine::ObjectLife> _capturableLife;
    engine::Subscription heldSubscription_;  // to the held actor's action events
    ICapturable* _capturableConstrain = nullptr;
    std::shared_ptr<engine::ObjectLife> _constrainLife;
};

}  // namespace Game::Interaction::Performers
