#pragma once
// Makes a hero blink: the animator's blink trigger at random pauses of minBlinkDelay to
// maxBlinkDelay seconds of game time, the first after the first pause.
#include <optional>

#include "engine/core/object.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace Tamblin::Levels::Characters::Animation {

class BlinkController : public engine::GameBehaviour {
    ENGINE_OBJECT(BlinkController, engine::GameBehaviour)
public:
    // The animator's hash of "Blink".
    static const int BlinkTrigger;

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    // True starts blinking when it has stopped; false stops it.
    void SetActive(bool value);
    bool IsBlinking() const { return blinkCoroutine.has_value(); }

    void Configure(engine::Animator* blinkAnimator, float minDelay, float maxDelay);

private:
    engine::Routine Blink();

    engine::Ref<engine::Animator> animator;
    float minBlinkDelay = 5.0f;
    float maxBlinkDelay = 7.0f;
    std::optional<engine::Coroutine> blinkCoroutine;
};

}  // namespace Tamblin::Levels::Characters::Animation
