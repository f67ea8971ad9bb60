/*
 * Checks and splits 2D outlines for the colliders. SignedArea2 gives both size and winding;
 * AppendPolygon and Triangulate each reverse their own copy of a clockwise outline, as the corner
 * tests rely on one winding. Neither reports an error: unusable input simply adds no piece.
 */
#include "engine/physics2d/shape2d.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {

// Pieces smaller than this have no area for the simulation.
constexpr float kLeastArea2 = 1e-8f;

// Positive when o, a, b turn left: (0,0), (1,0), (0,1) gives 1.
float Cross(const Vector2& o, const Vector2& a, const Vector2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Needs a, b, c counter-clockwise. Edges count as inside, so a vertex touching an ear blocks it.
bool InTriangle(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

}  // namespace

float SignedArea2(const std::vector<Vector2>& points) {
    float sum = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector2& a = points[i];
        const Vector2& b = points[(i + 1) % points.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

void AppendPolygon(std::vector<Vector2> points, std::vector<Shape2D>& out) {
    if (points.size() < 3) return;
    float area = SignedArea2(points);
    // Written as a negated test so that a NaN area is dropped too.
    if (!(std::fabs(area) > kLeastArea2)) return;
    if (area < 0.0f) std::reverse(points.begin(), points.end());
    Shape2D s;
    s.points = std::move(points);
    out.push_back(std::move(s));
}

std::vector<std::vector<Vector2>> Triangulate(std::vector<Vector2> outline) {
    std::vector<std::vector<Vector2>> out;
    if (outline.size() < 3) return out;
    if (SignedArea2(outline) < 0.0f) std::reverse(outline.begin(), outline.end());
    // Indices shrink while the outline stays put, keeping the references and address comparisons
    // below valid. A square clips corner 0 as (3, 0, 1), then leaves 1, 2, 3 as the last triangle.
    std::vector<std::size_t> left(outline.size());
    for (std::size_t i = 0; i < left.size(); ++i) left[i] = i;
    // Each pass clips one ear; a pass that finds none (a self-touching outline) stops the cut.
    while (left.size() > 3) {
        bool clipped = false;
        for (std::size_t i = 0; i < left.size(); ++i) {
            const Vector2& a = outline[left[(i + left.size() - 1) % left.size()]];
            const Vector2& b = outline[left[i]];
            const Vector2& c = outline[left[(i + 1) % left.size()]];
            if (Cross(a, b, c) <= 0.0f) continue;  // reflex or flat
            bool empty = true;
            for (std::size_t k : left) {
                const Vector2& p = outline[k];
                // Compared by address, so a different vertex at a corner's position is still
                // tested.
                if (&p == &a || &p == &b || &p == &c) continue;
                if (InTriangle(p, a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            out.push_back({a, b, c});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;
    }
    if (left.size() == 3) out.push_back({outline[left[0]], outline[left[1]], outline[left[2]]});
    return out;
}

}  // namespace engine::detail
