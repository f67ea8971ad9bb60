#pragma once
// Minigame 2's bar of rounds: a slider from 0 to 1 that eases to a value, shown and hidden with
// clips whose end events run the action the last show or hide was given.
#include <functional>

#include "engine/animation/animation.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/slider.h"

namespace Tamblin::Activities::Counting::Scripts {

class ProgressBar : public engine::GameBehaviour {
    ENGINE_OBJECT(ProgressBar, engine::GameBehaviour)
public:
    static constexpr float kValueSeconds = 0.5f;

    void SetValue(float value, bool doAnimate);
    void Hide();
    void AnimateIn(std::function<void()> onComplete = {});
    void AnimateOut(std::function<void()> onComplete = {});
    void OnAnimComplete_Show();
    void OnAnimComplete_Hide();
    void OnDestroy() override;

    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::Animation> _animation;
    engine::Ref<engine::AnimationClip> _animClip_Show;
    engine::Ref<engine::AnimationClip> _animClip_Hide;

private:
    std::function<void()> _onAnimateInComplete;
    std::function<void()> _onAnimateOutComplete;
    engine::TweenPtr valueTween_;
};

}  // namespace Tamblin::Activities::Counting::Scripts
