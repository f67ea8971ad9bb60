#pragma once
// Tweens as observable streams, and tweens that stop once a condition fails.
#include <functional>
#include <memory>

#include "engine/rx/rx.h"
#include "engine/tween/tween.h"

namespace Tamblin {

class TweenReactiveExtensions {
public:
    // Each subscription replaces the tween's completion and kill callbacks with ones that emit
    // the tween once and complete. Disposing the subscription before that kills the tween
    // without completing it.
    static engine::rx::ObservablePtr<engine::TweenPtr> ToObservable(const engine::TweenPtr& tween);
};

class TweenConditionExtensions {
public:
    // Checks the condition on every update (after the update callbacks already there) and kills
    // the tween, without completing it, the first time it is false.
    static engine::TweenPtr While(const engine::TweenPtr& tween, std::function<bool()> condition);
};

}  // namespace Tamblin
