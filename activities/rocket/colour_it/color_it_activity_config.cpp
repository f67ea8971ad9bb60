/*
 * Registers the activity's configuration with the engine under its full type name and binds five
 * content fields to its members by name.
 */
#include "activities/rocket/colour_it/color_it_activity_config.h"

#include "engine/content/field_codec.h"

namespace Tamblin::Activities::Rocket::ColorIt {

using Config = ColorItActivityConfig;
// Each quoted name is the key for its member, so renaming a member leaves content readable only
// while the string stays.
ENGINE_REGISTER(ColorItActivityConfig, ::Game::Levels::Activities::Config::ActivityConfig,
                "Tamblin.Activities.Rocket.ColorIt.ColorItActivityConfig",
                t.Field("_uICameraId", &Config::_uICameraId);
                t.Field("_transitionCameraId", &Config::_transitionCameraId);
                t.Field("_colors", &Config::_colors); t.Field("_radius", &Config::_radius);
                t.Field("_totalNumberOfCharactersToActivateView",
                        &Config::_totalNumberOfCharactersToActivateView))

}  // namespace Tamblin::Activities::Rocket::ColorIt
