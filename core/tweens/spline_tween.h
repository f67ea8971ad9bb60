#pragma once
// Places a target on a Bezier spline at the tween time t. Nothing gives it a spline: without one
// it reports the target each update and leaves it where it is. The start and end values of the
// constructor are not kept.
#include "core/tweens/time_tween_base.h"
#include "engine/curves/bezier_spline.h"
#include "engine/scene/transform.h"

namespace Game::Levels::Activities::Activities::Farm::SortItOut::Utils::AsyncTweens {

class SplineTween : public Base::TimeTweenBase {
public:
    SplineTween(engine::Transform* target, float startT, float endT, bool lookForward,
                float durationInSeconds);

protected:
    void OnUpdate(float t) override;

private:
    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::BezierSpline> _spline;
    bool _lookForward;
};

}  // namespace Game::Levels::Activities::Activities::Farm::SortItOut::Utils::AsyncTweens
