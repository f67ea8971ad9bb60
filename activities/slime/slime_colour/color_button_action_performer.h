/*
 * Joins the interaction system, which asks CanPerform and calls PerformAction, to an owner that
 * sets the colour, enables the button and listens for taps. A tap alone does not play the clip:
 * the owner calls PressButtonAnimation when the press should be seen.
 */
#pragma once
// One button of the mixing machine: a tap performer that shows its slime colour and reports the
// press; the press clip ends in Signal_OnPressDone.
#include <functional>

#include "activities/slime/slime_colour/slime_color.h"
#include "engine/core/object.h"
#include "interaction/performers/action_performer_base.h"
#include "interaction/performers/performer_roles.h"

namespace engine {
class Animator;
class Renderer;
}  // namespace engine

namespace Tamblin::Activities::RevavEzadi::SlimeColor {

class ColorButtonActionPerformer : public Game::Interaction::Performers::ActionPerformerBase,
                                   public Game::Interaction::Performers::ITappable {
    ENGINE_OBJECT(ColorButtonActionPerformer, Game::Interaction::Performers::ActionPerformerBase)
public:
    // Animator states, entered by cross-fade; both names must exist in the button's animator.
    static constexpr const char* ANIM_ENABLED = "Idle";
    static constexpr const char* ANIM_DISABLED = "Disabled";
    static constexpr const char* TRIGGER_PRESS = "Press";

    // The base is named explicitly, as a plain Actor() here would call itself.
    Game::Interaction::Actors::IActor* Actor() const override {
        return ActionPerformerBase::Actor();
    }
    bool CanPerform(const ActionInfoPtr& actionInfo) override;
    void PerformAction(const ActionInfoPtr& actionInfo) override;

    void PressButtonAnimation();
    void Signal_OnPressDone();
    void UpdateMaterialColor();
    // The time is the length of the cross-fade. A disable put off by a running press ignores it
    // and switches with 0 later.
    void SetButtonEnabledState(bool state, float animationTime);
    void SetColor(SlimeColor* slimeColor);

    SlimeColor* Color() const { return _slimeColor.get(); }
    bool IsEnabled() const { return _enabled; }
    bool IsBeingPressed() const { return _isBeingPressed; }

    // One slot, not a list: assigning replaces the previous handler. It may be empty.
    std::function<void(ColorButtonActionPerformer*)> OnButtonClickedRequested;

    // For buttons made in code.
    void SetParts(engine::Renderer* renderer, engine::Animator* animator,
                  float disableColorModifier = 1) {
        _renderer = renderer;
        _animator = animator;
        _disableColorModifier = disableColorModifier;
    }

private:
    void CrossFadeToState(float duration);

    engine::Ref<engine::Renderer> _renderer;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<SlimeColor> _slimeColor;
    // The wanted state, which can be ahead of the look while a press runs.
    bool _enabled = true;
    bool _isBeingPressed = false;
    // Factor on the colour while disabled; 1 leaves it unchanged.
    float _disableColorModifier = 1;
};

}  // namespace Tamblin::Activities::RevavEzadi::SlimeColor
