/*
 * Registers the endowment base type with its two data fields, under the names Kind and
 * TargetActors, so that derived endowment types inherit them.
 */
#include "interaction/endowments/actor_endowment_base.h"

#include "engine/content/field_codec.h"

namespace Game::Interaction::Endowments {

ENGINE_REGISTER(ActorEndowmentBase, Core::Config::ConfigBase,
                "Game.Interaction.Endowments.ActorEndowmentBase",
                t.Field("Kind", &ActorEndowmentBase::_kind);
                t.Field("TargetActors", &ActorEndowmentBase::_targetActors))

}  // namespace Game::Interaction::Endowments
