/*
 * Makes the catch-up values loadable from content; SpeedModifierComponent compares the distance on
 * every update but reads the multipliers and the delay when its state changes, so an edit to those
 * shows at the next change.
 */
#include "levels/heroes/movement/speed_modifier_config.h"

#include "engine/content/field_codec.h"

namespace Tamblin::Levels::Characters::Movement {

ENGINE_REGISTER(SpeedModifierConfig, Core::Config::ConfigBase,
                "Tamblin.Levels.Characters.Movement.SpeedModifierConfig",
                t.Field("DistanceToSpeedUp", &SpeedModifierConfig::DistanceToSpeedUp);
                t.Field("Multiplier_SpeedUp", &SpeedModifierConfig::Multiplier_SpeedUp);
                t.Field("Multiplier_AccelerateUp", &SpeedModifierConfig::Multiplier_AccelerateUp);
                t.Field("ResetAccelerationDelay", &SpeedModifierConfig::ResetAccelerationDelay))

}  // namespace Tamblin::Levels::Characters::Movement
