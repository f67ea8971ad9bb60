#pragma once
// The franchise game's geometry: damped turning, ray and plane hits, angle folding, 2D outline
// tests (the toy bricks use them to stay apart) and the side edges of the view.
#include <span>

#include "engine/math/color.h"
#include "engine/math/plane.h"
#include "engine/math/quaternion.h"
#include "engine/math/ray.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {
class Camera;
class CanvasScaler;
}  // namespace engine

namespace Tamblin {

class GeometryClasses {
public:
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;
    using Quaternion = engine::Quaternion;

    // An axis-aligned 2D box. `center` is only kept by the operations that say so.
    class MyBounds {
    public:
        MyBounds(const Vector2& minPoint, const Vector2& maxPoint)
            : min(minPoint), max(maxPoint), center((minPoint + maxPoint) / 2.0f) {}
        MyBounds(const MyBounds& copyBounds) = default;
        MyBounds& operator=(const MyBounds&) = default;

        void SetMinMax(const Vector2& minPoint, const Vector2& maxPoint) {
            min = minPoint;
            max = maxPoint;
        }
        void SetMinMaxAndCenter(const Vector2& minPoint, const Vector2& maxPoint) {
            SetMinMax(minPoint, maxPoint);
            center = (minPoint + maxPoint) / 2.0f;
        }

        Vector2 min;
        Vector2 max;
        Vector2 center;
    };

    // One frame (the scaled delta time) of turning from current toward target, the angle between
    // them damped like a critically damped spring. Equal rotations snap to target and stop.
    static Quaternion SmoothDampRotation(const Quaternion& currentRotation,
                                         const Quaternion& targetRotation, float& currentVelocity,
                                         float smoothTime);
    static Quaternion SmoothDampUnclampedRotation(const Quaternion& currentRotation,
                                                  const Quaternion& targetRotation,
                                                  float& currentVelocity, float smoothTime);

    // Not finite when the two reference values are equal.
    static float GetNormalizedProgressValue(float progressValue, float refZeroValue,
                                            float refOneValue, bool clamp = false);

    // The zero vector when the ray is parallel to the plane or the plane is not ahead of it,
    // which callers cannot tell from a hit at the origin.
    static Vector3 GetPlaneAndRayIntersectionPoint(const engine::Plane& plane,
                                                   const engine::Ray& ray);

    // Folds an angle above 180 into the negative half turn.
    static float SignedAngle(float angle) { return angle > 180.0f ? angle - 360.0f : angle; }
    static Vector3 SignedAngles(const Vector3& angles) {
        return {SignedAngle(angles.x), SignedAngle(angles.y), SignedAngle(angles.z)};
    }

    // An outline is an ordered chain of 2D points. An empty one has infinite, inverted bounds.
    static MyBounds GetOutlineBounds(std::span<const Vector2> outline);
    static bool IsBoundAInsideBoundB(const MyBounds& boundA, const MyBounds& boundB);
    // Touching boxes intersect.
    static bool DoBoundsIntersect(const MyBounds& boundA, const MyBounds& boundB);
    static bool DoSegmentsIntersect(const Vector2& a1, const Vector2& a2, const Vector2& b1,
                                    const Vector2& b2);
    // Whether the line through a1 and a2 separates or touches the segment b1-b2. Two chains that
    // only meet where a2 is b1 do not cross, so consecutive bricks may share a corner.
    static bool LineCrossesLineSegment(const Vector2& a1, const Vector2& a2, const Vector2& b1,
                                       const Vector2& b2);
    // Open chains: the last point is not joined back to the first.
    static bool DoOutlinesIntersect(std::span<const Vector2> outlineA,
                                    std::span<const Vector2> outlineB);
    // Crossing edges, or one outline wholly inside the other.
    static bool DoOutlinesCollide(std::span<const Vector2> outlineA,
                                  std::span<const Vector2> outlineB);
    // Closed polygon, crossing count; fewer than three points hold nothing.
    static bool IsPointInsideOutline(const Vector2& p, std::span<const Vector2> verts);
    static bool IsOrderClockWise(std::span<const Vector2> verts);

    // (vx × H × camera aspect, vy × H) with (vx, vy) the camera's viewport point of worldPos
    // and H the scaler's reference height.
    static Vector2 WorldToCanvasPosition(const Vector3& worldPos,
                                         const engine::CanvasScaler* canvasScaler,
                                         const engine::Camera* camera);

    // The point at refPos's height and depth on the left (right) side plane of the view.
    static Vector3 ScreenLeftPosition(const Vector3& refPos, const engine::Camera* camera);
    static Vector3 ScreenRightPosition(const Vector3& refPos, const engine::Camera* camera);

    // A hook for editor drawing; nothing is drawn in the app.
    static void DebugLine(std::span<const Vector3> /*verts*/, const engine::Color& /*startColor*/,
                          const engine::Color& /*endColor*/) {}
};

}  // namespace Tamblin
