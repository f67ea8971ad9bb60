/*
 * Scrolls the puzzle grid while an arrow is held. The pointer events merely set a flag on the
 * button, and Update reads the flags of both arrows once per frame and moves the scroll position.
 * That position is normalized, with 0 and 1 as the ends, so the speed is divided by the content's
 * width.
 */
#include "activities/music_jigsaw_tictactoe/jigsaw/menu/jigsaw_scroll_view.h"

#include "engine/content/field_codec.h"

namespace Tamblin::Activities::Jigsaw {

void JigsawScrollButton::OnPointerDown(engine::PointerEventData&) {
    isDown = true;
}

void JigsawScrollButton::OnPointerUp(engine::PointerEventData&) {
    isDown = false;
}

void JigsawScrollView::Update() {
    if (!scrollRect || !contentArea) return;
    const float width = contentArea->rect().width;
    // Keeps the division below from using a zero width, as an empty content area may have.
    if (width <= 0) return;
    // Speed 50 over a width of 1000 moves the position by 0.05 per frame.
    const float step = scrollSpeed / width;
    // The limit is tested before the step, so the position can pass the end by up to one step:
    // 0.02 becomes -0.03, and then the left arrow stops. The right arrow still works from there.
    if (leftArrowButton && leftArrowButton->isDown &&
        scrollRect->horizontalNormalizedPosition() >= 0)
        scrollRect->SetHorizontalNormalizedPosition(scrollRect->horizontalNormalizedPosition() -
                                                    step);
    if (rightArrowButton && rightArrowButton->isDown &&
        scrollRect->horizontalNormalizedPosition() <= 1)
        scrollRect->SetHorizontalNormalizedPosition(scrollRect->horizontalNormalizedPosition() +
                                                    step);
}

ENGINE_REGISTER(JigsawScrollButton, engine::GameBehaviour,
                "Tamblin.Activities.Jigsaw.JigsawScrollButton")

ENGINE_REGISTER(JigsawScrollView, engine::GameBehaviour,
                "Tamblin.Activities.Jigsaw.JigsawScrollView",
                t.Field("leftArrowButton", &JigsawScrollView::leftArrowButton);
                t.Field("rightArrowButton", &JigsawScrollView::rightArrowButton);
                t.Field("scrollSpeed", &JigsawScrollView::scrollSpeed);
                t.Field("contentArea", &JigsawScrollView::contentArea);
                t.Field("scrollRect", &JigsawScrollView::scrollRect))

}  // namespace Tamblin::Activities::Jigsaw
