#pragma once
// Designer values of the catch-up speed of a walking hero.
#include "core/util/config_base.h"

namespace Tamblin::Levels::Characters::Movement {

class SpeedModifierConfig : public Core::Config::ConfigBase {
    ENGINE_OBJECT(SpeedModifierConfig, Core::Config::ConfigBase)
public:
    float DistanceToSpeedUp = 0.0f;
    float Multiplier_SpeedUp = 1.0f;
    float Multiplier_AccelerateUp = 1.0f;
    // Seconds of game time.
    float ResetAccelerationDelay = 0.0f;
};

}  // namespace Tamblin::Levels::Characters::Movement
