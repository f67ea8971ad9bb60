#pragma once
// Designer limits of the velocity integrator, in distance per second squared.
#include "core/util/config_base.h"

namespace Tamblin::Levels::Characters::Movement {

class VelocityUpdaterConfig : public Core::Config::ConfigBase {
    ENGINE_OBJECT(VelocityUpdaterConfig, Core::Config::ConfigBase)
public:
    float MinAcceleration = 0.0f;
    float MaxAcceleration = 0.0f;
};

}  // namespace Tamblin::Levels::Characters::Movement
