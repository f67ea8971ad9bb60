/*
 * Runs a steal as a timed chain over three actors: the held object, its holder and an exit slot.
 * PerformAction resolves and stores them, OnStartedAction takes the locks and ends the captures,
 * SendHolderToExitSlot starts the walk, and UnlockHolderAndFinish closes the action. At most one
 * step is pending at a time, in _scheduled. Calls into other actors can end the action midway, so
 * the chain asks IsPerforming again before it goes on. Two flags record which locks are held, so
 * the finish and destruction paths can both release them without unlocking twice.
 */
#include "interaction/performers/on_steal_from_character_action_performer.h"

#include <memory>

#include "core/services/update_service.h"
#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "interaction/actors/actions/collections/action_info.h"
#include "interaction/extensions/interaction_framework_silent_extensions.h"
#include "interaction/levels/i_level.h"
#include "interaction/touch/i_touch_input_service.h"

namespace Game::Interaction::Performers {

using Actors::Actions::ActionStatus;
using Actors::Actions::Collections::ActionInfo;
using Core::Util::GDebug::GDebug;
using Extensions::InteractionFrameworkSilentExtensions;

namespace {
// An unset config gives an empty id instead of a null dereference, so callers can pass the pointer
// of an unset reference.
std::string IdOf(const Actors::Actions::ActionConfig* config) {
    return config ? config->Id() : std::string();
}
}  // namespace

// Fills from code the same ten fields that the registration at the end exposes by name.
void OnStealFromCharacterActionPerformer::Configure(const Settings& settings) {
    _delayBeforSendingActor = settings.delayBeforSendingActor;
    _delayBeforUnlockingCaputre = settings.delayBeforUnlockingCaputre;
    _exitSlotActorName = settings.exitSlotActorName;
    _stealeableRole = settings.stealeableRole;
    _captureAction = settings.captureAction;
    _onDragAction = settings.onDragAction;
    _onCaptureAction = settings.onCaptureAction;
    _goToAction = settings.goToAction;
    _goerAlias = settings.goerAlias;
    _targetableAlias = settings.targetableAlias;
}

// Only the return value tells whether the outputs can be used: when the last check fails, exitSlot
// is still set. The holder is not looked up by role but reached through the object, by way of its
// ICapturable performer.
bool OnStealFromCharacterActionPerformer::TryGetAllActors(const ActionInfoPtr& actionInfo,
                                                          IActor*& stealeableActor,
                                                          ICapturer*& character,
                                                          IActor*& exitSlot) const {
    stealeableActor = nullptr;
    character = nullptr;
    exitSlot = nullptr;
    Actors::Roles::ActorRoleConfig* role = _stealeableRole.get();
    if (!actionInfo || !actionInfo->TryGetSingleActorByRole(role, stealeableActor)) {
        GDebug::LogError("Unable to locate: " + (role ? role->name() : std::string("null")), this);
        stealeableActor = nullptr;
        return false;
    }
    ICapturable* capturable = nullptr;
    if (!stealeableActor->TryGetPerformer(capturable)) {
        GDebug::LogError("Unable to locate: ICapturable from stealeableActor", this);
        stealeableActor = nullptr;
        return false;
    }
    if (!_level || !_level->TryGetActor(_exitSlotActorName, exitSlot)) {
        GDebug::LogError("Unable to locate: exitSlot", this);
        stealeableActor = nullptr;
        exitSlot = nullptr;
        return false;
    }
    // Both tests are needed because a capturer reserves the object before its captured action
    // starts. An object that is reserved but not yet held has a Capturer while IsBeingCaptured is
    // still false, and it cannot be stolen.
    if (!capturable->IsBeingCaptured() || !capturable->Capturer()) {
        GDebug::LogError("capturableToSteal is not captured.", this);
        stealeableActor = nullptr;
        return false;
    }
    character = capturable->Capturer();
    return true;
}

// Runs the full lookup and throws the actors away, so a mere query that fails also writes an error
// to the log. PerformAction looks everything up again instead of relying on this result.
bool OnStealFromCharacterActionPerformer::CanPerform(const ActionInfoPtr& actionInfo) {
    IActor* stealeable = nullptr;
    IActor* exitSlot = nullptr;
    ICapturer* character = nullptr;
    return TryGetAllActors(actionInfo, stealeable, character, exitSlot);
}

void OnStealFromCharacterActionPerformer::PerformAction(const ActionInfoPtr& actionInfo) {
    IActor* stealeable = nullptr;
    IActor* exitSlot = nullptr;
    ICapturer* character = nullptr;
    if (!TryGetAllActors(actionInfo, stealeable, character, exitSlot)) {
        GDebug::LogError("Unable to get TryGetAllActors", this);
        return;
    }
    // The actors are stored before Started is raised, because OnStartedAction locks and cancels
    // through them. The capture performer itself is not kept, only its actor, on which the later
    // steps address actions by id.
    _stealeableActor = Actors::LiveActor(stealeable);
    _holder = Actors::LiveActor(character->Actor());
    _exitSlot = Actors::LiveActor(exitSlot);
    ActionPerformerBase::PerformAction(actionInfo);
    // The base call can return with no performance running; Started is then not raised.
    if (!IsPerforming()) return;
    RaiseActionEvent(ActionStatus::Started);
}

void OnStealFromCharacterActionPerformer::OnStartedAction() {
    ActionPerformerBase::OnStartedAction();
    // The flag is set only when a lock was really taken, so ReleaseTouch does nothing if there was
    // no touch service, and a repeated start does not lock twice.
    if (_touchInputService && !_hasLockedTouch) {
        _touchInputService->Lock(kTouchLockSource);
        _hasLockedTouch = true;
    }
    // The holder's capture and drag actions are locked before the cancels below, so they are
    // already locked at the moment its hands become free.
    SetHolderLocked(true);
    // Letting go of the object ends the holder's capture; then the holder leaves its own slot.
    const std::string onCaptured = IdOf(_onCaptureAction.get());
    InteractionFrameworkSilentExtensions::CancelActionSilent(_stealeableActor.Get(), onCaptured);
    InteractionFrameworkSilentExtensions::CancelActionSilent(_holder.Get(), onCaptured);
    // The cancels can end this action through its listeners. Scheduling after that would leave a
    // step pending that OnFinishedAction has already had its chance to drop.
    if (IsPerforming())
        Then(_delayBeforSendingActor, &OnStealFromCharacterActionPerformer::SendHolderToExitSlot);
}

// Without an update service the step runs at once.
void OnStealFromCharacterActionPerformer::Then(
    float seconds, void (OnStealFromCharacterActionPerformer::*step)()) {
    // In this case both delays are skipped and the steps nest, so the whole chain up to Finished
    // can complete inside OnStartedAction.
    if (!_updateService) {
        (this->*step)();
        return;
    }
    // The service outlives the performer: a step due after its destruction does nothing.
    _scheduled = _updateService->ScheduleAction(
        [this, step, life = life()] {
            if (life->object) (this->*step)();
        },
        Core::UpdateService::Interfaces::IUpdateService::TimeSpan(seconds));
}

void OnStealFromCharacterActionPerformer::SendHolderToExitSlot() {
    // The handle is only forgotten, not disposed, because its step is the one running now. This
    // also leaves the field free for the next step.
    _scheduled.reset();
    if (!IsPerforming()) return;
    // Both actors are fetched again after the delay, since either may be gone by now; a null is
    // handled below.
    IActor* holder = _holder.Get();
    IActor* exitSlot = _exitSlot.Get();
    const std::string goTo = IdOf(_goToAction.get());
    auto info = std::make_shared<ActionInfo>();
    if (holder && exitSlot) {
        info->Add(_goerAlias, holder, {});
        info->Add(_targetableAlias, exitSlot, {});
    }
    // A walk that cannot start does not leave the steal hanging: the holder is unlocked and the
    // action finishes at once, without the second delay. With delays of 0.5 and 1 second, Finished
    // then comes after about 0.5 seconds instead of 1.5. The null tests come first, so the holder
    // is asked only when both actors exist and the info is filled.
    if (!holder || !exitSlot || !holder->CanPerformAction(goTo, info)) {
        GDebug::LogError("Unable to make: " + (holder ? holder->Name() : std::string("null")) +
                             " go to position",
                         this);
        UnlockHolderAndFinish();
        return;
    }
    holder->PerformAction(goTo, info);
    // The second delay counts from the start of the walk, not from the arrival, so it has to be
    // long enough for the way to the slot.
    if (IsPerforming())
        Then(_delayBeforUnlockingCaputre,
             &OnStealFromCharacterActionPerformer::UnlockHolderAndFinish);
}

void OnStealFromCharacterActionPerformer::UnlockHolderAndFinish() {
    _scheduled.reset();
    // Unlocking comes before Finished, so listeners of Finished find the holder's actions
    // unlocked. The same call in OnFinishedAction then has nothing left to do.
    SetHolderLocked(false);
    if (IsPerforming()) RaiseActionEvent(ActionStatus::Finished);
}

// Repeated calls with the same value do nothing, which lets each exit path call it freely. The
// flag changes even when the holder is gone, so a vanished holder does not leave the performer
// believing it still has a lock to undo.
void OnStealFromCharacterActionPerformer::SetHolderLocked(bool locked) {
    IActor* holder = _holder.Get();
    if (locked == _hasLockedHolder) return;
    _hasLockedHolder = locked;
    if (!holder) return;
    InteractionFrameworkSilentExtensions::SetActionLockedSilent(holder, IdOf(_captureAction.get()),
                                                                locked);
    InteractionFrameworkSilentExtensions::SetActionLockedSilent(holder, IdOf(_onDragAction.get()),
                                                                locked);
}

// Finished goes out once: a cancel midway drops the pending steps and unlocks the holder too.
void OnStealFromCharacterActionPerformer::OnFinishedAction() {
    ActionPerformerBase::OnFinishedAction();
    // The pending step goes first, then the unlock, which still needs _holder; clearing _holder
    // earlier would leave the holder's actions locked.
    DropSchedule();
    SetHolderLocked(false);
    _stealeableActor = Actors::LiveActor(nullptr);
    _holder = Actors::LiveActor(nullptr);
    _exitSlot = Actors::LiveActor(nullptr);
    ReleaseTouch();
}

// Repeats the releases for a performer destroyed midway. After a normal finish the flags and the
// empty handle turn them into no-ops.
void OnStealFromCharacterActionPerformer::OnDestroy() {
    DropSchedule();
    SetHolderLocked(false);
    ReleaseTouch();
    ActionPerformerBase::OnDestroy();
}

void OnStealFromCharacterActionPerformer::ReleaseTouch() {
    if (!_hasLockedTouch) return;
    // Cleared before the service is called, so a nested call during Unlock returns early.
    _hasLockedTouch = false;
    if (_touchInputService) _touchInputService->Unlock(kTouchLockSource);
}

void OnStealFromCharacterActionPerformer::DropSchedule() {
    // The field is emptied before Dispose runs, so code reached from Dispose sees no pending step
    // and cannot dispose it again.
    if (auto scheduled = std::exchange(_scheduled, nullptr)) scheduled->Dispose();
}

// The three services are optional, which is why each pointer is tested before use: without the
// update service steps run at once, without the level the lookup fails, and without the touch
// service no lock is taken.
ENGINE_REGISTER(OnStealFromCharacterActionPerformer, ActionPerformerBase,
                "Game.Interaction.Performers.OnStealFromCharacterActionPerformer",
                t.Field("_delayBeforSendingActor",
                        &OnStealFromCharacterActionPerformer::_delayBeforSendingActor);
                t.Field("_delayBeforUnlockingCaputre",
                        &OnStealFromCharacterActionPerformer::_delayBeforUnlockingCaputre);
                t.Field("_exitSlotActorName",
                        &OnStealFromCharacterActionPerformer::_exitSlotActorName);
                t.Field("_stealeableRole", &OnStealFromCharacterActionPerformer::_stealeableRole);
                t.Field("_captureAction", &OnStealFromCharacterActionPerformer::_captureAction);
                t.Field("_onDragAction", &OnStealFromCharacterActionPerformer::_onDragAction);
                t.Field("_onCaptureAction", &OnStealFromCharacterActionPerformer::_onCaptureAction);
                t.Field("_goToAction", &OnStealFromCharacterActionPerformer::_goToAction);
                t.Field("_goerAlias", &OnStealFromCharacterActionPerformer::_goerAlias);
                t.Field("_targetableAlias", &OnStealFromCharacterActionPerformer::_targetableAlias);
                t.InjectOptional("_updateService",
                                 &OnStealFromCharacterActionPerformer::_updateService);
                t.InjectOptional("_level", &OnStealFromCharacterActionPerformer::_level);
                t.InjectOptional("_touchInputService",
                                 &OnStealFromCharacterActionPerformer::_touchInputService);
                t.Interface<IStealable>())

}  // namespace Game::Interaction::Performers
