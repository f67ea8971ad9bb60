/*
 * Binds an animator's states to animation ids, then reports what happens to those ids to listeners
 * and to the handles that follow started animations. OnEnable builds the id table and listens to
 * the states. A start creates a handle, which subscribes to the component's event list and then
 * sets the id's parameter through that table. State changes and clip events both pass through
 * RaiseAnimEvent, and the handles pick out their own id. A disposed handle announces itself, and
 * the component then drops it from the list and from the listener map.
 */
#include "interaction/actors/animation/actor_animation_component.h"

#include <fmt/format.h>

#include "core/util/g_debug.h"
#include "engine/animation/animator.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/events/subscribe.h"
#include "engine/rx/time.h"
#include "engine/scene/scene_object.h"
#include "interaction/actors/animation/animation_state.h"
#include "interaction/endowments/actor_animation_addons.h"

namespace Game::Interaction::Actors::Animation {

using Core::Util::GDebug::GDebug;

// --- the handle -----------------------------------------------------------------------------

ActorAnimationComponent::AnimationHandle::AnimationHandle(
    ActorAnimationComponent* animationComponent, std::string animId,
    OnAnimEventCallback onAnimEvent, OnTimeoutCallback onTimeout)
    : _animationComponent(animationComponent),
      _animId(std::move(animId)),
      _onAnimEvent(std::move(onAnimEvent)),
      _onTimeout(std::move(onTimeout)) {}

void ActorAnimationComponent::AnimationHandle::TryStartAnim(float parameterValue) {
    auto* component = _animationComponent.get();
    if (!component) return;
    // Subscribing comes before the parameter is set, so an event raised as a result of the change
    // finds the handle already listening.
    animEventSubscription_ =
        engine::Subscribe(component, &ActorAnimationComponent::AddOnAnimEvent,
                          &ActorAnimationComponent::RemoveOnAnimEvent,
                          AnimEventDelegate(this, &AnimationHandle::OnAnimEvent));
    component->SetAnimatorParameter(_animId, parameterValue);
}

void ActorAnimationComponent::AnimationHandle::OnAnimEvent(const std::string& animId,
                                                           AnimEventKind kind) {
    // All handles share one event list, so the id test picks out this handle's events. The
    // disposed_ test silences a handle that another callback ended during the same raise.
    if (disposed_ || animId != _animId) return;
    // The handle may be dropped from the component's list inside its own callback.
    auto keep = shared_from_this();
    // The callback runs before disposal, so during an Exit callback the handle is normally still
    // listed and IsAnimPlaying still returns true for its id. If the callback destroys the
    // component, the Dispose below finds disposed_ set and returns.
    if (_onAnimEvent) _onAnimEvent(kind);
    if (kind == AnimEventKind::Exit) Dispose();
}

void ActorAnimationComponent::AnimationHandle::Dispose() {
    if (disposed_) return;
    // Set before anything else runs, so that a listener calling Dispose or TimeOut again returns
    // at once.
    disposed_ = true;
    // Raising OnBeforeDispose makes the component release its reference, which may be the last
    // one. This copy keeps the members valid to the end of the function. It also means a handle
    // must be owned by a shared_ptr before it is disposed.
    auto keep = shared_from_this();
    if (auto timeout = std::exchange(timeout_, nullptr)) timeout->Dispose();
    OnBeforeDispose.Invoke(this);
    animEventSubscription_.Reset();
}

void ActorAnimationComponent::AnimationHandle::TimeOut() {
    if (disposed_) return;
    auto keep = shared_from_this();
    // A time-out reaches only this callback; _onAnimEvent gets no Exit for it. The handle is still
    // listed while the callback runs.
    if (_onTimeout) _onTimeout();
    Dispose();
}

// --- the component --------------------------------------------------------------------------

void ActorAnimationComponent::SetAnimator(engine::Animator* animator) {
    // States are bound in OnEnable only, so the animator has to be set before the component is
    // enabled for its ids to be known.
    _animator = animator;
}

void ActorAnimationComponent::SetAddons(Endowments::ActorAnimationAddons* addons) {
    _addons = addons;
}

void ActorAnimationComponent::OnEnable() {
    // Both containers are rebuilt on each enabling. OnDisable leaves _anims filled, so without the
    // second clear every id would look like a duplicate the next time and no state would be bound.
    stateSubscriptions_.clear();
    _anims.clear();
    engine::Animator* animator = _animator.get();
    if (!animator) return;
    for (auto* state : animator->GetBehaviours<AnimationState>()) {
        std::string id = state->AnimId();
        // A state without an animation has the id "". The first such state is bound under that
        // key, and a second one is reported here like any other duplicate.
        if (_anims.contains(id)) {
            // Content fault: that state stays unbound, the others are bound all the same.
            GDebug::LogError(
                fmt::format("{} has two animation states with animId:{}; the second is not bound",
                            sceneObject()->name(), id),
                this);
            continue;
        }
        _anims.emplace(id, state->Animation);
        // The same two methods serve all bound states; the id passed with the event tells them
        // apart.
        const AnimationState::AnimStateMachineDelegate enter(
            this, &ActorAnimationComponent::OnStateEnter);
        const AnimationState::AnimStateMachineDelegate exit(this,
                                                            &ActorAnimationComponent::OnStateExit);
        stateSubscriptions_.push_back(
            engine::Subscribe(state, &AnimationState::AddOnStateEnterEvent,
                              &AnimationState::RemoveOnStateEnterEvent, enter));
        stateSubscriptions_.push_back(engine::Subscribe(state, &AnimationState::AddOnStateExitEvent,
                                                        &AnimationState::RemoveOnStateExitEvent,
                                                        exit));
    }
}

void ActorAnimationComponent::OnDisable() {
    // Only the state listeners go. Handles and their time-outs stay, and Anim_Event still reaches
    // them.
    stateSubscriptions_.clear();
}

void ActorAnimationComponent::OnDestroy() {
    ComponentBase::OnDestroy();
    // The handles end without their callbacks; the list is not changed while it is walked.
    auto handles = std::move(_animationHandles);
    // A moved-from list has no guaranteed content, so it is cleared to make sure that
    // IsAnimPlaying finds nothing from here on.
    _animationHandles.clear();
    for (auto& handle : handles) {
        // The listener goes first, so Dispose does not call back into OnHandleDisposed. Dispose
        // still cancels a pending time-out.
        handleSubscriptions_.erase(handle.get());
        handle->Dispose();
    }
}

void ActorAnimationComponent::OnStateEnter(AnimationState*, const std::string& animId) {
    RaiseAnimEvent(animId, AnimEventKind::Enter);
}

void ActorAnimationComponent::OnStateExit(AnimationState*, const std::string& animId) {
    RaiseAnimEvent(animId, AnimEventKind::Exit);
}

void ActorAnimationComponent::RaiseAnimEvent(const std::string& animId, AnimEventKind kind) {
    // The handles stay alive through the raise: a callback may end them all (by destroying
    // this component) while later handles are still to be called.
    std::vector<HandlePtr> live(_animationHandles.begin(), _animationHandles.end());
    // Outside listeners and handles are called from this one list, with any id, including "".
    OnAnimEvent.Invoke(animId, kind);
}

void ActorAnimationComponent::SetAnimatorParameter(const std::string& animId,
                                                   float parameterValue) {
    auto it = _anims.find(animId);
    // The second test covers an id whose state had no config when it was bound, such as "". It is
    // reported in the same way as an unknown id.
    if (it == _anims.end() || !it->second) {
        GDebug::LogError(
            sceneObject()->name() + " was unable to find animId:" + animId + " in _anims", this);
        return;
    }
    const auto& p = it->second->Parameter;
    SetAnimatorParameter(p.Kind, p.Name, parameterValue);
}

void ActorAnimationComponent::SetAnimatorParameter(const AnimationParameterConfig& config,
                                                   float parameterValue) {
    // Needs no id and does not consult _anims, so it works for parameters that no bound state
    // mentions.
    SetAnimatorParameter(config.Parameter.Kind, config.Parameter.Name, parameterValue);
}

void ActorAnimationComponent::SetAnimatorParameter(AnimatorParameterKind kind,
                                                   const std::string& name, float value) {
    // The namespace qualifier is needed: inside the class, the member overloads hide the free
    // function of the same name.
    if (auto* animator = _animator.get())
        Animation::SetAnimatorParameter(*animator, kind, name, value);
    else
        GDebug::LogError(sceneObject()->name() + " has no animator to set " + name + " on", this);
}

void ActorAnimationComponent::TryStartAnim(const std::string& animId, float parameterValue,
                                           OnAnimEventCallback onAnimEvent) {
    // Without a time-out the handle lasts until an Exit for its id, an explicit Dispose or the
    // destruction of the component.
    StartHandle(animId, parameterValue, std::move(onAnimEvent), nullptr, false);
}

void ActorAnimationComponent::TryStartAnim(const std::string& animId, float parameterValue,
                                           OnAnimEventCallback onAnimEvent,
                                           OnTimeoutCallback onTimeout) {
    // The time-out applies even when onTimeout is empty; the handle then ends silently.
    StartHandle(animId, parameterValue, std::move(onAnimEvent), std::move(onTimeout), true);
}

void ActorAnimationComponent::StartHandle(const std::string& animId, float parameterValue,
                                          OnAnimEventCallback onAnimEvent,
                                          OnTimeoutCallback onTimeout, bool timesOut) {
    // Created through make_shared because the handle calls shared_from_this in its event and
    // disposal paths, which throws without a shared owner.
    auto handle = std::make_shared<AnimationHandle>(this, animId, std::move(onAnimEvent),
                                                    std::move(onTimeout));
    handle->TryStartAnim(parameterValue);
    _animationHandles.push_back(handle);
    // Keyed by raw pointer because that is what OnBeforeDispose passes back. The entry is erased
    // at disposal, before the address can be reused.
    handleSubscriptions_[handle.get()] = engine::Subscribe(
        handle, &AnimationHandle::AddOnBeforeDispose, &AnimationHandle::RemoveOnBeforeDispose,
        AnimationHandle::HandleDelegate(this, &ActorAnimationComponent::OnHandleDisposed));
    if (timesOut) {
        // The handle owns the timer subscription, so a strong capture would form a cycle that
        // keeps both alive. With the weak one, a tick after the handle is gone does nothing.
        std::weak_ptr<AnimationHandle> weak = handle;
        // For example, a start at scaled time 3 s times out at 13 s unless the handle is disposed
        // first, which cancels the timer.
        handle->timeout_ =
            engine::rx::Observable::Timer(kAnimationTimeout)->Subscribe([weak](std::int64_t) {
                if (auto h = weak.lock()) h->TimeOut();
            });
    }
}

void ActorAnimationComponent::OnHandleDisposed(AnimationHandle* handle) {
    handleSubscriptions_.erase(handle);
    // This drops the component's ownership; the handle survives the call through the copy held in
    // Dispose.
    _animationHandles.remove_if([handle](const HandlePtr& h) { return h.get() == handle; });
}

bool ActorAnimationComponent::IsAnimPlaying(const std::string& animId) const {
    // Starting one id twice lists two handles. Both match the same Exit, so one Exit normally ends
    // both.
    for (auto& h : _animationHandles)
        if (h->AnimId() == animId) return true;
    return false;
}

void ActorAnimationComponent::Anim_Event(engine::Object* obj) {
    // The cast gives null for a null argument as well as for an object of another type; the
    // message below tells the two apart.
    auto* config = dynamic_cast<AnimEventConfig*>(obj);
    if (!config) {
        std::string got = obj ? obj->name() + " (" + obj->GetType().fullName + ")" : "null";
        GDebug::LogError(fmt::format("Expected a paramater of type:{0} in {1}. Instead got: {2}",
                                     "AnimEventConfig", "Anim_Event", got),
                         this);
        return;
    }
    // A config without an animation is raised with the id "". A Peak for some id calls its handles
    // and leaves them running, while an Exit sent from a clip ends them just as leaving the state
    // does.
    RaiseAnimEvent(config->Animation ? config->Animation->Id : std::string(), config->Event);
}

void ActorAnimationComponent::Anim_Null_Event() {
    // Carries no id and uses its own list, so handles do not hear it.
    OnAnimNullEvent.Invoke();
}

// --- the forwarder --------------------------------------------------------------------------

void AnimatorForwarder::Anim_Event(engine::Object* obj) {
    // Clip events are dropped quietly when no component is set or it no longer exists.
    if (auto* component = _animationComponent.get()) component->Anim_Event(obj);
}

void AnimatorForwarder::Anim_Null_Event() {
    if (auto* component = _animationComponent.get()) component->RaiseOnAnimNullEvent();
}

// The quoted names are the keys for stored fields and for methods called by name, so renaming a
// C++ member does not require changing them. _addons, for instance, is stored under "Addons".
ENGINE_REGISTER(AnimationComponent, QXVCore::Harrowfen::Components::ComponentBase,
                "Game.Interaction.Actors.Animation.AnimationComponent")
ENGINE_REGISTER(ActorAnimationComponent, AnimationComponent,
                "Game.Interaction.Actors.Animation.ActorAnimationComponent",
                t.Inject("_updateService", &ActorAnimationComponent::_updateService);
                t.Field("_animator", &ActorAnimationComponent::_animator);
                t.Field("Addons", &ActorAnimationComponent::_addons);
                t.Method("Anim_Event", &ActorAnimationComponent::Anim_Event);
                t.Method("Anim_Null_Event", &ActorAnimationComponent::Anim_Null_Event))
ENGINE_REGISTER(AnimatorForwarder, QXVCore::Harrowfen::Components::ComponentBase,
                "Game.Interaction.Actors.Animation.AnimatorForwarder",
                t.Field("_animationComponent", &AnimatorForwarder::_animationComponent);
                t.Method("Anim_Event", &AnimatorForwarder::Anim_Event);
                t.Method("Anim_Null_Event", &AnimatorForwarder::Anim_Null_Event))

}  // namespace Game::Interaction::Actors::Animation
