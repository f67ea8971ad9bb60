#pragma once
// An animator step: enables the animator, sets a trigger and completes when the animation
// content raises its "animation complete" event with this step's argument.
#include <string>

#include "core/tweens/i_animator_events.h"
#include "core/tweens/i_tween.h"
#include "engine/animation/animator.h"
#include "engine/core/disposable.h"

namespace Game::Levels::Activities::Activities::Farm::SortItOut::Utils::AsyncTweens {

class AnimatorTween : public Base::ITween, public engine::IDisposable {
public:
    AnimatorTween(engine::Animator* animator, IAnimatorEvents* animatorEvents, std::string trigger,
                  std::string animationCompleteEventArg, bool disableAnimatorWhenDone = false);
    ~AnimatorTween() override;

    // The token is observed like a registered one: cancelling it ends the task as cancelled.
    void Start(engine::CancellationToken cancellationToken = {}) override;
    // Resets the trigger and ends the task as cancelled.
    void Cancel() override;
    // Cancelling the token ends the task as cancelled, leaving the trigger as it is.
    void RegisterCancellationToken(engine::CancellationToken cancellationToken) override;
    engine::Task<> Task() const override { return _taskCompletionSource.Task(); }
    void Dispose() override { Cancel(); }

private:
    void Abandon();

    engine::TaskCompletionSource<> _taskCompletionSource;
    engine::Ref<engine::Animator> _animator;
    IAnimatorEvents* _animatorEvents;
    std::string _trigger;
    std::string _animationCompleteEventArg;
    bool _disableAnimatorWhenDone = false;
    engine::DisposablePtr subscription_;
    std::vector<engine::DisposablePtr> registrations_;
};

}  // namespace Game::Levels::Activities::Activities::Farm::SortItOut::Utils::AsyncTweens
