#pragma once
// A straight move of a transform's world position; t is not clamped, so the last frame may
// overshoot the target a little.
#include "core/tweens/time_tween_base.h"
#include "engine/math/vector3.h"
#include "engine/scene/transform.h"

namespace Game::Levels::Activities::Activities::Farm::SortItOut::Utils::AsyncTweens {

class TransformFromToTween : public Base::TimeTweenBase {
public:
    TransformFromToTween(engine::Transform* target, const engine::Vector3& startPosition,
                         const engine::Vector3& targetPosition, float durationInSeconds)
        : TimeTweenBase(durationInSeconds),
          _target(target),
          _startPosition(startPosition),
          _targetPosition(targetPosition) {}

protected:
    void OnUpdate(float t) override {
        _target->SetPosition(_startPosition + (_targetPosition - _startPosition) * t);
    }

private:
    engine::Ref<engine::Transform> _target;
    engine::Vector3 _startPosition;
    engine::Vector3 _targetPosition;
};

}  // namespace Game::Levels::Activities::Activities::Farm::SortItOut::Utils::AsyncTweens
