/*
 * Registers the target base class with its two flags as fields and ITargetable as its interface;
 * the methods themselves are all defined inline in the header.
 */
#include "interaction/performers/target_action_performer_base.h"

#include "engine/content/field_codec.h"

namespace Game::Interaction::Performers {

ENGINE_REGISTER(TargetActionPerformerBase, ActionPerformerBase,
                "Game.Interaction.Performers.TargetActionPerformerBase",
                t.Field("_canTrackPositionChanges",
                        &TargetActionPerformerBase::_canTrackPositionChanges);
                t.Field("_canCreatePartyFormation",
                        &TargetActionPerformerBase::_canCreatePartyFormation);
                t.Interface<ITargetable>())

}  // namespace Game::Interaction::Performers
