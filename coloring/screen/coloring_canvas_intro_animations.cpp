/*
 * Hides a brush at once, then has a coroutine move it aside and tween it back to its resting
 * place.
 */
#include "coloring/screen/coloring_canvas_intro_animations.h"

#include "engine/content/field_codec.h"
#include "engine/tween/tween_rect_transform.h"

void ColoringCanvasIntroAnimations::AnimateBrushIntro(engine::RectTransform* brush, int direction,
                                                      int index) {
    if (!brush) return;
    brush->SetLocalScale({0, 1, 1});
    StartCoroutine(BrushIntro(brush, direction, index));
}

engine::Routine ColoringCanvasIntroAnimations::BrushIntro(engine::Ref<engine::RectTransform> brush,
                                                          int direction, int index) {
    // The brush may be destroyed during this wait, so its reference is tested again afterwards.
    co_await engine::WaitForSeconds(0.5f);
    engine::RectTransform* rect = brush.get();
    if (!rect) co_return;
    rect->SetLocalScale({1, 1, 1});
    // The resting x is read before the shift: with x = 40 and direction -1, the brush starts at
    // -260 and returns to 40. Index 2 waits 0.42 seconds there first.
    const float x = rect->anchoredPosition().x;
    rect->SetAnchoredPosition(
        {x + static_cast<float>(direction) * 300, rect->anchoredPosition().y});
    engine::TweenAnchorPosX(rect, x, 0.36f)
        ->SetEase(engine::Ease::OutBack)
        ->SetDelay(0.3f + static_cast<float>(index) * 0.06f);
}

ENGINE_REGISTER(ColoringCanvasIntroAnimations, engine::GameBehaviour,
                "ColoringCanvasIntroAnimations")
