/*
 * Registers the walking config's fields under their content names for GroundMovementHandler.
 */
#include "levels/heroes/movement/ground_movement_config.h"

#include "engine/content/field_codec.h"

namespace Tamblin::Levels::Characters::Movement {

// The two distances interact: with DistanceToForceStop 0.3 and ReachDestinationThreshold 0.2, a
// walk stopped at 0.28 ends without an arrival event.
ENGINE_REGISTER(GroundMovementConfig, Core::Config::ConfigBase,
                "Tamblin.Levels.Characters.Movement.GroundMovementConfig",
                t.Field("RotateSpeed", &GroundMovementConfig::RotateSpeed);
                t.Field("ReachDestinationThreshold",
                        &GroundMovementConfig::ReachDestinationThreshold);
                t.Field("DistanceToForceStop", &GroundMovementConfig::DistanceToForceStop);
                t.Field("MaxDistanceToSampleNavMesh",
                        &GroundMovementConfig::MaxDistanceToSampleNavMesh))

}  // namespace Tamblin::Levels::Characters::Movement
