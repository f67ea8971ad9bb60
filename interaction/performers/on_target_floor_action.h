#pragma once
// A go-to target on the floor: its marker moves to where the floor was tapped, so heroes walk
// there.
#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "engine/scene/transform.h"
#include "interaction/performers/target_action_performer_base.h"

namespace Game::Interaction::Performers {

class OnTargetFloorAction : public TargetActionPerformerBase {
    ENGINE_OBJECT(OnTargetFloorAction, TargetActionPerformerBase)
public:
    void PerformAction(const ActionInfoPtr& actionInfo) override;
    // Moves the marker to the first hit of this actor under the screen point, raised by the
    // ground offset; without such a hit (or a main camera) the marker stays.
    void PositionTarget(engine::Vector2 screenPosition);

    void SetTargetTransform(engine::Transform* marker) { _targetTransform = marker; }
    void SetGroundVerticalOffset(float offset) { _groundVerticalOffset = offset; }

private:
    engine::Ref<engine::Transform> _targetTransform;
    float _groundVerticalOffset = 0.0f;
};

}  // namespace Game::Interaction::Performers
