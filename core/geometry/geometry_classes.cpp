/*
 * Stateless helpers for damped rotation, plane and ray hits, 2D outline overlap, and mapping world
 * points to the canvas or the screen's sides. Rotation damping keeps its velocity with the caller,
 * who passes the same variable each frame. The outline collision test runs from cheap to costly:
 * bounding boxes, then edge pairs, then containment of a single vertex. Containment in turn relies
 * on the winding test to tell on which side of an edge a point lies.
 */
#include "core/geometry/geometry_classes.h"

#include <optional>

#include "engine/app/screen.h"
#include "engine/camera/camera.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/ui/canvas_scaler.h"

namespace Tamblin {

using engine::Mathf;
using Vector2 = GeometryClasses::Vector2;
using Vector3 = GeometryClasses::Vector3;
using Quaternion = GeometryClasses::Quaternion;
using MyBounds = GeometryClasses::MyBounds;

namespace {

// Positive when b lies counterclockwise of a, zero when they are parallel.
float Cross2D(const Vector2& a, const Vector2& b) {
    return a.x * b.y - a.y * b.x;
}

// How far along from current to target the spring has carried this frame; none when there is
// nothing left to turn (and then the velocity is spent).
std::optional<float> DampedTurnFraction(const Quaternion& current, const Quaternion& target,
                                        float& velocity, float smoothTime) {
    // A quaternion and its negative are the same rotation, so the sign is dropped. The cap at 1
    // stops rounding from pushing Acos out of its domain.
    float c = Mathf::Min(Mathf::Abs(Quaternion::Dot(current, target)), 1.0f);
    // Rotations within about 0.16 degrees count as equal.
    float angle = c > 0.999999f ? 0.0f : 2.0f * Mathf::Acos(c) * 57.29578f;
    angle = Mathf::Clamp(angle, 0.0f, 179.0f);
    // Leaving here also keeps the division below away from zero.
    if (angle == 0.0f) {
        velocity = 0.0f;
        return std::nullopt;
    }
    float damped = Mathf::SmoothDamp(angle, 0.0f, velocity, smoothTime, Mathf::Infinity,
                                     engine::Time::deltaTime());
    // An angle of 90 degrees damped to 60 gives 1 - 60 / 90, a third of the way.
    return 1.0f - damped / angle;
}

// The side plane of the view through two screen pixels at depth 10 and the camera.
Vector3 ScreenSidePosition(const Vector3& refPos, const engine::Camera* camera, float pixelX,
                           const Vector3& along) {
    Vector3 a =
        camera->ScreenToWorldPoint({pixelX, static_cast<float>(engine::Screen::height()), 10.0f});
    Vector3 b = camera->ScreenToWorldPoint({pixelX, 0.0f, 10.0f});
    Vector3 c = camera->transform()->position();
    Vector3 normal = Vector3::Cross(b - a, c - a).normalized();
    engine::Plane plane = engine::Plane::FromRaw(normal, -Vector3::Dot(normal, a));
    // Starting at the camera's x with the reference y and z, the ray changes only x on its way to
    // the plane.
    engine::Ray ray({c.x, refPos.y, refPos.z}, along);
    return GeometryClasses::GetPlaneAndRayIntersectionPoint(plane, ray);
}

}  // namespace

Quaternion GeometryClasses::SmoothDampRotation(const Quaternion& currentRotation,
                                               const Quaternion& targetRotation,
                                               float& currentVelocity, float smoothTime) {
    auto t = DampedTurnFraction(currentRotation, targetRotation, currentVelocity, smoothTime);
    return t ? Quaternion::Slerp(currentRotation, targetRotation, *t) : targetRotation;
}

// Differs from the clamped form only when the fraction leaves 0..1. A velocity that still widens
// the angle makes it negative, which turns back past the current rotation here but holds still
// there.
Quaternion GeometryClasses::SmoothDampUnclampedRotation(const Quaternion& currentRotation,
                                                        const Quaternion& targetRotation,
                                                        float& currentVelocity, float smoothTime) {
    auto t = DampedTurnFraction(currentRotation, targetRotation, currentVelocity, smoothTime);
    return t ? Quaternion::SlerpUnclamped(currentRotation, targetRotation, *t) : targetRotation;
}

// The two references must differ, since their difference is the divisor. They may descend: 15
// between 20 and 10 gives 0.5.
float GeometryClasses::GetNormalizedProgressValue(float progressValue, float refZeroValue,
                                                  float refOneValue, bool clamp) {
    float value = (progressValue - refZeroValue) / (refOneValue - refZeroValue);
    return clamp ? Mathf::Clamp01(value) : value;
}

Vector3 GeometryClasses::GetPlaneAndRayIntersectionPoint(const engine::Plane& plane,
                                                         const engine::Ray& ray) {
    float enter = 0.0f;
    // A miss returns the zero vector, the same value as a hit at the origin.
    return plane.Raycast(ray, enter) ? ray.GetPoint(enter) : Vector3::zero();
}

MyBounds GeometryClasses::GetOutlineBounds(std::span<const Vector2> outline) {
    // Starting from inverted infinities lets the first point set both corners; an empty outline
    // keeps them inverted.
    Vector2 min = Vector2::positiveInfinity();
    Vector2 max = Vector2::negativeInfinity();
    for (const Vector2& p : outline) {
        min = Vector2::Min(min, p);
        max = Vector2::Max(max, p);
    }
    return MyBounds(min, max);
}

bool GeometryClasses::IsBoundAInsideBoundB(const MyBounds& a, const MyBounds& b) {
    return a.max.y <= b.max.y && a.min.y >= b.min.y && a.max.x <= b.max.x && a.min.x >= b.min.x;
}

bool GeometryClasses::DoBoundsIntersect(const MyBounds& a, const MyBounds& b) {
    // Boxes are apart when one ends before the other begins on some axis; touching sides count as
    // intersecting.
    return !(a.min.x > b.max.x || a.max.x < b.min.x || a.min.y > b.max.y || a.max.y < b.min.y);
}

// Treats a as an endless line and checks that the ends of b are not both on one side of it. For a
// from (0,0) to (2,0) and b from (1,-1) to (1,1), the products are -2 and 2, so it crosses. A
// segment lying along the line gives two zeros and does not count.
bool GeometryClasses::LineCrossesLineSegment(const Vector2& a1, const Vector2& a2,
                                             const Vector2& b1, const Vector2& b2) {
    // Segments chained end to start are not taken as crossing at their joint.
    if (a2 == b1) return false;
    float d1 = Cross2D(a2 - a1, b1 - a1);
    float d2 = Cross2D(a2 - a1, b2 - a1);
    return !(d1 == 0.0f && d2 == 0.0f) && d1 * d2 <= 0.0f;
}

bool GeometryClasses::DoSegmentsIntersect(const Vector2& a1, const Vector2& a2, const Vector2& b1,
                                          const Vector2& b2) {
    if (Mathf::Min(a1.x, a2.x) > Mathf::Max(b1.x, b2.x) ||
        Mathf::Max(a1.x, a2.x) < Mathf::Min(b1.x, b2.x) ||
        Mathf::Min(a1.y, a2.y) > Mathf::Max(b1.y, b2.y) ||
        Mathf::Max(a1.y, a2.y) < Mathf::Min(b1.y, b2.y))
        return false;
    // Both directions are needed, because the line through one segment can cross the other beyond
    // the first one's ends.
    return LineCrossesLineSegment(a1, a2, b1, b2) && LineCrossesLineSegment(b1, b2, a1, a2);
}

bool GeometryClasses::DoOutlinesIntersect(std::span<const Vector2> a, std::span<const Vector2> b) {
    // Edges join consecutive vertices only. The edge from last to first is tested only if the
    // outline repeats its first vertex at the end.
    for (std::size_t i = 0; i + 1 < a.size(); ++i)
        for (std::size_t j = 0; j + 1 < b.size(); ++j)
            if (DoSegmentsIntersect(a[i], a[i + 1], b[j], b[j + 1])) return true;
    return false;
}

bool GeometryClasses::DoOutlinesCollide(std::span<const Vector2> a, std::span<const Vector2> b) {
    MyBounds boundsA = GetOutlineBounds(a);
    MyBounds boundsB = GetOutlineBounds(b);
    if (!DoBoundsIntersect(boundsA, boundsB)) return false;
    if (DoOutlinesIntersect(a, b)) return true;
    // With no edges crossing, an outline is wholly inside the other or wholly outside it, so one
    // vertex decides.
    if (IsBoundAInsideBoundB(boundsA, boundsB) && IsPointInsideOutline(a[0], b)) return true;
    if (IsBoundAInsideBoundB(boundsB, boundsA) && IsPointInsideOutline(b[0], a)) return true;
    return false;
}

bool GeometryClasses::IsPointInsideOutline(const Vector2& p, std::span<const Vector2> verts) {
    const std::size_t n = verts.size();
    if (n < 3) return false;
    int crossings = 0;
    for (std::size_t a = 0; a < n; ++a) {
        const Vector2& va = verts[a];
        const Vector2& vc = verts[(a + 1) % n];
        // The half-open range counts a vertex shared by two rising edges once and skips horizontal
        // edges, including the empty one made by a repeated closing vertex.
        if (!(Mathf::Min(va.y, vc.y) <= p.y && p.y < Mathf::Max(va.y, vc.y))) continue;
        const Vector2 triangle[] = {p, va, vc};
        bool clockwise = IsOrderClockWise(triangle);
        // Counts only edges to the right of p: a rising one makes a counterclockwise triangle with
        // p, a falling one a clockwise triangle. An odd total means inside.
        if ((!clockwise && va.y < vc.y) || (clockwise && va.y > vc.y)) ++crossings;
    }
    return crossings % 2 == 1;
}

// Sums twice the signed area, positive for clockwise with y up: (0,0), (0,1), (1,1) gives 0 + 2 -
// 1 = 1. Zero area or no vertices gives false.
bool GeometryClasses::IsOrderClockWise(std::span<const Vector2> verts) {
    float sum = 0.0f;
    for (std::size_t i = 0; i < verts.size(); ++i) {
        const Vector2& v = verts[i];
        const Vector2& next = verts[(i + 1) % verts.size()];
        sum += (next.x - v.x) * (v.y + next.y);
    }
    return sum > 0.0f;
}

Vector2 GeometryClasses::WorldToCanvasPosition(const Vector3& worldPos,
                                               const engine::CanvasScaler* canvasScaler,
                                               const engine::Camera* camera) {
    const Vector3 v = camera->WorldToViewportPoint(worldPos);
    const float h = canvasScaler->referenceResolution().y;
    // Width comes from the reference height times the aspect, not from the reference width. At
    // height 1080 and aspect 2, the view's centre maps to (1080, 540), measured from the lower
    // left.
    return Vector2(v.x * h * camera->aspect(), v.y * h);
}

Vector3 GeometryClasses::ScreenLeftPosition(const Vector3& refPos, const engine::Camera* camera) {
    return ScreenSidePosition(refPos, camera, 0.0f, Vector3::left());
}

Vector3 GeometryClasses::ScreenRightPosition(const Vector3& refPos, const engine::Camera* camera) {
    return ScreenSidePosition(refPos, camera, static_cast<float>(engine::Screen::width()),
                              Vector3::right());
}

}  // namespace Tamblin
