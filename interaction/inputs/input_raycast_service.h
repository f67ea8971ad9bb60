#pragma once
// The ray-cast service of the input services package, driven by a gesture service's events:
// - pressed: with no camera set, the main camera is taken (none: nothing happens); the ray
//   through the touch is cast into the physics scene up to rayLength on the hittable layers;
//   the hit collider's object gets RaycastPressed, then OnPressed and OnDrag(touch) on each of
//   its IRaycastTarget components in component order, and becomes the current object (no hit:
//   none);
// - released: the current object, if any, gets RaycastReleased and OnReleased; it becomes the
//   last object and the current one none;
// - tapped: the last object, if any, gets RaycastTapped and OnTapped, then there is none (the
//   gesture service releases before it taps, so a tap reaches the object the finger left);
// - long pressed: RaycastLongPressed with the current object, none included;
// - drag began: RaycastDragBegan with the current object and the touch, when there is one.
// The debug ray is drawn nowhere here (the headless engine draws no debug lines).
#include <vector>

#include "core/events/event_slot.h"
#include "engine/events/subscription.h"
#include "engine/math/ray.h"
#include "engine/scene/component.h"
#include "interaction/inputs/i_input_gesture_service.h"
#include "interaction/inputs/i_input_raycast_service.h"

namespace Quillmoth::Inputs {

class InputRaycastService : public IInputRaycastService {
public:
    // Subscribes to the gesture service's press, release, tap, long press and drag start; the
    // gesture service must outlive it.
    explicit InputRaycastService(IInputGestureService& gestures);
    ~InputRaycastService() override;
    InputRaycastService(const InputRaycastService&) = delete;
    InputRaycastService& operator=(const InputRaycastService&) = delete;

    ObjectRegister& RaycastPressed() override { return onRaycastPressed; }
    ObjectRegister& RaycastReleased() override { return onRaycastReleased; }
    ObjectRegister& RaycastTapped() override { return onRaycastTapped; }
    ObjectRegister& RaycastLongPressed() override { return onRaycastLongPressed; }
    Events::IEventRegister<engine::SceneObject*, TouchInfoPtr>& RaycastDragBegan() override {
        return onRaycastDragBegan;
    }
    void SetCamera(engine::Camera* camera) override;
    engine::Ray GetRayFromScreenPosition(const engine::Vector3& position) const override;
    void ForceCurrentObject(engine::SceneObject* go, int touchId) override;

    int hittableLayers() const { return hittableLayers_; }
    engine::SceneObject* currentObject() const { return currentObject_.get(); }
    engine::SceneObject* lastObject() const { return lastObject_.get(); }
    const engine::Ray& ray() const { return ray_; }

private:
    void OnPressed(TouchInfoPtr touch);
    void OnReleased(TouchInfoPtr touch);
    void OnTapped(TouchInfoPtr touch);
    void OnLongPressed(TouchInfoPtr touch);
    void OnDragBegan(TouchInfoPtr touch);
    void Release();

    IInputGestureService& inputGestureService;
    engine::Ref<engine::Camera> camera_;
    int hittableLayers_ = 0;
    bool showDebugRay = false;
    float debugRayLength = 25;
    float debugRayDuration = 1;
    float rayLength = 500;
    engine::Ray ray_;
    engine::Ref<engine::SceneObject> currentObject_;
    Events::EventSlot<engine::SceneObject*> onRaycastPressed, onRaycastReleased, onRaycastTapped,
        onRaycastLongPressed;
    Events::EventSlot<engine::SceneObject*, TouchInfoPtr> onRaycastDragBegan;
    engine::Ref<engine::SceneObject> lastObject_;
    std::vector<engine::Subscription> gestureSubscriptions_;
};

}  // namespace Quillmoth::Inputs
