/*
 * Finds the scene object under a press and passes the later gestures on to it. A press casts the
 * ray and sets the current object; a release moves that to the last object, which a tap then uses
 * up. There is one current and one last object for all fingers, whatever touch an event carries.
 * For press, release and tap the service's own event goes out before the object's components are
 * called.
 */
#include "interaction/inputs/input_raycast_service.h"

#include <vector>

#include "engine/camera/camera.h"
#include "engine/events/subscribe.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "interaction/inputs/i_raycast_target.h"

namespace Quillmoth::Inputs {

namespace {

using TouchListener = Events::Listener<TouchInfoPtr>;

// The object's ray-cast targets in component order, enabled or not.
std::vector<IRaycastTarget*> TargetsOn(engine::SceneObject& go) {
    // The cast goes from component to interface and gives null for components that do not
    // implement it, which are left out.
    std::vector<IRaycastTarget*> out;
    for (std::size_t i = 0; i < go.componentCount(); ++i)
        if (auto* t = dynamic_cast<IRaycastTarget*>(go.GetComponentAtIndex(i))) out.push_back(t);
    return out;
}

}  // namespace

InputRaycastService::InputRaycastService(IInputGestureService& gestures)
    : inputGestureService(gestures) {
    // The gesture service outlives this one, as its reference does.
    auto listen = [this](IInputGestureService::TouchRegister& event,
                         void (InputRaycastService::*handler)(TouchInfoPtr)) {
        // Each subscription pairs the add with its matching remove. The register's address is
        // captured by value because the lambdas are kept after this call returns.
        gestureSubscriptions_.push_back(
            engine::Subscribe([e = &event](const TouchListener& l) { e->AddListener(l); },
                              [e = &event](const TouchListener& l) { e->RemoveListener(l); },
                              TouchListener(this, handler)));
    };
    listen(gestures.Pressed(), &InputRaycastService::OnPressed);
    listen(gestures.Released(), &InputRaycastService::OnReleased);
    listen(gestures.Tapped(), &InputRaycastService::OnTapped);
    listen(gestures.LongPressed(), &InputRaycastService::OnLongPressed);
    listen(gestures.DragBegan(), &InputRaycastService::OnDragBegan);
}

InputRaycastService::~InputRaycastService() = default;

void InputRaycastService::SetCamera(engine::Camera* camera) {
    if (!camera) return;
    camera_ = camera;
    // The mask is copied here, so a later change to the camera's mask has no effect until
    // SetCamera is called again.
    hittableLayers_ = camera->cullingMask();
}

// Without a camera, a ray from the screen point straight into the screen.
engine::Ray InputRaycastService::GetRayFromScreenPosition(const engine::Vector3& position) const {
    if (engine::Camera* cam = camera_.get()) return cam->ScreenPointToRay(position);
    return engine::Ray(position, engine::Vector3::forward());
}

void InputRaycastService::ForceCurrentObject(engine::SceneObject* go, int) {
    // The old object becomes the last one here, so a tap that follows still goes to it and not to
    // `go`.
    Release();
    currentObject_ = go;
}

void InputRaycastService::OnPressed(TouchInfoPtr touch) {
    if (!camera_) SetCamera(engine::Camera::main());
    // Leaves the current object as it was, unlike a ray that hits nothing, which clears it.
    if (!camera_) return;
    const engine::Vector2& p = touch->currentPosition;
    ray_ = GetRayFromScreenPosition({p.x, p.y, 0});
    engine::RaycastHit hit;
    engine::SceneObject* go = nullptr;
    if (engine::Physics::Raycast(ray_, hit, rayLength, hittableLayers_) && hit.collider())
        go = hit.collider()->sceneObject();
    if (!go) {
        currentObject_ = nullptr;
        return;
    }
    // A listener may destroy the object during the event, so it is held by a Ref and tested again
    // before its components are called.
    engine::Ref<engine::SceneObject> pressed(go);
    onRaycastPressed.Trigger(go);
    if (pressed) {
        for (IRaycastTarget* target : TargetsOn(*pressed)) {
            target->OnPressed();
            target->OnDrag(touch);
        }
    }
    // Set after the handlers, so during them currentObject() still gives the earlier object.
    currentObject_ = pressed;
}

void InputRaycastService::Release() {
    if (engine::SceneObject* go = currentObject_.get()) {
        engine::Ref<engine::SceneObject> released(go);
        onRaycastReleased.Trigger(go);
        if (released)
            for (IRaycastTarget* target : TargetsOn(*released)) target->OnReleased();
    }
    // Copied even when there is no current object: a release over nothing clears the last object,
    // and the next tap cannot reach an older one.
    lastObject_ = currentObject_;
    currentObject_ = nullptr;
}

void InputRaycastService::OnReleased(TouchInfoPtr) {
    Release();
}

void InputRaycastService::OnTapped(TouchInfoPtr) {
    if (engine::SceneObject* go = lastObject_.get()) {
        engine::Ref<engine::SceneObject> tapped(go);
        onRaycastTapped.Trigger(go);
        if (tapped)
            for (IRaycastTarget* target : TargetsOn(*tapped)) target->OnTapped();
    }
    // Cleared so that one release serves one tap at most.
    lastObject_ = nullptr;
}

void InputRaycastService::OnLongPressed(TouchInfoPtr) {
    // Listeners must expect null here; the object's components are not called.
    onRaycastLongPressed.Trigger(currentObject_.get());
}

void InputRaycastService::OnDragBegan(TouchInfoPtr touch) {
    // Raises the service's event only; the components' OnDrag is called on press, not here.
    if (engine::SceneObject* go = currentObject_.get()) onRaycastDragBegan.Trigger(go, touch);
}

}  // namespace Quillmoth::Inputs
