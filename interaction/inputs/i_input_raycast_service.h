#pragma once
// Gestures turned into events on the scene objects under the finger (through a physics ray).
#include "core/events/event_slot.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"
#include "interaction/inputs/touch_info.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace Quillmoth::Inputs {

class IInputRaycastService {
public:
    using ObjectRegister = Events::IEventRegister<engine::SceneObject*>;

    virtual ~IInputRaycastService() = default;
    virtual ObjectRegister& RaycastPressed() = 0;
    virtual ObjectRegister& RaycastReleased() = 0;
    virtual ObjectRegister& RaycastTapped() = 0;
    virtual ObjectRegister& RaycastLongPressed() = 0;
    virtual Events::IEventRegister<engine::SceneObject*, TouchInfoPtr>& RaycastDragBegan() = 0;
    // A camera (not null) is stored and its culling mask becomes the hittable layers.
    virtual void SetCamera(engine::Camera* camera) = 0;
    virtual engine::Ray GetRayFromScreenPosition(const engine::Vector3& position) const = 0;
    // Releases the current object as a release does, then makes `go` current; the id is unused.
    virtual void ForceCurrentObject(engine::SceneObject* go, int touchId) = 0;
};

}  // namespace Quillmoth::Inputs
