#pragma once
// The geometry half of Vimmet::Utils, the developer library's static utilities (rays, planes,
// segments, triangles, polylines, mesh weights, screen edges, visibility). Vimmet::Utils derives
// from it, so callers write Utils::DoSegmentsIntersect2D like any other member of that class.
#include <iterator>
#include <span>
#include <vector>

#include "engine/math/plane.h"
#include "engine/math/ray.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Vimmet {

class UtilsGeometry {
public:
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;

    // The squared distance from the point to the ray's line (behind the origin too).
    static float SqrDistanceToRay(const engine::Ray& ray, const Vector3& point);
    // Heron's formula.
    static float AreaOfTriangle(const Vector3& pt1, const Vector3& pt2, const Vector3& pt3);
    // Uniform over the triangle: a point of the parallelogram beyond the pt2-pt3 edge is
    // reflected back through that edge's midpoint. Two draws of the engine's random value.
    static Vector3 RandomPointInTriangle(const Vector3& pt1, const Vector3& pt2,
                                         const Vector3& pt3);

    // On the inner side of all six planes of the view frustum.
    static bool IsVisibleByCamera(const Vector3& point, const engine::Camera* camera);
    // Strictly inside the centred part of the view, normalizedScreenArea (1, 1) being all of it.
    // Depth is not tested: points behind the camera can pass.
    static bool IsPosVisible(const Vector3& worldPos, const Vector2& normalizedScreenArea,
                             const engine::Camera* camera);

    // A hit ahead of the origin; else, when allowed, one behind it; else the zero vector.
    static Vector3 GetPlaneAndRayIntersectionPoint(const engine::Plane& plane,
                                                   const engine::Ray& ray,
                                                   bool includeReversedRayDirection = true);
    // The foot of the perpendicular from fromPos on the ray's line, behind the origin too.
    static Vector3 GetClosestPointOnRay(const engine::Ray& ray, const Vector3& fromPos);

    // Where the line through position along the camera's right axis meets the left (right)
    // edge of the view; the zero vector when it runs parallel to that edge's plane.
    static Vector3 ScreenLeftPosition(const engine::Camera* camera, const Vector3& position);
    static Vector3 ScreenLeftPosition(const engine::Camera* camera,
                                      const engine::Transform* transform);
    static Vector3 ScreenRightPosition(const engine::Camera* camera, const Vector3& position);
    static Vector3 ScreenRightPosition(const engine::Camera* camera,
                                       const engine::Transform* transform);
    // position with its height moved to the top (bottom) edge of the view at its depth.
    static Vector3 ScreenTopPosition(const engine::Camera* camera, const Vector3& position);
    static Vector3 ScreenBottomPosition(const engine::Camera* camera, const Vector3& position);

    // The nearest vertex, or the nearest foot strictly inside a segment; earlier points and
    // vertices win ties. The zero vector for no points.
    static Vector3 FindClosestPointOnPath(const Vector3& from, std::span<const Vector3> pathPoints);
    static Vector3 FindClosestPointOnPath(
        const Vector3& from, const std::vector<engine::Transform*>& pathPointsTransforms);

    // End points touching count; parallel or degenerate segments never intersect.
    static bool DoSegmentsIntersect2D(const Vector2& p1, const Vector2& p2, const Vector2& p3,
                                      const Vector2& p4);
    static float SqrDistanceToSegment2D(const Vector2& pt, const Vector2& p1, const Vector2& p2);
    static float SqrDistanceBetweenTwoSegments2D(const Vector2& p1, const Vector2& p2,
                                                 const Vector2& p3, const Vector2& p4);

    // Per triangle of the mesh's index list: its area as the weight and the mean of its three
    // vertex normals (scaled by 0.3333, so not quite unit length); surfArea is the total area.
    // Any mesh type with vertices(), normals() and triangles() (three indices per triangle).
    template <class Mesh>
    static void EvaluateTriangleSurfsAndNormals(const Mesh* mesh, std::vector<float>& weights,
                                                std::vector<Vector3>& normals, float& surfArea) {
        const auto& vertices = mesh->vertices();
        const auto& vertexNormals = mesh->normals();
        const auto& triangles = mesh->triangles();
        const std::size_t count = std::size(triangles) / 3;
        weights.assign(count, 0.0f);
        normals.assign(count, Vector3::zero());
        surfArea = 0.0f;
        for (std::size_t i = 0; i < count; ++i) {
            auto a = triangles[3 * i], b = triangles[3 * i + 1], c = triangles[3 * i + 2];
            weights[i] = AreaOfTriangle(vertices[a], vertices[b], vertices[c]);
            normals[i] = (vertexNormals[a] + vertexNormals[b] + vertexNormals[c]) * 0.3333f;
            surfArea += weights[i];
        }
    }

    // Where the polyline crosses the vertical plane holding the ray, with the direction of the
    // crossed segment; past the ends, the end point. When nothing crosses, the point of the line
    // nearest to the ray's origin with a zero direction.
    static engine::Ray EvaluateRayAgainstLineProjection(const engine::Ray& ray,
                                                        std::span<const Vector3> linePoints);
};

}  // namespace Vimmet
