/*
 * Drives a slider and two clips, keeping at most one value tween and one pending action per
 * direction. AnimateIn and AnimateOut store their action and start a clip; the matching
 * OnAnimComplete method, registered by name for the clip's end event, then takes the action and
 * runs it.
 */
#include "activities/shapes_counting/counting/progress_bar.h"

#include "activities/shapes_counting/kit/extensions.h"
#include "engine/content/field_codec.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_shortcuts.h"

namespace Tamblin::Activities::Counting::Scripts {

namespace Kit = Tamblin::Activities::ShapesCounting::Kit;

void ProgressBar::SetValue(float value, bool doAnimate) {
    // The running tween is stopped first, even for an immediate set; otherwise it would go on
    // writing its own values over the new one.
    if (valueTween_) valueTween_->Kill();
    valueTween_.reset();
    engine::Slider* slider = _slider.get();
    if (!slider) return;
    if (!doAnimate) {
        slider->SetValue(value);
        return;
    }
    // The tween starts from what the slider shows now, so a change made halfway continues without
    // a jump. The lambda tests its own reference on each step, since the slider can go away while
    // the tween runs.
    engine::Ref<engine::Slider> target(slider);
    valueTween_ = engine::TweenFloat(slider->value(), value, kValueSeconds, [target](float v) {
                      if (target) target->SetValue(v);
                  })->SetEase(engine::Ease::OutBack);
}

void ProgressBar::Hide() {
    Kit::Extensions::SetToFirstFrame(_animation.get(), _animClip_Show.get());
}

// Rewinds to the clip's first frame before playing. A new action replaces one still waiting, which
// then does not run.
void ProgressBar::AnimateIn(std::function<void()> onComplete) {
    Hide();
    _onAnimateInComplete = std::move(onComplete);
    Kit::Extensions::Play(_animation.get(), _animClip_Show.get());
}

void ProgressBar::AnimateOut(std::function<void()> onComplete) {
    _onAnimateOutComplete = std::move(onComplete);
    Kit::Extensions::Play(_animation.get(), _animClip_Hide.get());
}

void ProgressBar::OnAnimComplete_Show() {
    // The stored action is emptied before it is called, so it may itself start another show with a
    // new action, and a repeated end event does nothing.
    if (auto action = std::exchange(_onAnimateInComplete, nullptr)) action();
}

void ProgressBar::OnAnimComplete_Hide() {
    if (auto action = std::exchange(_onAnimateOutComplete, nullptr)) action();
}

// Stops the tween so that it does not outlive the bar that started it.
void ProgressBar::OnDestroy() {
    if (valueTween_) valueTween_->Kill();
}

}  // namespace Tamblin::Activities::Counting::Scripts

namespace cs = Tamblin::Activities::Counting::Scripts;
ENGINE_REGISTER(cs::ProgressBar, engine::GameBehaviour,
                "Tamblin.Activities.Counting.Scripts.ProgressBar",
                t.Field("_slider", &cs::ProgressBar::_slider);
                t.Field("_animation", &cs::ProgressBar::_animation);
                t.Field("_animClip_Show", &cs::ProgressBar::_animClip_Show);
                t.Field("_animClip_Hide", &cs::ProgressBar::_animClip_Hide);
                t.Method("OnAnimComplete_Show", &cs::ProgressBar::OnAnimComplete_Show);
                t.Method("OnAnimComplete_Hide", &cs::ProgressBar::OnAnimComplete_Hide))
