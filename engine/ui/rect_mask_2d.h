#pragma once
// A rectangular clipping mask: while enabled on an active object, what lies below it shows only
// inside its own rectangle. Nothing is drawn headless; what it changes is that a ray cast at a
// point outside the rectangle misses every graphic below it.
#include "engine/math/vector2.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;
class SceneObject;

class RectMask2D : public Behaviour {
    ENGINE_OBJECT(RectMask2D, Behaviour)
public:
    // Whether every enabled mask at or above `go` holds the screen point.
    static bool AllowsRaycast(const SceneObject* go, const Vector2& screenPoint,
                              const Camera* eventCamera);
};

}  // namespace engine
