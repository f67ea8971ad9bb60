/*
 * Holds a hero still while a slot has it. The endowment supplies a slot filter and two actions,
 * the filter decides whether the add-on may activate, and activation and deactivation run the same
 * switch in opposite directions. That switch covers both the movement component and the action
 * locks, so the two change together. Init has to come before activation unless the registered
 * fields already hold the settings.
 */
#include "levels/heroes/addons/character_on_captured_by_slot_addon.h"

#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "interaction/affordances/actor_utils.h"
#include "interaction/endowments/endowment_rows.h"
#include "interaction/extensions/interaction_framework_silent_extensions.h"
#include "interaction/performers/performer_roles.h"
#include "levels/heroes/addons/on_captured_addon_endowments.h"
#include "levels/heroes/movement/character_movement.h"

namespace Tamblin::Levels::Characters::Addons {

using ::Core::Util::GDebug::GDebug;
using ::Game::Interaction::Extensions::InteractionFrameworkSilentExtensions;
using ::Game::Interaction::Performers::ActionPerformerAddonBase;

bool CharacterOnCapturedBySlotAddon::CheckEndowment(
    ::Game::Interaction::Endowments::ActionPerformerAddonEndowment* config, bool isExpectedType,
    const char* expectedType) {
    // The caller does the cast and passes its result, so this method only reports. A null config
    // is logged as "null" instead of being asked for its type.
    if (isExpectedType) return true;
    GDebug::LogError(std::string("Unrecognized endowmentConfig: ") +
                         (config ? config->GetType().name : std::string("null")) +
                         ". Expected:" + expectedType,
                     this);
    return false;
}

void CharacterOnCapturedBySlotAddon::Init(
    ::Game::Interaction::Endowments::ActionPerformerAddonEndowment* config) {
    ActionPerformerAddonBase::Init(config);
    // The cast gives null both for a null config and for another endowment type, so one check
    // covers the two. On failure the filter and actions keep their earlier values.
    auto* own = dynamic_cast<CharacterOnCapturedBySlotAddonEndowment*>(config);
    if (!CheckEndowment(config, own != nullptr, "CharacterOnCapturedBySlotAddonEndowment")) return;
    Init(own->SlotActorFilter, own->GotoAction.get(), own->OnDraggedAction.get());
}

void CharacterOnCapturedBySlotAddon::Init(const ActorFilter& slotActorFilter,
                                          ActionConfig* gotoAction, ActionConfig* onDraggedAction) {
    _slotActorFilter = slotActorFilter;
    _gotoAction = gotoAction;
    _onDraggedAction = onDraggedAction;
}

bool CharacterOnCapturedBySlotAddon::CanActivate(const ActionInfoPtr& actionInfo) {
    ::Game::Interaction::Actors::IActor* slot = nullptr;
    // A null context gives false before it is dereferenced. The actor found is dropped, since only
    // its existence matters here.
    return actionInfo && ::Game::Interaction::Affordances::ActorUtils::TryFindActorByFilter(
                             _slotActorFilter, *actionInfo, slot);
}

void CharacterOnCapturedBySlotAddon::Activate(const ActionInfoPtr& actionInfo) {
    // A repeated call must not cancel the destination and lock the actions again.
    if (_isActive) return;
    ActionPerformerAddonBase::Activate(actionInfo);
    SetHeroHeld(true);
}

void CharacterOnCapturedBySlotAddon::Deactivate() {
    // Keeps a call without a matching activation from enabling the movement and unlocking actions
    // that this add-on did not lock.
    if (!_isActive) return;
    ActionPerformerAddonBase::Deactivate();
    SetHeroHeld(false);
}

// With held true the movement goes off and the locks go on; with false both are reversed. The
// cancelled destination is not restored, so the hero doesn't resume its old walk on release.
void CharacterOnCapturedBySlotAddon::SetHeroHeld(bool held) {
    if (_characterMovement) {
        // Cancelling acts only on an enabled movement, so it goes first.
        if (held) _characterMovement->CancelDestination();
        _characterMovement->SetEnabled(!held);
    }
    // Either action may be unset and is then skipped, without affecting the other.
    for (auto* action : {_gotoAction.get(), _onDraggedAction.get()})
        if (action)
            InteractionFrameworkSilentExtensions::SetActionLockedSilent(_actor, action->Id(), held);
}

// The actor and the movement are optional injections, so the movement can be null and SetHeroHeld
// tests it.
ENGINE_REGISTER(CharacterOnCapturedBySlotAddon,
                ::Game::Interaction::Performers::ActionPerformerAddonBase,
                "Tamblin.Levels.Characters.Addons.CharacterOnCapturedBySlotAddon",
                t.Field("_slotActorFilter", &CharacterOnCapturedBySlotAddon::_slotActorFilter);
                t.Field("_gotoAction", &CharacterOnCapturedBySlotAddon::_gotoAction);
                t.Field("_onDraggedAction", &CharacterOnCapturedBySlotAddon::_onDraggedAction);
                t.InjectOptional("_actor", &CharacterOnCapturedBySlotAddon::_actor);
                t.InjectOptional("_characterMovement",
                                 &CharacterOnCapturedBySlotAddon::_characterMovement))

ENDOWMENT_PERFORMER_ADDON_ROW(CharacterOnCapturedBySlotAddonEndowment,
                              ::Game::Interaction::Performers::ICapturable,
                              CharacterOnCapturedBySlotAddon)
}  // namespace Tamblin::Levels::Characters::Addons
