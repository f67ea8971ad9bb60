/*
 * Keeps a collider's outlines as a list of point paths and turns them into world-space shapes. The
 * editing methods change only the stored local points; AppendShapes reads them afresh on each
 * call, adds the offset, cuts each path into triangles and transforms those.
 */
#include "engine/physics2d/polygon_collider2d.h"

#include <algorithm>

#include "engine/content/field_codec.h"
#include "engine/physics2d/shape2d.h"

namespace engine {

void PolygonCollider2D::SetPathCount(int count) {
    // A negative count becomes zero; cast directly, it would wrap to an enormous size.
    m_Paths.resize(static_cast<std::size_t>(std::max(0, count)));
}

std::vector<Vector2> PolygonCollider2D::GetPath(int index) const {
    if (index < 0 || index >= pathCount()) return {};
    return m_Paths[static_cast<std::size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
    if (index < 0) return;
    // Setting path 3 in a list of one leaves paths 1 and 2 empty, and they add no points.
    if (index >= pathCount()) m_Paths.resize(static_cast<std::size_t>(index) + 1);
    m_Paths[static_cast<std::size_t>(index)] = std::move(points);
}

std::vector<Vector2> PolygonCollider2D::points() const {
    std::vector<Vector2> out;
    for (const auto& path : m_Paths) out.insert(out.end(), path.begin(), path.end());
    return out;
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    // Drops every earlier path, so writing back the result of points() merges several outlines
    // into one.
    m_Paths.assign(1, std::move(points));
}

void PolygonCollider2D::AppendShapes(const Matrix4x4& toWorld,
                                     std::vector<detail::Shape2D>& out) const {
    Vector2 shift = offset();
    for (const auto& path : m_Paths) {
        std::vector<Vector2> local;
        local.reserve(path.size());
        for (const auto& p : path) local.push_back(p + shift);
        // Each path is cut separately, so an outline drawn inside another adds its own area and
        // makes no hole. The offset is already in the local points, so the object's transform
        // applies to it too.
        for (auto& triangle : detail::Triangulate(std::move(local))) {
            for (auto& p : triangle) p = detail::ToWorld2D(toWorld, p);
            detail::AppendPolygon(std::move(triangle), out);
        }
    }
}

}  // namespace engine

ENGINE_REGISTER(engine::PolygonCollider2D, engine::Collider2D, "Engine.PolygonCollider2D",
                t.Field("m_Paths", &engine::PolygonCollider2D::m_Paths))
