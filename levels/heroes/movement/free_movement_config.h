#pragma once
// Designer values of straight flight.
#include "core/util/config_base.h"

namespace Tamblin::Levels::Characters::Movement {

class FreeMovementConfig : public Core::Config::ConfigBase {
    ENGINE_OBJECT(FreeMovementConfig, Core::Config::ConfigBase)
public:
    float RotateSpeed = 0.0f;
    // Distance per second at speed factor 1.
    float MoveSpeed = 0.0f;
    // Per-axis arrival tolerance.
    float ReachDestinationThreshold = 0.0f;
};

class WarpMovementConfig : public Core::Config::ConfigBase {
    ENGINE_OBJECT(WarpMovementConfig, Core::Config::ConfigBase)
public:
    float RotateSpeed = 0.0f;
    float MoveSpeed = 0.0f;
    // Per second.
    float WarpTargetSpeedSmoothingFactor = 0.0f;
    float ReachDestinationThreshold = 0.0f;
    // Speed to the animation's run value.
    float RunSpeedAnimationFactor = 0.0f;
};

}  // namespace Tamblin::Levels::Characters::Movement
