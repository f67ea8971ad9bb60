#pragma once
// Speeds of a dragged hero: on the ground it warps faster the farther the finger is, up to the
// distance of the full factor, onto the navigation mesh near the finger; in the air it flies at
// one factor.
#include "core/util/config_base.h"
#include "engine/core/object.h"

namespace Game::Interaction::Performers {

class CharacterOnDragConfig : public Core::Config::ConfigBase {
    ENGINE_OBJECT(CharacterOnDragConfig, Core::Config::ConfigBase)
public:
    struct GroundConfig {
        ENGINE_STRUCT(GroundConfig)

        float MinSpeedFactor = 0.0f;
        float MaxSpeedFactor = 0.0f;
        float DistanceAtWhichMaxSpeedFactor = 0.0f;
        float MaxNavMeshQueryDistance = 0.0f;
    };
    struct SkyConfig {
        ENGINE_STRUCT(SkyConfig)

        float SpeedFactor = 0.0f;
    };

    GroundConfig Ground;
    SkyConfig Sky;
};

}  // namespace Game::Interaction::Performers
