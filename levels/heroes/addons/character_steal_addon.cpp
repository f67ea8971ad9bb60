/*
 * Walks the stealer to its target and holds off input meanwhile. Activation takes the touch lock,
 * listens to the movement, starts the go-to action and then locks the stealer's own actions. The
 * movement events only report that the add-on has finished; Deactivate is what gives everything
 * back. Two flags and the subscription record what is held, so the release steps can be repeated,
 * and OnDestroy relies on that.
 */
#include "levels/heroes/addons/character_steal_addon.h"

#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "interaction/actors/actor.h"
#include "interaction/endowments/endowment_rows.h"
#include "interaction/extensions/interaction_framework_silent_extensions.h"
#include "interaction/performers/performer_roles.h"
#include "interaction/touch/i_touch_input_service.h"
#include "levels/heroes/addons/character_steal_addon_endowment.h"
#include "levels/heroes/movement/character_movement.h"

namespace Tamblin::Levels::Characters::Addons {

using ::Core::Util::GDebug::GDebug;
using ::Game::Interaction::Actors::IActor;
using ::Game::Interaction::Extensions::InteractionFrameworkSilentExtensions;
using ::Game::Interaction::Performers::ActionPerformerAddonBase;

namespace {
// An unset action yields an empty id, so callers need no null test of their own.
std::string IdOf(const ::Game::Interaction::Actors::Actions::ActionConfig* config) {
    return config ? config->Id() : std::string();
}
}  // namespace

void CharacterStealAddon::Init(
    ::Game::Interaction::Endowments::ActionPerformerAddonEndowment* config) {
    ActionPerformerAddonBase::Init(config);
    auto* own = dynamic_cast<CharacterStealAddonEndowment*>(config);
    // Reached for a null config as well as for a wrong type; the actions set earlier then stay in
    // place.
    if (!own) {
        GDebug::LogError("Expected: CharacterStealAddonEndowment. Got: " +
                             (config ? config->GetType().name : std::string("null")),
                         this);
        return;
    }
    Init(own->GoToAction.get(), own->OnTapAction.get(), own->OnDragAction.get());
}

void CharacterStealAddon::Init(ActionConfig* goToAction, ActionConfig* onTapAction,
                               ActionConfig* onDragAction) {
    _goToAction = goToAction;
    _onTapAction = onTapAction;
    _onDragAction = onDragAction;
}

bool CharacterStealAddon::CanActivate(const ActionInfoPtr& actionInfo) {
    // Without an actor there is nobody to walk, so the add-on refuses to activate.
    return _actor && _actor->CanPerformAction(IdOf(_goToAction.get()), actionInfo);
}

// Listens before the walk starts, so on arrival this add-on hears it before the go-to performer.
void CharacterStealAddon::Activate(const ActionInfoPtr& actionInfo) {
    if (_isActive) return;
    ActionPerformerAddonBase::Activate(actionInfo);
    // The flag pairs each Lock with one Unlock, even if the release is asked for more than once.
    if (_touchInputService && !_hasLockedTouch) {
        _touchInputService->Lock(kTouchLockSource);
        _hasLockedTouch = true;
    }
    Subscribe(true);
    if (_actor) _actor->PerformAction(IdOf(_goToAction.get()), actionInfo);
    // Comes after the walk is requested because the go-to action is among those locked; locking
    // first would put the lock on the very action being started.
    SetStealerLocked(true);
}

void CharacterStealAddon::Deactivate() {
    if (!_isActive) return;
    ActionPerformerAddonBase::Deactivate();
    ReleaseTouch();
    Subscribe(false);
    SetStealerLocked(false);
}

void CharacterStealAddon::HandleMovementChanged(bool isMoving) {
    // The start of the walk also raises this event, with true, and must not count as the end.
    if (!isMoving) RaiseAddonFinished();
}

void CharacterStealAddon::HandleDestinationReached() {
    RaiseAddonFinished();
}

void CharacterStealAddon::Subscribe(bool on) {
    // The two subscriptions are made and reset together, so the first one stands for both. A call
    // that asks for the present state returns here, which prevents double listening.
    if (!_characterMovement || on == static_cast<bool>(movedSubscription_)) return;
    if (!on) {
        movedSubscription_.Reset();
        reachedSubscription_.Reset();
        return;
    }
    movedSubscription_ = _characterMovement->SubscribeOnMovementChanged(
        {this, &CharacterStealAddon::HandleMovementChanged});
    reachedSubscription_ = _characterMovement->SubscribeOnDestinationReached(
        {this, &CharacterStealAddon::HandleDestinationReached});
}

void CharacterStealAddon::SetStealerLocked(bool locked) {
    // Acts only on a change of state, so an unlock without an earlier lock from this add-on leaves
    // the actor's actions alone.
    if (!_actor || locked == _hasLockedStealer) return;
    _hasLockedStealer = locked;
    for (auto* action : {_goToAction.get(), _onTapAction.get(), _onDragAction.get()})
        InteractionFrameworkSilentExtensions::SetActionLockedSilent(_actor, IdOf(action), locked);
}

void CharacterStealAddon::ReleaseTouch() {
    if (!_hasLockedTouch) return;
    // Cleared before the service is called, so a nested call would stop at the check above.
    _hasLockedTouch = false;
    if (_touchInputService) _touchInputService->Unlock(kTouchLockSource);
}

// Covers destruction in the middle of a walk. After a normal Deactivate the three releases find
// nothing held and do nothing. They run before the base class cleans up.
void CharacterStealAddon::OnDestroy() {
    ReleaseTouch();
    Subscribe(false);
    SetStealerLocked(false);
    ActionPerformerAddonBase::OnDestroy();
}

// The three injected services are optional, which is why each is tested for null before it is
// used.
ENGINE_REGISTER(CharacterStealAddon, ::Game::Interaction::Performers::ActionPerformerAddonBase,
                "Tamblin.Levels.Characters.Addons.CharacterStealAddon",
                t.Field("_goToAction", &CharacterStealAddon::_goToAction);
                t.Field("_onTapAction", &CharacterStealAddon::_onTapAction);
                t.Field("_onDragAction", &CharacterStealAddon::_onDragAction);
                t.InjectOptional("_actor", &CharacterStealAddon::_actor);
                t.InjectOptional("_characterMovement", &CharacterStealAddon::_characterMovement);
                t.InjectOptional("_touchInputService", &CharacterStealAddon::_touchInputService))

ENDOWMENT_PERFORMER_ADDON_ROW(CharacterStealAddonEndowment,
                              ::Game::Interaction::Performers::IStealer, CharacterStealAddon)
}  // namespace Tamblin::Levels::Characters::Addons
