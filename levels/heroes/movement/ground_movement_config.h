#pragma once
// Designer values of walking on the navigation mesh.
#include "core/util/config_base.h"

namespace Tamblin::Levels::Characters::Movement {

class GroundMovementConfig : public Core::Config::ConfigBase {
    ENGINE_OBJECT(GroundMovementConfig, Core::Config::ConfigBase)
public:
    // Fraction of the remaining angle turned per second.
    float RotateSpeed = 0.0f;
    // A stop counts as arrival within this distance of the path's end.
    float ReachDestinationThreshold = 0.0f;
    // A walk is ended this close to the path's end.
    float DistanceToForceStop = 0.0f;
    // Search radius for snapping a target onto the mesh.
    float MaxDistanceToSampleNavMesh = 0.0f;
};

}  // namespace Tamblin::Levels::Characters::Movement
