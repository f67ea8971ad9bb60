#pragma once
// A swipe and click detector for the object it is on. A press starts a gesture (a second finger
// meanwhile is ignored); the release is a swipe when the finger travelled minSwipeDistance
// canvas units and moved at minSwipeSpeed or more (its x movement over the last 0.05 s, or over
// the whole press when shorter), Right for a speed above 200 and Left otherwise; else a cancelled
// swipe. A click from the pressing pointer reports the topmost interface object under it, or none
// when that is this object itself.
#include <vector>

#include "engine/events/event.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"

namespace Tamblin::UI {

class SwipeGesture : public engine::GameBehaviour,
                     public engine::IPointerDownHandler,
                     public engine::IDragHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerClickHandler {
    ENGINE_OBJECT(SwipeGesture, engine::GameBehaviour)
public:
    enum class Direction { Left = 0, Right = 1 };
    static constexpr int kNoPointer = -99;

    engine::Event<> Downed;
    engine::Event<Direction> Swiped;
    engine::Event<> CancelledSwipe;
    // The pointer's x movement since its previous event, in screen pixels.
    engine::Event<float> Dragged;
    engine::Event<engine::SceneObject*> Clicked;

    float minSwipeDistance = 20;
    float minSwipeSpeed = 200;

    bool isDragging = false;
    int draggingID = kNoPointer;
    float initInputTime = 0;
    engine::Vector2 initInputPos;
    float fingerTravelled = 0;
    engine::Vector2 currFingerCanvasPosition;
    float swipeVelocity = 0;
    int trackSwipeSpeedID = 0;
    float canvasScale = 1;

    engine::SceneObject* ObjectUnderPointer(const engine::PointerEventData& eventData);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    std::vector<engine::RaycastResult> raycastResults_;
};

}  // namespace Tamblin::UI
