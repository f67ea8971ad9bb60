/*
 * Registers the animation add-on endowment with its Id field. Kind() answers AnimationAddon
 * whatever value the inherited Kind field holds.
 */
#include "interaction/endowments/animation_addon_endowment.h"

#include "engine/content/field_codec.h"

namespace Game::Interaction::Endowments {

ENGINE_REGISTER(AnimationAddonEndowment, ActorEndowmentBase,
                "Game.Interaction.Endowments.AnimationAddonEndowment",
                t.Field("Id", &AnimationAddonEndowment::_id);
                t.Interface<Core::Interfaces::IIdentifiable<std::string>>())

}  // namespace Game::Interaction::Endowments
