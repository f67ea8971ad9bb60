#pragma once
// Between screen points and interface rectangles. The camera is the one the rectangle's canvas
// is seen through: none for a screen-space overlay canvas, whose world units are pixels (a
// screen point is then a ray along +Z from z = -100).
#include "engine/math/ray.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    static Ray ScreenPointToRay(const Camera* cam, const Vector2& screenPoint);
    // Where the screen point's ray meets the rectangle's plane; false when it runs parallel to
    // the plane or the plane lies behind it.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                   const Vector2& screenPoint, const Camera* cam,
                                                   Vector3& worldPoint);
    // The same point in the rectangle's local space (the pivot at the origin).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                   const Vector2& screenPoint, const Camera* cam,
                                                   Vector2& localPoint);
    // Lower and left edges inside, upper and right edges outside.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                             const Camera* cam);
    // Without a camera the world point's x and y are the screen point.
    static Vector2 WorldToScreenPoint(const Camera* cam, const Vector3& worldPoint);
};

}  // namespace engine
