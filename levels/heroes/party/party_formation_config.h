#pragma once
// Where a formation's two side slots lie: beyond the walk target along the walking direction
// (ForwardDisplacement; negative puts them between leader and target) and to either side
// (RightDisplacement), in world units.
#include "core/util/config_base.h"

namespace Game::Levels::Internal::Systems::Characters {

class PartyFormationConfig : public Core::Config::ConfigBase {
    ENGINE_OBJECT(PartyFormationConfig, Core::Config::ConfigBase)
public:
    float ForwardDisplacement = 0.0f;
    float RightDisplacement = 0.0f;
};

}  // namespace Game::Levels::Internal::Systems::Characters
