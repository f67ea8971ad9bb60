/*
 * Binds the configuration's five members to the names their values are stored under, so a loaded
 * asset is filled field by field without Set.
 */
#include "activities/slime/slime_art/slime_art_activity_config.h"

#include "engine/content/field_codec.h"
#include "levels/heroes/voice/sound_config.h"

namespace Game::Levels::Activities::Activities::Shared::Scripts::RevavEzadi::SlimeArt {

using C = SlimeArtActivityConfig;
// The quoted names are independent of the C++ ones: a member may be renamed as long as its string
// stays.
ENGINE_REGISTER(
    SlimeArtActivityConfig, ::Game::Levels::Activities::Config::ActivityConfig,
    "Game.Levels.Activities.Activities.Shared.Scripts.RevavEzadi.SlimeArt.SlimeArtActivityConfig",
    t.Field("_uICameraId", &C::_uICameraId);
    t.Field("_radius", &C::_radius); t.Field("_darkeningFactor", &C::_darkeningFactor);
    t.Field("_slimeTouchDownSFX", &C::_slimeTouchDownSFX);
    t.Field("_slimeContinuousSFX", &C::_slimeContinuousSFX))

}  // namespace Game::Levels::Activities::Activities::Shared::Scripts::RevavEzadi::SlimeArt
