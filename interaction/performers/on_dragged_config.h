#pragma once
// How a dragged prop is turned and where it sits relative to the finger's point.
#include "core/util/config_base.h"
#include "engine/core/object.h"
#include "engine/math/vector3.h"

namespace Game::Interaction::Performers {

class OnDraggedConfig : public Core::Config::ConfigBase {
    ENGINE_OBJECT(OnDraggedConfig, Core::Config::ConfigBase)
public:
    enum class RotationStrategy { None = 0, Identity = 1, GlobalRotation = 2 };
    enum class PositionStrategy {
        None = 0,
        LocalOffset = 1,
        GlobalOffset = 2,
        GlobalOffsetOnGround = 3
    };

    RotationStrategy Rotation = RotationStrategy::None;
    // Euler angles in degrees.
    engine::Vector3 RotationAngle;
    PositionStrategy Position = PositionStrategy::None;
    engine::Vector3 PositionOffset;

    bool HasRotationStrategy() const { return Rotation != RotationStrategy::None; }
    bool HasPositionStrategy() const { return Position != PositionStrategy::None; }
};

}  // namespace Game::Interaction::Performers
