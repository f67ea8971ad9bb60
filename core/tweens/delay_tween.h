#pragma once
// A plain wait of scaled game time.
#include "core/tweens/time_tween_base.h"

namespace Game::Levels::Activities::Activities::Farm::SortItOut::Utils::AsyncTweens {

class DelayTween : public Base::TimeTweenBase {
public:
    explicit DelayTween(float delayInSeconds) : TimeTweenBase(delayInSeconds) {}

protected:
    void OnUpdate(float) override {}
};

}  // namespace Game::Levels::Activities::Activities::Farm::SortItOut::Utils::AsyncTweens
