/*
 * Registers the endowment with content, which stores its id and action; attaching and removing the
 * add-on is left to ActionPerformerAddonEndowmentApplicator.
 */
#include "interaction/endowments/action_performer_addon_endowment.h"

#include "engine/content/field_codec.h"

namespace Game::Interaction::Endowments {

ENGINE_REGISTER(ActionPerformerAddonEndowment, ActorEndowmentBase,
                "Game.Interaction.Endowments.ActionPerformerAddonEndowment",
                t.Field("Id", &ActionPerformerAddonEndowment::_id);
                t.Field("ActionConfig", &ActionPerformerAddonEndowment::_actionConfig);
                t.Interface<Core::Interfaces::IIdentifiable<std::string>>())

}  // namespace Game::Interaction::Endowments
