#pragma once
// The toy figure: a touchable on a figure's root object that hosts one state of its machine at a
// time (stepped once a frame, replaced through the gate of TrySetState), parks on attach points,
// holds props in its hand points through one holder per hand position, reacts to a tap with a
// laugh, a fart or a wave, and takes commands (seek, flee, wander, follow a path, jump, turn,
// gestures). Commands answer whether their state was accepted and change nothing when refused;
// a state's doOnComplete runs on its exit only when it finished, doAlways in every case. Work that
// needs an idle figure waits in its when-idle queue.
#include <functional>
#include <memory>
#include <vector>

#include "core/events/delegate.h"
#include "core/views/visibility_changer.h"
#include "engine/animation/animation_curve.h"
#include "engine/core/object.h"
#include "engine/events/event.h"
#include "engine/math/plane.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "interaction/gestures/abstract_touchable.h"
#include "sandbox/attach_points/attach_point.h"
#include "sandbox/character/prop_holders.h"
#include "sandbox/character/states/tokkel_state.h"

namespace engine {
class Renderer;
}

namespace Tamblin::Character {

class BaseTokkelAnimator;
class TokkelHead;
class TokkelHumanFace;

class Tokkel : public Input::AbstractTouchable,
               public AttachPoints::IAttachable,
               public AttachPoints::IHoldTarget,
               public AttachPoints::IAttachTarget,
               public IVisibilityChangeHandler,
               public AttachPoints::IAttachPointCollection {
    ENGINE_OBJECT(Tokkel, Input::AbstractTouchable)
public:
    using Action = std::function<void()>;
    using Predicate = std::function<bool()>;
    using IdleAction = Quillmoth::Core::Delegate<>;
    using Point = AttachPoints::AttachPoint;

    static constexpr float kInAirHeight = 0.01f;
    static constexpr float kWaveLookSeconds = 2.0f;

    void Start() override;
    void Update() override;

    // --- the machine ---
    bool TrySetState(States::StatePtr state);
    States::ITokkelState* CurrentState() const { return currentState_.get(); }
    virtual States::StatePtr NewDraggingState();
    void WhenIdle(IdleAction action);
    void ClearWhenIdleActions() { whenIdleActions_.clear(); }

    // --- queries ---
    virtual bool IsIdle() const;
    virtual bool IsInAir() const;
    virtual bool IsSitting() const;
    bool IsVisible() const;
    virtual bool IsHoldingProp() const { return NumPropsHeld() > 0; }
    virtual bool IsHoldingTwoHandedProp() const;
    bool IsHoldingLeftHandProp() const;
    bool IsHoldingRightHandProp() const;
    int NumPropsHeld() const { return propHolders_.Count(); }
    std::vector<AttachPoints::IAttachable*> HeldProps() const;
    const std::vector<engine::Ref<Point>>& AttachPoints() const { return attachPoints; }
    float GroundLevel() const { return groundLevel; }
    void SetGroundLevel(float value) { groundLevel = value; }
    const engine::Plane& DraggingPlane() const { return draggingPlane_; }
    void SetDraggingPlane(const engine::Plane& plane) { draggingPlane_ = plane; }
    float DragHangHeight() const { return dragHengHeight; }
    bool IsTapHandled() const { return isTapHandled_; }
    void SetIsTapHandled(bool value) { isTapHandled_ = value; }
    TokkelHead* Head() const { return head.get(); }
    engine::Transform* HeadTransform() const;
    bool CanLookAround() const;
    void SetCanLookAround(bool value);
    BaseTokkelAnimator* Animator() const { return animator.get(); }
    PropHolderFactory& HolderFactory() { return propHolderFactory_; }
    PropHolderCollection& Holders() { return propHolders_; }
    bool IsDragged() const { return IsDragging(); }

    // Hooks of the dragging state for derived figures.
    virtual engine::Quaternion GetInAirDragRotation() const;
    virtual void ModifyDragPositionAndRotation(engine::Vector3& position,
                                               engine::Quaternion& rotation) {
        (void)position, (void)rotation;
    }

    // --- commands ---
    bool Laugh();
    bool Freak();
    bool Fart();
    bool Celebrate();
    bool Fret();
    // Null waves at the main camera.
    bool WaveAt(engine::Transform* target = nullptr);
    bool TurnTo(engine::Transform* target, Action doOnComplete = {});
    // A duration of 0 or less is refused with an error, nothing changed.
    virtual bool JumpTo(engine::Transform* target, float duration,
                        const engine::AnimationCurve& curve, float curveMultiplier = 1.0f,
                        Action doOnComplete = {}, Action doAlways = {});
    bool JumpToAttachPoint(Point* point, float duration, const engine::AnimationCurve& curve,
                           float curveMultiplier = 1.0f, Action doOnComplete = {},
                           Action doAlways = {});
    virtual bool Seek(engine::Transform* target, float stoppingDistance = 1.0f, bool doRun = false,
                      Action doOnComplete = {}, Action doAlways = {},
                      Predicate cancelCondition = {});
    bool SeekAttachPoint(Point* point, float stoppingDistance = 1.0f, bool doRun = false,
                         Action doOnComplete = {}, Action doAlways = {},
                         Predicate cancelCondition = {});
    bool Flee(engine::Transform* target, float safeDistance = 5.0f, bool doRun = false,
              Action doOnComplete = {}, Action doAlways = {});
    bool FollowPath(bool loop = false, float stoppingDistance = 1.0f, bool doRun = false,
                    Action doOnComplete = {}, Action doAlways = {});
    bool Wander(float duration, bool doRun = false, Action doOnComplete = {}, Action doAlways = {});

    // --- face and head ---
    void PushExpression(const engine::Vector3& expression, float duration,
                        bool overwritePreviousExpressions = false);
    void PopExpression();
    void ClearExpressions();
    void SetTemporaryObjectOfInterest(engine::Transform* target, float timeOut,
                                      bool overrideCurrent);
    void ResetNeck();

    // Of the hand points the prop lists among its own points (only free ones when asked), one
    // at random; none without a prop (a warning) or without such a point.
    AttachPoints::PropHoldPoint* GetHoldPointFor(AttachPoints::IAttachable* prop,
                                                 bool onlyIfAvailable = false);

    // IAttachable
    engine::Component* AttachableComponent() override { return this; }
    Point* CurrentAttachPoint() const override { return attachPoint_.get(); }
    void AttachToPoint(Point* point) override;
    void Detach() override;
    void HandleAttachedToPoint(Point* point) override;
    void HandleDetachedFromPoint(Point* point) override;
    bool IsAttached() const override { return static_cast<bool>(attachPoint_); }
    engine::Event<IAttachable*, Point*>& OnAttached() override { return onAttached_; }
    engine::Event<IAttachable*, Point*>& OnDetached() override { return onDetached_; }

    // IAttachPointCollection
    void AddAttachPoint(Point* point) override;
    void RemoveAttachPoint(Point* point) override;
    void AddAttachPoints(const std::vector<Point*>& points) override;
    void RemoveAttachPoints(const std::vector<Point*>& points) override;
    void ClearAttachPoints() override { attachPoints.clear(); }

    // IHoldTarget
    bool CanHoldProp(AttachPoints::IAttachable* prop) override;
    bool IsAvailableToHoldProp() const override { return IsIdle(); }
    void HandlePropHeld(AttachPoints::IAttachable* prop,
                        AttachPoints::PropHoldPoint* point) override;
    void HandlePropReleased(AttachPoints::IAttachable* prop,
                            AttachPoints::PropHoldPoint* point) override;
    void HandlePropReservedForHold(AttachPoints::IAttachable*,
                                   AttachPoints::PropHoldPoint*) override {}
    void HandlePropUnreservedForHold(AttachPoints::IAttachable*,
                                     AttachPoints::PropHoldPoint*) override {}

    // IAttachTarget
    void HandlePropAttached(AttachPoints::IAttachable* prop,
                            AttachPoints::PropAttachPoint* point) override;
    void HandlePropDetached(AttachPoints::IAttachable* prop,
                            AttachPoints::PropAttachPoint* point) override;
    void HandlePropReserved(AttachPoints::IAttachable*, AttachPoints::PropAttachPoint*) override {}
    void HandlePropUnreserved(AttachPoints::IAttachable*, AttachPoints::PropAttachPoint*) override {
    }

    void HandleVisibilityChanged(bool isVisible) override;

    engine::Event<Tokkel*, bool> OnVisibilityChanged;
    engine::Event<Tokkel*, AttachPoints::IAttachable*, AttachPoints::PropHoldPoint*> OnPropHeld;
    engine::Event<Tokkel*, AttachPoints::IAttachable*, AttachPoints::PropHoldPoint*> OnPropReleased;
    engine::Event<Tokkel*, AttachPoints::IAttachable*, AttachPoints::PropAttachPoint*>
        OnPropAttached;
    engine::Event<Tokkel*, AttachPoints::IAttachable*, AttachPoints::PropAttachPoint*>
        OnPropDetached;

    engine::Ref<BaseTokkelAnimator> animator;
    engine::Ref<TokkelHead> head;
    engine::Ref<engine::Renderer> visibilityRenderer;
    engine::Ref<TokkelHumanFace> face;
    float groundLevel = 0.0f;
    std::vector<engine::Ref<Point>> attachPoints;
    float dragHengHeight = 0.5f;

    // Whether the figure has what it needs to act (animator front, head, visibility renderer);
    // one that lacks a part said so when it woke and stays inert.
    bool IsOperational() const { return operational_; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    virtual bool CanEnterState(const States::ITokkelState& state) const;
    virtual void SetInitialState();
    virtual engine::Plane CreateDraggingPlane() const;
    virtual void AddPropHolderComponents();

    void HandleDragUpdate(engine::PointerEventData*) override {}
    void HandleDragBegin(engine::PointerEventData*) override {}
    void HandleTap() override;
    void HandleLongPressBegin() override {}
    void HandleLongPressEnd(float) override {}
    void HandleSwipe(float, Input::TouchInputType) override {}
    void HandleDragEnd(engine::PointerEventData*) override {}
    void HandleTouchBegin(engine::PointerEventData*) override {}
    void HandleTouchEnd(engine::PointerEventData*) override {}

private:
    engine::Routine RunWhenIdle();
    // Reserves the point for the figure, moves there by `move` (given the arrival and always
    // callbacks, which attach and cancel the reservation), and cancels it when refused.
    bool MoveToPoint(Point* point, Action doOnComplete, Action doAlways,
                     const std::function<bool(Action, Action)>& move);
    void SwitchTo(States::StatePtr state);

    States::StatePtr currentState_;
    PropHolderFactory propHolderFactory_;
    PropHolderCollection propHolders_;
    std::vector<engine::Ref<AttachPoints::PropHoldPoint>> propHoldPoints_;
    std::vector<IdleAction> whenIdleActions_;
    engine::Coroutine whenIdleRoutine_;
    engine::Plane draggingPlane_;
    bool isTapHandled_ = false;
    engine::Ref<Point> attachPoint_;
    engine::Event<IAttachable*, Point*> onAttached_, onDetached_;
    bool operational_ = false;
    // A change asked for while a state is being left waits for that change to finish.
    bool switching_ = false;
    std::vector<States::StatePtr> pendingStates_;
};

}  // namespace Tamblin::Character
