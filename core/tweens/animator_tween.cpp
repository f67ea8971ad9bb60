#include "core/tweens/animator_tween.h"

#include "engine/rx/operators.h"

namespace Game::Levels::Activities::Activities::Farm::SortItOut::Utils::AsyncTweens {

AnimatorTween::AnimatorTween(engine::Animator* animator, IAnimatorEvents* animatorEvents,
                             std::string trigger, std::string animationCompleteEventArg,
                             bool disableAnimatorWhenDone)
    : _animator(animator),
      _animatorEvents(animatorEvents),
      _trigger(std::move(trigger)),
      _animationCompleteEventArg(std::move(animationCompleteEventArg)),
      _disableAnimatorWhenDone(disableAnimatorWhenDone) {}

AnimatorTween::~AnimatorTween() {
    for (auto& r : registrations_) r->Dispose();
    if (subscription_) subscription_->Dispose();
}

void AnimatorTween::Start(engine::CancellationToken cancellationToken) {
    // Observed so that an abandoned flow does not wait for ever on an event that never comes.
    RegisterCancellationToken(cancellationToken);
    if (_taskCompletionSource.Task().IsCompleted()) return;
    _animator->SetEnabled(true);
    const std::string arg = _animationCompleteEventArg;
    subscription_ = _animatorEvents->OnAnimationComplete()
                        ->Where([arg](const std::string& s) { return s == arg; })
                        ->Take(1)
                        ->Subscribe([this](const std::string&) {
                            if (_disableAnimatorWhenDone && _animator) _animator->SetEnabled(false);
                            _taskCompletionSource.TrySetResult();
                        });
    _animator->SetTrigger(_trigger);
}

void AnimatorTween::Abandon() {
    if (auto s = std::exchange(subscription_, nullptr)) s->Dispose();
    _taskCompletionSource.TrySetCanceled();
}

void AnimatorTween::Cancel() {
    if (_taskCompletionSource.Task().IsCompleted()) return;
    if (_animator) _animator->ResetTrigger(_trigger);
    Abandon();
}

void AnimatorTween::RegisterCancellationToken(engine::CancellationToken cancellationToken) {
    if (!cancellationToken.CanBeCanceled()) return;
    // The registrations end with the step, so `this` never dangles here.
    registrations_.push_back(cancellationToken.Register([this] { Abandon(); }));
}

}  // namespace Game::Levels::Activities::Activities::Farm::SortItOut::Utils::AsyncTweens
