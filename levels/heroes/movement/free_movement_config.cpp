/*
 * Registers the two flight configs with the engine, pairing each content name with the member it
 * fills. Both registrations follow one scheme: type, base, full type name, then an entry per
 * field.
 */
#include "levels/heroes/movement/free_movement_config.h"

#include "engine/content/field_codec.h"

namespace Tamblin::Levels::Characters::Movement {

// A MoveSpeed left at its default 0 makes FreeMovementHandler::SetDestination refuse targets
// beyond the threshold, since 0 times any speed factor is still 0.
ENGINE_REGISTER(FreeMovementConfig, Core::Config::ConfigBase,
                "Tamblin.Levels.Characters.Movement.FreeMovementConfig",
                t.Field("RotateSpeed", &FreeMovementConfig::RotateSpeed);
                t.Field("MoveSpeed", &FreeMovementConfig::MoveSpeed);
                t.Field("ReachDestinationThreshold",
                        &FreeMovementConfig::ReachDestinationThreshold))

ENGINE_REGISTER(WarpMovementConfig, Core::Config::ConfigBase,
                "Tamblin.Levels.Characters.Movement.WarpMovementConfig",
                t.Field("RotateSpeed", &WarpMovementConfig::RotateSpeed);
                t.Field("MoveSpeed", &WarpMovementConfig::MoveSpeed);
                t.Field("WarpTargetSpeedSmoothingFactor",
                        &WarpMovementConfig::WarpTargetSpeedSmoothingFactor);
                t.Field("ReachDestinationThreshold",
                        &WarpMovementConfig::ReachDestinationThreshold);
                t.Field("RunSpeedAnimationFactor", &WarpMovementConfig::RunSpeedAnimationFactor))

}  // namespace Tamblin::Levels::Characters::Movement
