/*
 * Turns a tween's end into a one-item stream, and stops a tween when a polled condition fails.
 * Each subscription has its own done flag, shared by the complete and kill callbacks and the
 * disposable, so whichever runs first settles it and the others do nothing. While hands the same
 * tween back, so calls can be chained.
 */
#include "core/tweens/tween_reactive_extensions.h"

namespace Tamblin {

namespace rx = engine::rx;

rx::ObservablePtr<engine::TweenPtr> TweenReactiveExtensions::ToObservable(
    const engine::TweenPtr& tween) {
    // The tween holds its callbacks, so they keep only a weak handle on it.
    std::weak_ptr<engine::Tween> weak = tween;
    return rx::Observable::Create<engine::TweenPtr>(
        [weak](rx::ObserverPtr<engine::TweenPtr> observer) {
            auto done = std::make_shared<bool>(false);
            auto finish = [weak, observer, done] {
                if (*done) return;
                *done = true;
                if (auto t = weak.lock()) observer->OnNext(t);
                observer->OnCompleted();
            };
            if (auto t = weak.lock()) {
                t->OnComplete(finish);
                t->OnKill(finish);
            }
            return engine::Disposable::Create([weak, done] {
                if (*done) return;  // finished: the tween is already complete or killed
                *done = true;
                // The flag is already set, so if this kill runs the finish callback, the disposed
                // subscriber hears nothing.
                if (auto t = weak.lock()) t->Kill(false);
            });
        });
}

engine::TweenPtr TweenConditionExtensions::While(const engine::TweenPtr& tween,
                                                 std::function<bool()> condition) {
    std::weak_ptr<engine::Tween> weak = tween;
    tween->onUpdate.Add([weak, condition = std::move(condition)] {
        if (condition()) return;
        if (auto t = weak.lock()) t->Kill(false);
    });
    return tween;
}

}  // namespace Tamblin
