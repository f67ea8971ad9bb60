/*
 * Follows one pointer from press to click, with draggingID deciding whose events count. The press
 * records the start and launches the speed tracking, drags update the distance, and the release
 * chooses between Swiped and CancelledSwipe. The click comes last and frees the pointer id.
 */
#include "ui/widgets/swipe_gesture.h"

#include <algorithm>
#include <cmath>

#include "engine/content/field_codec.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic_raycaster.h"
#include "ui/widgets/finger_speed.h"

namespace Tamblin::UI {

void SwipeGesture::OnEnable() {
    // A gesture cut off before its release would leave isDragging set and block later presses.
    draggingID = kNoPointer;
    isDragging = false;
}

void SwipeGesture::OnPointerDown(engine::PointerEventData& eventData) {
    if (isDragging) return;
    isDragging = true;
    draggingID = eventData.pointerId;
    initInputTime = engine::Time::time();
    initInputPos = eventData.position;
    fingerTravelled = 0;
    currFingerCanvasPosition = eventData.position * canvasScale;
    StartCoroutine(FingerSpeed::Track(trackSwipeSpeedID, currFingerCanvasPosition, swipeVelocity));
    Downed.Invoke();
}

void SwipeGesture::OnDrag(engine::PointerEventData& eventData) {
    if (eventData.pointerId != draggingID) return;
    currFingerCanvasPosition = eventData.position * canvasScale;
    // Keeps the farthest distance from the press point, not the path length: a finger that moves
    // 30 units out and returns to 5 still counts as 30.
    fingerTravelled =
        std::max(fingerTravelled, (eventData.position - initInputPos).magnitude() * canvasScale);
    Dragged.Invoke(eventData.delta.x);
}

void SwipeGesture::OnPointerUp(engine::PointerEventData& eventData) {
    if (eventData.pointerId != draggingID) return;
    ++trackSwipeSpeedID;
    const float elapsed = engine::Time::time() - initInputTime;
    const float speed = FingerSpeed::AtRelease(elapsed, swipeVelocity, eventData.position.x,
                                               initInputPos.x, canvasScale);
    // With the default limits, a travel of 60 at speed -350 is a Left swipe and at 350 a Right
    // one; at 150 it is cancelled.
    if (fingerTravelled < minSwipeDistance || std::abs(speed) < minSwipeSpeed)
        CancelledSwipe.Invoke();
    else
        Swiped.Invoke(speed > 200 ? Direction::Right : Direction::Left);
    // draggingID stays set here, because OnPointerClick still has to match it.
    isDragging = false;
}

void SwipeGesture::OnPointerClick(engine::PointerEventData& eventData) {
    if (eventData.pointerId != draggingID) return;
    draggingID = kNoPointer;
    Clicked.Invoke(ObjectUnderPointer(eventData));
}

engine::SceneObject* SwipeGesture::ObjectUnderPointer(const engine::PointerEventData& eventData) {
    raycastResults_.clear();
    engine::GraphicRaycaster::Raycast(eventData.position, raycastResults_);
    engine::SortRaycastResults(raycastResults_);
    if (raycastResults_.empty()) return nullptr;
    engine::SceneObject* top = raycastResults_.front().sceneObject.get();
    // When this object is on top the result is null, even if other objects lie beneath it.
    return top == sceneObject() ? nullptr : top;
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::SwipeGesture, engine::GameBehaviour, "Tamblin.UI.SwipeGesture",
                t.Field("minSwipeDistance", &Tamblin::UI::SwipeGesture::minSwipeDistance);
                t.Field("minSwipeSpeed", &Tamblin::UI::SwipeGesture::minSwipeSpeed))
