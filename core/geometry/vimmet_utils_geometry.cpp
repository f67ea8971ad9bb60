/*
 * Answers geometric questions about rays, planes, triangles, segments, polylines and the edges of
 * a camera's view. The functions keep no state between calls, and the larger ones are built from
 * the smaller. Plane hits go through Cast, which reports a miss as an empty optional;
 * GetPlaneAndRayIntersectionPoint turns that into a second cast backwards or the zero vector, and
 * the screen edge and path searches build on it. Several results rely on ray directions having
 * unit length. Camera and transform pointers are dereferenced without a null test, so callers must
 * pass valid ones.
 */
#include "core/geometry/vimmet_utils_geometry.h"

#include <array>
#include <cmath>
#include <optional>

#include "engine/camera/camera.h"
#include "engine/math/mathf.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector4.h"
#include "engine/random/random.h"
#include "engine/scene/transform.h"

namespace Vimmet {

using engine::Mathf;
using engine::Plane;
using engine::Ray;
using Vector2 = UtilsGeometry::Vector2;
using Vector3 = UtilsGeometry::Vector3;

namespace {

// A forward plane cast: the distance when the plane lies ahead of the origin.
std::optional<float> Cast(const Plane& plane, const Vector3& origin, const Vector3& direction) {
    float enter = 0.0f;
    if (plane.Raycast(Ray(origin, direction), enter)) return enter;
    return std::nullopt;
}

// Left, right, bottom, top, near, far, normals inward, from the clip-space rows.
std::array<Plane, 6> FrustumPlanes(const engine::Camera* camera) {
    // A point is inside when its clip x, y and z each lie between -w and w. Adding a row to the w
    // row, or subtracting it, turns each limit into a plane whose value is not negative inside.
    engine::Matrix4x4 m = camera->projectionMatrix() * camera->worldToCameraMatrix();
    engine::Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
    auto plane = [](const engine::Vector4& v) {
        Vector3 n(v.x, v.y, v.z);
        float length = n.magnitude();
        // Normal and offset are divided by the same length, so the plane stays where it is and its
        // distances come out in world units.
        return Plane::FromRaw(n / length, v.w / length);
    };
    return {plane(r3 + r0), plane(r3 - r0), plane(r3 + r1),
            plane(r3 - r1), plane(r3 + r2), plane(r3 - r2)};
}

std::vector<Vector3> WorldPositions(const std::vector<engine::Transform*>& transforms) {
    std::vector<Vector3> positions;
    positions.reserve(transforms.size());
    for (const engine::Transform* t : transforms) positions.push_back(t->position());
    return positions;
}

}  // namespace

float UtilsGeometry::SqrDistanceToRay(const Ray& ray, const Vector3& point) {
    // With a unit direction the cross product's length is the perpendicular distance. For a ray
    // from the origin along x and the point (5, 3, 0) it is (0, 0, -3), giving 9.
    return Vector3::Cross(point - ray.origin(), ray.direction()).sqrMagnitude();
}

float UtilsGeometry::AreaOfTriangle(const Vector3& pt1, const Vector3& pt2, const Vector3& pt3) {
    float a = Vector3::Distance(pt1, pt3);
    float b = Vector3::Distance(pt2, pt1);
    float c = Vector3::Distance(pt3, pt2);
    // s is half the perimeter. Sides 3, 4 and 5 give s = 6 and the square root of 6 * 3 * 2 * 1,
    // which is 6.
    float s = (a + b + c) / 2.0f;
    return Mathf::Sqrt((s - a) * (s - c) * s * (s - b));
}

Vector3 UtilsGeometry::RandomPointInTriangle(const Vector3& pt1, const Vector3& pt2,
                                             const Vector3& pt3) {
    float u = engine::Random::value();
    float v = engine::Random::value();
    Vector3 p = pt1 + (pt2 - pt1) * u + (pt3 - pt1) * v;
    // Beyond the pt2-pt3 edge exactly when u + v > 1. Comparing distances from pt1 with the
    // edge's midpoint instead would reflect points near the far corners out of the triangle.
    if (u + v <= 1.0f) return p;
    // The reflection turns u and v into 1 - u and 1 - v: 0.8 and 0.6 become 0.2 and 0.4, back
    // inside the triangle. Folding the point over avoids drawing again.
    Vector3 mid = (pt2 + pt3) / 2.0f;
    return mid * 2.0f - p;
}

bool UtilsGeometry::IsVisibleByCamera(const Vector3& point, const engine::Camera* camera) {
    // The planes are computed anew for each call. A point exactly on a plane has distance 0 and
    // counts as visible.
    for (const Plane& plane : FrustumPlanes(camera))
        if (plane.GetDistanceToPoint(point) < 0.0f) return false;
    return true;
}

bool UtilsGeometry::IsPosVisible(const Vector3& worldPos, const Vector2& normalizedScreenArea,
                                 const engine::Camera* camera) {
    Vector3 v = camera->WorldToViewportPoint(worldPos);
    // Half of the excluded share is left on each side: an area of 0.5 gives a margin of 0.25, so
    // viewport values between 0.25 and 0.75 pass.
    float mx = (1.0f - normalizedScreenArea.x) / 2.0f;
    float my = (1.0f - normalizedScreenArea.y) / 2.0f;
    return mx < v.x && v.x < 1.0f - mx && my < v.y && v.y < 1.0f - my;
}

Vector3 UtilsGeometry::GetPlaneAndRayIntersectionPoint(const Plane& plane, const Ray& ray,
                                                       bool includeReversedRayDirection) {
    if (auto enter = Cast(plane, ray.origin(), ray.direction())) return ray.GetPoint(*enter);
    if (includeReversedRayDirection) {
        // The backward distance is measured along the negated direction, hence the subtraction. A
        // caller cannot tell the zero vector for a miss from a hit at the world origin.
        if (auto behind = Cast(plane, ray.origin(), -ray.direction()))
            return ray.origin() - ray.direction() * *behind;
    }
    return Vector3::zero();
}

Vector3 UtilsGeometry::GetClosestPointOnRay(const Ray& ray, const Vector3& fromPos) {
    // Straight projection rather than a plane cast both ways: a foot exactly at the origin is a
    // zero-distance cast, which would count as no hit and give the zero vector.
    if (ray.direction() == Vector3::zero()) return Vector3::zero();
    // The dot product is the signed distance along a unit direction. From origin (1, 0, 0) along
    // x, the position (4, 2, 0) gives 3 and the foot (4, 0, 0); a negative value lands behind the
    // origin.
    return ray.GetPoint(Vector3::Dot(fromPos - ray.origin(), ray.direction()));
}

Vector3 UtilsGeometry::ScreenLeftPosition(const engine::Camera* camera, const Vector3& position) {
    Vector3 eye = camera->transform()->position();
    // The plane runs through the camera's position and the two left corners of the view at depth
    // 1. The cast starts towards the left; allowing the reverse also serves a position already
    // beyond that edge.
    Plane left(eye, camera->ViewportToWorldPoint({0, 1, 1}),
               camera->ViewportToWorldPoint({0, 0, 1}));
    return GetPlaneAndRayIntersectionPoint(left, Ray(position, -camera->transform()->right()),
                                           true);
}

Vector3 UtilsGeometry::ScreenLeftPosition(const engine::Camera* camera,
                                          const engine::Transform* transform) {
    return ScreenLeftPosition(camera, transform->position());
}

Vector3 UtilsGeometry::ScreenRightPosition(const engine::Camera* camera, const Vector3& position) {
    Vector3 eye = camera->transform()->position();
    // Mirrors the left edge: the right corners of the view, with the cast starting along the
    // camera's right axis.
    Plane right(eye, camera->ViewportToWorldPoint({1, 0, 1}),
                camera->ViewportToWorldPoint({1, 1, 1}));
    return GetPlaneAndRayIntersectionPoint(right, Ray(position, camera->transform()->right()),
                                           true);
}

Vector3 UtilsGeometry::ScreenRightPosition(const engine::Camera* camera,
                                           const engine::Transform* transform) {
    return ScreenRightPosition(camera, transform->position());
}

Vector3 UtilsGeometry::ScreenTopPosition(const engine::Camera* camera, const Vector3& position) {
    // Depth is taken as the difference in world z, which equals the view depth for a camera
    // looking along positive z. Only the height of the viewport point is used.
    float depth = position.z - camera->transform()->position().z;
    return {position.x, camera->ViewportToWorldPoint({0, 1, depth}).y, position.z};
}

Vector3 UtilsGeometry::ScreenBottomPosition(const engine::Camera* camera, const Vector3& position) {
    float depth = position.z - camera->transform()->position().z;
    return {position.x, camera->ViewportToWorldPoint({0, 0, depth}).y, position.z};
}

Vector3 UtilsGeometry::FindClosestPointOnPath(const Vector3& from,
                                              std::span<const Vector3> points) {
    Vector3 best = Vector3::zero();
    float bestSqr = Mathf::Infinity;
    // The first pass settles the nearest vertex. Feet inside segments must then be strictly closer
    // to replace it, so a vertex keeps a tie.
    for (const Vector3& p : points) {
        float sqr = (p - from).sqrMagnitude();
        if (sqr < bestSqr) {
            bestSqr = sqr;
            best = p;
        }
    }
    for (std::size_t j = 0; j + 1 < points.size(); ++j) {
        Vector3 dir = points[j + 1] - points[j];
        // The two signs say that the foot falls strictly between the segment's ends. A zero-length
        // segment gives 0 for both and is skipped, so it is never normalized.
        if (!(Vector3::Dot(dir, points[j] - from) < 0.0f &&
              Vector3::Dot(dir, points[j + 1] - from) > 0.0f))
            continue;
        Vector3 unit = dir.normalized();
        // The plane through from, square to the segment, cuts it at the foot. For from (2, 1, 0)
        // and a segment from the origin to (5, 0, 0) the foot is (2, 0, 0), with squared distance
        // 1 against 5 for the nearer end.
        Vector3 foot = GetPlaneAndRayIntersectionPoint(Plane(unit, from), Ray(points[j], unit));
        float sqr = (foot - from).sqrMagnitude();
        if (sqr < bestSqr) {
            bestSqr = sqr;
            best = foot;
        }
    }
    return best;
}

Vector3 UtilsGeometry::FindClosestPointOnPath(
    const Vector3& from, const std::vector<engine::Transform*>& pathPointsTransforms) {
    return FindClosestPointOnPath(from, WorldPositions(pathPointsTransforms));
}

bool UtilsGeometry::DoSegmentsIntersect2D(const Vector2& p1, const Vector2& p2, const Vector2& p3,
                                          const Vector2& p4) {
    float den = (p2.y - p1.y) * (p4.x - p3.x) - (p2.x - p1.x) * (p4.y - p3.y);
    if (den == 0.0f) return false;
    // ua and ub are the fractions along p1-p2 and p3-p4 where the two lines meet. The diagonals
    // (0, 0)-(4, 4) and (0, 4)-(4, 0) give den = 32 and 0.5 for both. Both must lie from 0 to 1
    // for the segments themselves to meet.
    float ua = ((p3.y - p1.y) * (p4.x - p3.x) + (p1.x - p3.x) * (p4.y - p3.y)) / den;
    if (std::isinf(ua) || ua < 0.0f || ua > 1.0f) return false;
    float ub = ((p2.x - p1.x) * (p1.y - p3.y) + (p2.y - p1.y) * (p3.x - p1.x)) / -den;
    return ub >= 0.0f && ub <= 1.0f;
}

float UtilsGeometry::SqrDistanceToSegment2D(const Vector2& pt, const Vector2& p1,
                                            const Vector2& p2) {
    Vector2 d = p2 - p1;
    // A segment of no length is treated as a point, which avoids dividing by zero below.
    if (d.x == 0.0f && d.y == 0.0f) return (pt - p1).sqrMagnitude();
    // t is the projection as a fraction of the segment. For (5, 3) against (0, 0)-(4, 0) it is 20
    // / 16 = 1.25, past p2, so the result is 1 + 9 = 10.
    float t = Vector2::Dot(pt - p1, d) / d.sqrMagnitude();
    if (t < 0.0f) return (pt - p1).sqrMagnitude();
    if (t > 1.0f) return (pt - p2).sqrMagnitude();
    return (pt - (p1 + d * t)).sqrMagnitude();
}

float UtilsGeometry::SqrDistanceBetweenTwoSegments2D(const Vector2& p1, const Vector2& p2,
                                                     const Vector2& p3, const Vector2& p4) {
    if (DoSegmentsIntersect2D(p1, p2, p3, p4)) return 0.0f;
    // Segments that do not cross are closest at an end point of one of them, so four checks are
    // enough. Collinear segments that overlap fail the crossing test but still give 0 here.
    return Mathf::Min({SqrDistanceToSegment2D(p1, p3, p4), SqrDistanceToSegment2D(p2, p3, p4),
                       SqrDistanceToSegment2D(p3, p1, p2), SqrDistanceToSegment2D(p4, p1, p2)});
}

engine::Ray UtilsGeometry::EvaluateRayAgainstLineProjection(const Ray& ray,
                                                            std::span<const Vector3> points) {
    const std::size_t n = points.size();
    if (n == 0) return Ray(Vector3::zero(), Vector3::zero());
    if (n == 1) return Ray(points[0], Vector3::zero());

    const Vector3 origin = ray.origin();
    const Vector3 first = points[0];
    const Vector3 last = points[n - 1];
    // Origin, a point straight below it and a point on the ray span the vertical plane, so heights
    // do not affect where the line is crossed.
    const Plane downward(origin, origin + Vector3::down(), ray.GetPoint(1.0f));

    // Past the end of the line.
    Vector3 lastDir = (last - points[n - 2]).normalized();
    // This test comes before the segments, so a crossing on the extension past the last point wins
    // over one inside the line.
    if (Cast(downward, last, lastDir)) return Ray(last, lastDir);

    for (std::size_t j = 0; j + 1 < n; ++j) {
        Vector3 segment = points[j + 1] - points[j];
        Vector3 dir = segment.normalized();
        auto e = Cast(downward, points[j], dir);
        if (!e) continue;
        // Comparing squares avoids a root. For a ray from the origin along z and a line from (-2,
        // 0, 5) to (3, 0, 5), e is 2 and 4 < 25, giving the point (0, 0, 5) with direction (1, 0,
        // 0).
        if (*e * *e < segment.sqrMagnitude()) return Ray(points[j] + dir * *e, dir);
        if (j + 2 == n) return Ray(last, dir);
    }

    // Before the start of the line.
    const Plane upward(origin, origin + Vector3::up(), ray.GetPoint(1.0f));
    // The cast runs backwards from the first point, but the returned direction still follows the
    // order of the points.
    if (Cast(upward, first, (first - points[1]).normalized()))
        return Ray(first, (points[1] - first).normalized());

    for (std::size_t k = n - 1; k >= 1; --k) {
        Vector3 segment = points[k] - points[k - 1];
        Vector3 dir = segment.normalized();
        auto e = Cast(upward, points[k], dir);
        if (!e) continue;
        if (*e * *e < segment.sqrMagnitude()) return Ray(points[k] + dir * *e, dir);
        if (k == 1) return Ray(first, (points[1] - points[0]).normalized());
    }

    return Ray(FindClosestPointOnPath(origin, points), Vector3::zero());
}

}  // namespace Vimmet
