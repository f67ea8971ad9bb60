/*
 * Adds or removes a performer add-on by looking up the endowment's type in a table copied from
 * EndowmentRows at construction. Endow and Disendow share one path, Apply, which finds the row,
 * then the actor's performer for that role, and only then splits into adding or removing.
 */
#include "interaction/endowments/action_performer_addon_endowment_applicator.h"

#include <stdexcept>

#include "core/util/g_debug.h"
#include "engine/core/type_info.h"
#include "interaction/actors/i_actor.h"
#include "interaction/endowments/action_performer_addon_endowment.h"
#include "interaction/endowments/endowment_rows.h"
#include "interaction/performers/i_action_performer.h"

namespace Game::Interaction::Endowments {

using Core::Util::GDebug::GDebug;

ActionPerformerAddonEndowmentApplicator::ActionPerformerAddonEndowmentApplicator() {
    // The first row for an endowment type wins; later ones with the same name are ignored. Rows
    // registered after construction do not reach this object.
    for (const PerformerAddonRow& row : EndowmentRows::Instance().PerformerAddons())
        _configToAddonMap.try_emplace(row.endowment,
                                      EndowmentConfig{row.role, row.roleName, row.addon});
}

void ActionPerformerAddonEndowmentApplicator::Endow(Actors::IActor* actor,
                                                    ActorEndowmentBase* config) {
    Apply(actor, config, true);
}

void ActionPerformerAddonEndowmentApplicator::Disendow(Actors::IActor* actor,
                                                       ActorEndowmentBase* config) {
    Apply(actor, config, false);
}

void ActionPerformerAddonEndowmentApplicator::Apply(Actors::IActor* actor,
                                                    ActorEndowmentBase* config, bool endow) {
    // A null config fails the cast too and is reported as "null" in the exception.
    auto* endowment = dynamic_cast<ActionPerformerAddonEndowment*>(config);
    if (!endowment)
        throw std::invalid_argument("Expected a ActionPerformerAddonEndowment. Got: " +
                                    (config ? config->GetType().name : std::string("null")));
    const engine::TypeInfo& type = endowment->GetType();
    // The lookup uses the object's own type, so a derived endowment needs its own row; its base's
    // row is not used.
    const EndowmentConfig* row = _configToAddonMap.find(type.fullName);
    if (!row) {
        GDebug::LogError(
            "Endowment type not implemented. Unrecognized ActionPerformerAddonEndowment: " +
            type.name);
        return;
    }
    Performers::IActionPerformer* performer = nullptr;
    if (!actor->TryGetPerformer(row->ActionPerformerType, performer)) {
        GDebug::LogError("Unable to retrieve: " + row->ActionPerformerTypeName + " from " +
                         actor->Name());
        return;
    }
    // Removal needs only the endowment's id, so it is handled before the add-on type lookup and
    // works even when that type is not registered.
    if (!endow) {
        performer->RemoveAddon(endowment->Id());
        return;
    }
    const engine::TypeInfo* addonType = engine::TypeRegistry::Instance().Find(row->AddonType);
    if (!addonType) {
        GDebug::LogError("Unable to find add-on type: " + row->AddonType + " for " + type.name);
        return;
    }
    // The endowment goes along with the type, giving the performer access to the id and action it
    // carries.
    performer->AddAddon(*addonType, endowment);
}

}  // namespace Game::Interaction::Endowments
