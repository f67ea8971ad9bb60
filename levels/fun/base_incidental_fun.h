#pragma once
// Base of every scenery reaction. It finds the controller on its object or the nearest parent
// with one and, while enabled, listens to its taps and stops. Without a controller it never
// listens.
#include "engine/core/object.h"
#include "engine/events/subscription.h"
#include "engine/scene/component.h"
#include "levels/fun/i_object_incidental_fun.h"
#include "levels/fun/object_incidental_fun_controller.h"

namespace Tamblin::Interaction::Objects::Performers {

class BaseIncidentalFun : public engine::GameBehaviour, public IObjectIncidentalFun {
    ENGINE_OBJECT(BaseIncidentalFun, engine::GameBehaviour)
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Nothing in the base.
    void PerformInteraction() override {}
    void StopInteraction() override {}

    // Entry points for scene wiring.
    void LockIncidentalFun();
    void UnlockIncidentalFun();
    // The controller's tap: every effect of the object reacts, under its lock.
    void ForcePerform();

    bool IsPerforming() const { return _isPerforming; }
    ObjectIncidentalFunController* InteractionController() const {
        return _interactionController.get();
    }

protected:
    // Finds the controller; overrides call it first and then cache what they need.
    virtual void GetReferences();

    bool _isPerforming = false;
    engine::Ref<ObjectIncidentalFunController> _interactionController;
    engine::Subscription performSubscription_;
    engine::Subscription stopSubscription_;

private:
    void Subscribe();
    void Unsubscribe();
};

}  // namespace Tamblin::Interaction::Objects::Performers
