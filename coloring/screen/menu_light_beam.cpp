/*
 * Fades an image and shifts it against a scrolling list. Beam, a coroutine, animates the alpha and
 * writes _animatedYOffset; LateUpdate adds that offset to the scaled scroll position and places
 * the rect. Awake has to come before Beam, which scales its alpha targets from the _mainColor
 * stored there. Each finished leg starts the next through AnimateLightBeam.
 */
#include "coloring/screen/menu_light_beam.h"

#include <algorithm>
#include <cmath>

#include "core/tweens/vimmet_easing.h"
#include "engine/content/field_codec.h"
#include "engine/loop/time.h"
#include "engine/random/random.h"

namespace QXV::UI {

void MenuLightBeam::Awake() {
    // Null on a plain transform; LateUpdate then does nothing, while the fade still runs.
    rectTransform_ = dynamic_cast<engine::RectTransform*>(transform());
    if (auto* image = mainImage.get()) _mainColor = image->color();
}

void MenuLightBeam::Start() {
    AnimateLightBeam();
}

void MenuLightBeam::AnimateLightBeam() {
    StartCoroutine(Beam());
}

void MenuLightBeam::LateUpdate() {
    auto* rect = rectTransform_.get();
    auto* scroll = refScrollRect.get();
    engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!rect || !content) return;
    // An offset of 5, content at 100 and a multiplier of 0.5 give y = 55. x is forced to 0 each
    // frame.
    rect->SetAnchoredPosition(
        {0, _animatedYOffset + content->anchoredPosition().y * paralaxMultiplier});
}

engine::Routine MenuLightBeam::Beam() {
    engine::Image* image = mainImage.get();
    if (!image) co_return;
    const float duration = engine::Random::Range(2.0f, 5.0f);
    const engine::Color startColour = image->color();
    engine::Color targetColour = _mainColor;
    // Scaled from the original alpha, not the current one, so brightness doesn't drift over many
    // legs.
    targetColour.a = _mainColor.a * engine::Random::Range(0.5f, 1.2f);
    // The cap ends the loop when no draw can succeed: with a main alpha of 0.1 the targets lie
    // between 0.05 and 0.12, never 0.1 apart, and the last draw is used.
    for (int draws = 0; std::abs(targetColour.a - startColour.a) < 0.1f && draws < 50; ++draws)
        targetColour.a = _mainColor.a * engine::Random::Range(0.5f, 1.2f);
    const float startOffset = _animatedYOffset;
    const float targetOffset = engine::Random::Range(-20.0f, 20.0f) * paralaxMultiplier;
    float time = 0;
    while (time < duration) {
        const float e = Vimmet::Easing::Quadratic::InOut(std::clamp(time / duration, 0.0f, 1.0f));
        // Fetched again each frame because the image may be destroyed during the wait; the next
        // Beam then ends at its null test.
        if (auto* live = mainImage.get())
            live->SetColor(startColour + (targetColour - startColour) * e);
        _animatedYOffset = startOffset + (targetOffset - startOffset) * e;
        time += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    // The next leg reads the current colour and offset as its start, so the motion continues
    // without a jump.
    AnimateLightBeam();
}

}  // namespace QXV::UI

ENGINE_REGISTER(QXV::UI::MenuLightBeam, engine::GameBehaviour, "QXV.UI.MenuLightBeam",
                t.Field("refScrollRect", &QXV::UI::MenuLightBeam::refScrollRect);
                t.Field("paralaxMultiplier", &QXV::UI::MenuLightBeam::paralaxMultiplier);
                t.Field("mainImage", &QXV::UI::MenuLightBeam::mainImage);
                t.Field("animatedYOffset", &QXV::UI::MenuLightBeam::_animatedYOffset);
                t.Method("AnimateLightBeam", &QXV::UI::MenuLightBeam::AnimateLightBeam))
