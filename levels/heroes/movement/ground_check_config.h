#pragma once
// Designer values of the hero's floor probe.
#include <string>

#include "core/util/config_base.h"
#include "engine/math/vector3.h"

namespace Tamblin::Levels::Characters::Movement {

class GroundCheckConfig : public Core::Config::ConfigBase {
    ENGINE_OBJECT(GroundCheckConfig, Core::Config::ConfigBase)
public:
    // Carried for the designers; the probe does not consult it.
    std::string GroundActorTag;
    // Probe origin in the component's local space.
    engine::Vector3 LocalOffset;
    float CheckDistance = 0.0f;
    float CheckRadius = 0.0f;
};

}  // namespace Tamblin::Levels::Characters::Movement
