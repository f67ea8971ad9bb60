/*
 * Runs the held side of a capture in two stages, reservation and capture. CallDibs stores the
 * capturer, and PerformAction depends on it for the hold point before raising Started. The start
 * and finish hooks then switch colliders, the captured flag and the actor's notices, and the
 * finish hook also clears the reservation.
 */
#include "interaction/performers/on_captured_action_performer_base.h"

#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "interaction/actors/actor.h"
#include "interaction/actors/colliders/colliders_provider_component.h"

namespace Game::Interaction::Performers {

using Actors::Actions::ActionStatus;
using Core::Util::GDebug::GDebug;

void OnCapturedActionPerformerBase::CallDibs(ICapturer* capturer) {
    _capturer = Core::Interfaces::detail::Held<ICapturer>(capturer);
    // Kept apart from the pointer: if the capturer is destroyed, Capturer() turns null but this
    // stays true until UncallDibs.
    _wasDibsCalled = true;
}

void OnCapturedActionPerformerBase::UncallDibs() {
    _wasDibsCalled = false;
    _capturer.reset();
}

ICapturer* OnCapturedActionPerformerBase::Capturer() const {
    return _capturer.get();
}

int OnCapturedActionPerformerBase::CapturerPriority() const {
    ICapturer* capturer = Capturer();
    return capturer ? capturer->Priority() : 0;
}

bool OnCapturedActionPerformerBase::CanPerform(const ActionInfoPtr&) {
    return !_isCaptured;
}

void OnCapturedActionPerformerBase::PerformAction(const ActionInfoPtr& actionInfo) {
    if (!Capturer()) {
        GDebug::LogError("Attempting OnCapturedActionPerformerBase while _capturer was null.",
                         this);
        return;
    }
    ActionPerformerBase::PerformAction(actionInfo);
    // Goes on only if the base took this very action; otherwise Started would be raised for a
    // refused or different one.
    if (!IsPerforming() || CurrentActionInfo() != actionInfo) return;
    // Fetched before Started, so code reacting to it already finds TargetTransform set.
    RefreshTargetTransform();
    RaiseActionEvent(ActionStatus::Started);
}

void OnCapturedActionPerformerBase::RefreshTargetTransform() {
    ICapturer* capturer = Capturer();
    _targetTransform = capturer ? capturer->GetTransformForActor(Actor()) : nullptr;
}

void OnCapturedActionPerformerBase::OnStartedAction() {
    ActionPerformerBase::OnStartedAction();
    if (auto* provider = CollidersProvider()) provider->SetColliderStates(_onCapturedStates);
    // Set before the notices, so a listener that asks IsBeingCaptured gets true.
    _isCaptured = true;
    if (auto* actor = dynamic_cast<Actors::Actor*>(Actor())) {
        actor->NotifyOnCapturedStarted();
        actor->NotifyOnActorCapturedStarted();
    }
}

void OnCapturedActionPerformerBase::OnFinishedAction() {
    ActionPerformerBase::OnFinishedAction();
    _targetTransform = nullptr;
    if (auto* provider = CollidersProvider()) provider->SetColliderStates(_onUncapturedStates);
    _isCaptured = false;
    if (auto* actor = dynamic_cast<Actors::Actor*>(Actor())) {
        actor->NotifyOnCapturedEnded();
        actor->NotifyOnActorCapturedEnded();
    }
    // Dropped last, so listeners to the two ended notices can still read the capturer and its
    // priority; afterwards they read null and 0.
    UncallDibs();
}

ENGINE_REGISTER(OnCapturedActionPerformerBase, ActionPerformerBase,
                "Game.Interaction.Performers.OnCapturedActionPerformerBase",
                t.Field("_onCapturedStates", &OnCapturedActionPerformerBase::_onCapturedStates);
                t.Field("_onUncapturedStates", &OnCapturedActionPerformerBase::_onUncapturedStates);
                t.Field("_holdPosition", &OnCapturedActionPerformerBase::_holdPosition);
                t.Interface<ICapturable>())

}  // namespace Game::Interaction::Performers
