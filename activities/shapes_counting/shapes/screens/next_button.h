#pragma once
// The next button every shapes round ends with: its reveal (a pop to its rest scale with the
// appear sound, then a wobble every 8.7 s) and the first steps of its press (the press sound,
// no more clicks, a shrink that ends the wobble). Each round keeps its own tween fields.
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"

namespace Tamblin::Activities::Shapes::Scripts::Screens {

struct NextButton {
    static constexpr float kPopSeconds = 0.35f;
    static constexpr float kWobblePause = 8;
    static constexpr float kWobbleScale = 1.35f;
    static constexpr float kWobbleSeconds = 0.35f;
    static constexpr float kShrinkSeconds = 0.15f;

    // Activates the button and grows it to `restScale`: not interactable, with the appear sound,
    // from the tween's start; interactable and wobbling once it completes.
    // The tween fields belong to `owner`, whose death silences the callbacks.
    static void Reveal(engine::GameBehaviour* owner, engine::Button* button,
                       const engine::Vector3& restScale, engine::TweenPtr& scaleTween,
                       engine::SequencePtr& wobble);
    // The press sound, the button no longer interactable, and its shrink to nothing.
    static void Press(engine::GameBehaviour* owner, engine::Button* button,
                      engine::TweenPtr& scaleTween, engine::SequencePtr& wobble);
    // Kills both tweens when present.
    static void Kill(engine::TweenPtr& scaleTween, engine::SequencePtr& wobble);
};

}  // namespace Tamblin::Activities::Shapes::Scripts::Screens
