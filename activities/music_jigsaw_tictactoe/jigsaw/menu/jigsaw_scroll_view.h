#pragma once
// The grid's scroll arrows: a held arrow moves the horizontal position by scrollSpeed over the
// content's width each frame, until it has passed an end.
#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace Tamblin::Activities::Jigsaw {

// Held between pointer down and pointer up.
class JigsawScrollButton : public engine::GameBehaviour,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler {
    ENGINE_OBJECT(JigsawScrollButton, engine::GameBehaviour)
public:
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    bool isDown = false;
};

class JigsawScrollView : public engine::GameBehaviour {
    ENGINE_OBJECT(JigsawScrollView, engine::GameBehaviour)
public:
    void Update() override;

    engine::Ref<JigsawScrollButton> leftArrowButton;
    engine::Ref<JigsawScrollButton> rightArrowButton;
    float scrollSpeed = 50;
    engine::Ref<engine::RectTransform> contentArea;
    engine::Ref<engine::ScrollRect> scrollRect;
};

}  // namespace Tamblin::Activities::Jigsaw
