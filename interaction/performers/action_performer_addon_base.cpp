/*
 * Stores an add-on's id and action and flips its active flag; neither switch raises the finished
 * event, which is left to derived types.
 */
#include "interaction/performers/action_performer_addon_base.h"

#include "engine/content/field_codec.h"
#include "interaction/endowments/action_performer_addon_endowment.h"

namespace Game::Interaction::Performers {

void ActionPerformerAddonBase::Init(Endowments::ActionPerformerAddonEndowment* config) {
    // A null config leaves the id and action as they were, empty if no Init has set them.
    if (!config) return;
    _id = config->Id();
    _actionConfig = config->ActionConfig();
}

void ActionPerformerAddonBase::Activate(const ActionInfoPtr&) {
    _isActive = true;
}

void ActionPerformerAddonBase::Deactivate() {
    _isActive = false;
}

ENGINE_REGISTER(ActionPerformerAddonBase, QXVCore::Harrowfen::Components::ComponentBase,
                "Game.Interaction.Performers.ActionPerformerAddonBase",
                t.Interface<IActionPerformerAddon>())

}  // namespace Game::Interaction::Performers
