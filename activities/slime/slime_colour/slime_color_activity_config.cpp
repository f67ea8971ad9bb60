/*
 * Registers the colour mixer's configuration type with the engine, binding each stored field name
 * to the member it fills.
 */
#include "activities/slime/slime_colour/slime_color_activity_config.h"

#include "engine/content/field_codec.h"
#include "levels/heroes/voice/sound_config.h"

namespace QXVMain::Scripts::Tamblin::Activities::RevavEzadi::SlimeColor {

using C = SlimeColorActivityConfig;
// The quoted names are independent of the C++ identifiers, so renaming a member does not change
// the name its data is stored under.
ENGINE_REGISTER(SlimeColorActivityConfig, Game::Levels::Activities::Config::ActivityConfig,
                "QXVMain.Scripts.Tamblin.Activities.RevavEzadi.SlimeColor.SlimeColorActivityConfig",
                t.Field("_colors", &C::_colors);
                t.Field("_recipes", &C::_recipes);
                t.Field("_delayMaxInBetween2Colors", &C::_delayMaxInBetween2Colors);
                t.Field("_buttonSignalSFX", &C::_buttonSignalSFX))

}  // namespace QXVMain::Scripts::Tamblin::Activities::RevavEzadi::SlimeColor
