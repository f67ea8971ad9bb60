/*
 * Registers the on-captured endowments, the slot one with its actor filter and two actions as
 * named fields.
 */
#include "levels/heroes/addons/on_captured_addon_endowments.h"

#include "engine/content/field_codec.h"

namespace Tamblin::Levels::Characters::Addons {

// The destructor is pure virtual in the header, which makes the class abstract, yet derived
// destructors still call it, so it needs this body.
OnCapturedAddonEndowment::~OnCapturedAddonEndowment() = default;

// Registered without fields, as the parent that the slot endowment names in its own registration.
ENGINE_REGISTER(OnCapturedAddonEndowment,
                ::Game::Interaction::Endowments::ActionPerformerAddonEndowment,
                "Tamblin.Levels.Characters.Addons.OnCapturedAddonEndowment")

ENGINE_REGISTER(CharacterOnCapturedBySlotAddonEndowment, OnCapturedAddonEndowment,
                "Tamblin.Levels.Characters.Addons.CharacterOnCapturedBySlotAddonEndowment",
                t.Field("SlotActorFilter",
                        &CharacterOnCapturedBySlotAddonEndowment::SlotActorFilter);
                t.Field("GotoAction", &CharacterOnCapturedBySlotAddonEndowment::GotoAction);
                t.Field("OnDraggedAction",
                        &CharacterOnCapturedBySlotAddonEndowment::OnDraggedAction))

}  // namespace Tamblin::Levels::Characters::Addons
