/*
 * Makes the two acceleration limits loadable from content; VelocityUpdaterSystem picks a value
 * between them from the angle between the stored and the desired velocity.
 */
#include "levels/heroes/movement/velocity_updater_config.h"

#include "engine/content/field_codec.h"

namespace Tamblin::Levels::Characters::Movement {

ENGINE_REGISTER(VelocityUpdaterConfig, Core::Config::ConfigBase,
                "Tamblin.Levels.Characters.Movement.VelocityUpdaterConfig",
                t.Field("MinAcceleration", &VelocityUpdaterConfig::MinAcceleration);
                t.Field("MaxAcceleration", &VelocityUpdaterConfig::MaxAcceleration))

}  // namespace Tamblin::Levels::Characters::Movement
