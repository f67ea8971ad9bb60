/*
 * Registers the endowment's four configurable values under their field names.
 * CharacterRocketAnimationAddon::Init reads them once and keeps its own copies.
 */
#include "activities/rocket/character_rocket_animation_addon_endowment.h"

#include "engine/content/field_codec.h"

namespace Tamblin::Activities::Rocket {

// The quoted names are separate from the C++ members, so renaming a member leaves the registered
// name as it was.
ENGINE_REGISTER(CharacterRocketAnimationAddonEndowment,
                ::Game::Interaction::Endowments::AnimationAddonEndowment,
                "Tamblin.Activities.Rocket.CharacterRocketAnimationAddonEndowment",
                t.Field("RocketActorName",
                        &CharacterRocketAnimationAddonEndowment::RocketActorName);
                t.Field("OnCapturedAction",
                        &CharacterRocketAnimationAddonEndowment::OnCapturedAction);
                t.Field("PullStartAnimationParameter",
                        &CharacterRocketAnimationAddonEndowment::PullStartAnimationParameter);
                t.Field("PullingAnimationParameter",
                        &CharacterRocketAnimationAddonEndowment::PullingAnimationParameter))

}  // namespace Tamblin::Activities::Rocket
