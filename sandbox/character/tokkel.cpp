/*
 * Runs the figure's state machine and turns commands, taps, and prop and attach-point events into
 * states. Commands build a state and pass it to TrySetState, where CanEnterState decides and
 * SwitchTo leaves the old state before entering the new one; Update sends the current state's
 * chosen successor the same way. True from a command that sets a state means accepted or queued,
 * not finished. Held props and the attach point feed back into the gate through the query methods.
 */
#include "sandbox/character/tokkel.h"

#include <algorithm>
#include <stdexcept>

#include "core/extensions/misc_extensions.h"
#include "core/extensions/tamblin_enumerable_extensions.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/log/log.h"
#include "engine/loop/time.h"
#include "engine/random/random.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "interaction/gestures/quillmoth_touch_input.h"
#include "sandbox/ai/ai_agent.h"
#include "sandbox/character/base_tokkel_animator.h"
#include "sandbox/character/states/basic_states.h"
#include "sandbox/character/states/dragging_states.h"
#include "sandbox/character/states/movement_states.h"
#include "sandbox/character/tokkel_faces.h"
#include "sandbox/character/tokkel_head.h"
#include "sandbox/props/base_prop.h"

namespace Tamblin::Character {

using namespace States;
using AttachPoints::IAttachable;
using AttachPoints::PropAttachPoint;
using AttachPoints::PropHoldPoint;
using Props::HoldPosition;

namespace {

// dynamic_cast also matches derived types, so a test for TurnToObjectState covers its holding
// variants too.
template <class T>
bool Is(const ITokkelState& state) {
    return dynamic_cast<const T*>(&state) != nullptr;
}

engine::Transform* MainCameraTransform() {
    auto* camera = engine::Camera::main();
    return camera ? camera->transform() : nullptr;
}

}  // namespace

// --- creation ---

void Tokkel::OnCreated() {
    AbstractTouchable::OnCreated();
    draggingPlane_ = CreateDraggingPlane();
    AddPropHolderComponents();
    for (auto* point : sceneObject()->GetComponentsInChildren<PropHoldPoint>(true))
        propHoldPoints_.emplace_back(point);
    // Only the first missing part is named in the log. operational_ then stays false, which makes
    // TrySetState refuse every state.
    std::string missing;
    if (!animator)
        missing = "animator front";
    else if (!head)
        missing = "head";
    else if (!visibilityRenderer)
        missing = "visibility renderer";
    if (!missing.empty()) {
        engine::Debug::LogError("Tokkel '" + name() + "' has no " + missing +
                                "; the figure stays still");
        return;
    }
    operational_ = true;
    auto* watched = visibilityRenderer->sceneObject();
    auto* changer = watched->GetComponent<VisibilityChanger>();
    if (!changer) changer = watched->AddComponent<VisibilityChanger>();
    changer->SetTarget(this);
}

void Tokkel::OnDestroyed() {
    AbstractTouchable::OnDestroyed();
    propHolders_.Clear();
}

engine::Plane Tokkel::CreateDraggingPlane() const {
    // Goes through the position at the time of the call; the plane OnCreated stores does not
    // follow the figure by itself.
    return engine::Plane(engine::Vector3::back(), transform()->position());
}

void Tokkel::AddPropHolderComponents() {
    propHolderFactory_.AddPropHolderComponent(std::make_unique<DefaultFoodHolder>());
    propHolderFactory_.AddPropHolderComponent(std::make_unique<DefaultDrinkHolder>());
    propHolderFactory_.AddPropHolderComponent(std::make_unique<DefaultGuitarHolder>());
}

void Tokkel::Start() {
    // While no state has been set, currentState_ is null: Update does nothing and IsIdle is false.
    if (operational_) SetInitialState();
}

void Tokkel::SetInitialState() {
    TrySetState(std::make_shared<IdleState>());
}

// --- the machine ---

bool Tokkel::CanEnterState(const ITokkelState& state) const {
    // States named in no test below, such as IdleState, DraggingState and FollowPathState, are let
    // in at any time.
    const bool dragged = IsDragged();
    // Being attached does not bar a jump, so a figure can jump from one attach point to another;
    // IsInAir is false while attached, however high the point is.
    if (Is<JumpingState>(state)) return !IsHoldingProp() && !dragged && !IsInAir();
    // Idleness is not tested here for these; Seek, Flee, Wander and TurnTo check it themselves
    // before building the state.
    if (Is<DefaultSeekState>(state) || Is<SeekState>(state) || Is<WanderState>(state) ||
        Is<FleeState>(state) || Is<TurnToObjectState>(state))
        return !IsSitting() && !IsAttached() && !dragged && !IsInAir();
    // IsIdle looks at currentState_, so these cannot follow directly on each other or on a
    // movement; an IdleState has to come between.
    if (Is<FreakingState>(state) || Is<FartingState>(state) || Is<LaughingState>(state) ||
        Is<WavingState>(state))
        return IsIdle() && !IsSitting() && !IsHoldingProp() && !dragged;
    if (Is<SittingWavingState>(state))
        return IsIdle() && IsSitting() && !IsHoldingProp() && !dragged;
    if (Is<CelebratingState>(state) || Is<FrettingState>(state))
        return IsIdle() && !dragged && !IsHoldingTwoHandedProp();
    return true;
}

// Returns true for a state that was entered or queued. A queued one is tested only later and
// dropped without a message if refused. For example, a Laugh from a jump's doOnComplete is queued
// during Exit, the new IdleState is entered, and LaughingState then meets the idle test.
bool Tokkel::TrySetState(StatePtr state) {
    if (!state || !operational_) return false;
    if (switching_) {
        // Asked from a state's exit: applied once the change under way is done.
        pendingStates_.push_back(std::move(state));
        return true;
    }
    if (!CanEnterState(*state)) return false;
    SwitchTo(std::move(state));
    // An exit in this loop may queue more states, so each entry is taken out of the vector before
    // SwitchTo can add to it.
    while (!pendingStates_.empty()) {
        auto next = std::move(pendingStates_.front());
        pendingStates_.erase(pendingStates_.begin());
        if (CanEnterState(*next)) SwitchTo(std::move(next));
    }
    return true;
}

// switching_ covers only Exit. During it currentState_ is still the state being left, so commands
// that test IsIdle first, such as Seek, refuse when called from a movement's completion action,
// while Laugh is queued. WhenIdle can hold such a command until the figure is idle.
void Tokkel::SwitchTo(StatePtr state) {
    switching_ = true;
    if (currentState_) currentState_->Exit();
    switching_ = false;
    currentState_ = std::move(state);
    currentState_->Enter(this, touchInput(), animator.get());
}

void Tokkel::Update() {
    if (!currentState_) return;
    // Held for the call: a state may be replaced from inside its own step.
    StatePtr current = currentState_;
    // The last test skips a successor that already became current during the step.
    if (StatePtr next = current->Update(engine::Time::deltaTime()); next && next != currentState_)
        TrySetState(std::move(next));
}

StatePtr Tokkel::NewDraggingState() {
    return std::make_shared<DraggingState>();
}

// Each call restarts the wait. An action equal to one still queued is not added twice, and an
// empty action only restarts the routine. On an inactive figure the action stays queued until a
// later call, made while active, starts the routine.
void Tokkel::WhenIdle(IdleAction action) {
    MiscExtensions::Stop(whenIdleRoutine_, this);
    if (action && std::find(whenIdleActions_.begin(), whenIdleActions_.end(), action) ==
                      whenIdleActions_.end())
        whenIdleActions_.push_back(std::move(action));
    if (!isActiveAndEnabled()) return;
    whenIdleRoutine_ = StartCoroutine(RunWhenIdle());
}

engine::Routine Tokkel::RunWhenIdle() {
    while (!IsIdle()) co_await engine::NextFrame{};
    while (!whenIdleActions_.empty()) {
        IdleAction action = whenIdleActions_.front();
        // Taken out before it runs, so an action may queue itself again without being dropped as a
        // duplicate.
        whenIdleActions_.erase(whenIdleActions_.begin());
        // An action that queues again starts a new routine, which runs the rest.
        const auto routine = whenIdleRoutine_;
        action();
        if (!(routine == whenIdleRoutine_)) co_return;
    }
}

// --- queries ---

bool Tokkel::IsIdle() const {
    return currentState_ && Is<IdleState>(*currentState_);
}

bool Tokkel::IsInAir() const {
    return transform()->position().y > groundLevel + kInAirHeight && !IsAttached();
}

bool Tokkel::IsSitting() const {
    return animator && animator->IsSitting();
}

bool Tokkel::IsVisible() const {
    return visibilityRenderer && visibilityRenderer->isVisible();
}

bool Tokkel::IsHoldingTwoHandedProp() const {
    return propHolders_.Contains(HoldPosition::BothHands);
}
bool Tokkel::IsHoldingLeftHandProp() const {
    return propHolders_.Contains(HoldPosition::LeftHand);
}
bool Tokkel::IsHoldingRightHandProp() const {
    return propHolders_.Contains(HoldPosition::RightHand);
}

std::vector<IAttachable*> Tokkel::HeldProps() const {
    std::vector<IAttachable*> held;
    for (const auto& point : propHoldPoints_)
        if (point && point->Attached()) held.push_back(point->Attached());
    return held;
}

engine::Transform* Tokkel::HeadTransform() const {
    return head ? head->HeadTransform() : nullptr;
}
bool Tokkel::CanLookAround() const {
    return head && head->CanLookAround();
}
void Tokkel::SetCanLookAround(bool value) {
    if (head) head->SetCanLookAround(value);
}

engine::Quaternion Tokkel::GetInAirDragRotation() const {
    return transform()->rotation();
}

// --- commands ---

bool Tokkel::Laugh() {
    // The IdleState passed in is the successor once the animation is over; the other one-shot
    // commands down to WaveAt do the same.
    return TrySetState(std::make_shared<LaughingState>(std::make_shared<IdleState>()));
}
bool Tokkel::Freak() {
    return TrySetState(std::make_shared<FreakingState>(std::make_shared<IdleState>()));
}
bool Tokkel::Fart() {
    return TrySetState(std::make_shared<FartingState>(std::make_shared<IdleState>()));
}
bool Tokkel::Celebrate() {
    return TrySetState(std::make_shared<CelebratingState>(std::make_shared<IdleState>()));
}
bool Tokkel::Fret() {
    return TrySetState(std::make_shared<FrettingState>(std::make_shared<IdleState>()));
}

bool Tokkel::WaveAt(engine::Transform* target) {
    if (!target) target = MainCameraTransform();
    // Set before the gate is asked, so the head gets its target even when the wave is refused. The
    // target is null if there is no main camera either.
    SetTemporaryObjectOfInterest(target, kWaveLookSeconds, true);
    if (IsSitting())
        return TrySetState(std::make_shared<SittingWavingState>(std::make_shared<IdleState>()));
    return TrySetState(std::make_shared<WavingState>(std::make_shared<IdleState>()));
}

bool Tokkel::TurnTo(engine::Transform* target, Action doOnComplete) {
    if (!IsIdle()) return false;
    if (IsHoldingProp())
        return TrySetState(
            std::make_shared<TurnToObjectWhileHoldingState>(target, std::move(doOnComplete)));
    return TrySetState(std::make_shared<TurnToObjectState>(target, std::move(doOnComplete)));
}

bool Tokkel::JumpTo(engine::Transform* target, float duration, const engine::AnimationCurve& curve,
                    float curveMultiplier, Action doOnComplete, Action doAlways) {
    // JumpingState's constructor throws for such a duration; testing first turns that into a
    // logged refusal. There is no idle test, so a jump can cut short another state, such as a
    // wave.
    if (duration <= 0.0f) {
        engine::Debug::LogError("Tokkel '" + name() +
                                "': duration: Duration cannot be less than or equal to zero");
        return false;
    }
    return TrySetState(std::make_shared<JumpingState>(
        target, duration, curve, curveMultiplier, std::move(doOnComplete), std::move(doAlways)));
}

// Reserves the point, then lets move start a jump or a walk with two wrapped callbacks. Arrival
// attaches the figure and then runs the caller's doOnComplete; the end of the state cancels the
// reservation and then runs the caller's doAlways. The movement states run them in that order, so
// the attach comes before the cancellation.
bool Tokkel::MoveToPoint(Point* point, Action doOnComplete, Action doAlways,
                         const std::function<bool(Action, Action)>& move) {
    if (!point || !point->IsAvailable()) return false;
    point->ReserveFor(this);
    // The callbacks may run many frames later, when the point or the figure may be gone, so both
    // Refs are tested before use. The caller's own action runs either way.
    engine::Ref<Point> ref = point;
    engine::Ref<Tokkel> self = this;
    // If move returns false its state is never entered, so the second callback never runs and the
    // reservation has to be released below.
    const bool accepted = move(
        [ref, self, doOnComplete] {
            if (ref && self) ref->Attach(self.get());
            if (doOnComplete) doOnComplete();
        },
        [ref, self, doAlways] {
            if (ref && self) ref->CancelReservationFor(self.get());
            if (doAlways) doAlways();
        });
    // A refused move leaves no reservation behind.
    if (!accepted) point->CancelReservationFor(this);
    return accepted;
}

bool Tokkel::JumpToAttachPoint(Point* point, float duration, const engine::AnimationCurve& curve,
                               float curveMultiplier, Action doOnComplete, Action doAlways) {
    // The lambda borrows the arguments by reference, which holds only because MoveToPoint calls it
    // before returning.
    const bool accepted = MoveToPoint(
        point, std::move(doOnComplete), std::move(doAlways), [&](Action onArrival, Action always) {
            return JumpTo(point->transform(), duration, curve, curveMultiplier,
                          std::move(onArrival), std::move(always));
        });
    // The old point is left only once the jump is accepted, so a refused jump keeps the figure
    // attached. A jump to the point it is already on does not detach it.
    if (accepted && attachPoint_ && attachPoint_.get() != point) Detach();
    return accepted;
}

bool Tokkel::Seek(engine::Transform* target, float stoppingDistance, bool doRun,
                  Action doOnComplete, Action doAlways, Predicate cancelCondition) {
    if (!IsIdle()) return false;
    // With an agent the approach is steered, without one it is straight, with the same callbacks.
    // Flee, FollowPath and Wander have no such fallback and return false without an agent.
    if (auto* agent = GetComponent<AI::AiAgent>())
        return TrySetState(std::make_shared<SeekState>(target, agent, stoppingDistance, doRun,
                                                       std::move(doOnComplete), std::move(doAlways),
                                                       std::move(cancelCondition)));
    return TrySetState(
        std::make_shared<DefaultSeekState>(target, stoppingDistance, doRun, std::move(doOnComplete),
                                           std::move(doAlways), std::move(cancelCondition)));
}

bool Tokkel::SeekAttachPoint(Point* point, float stoppingDistance, bool doRun, Action doOnComplete,
                             Action doAlways, Predicate cancelCondition) {
    // Unlike JumpToAttachPoint this needs no detach, because the gate refuses a seek while the
    // figure is attached.
    return MoveToPoint(
        point, std::move(doOnComplete), std::move(doAlways), [&](Action onArrival, Action always) {
            return Seek(point->transform(), stoppingDistance, doRun, std::move(onArrival),
                        std::move(always), std::move(cancelCondition));
        });
}

bool Tokkel::Flee(engine::Transform* target, float safeDistance, bool doRun, Action doOnComplete,
                  Action doAlways) {
    if (!IsIdle()) return false;
    auto* agent = GetComponent<AI::AiAgent>();
    if (!agent) return false;
    return TrySetState(std::make_shared<FleeState>(target, agent, safeDistance, doRun,
                                                   std::move(doOnComplete), std::move(doAlways)));
}

bool Tokkel::FollowPath(bool loop, float stoppingDistance, bool doRun, Action doOnComplete,
                        Action doAlways) {
    if (!IsIdle()) return false;
    auto* agent = GetComponent<AI::AiAgent>();
    if (!agent) return false;
    if (agent->Path.empty()) {
        // A path state over no point could never end.
        engine::Debug::LogError("Tokkel '" + name() + "' has no path to follow");
        return false;
    }
    return TrySetState(std::make_shared<FollowPathState>(
        agent, stoppingDistance, loop, doRun, std::move(doOnComplete), std::move(doAlways)));
}

bool Tokkel::Wander(float duration, bool doRun, Action doOnComplete, Action doAlways) {
    if (!IsIdle()) return false;
    auto* agent = GetComponent<AI::AiAgent>();
    if (!agent) return false;
    return TrySetState(std::make_shared<WanderState>(agent, duration, doRun,
                                                     std::move(doOnComplete), std::move(doAlways)));
}

// --- face and head ---

void Tokkel::PushExpression(const engine::Vector3& expression, float duration, bool overwrite) {
    // OnCreated does not require a face, so the expression calls do nothing on a figure without
    // one.
    if (face) face->PushExpression(expression, duration, overwrite);
}
void Tokkel::PopExpression() {
    if (face) face->PopExpression();
}
void Tokkel::ClearExpressions() {
    if (face) face->ClearExpressions();
}
void Tokkel::SetTemporaryObjectOfInterest(engine::Transform* target, float timeOut,
                                          bool overrideCurrent) {
    if (head) head->SetTemporaryObjectOfInterest(target, timeOut, overrideCurrent);
}
void Tokkel::ResetNeck() {
    if (head) head->ResetNeckRotations();
}

// Picks at random among the hold points the prop lists, so repeated calls can differ. No
// candidate, or a prop whose component is not a BaseProp, gives null.
PropHoldPoint* Tokkel::GetHoldPointFor(IAttachable* prop, bool onlyIfAvailable) {
    if (!prop) {
        engine::Debug::LogWarning(
            "[Tokkel::GetHoldPointFor] Attempting to get Hold Point for a NULL prop. Get right.");
        return nullptr;
    }
    auto* baseProp = dynamic_cast<Props::BaseProp*>(prop->AttachableComponent());
    std::vector<PropHoldPoint*> candidates;
    for (const auto& point : propHoldPoints_) {
        if (!point || !baseProp || !baseProp->Contains(point.get())) continue;
        if (onlyIfAvailable && !point->IsAvailable()) continue;
        candidates.push_back(point.get());
    }
    return IEnumerableExtensions::RandomElement(candidates, static_cast<PropHoldPoint*>(nullptr));
}

// --- attaching ---

void Tokkel::AttachToPoint(Point* point) {
    // attachPoint_ is not written here: HandleAttachedToPoint sets it, and Detach likewise leaves
    // clearing it to HandleDetachedFromPoint.
    if (!point || !point->CanAttach(this)) return;
    point->Attach(this);
    ResetNeck();
}

void Tokkel::Detach() {
    if (!attachPoint_) return;
    attachPoint_->Detach(this);
    ResetNeck();
}

void Tokkel::HandleAttachedToPoint(Point* point) {
    // Stored before the listeners run, so they already see the new point; the detach handler
    // clears it first in the same way.
    attachPoint_ = point;
    onAttached_.Invoke(this, point);
}

void Tokkel::HandleDetachedFromPoint(Point* point) {
    attachPoint_ = nullptr;
    onDetached_.Invoke(this, point);
}

void Tokkel::AddAttachPoint(Point* point) {
    if (!point) return;
    // Compared by pointer: adding A, B and A again leaves A and B.
    if (std::none_of(attachPoints.begin(), attachPoints.end(),
                     [&](const auto& p) { return p.get() == point; }))
        attachPoints.emplace_back(point);
}

void Tokkel::RemoveAttachPoint(Point* point) {
    std::erase_if(attachPoints, [&](const auto& p) { return p.get() == point; });
}

void Tokkel::AddAttachPoints(const std::vector<Point*>& points) {
    for (auto* point : points) AddAttachPoint(point);
}

void Tokkel::RemoveAttachPoints(const std::vector<Point*>& points) {
    for (auto* point : points) RemoveAttachPoint(point);
}

// --- holding ---

bool Tokkel::CanHoldProp(IAttachable* prop) {
    // A null prop, or one whose component is not a BaseProp, is asked about as position 0.
    auto* baseProp = prop ? dynamic_cast<Props::BaseProp*>(prop->AttachableComponent()) : nullptr;
    return propHolders_.CanHoldProp(baseProp ? baseProp->holdPosition : 0);
}

void Tokkel::HandlePropHeld(IAttachable* prop, PropHoldPoint* point) {
    const HoldPosition position = point->HoldPosition();
    OnPropHeld.Invoke(this, prop, point);
    // The position goes out as a float, the form in which ApplyHandRule compares it to choose an
    // arm.
    if (auto* input = touchInput()) input->TriggerItemDraggedOn(static_cast<float>(position));
    // Added after the listeners and the touch event, so during those the IsHolding queries by hand
    // do not count the new prop yet. The next call is given only the position, so the holder has
    // to be registered first.
    propHolders_.Add(position, propHolderFactory_.GetHolder(prop, this));
    propHolders_.HandlePropHeld(position);
}

void Tokkel::HandlePropReleased(IAttachable* prop, PropHoldPoint* point) {
    const HoldPosition position = point->HoldPosition();
    OnPropReleased.Invoke(this, prop, point);
    if (auto* input = touchInput()) input->TriggerItemDraggedOff(static_cast<float>(position));
    // The holder is told of the release while it is still registered; until Remove, the queries by
    // hand still report it, also to the listeners above.
    propHolders_.HandlePropReleased(position);
    propHolders_.Remove(position);
}

void Tokkel::HandlePropAttached(IAttachable* prop, PropAttachPoint* point) {
    OnPropAttached.Invoke(this, prop, point);
}

void Tokkel::HandlePropDetached(IAttachable* prop, PropAttachPoint* point) {
    OnPropDetached.Invoke(this, prop, point);
}

void Tokkel::HandleVisibilityChanged(bool isVisible) {
    OnVisibilityChanged.Invoke(this, isVisible);
}

// --- the tap ---

void Tokkel::HandleTap() {
    const bool handled = propHolders_.DidPerformTapReaction();
    isTapHandled_ = isTapHandled_ || handled;
    if (isTapHandled_) {
        // The mark covers one tap; without the reset every later tap would be swallowed.
        isTapHandled_ = false;
        return;
    }
    // The gate refuses Fart and Laugh while sitting, so a seated figure goes straight to the wave,
    // which has a sitting variant.
    if (IsSitting()) {
        WaveAt(nullptr);
        return;
    }
    // A draw of 0.05 farts, 0.3 laughs and 0.7 waves. The gate may still refuse, for example while
    // a prop is held, and the tap then starts no state.
    const float r = engine::Random::value();
    if (r <= 0.1f)
        Fart();
    else if (r <= 0.5f)
        Laugh();
    else
        WaveAt(nullptr);
}

// The keys are written out apart from the member names, so renaming a member does not change its
// key. OnCreated needs the first three to be set.
ENGINE_REGISTER(Tokkel, Input::AbstractTouchable, "Tamblin.Character.Tokkel",
                t.Field("animator", &Tokkel::animator);
                t.Field("head", &Tokkel::head);
                t.Field("visibilityRenderer", &Tokkel::visibilityRenderer);
                t.Field("face", &Tokkel::face); t.Field("groundLevel", &Tokkel::groundLevel);
                t.Field("attachPoints", &Tokkel::attachPoints);
                t.Field("dragHengHeight", &Tokkel::dragHengHeight))

}  // namespace Tamblin::Character
