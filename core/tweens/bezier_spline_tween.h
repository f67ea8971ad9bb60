#pragma once
// Places a transform on a Bezier spline by its own Progress (set by its owner; the tween time is
// not used), mapped onto [progressMin, progressMax] and optionally run backwards.
#include "core/tweens/time_tween_base.h"
#include "engine/curves/bezier_spline.h"
#include "engine/scene/transform.h"

namespace Game::Levels::Activities::Activities::Farm::SortItOut::Utils::AsyncTweens {

class BezierSplineTween : public Base::TimeTweenBase {
public:
    BezierSplineTween(engine::Transform* transform, engine::BezierSpline* spline,
                      float durationInSeconds, float progressMin = 0, float progressMax = 1)
        : TimeTweenBase(durationInSeconds),
          _spline(spline),
          _progressMin(progressMin),
          _progressMax(progressMax),
          _transform(transform) {}

    static float Remap(float value, float from1, float to1, float from2, float to2);

    float Progress() const { return _progress; }
    void SetProgress(float value) { _progress = value; }

    bool lookForward = false;
    bool inverse = false;

protected:
    void OnStarted() override;
    void OnUpdate(float t) override;

private:
    engine::Ref<engine::BezierSpline> _spline;
    float _progressMin;
    float _progressMax;
    float _progress = 0;
    engine::Ref<engine::Transform> _transform;
};

}  // namespace Game::Levels::Activities::Activities::Farm::SortItOut::Utils::AsyncTweens
