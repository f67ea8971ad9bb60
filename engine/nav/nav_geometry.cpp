/*
 * Walks the physics world's colliders, filters them by the surface's settings and appends the
 * remaining shapes to one shared vertex and index list. CollectGeometry drives a Builder, which
 * converts each shape to world-space triangles and grows the bounds as vertices arrive. A shape
 * method must set the centre before its first triangle, because winding is decided against it.
 * When collecting by volume, the bounds are finally cut to that volume while the triangles stay
 * whole.
 */
#include "engine/nav/nav_geometry.h"

#include <cmath>
#include <optional>
#include <utility>

#include "engine/loop/world.h"
#include "engine/math/mathf.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine::detail {

namespace {

constexpr int kRingSegments = 12;  // around a sphere or capsule
constexpr int kCapRings = 3;       // from a pole to the equator

class Builder {
public:
    explicit Builder(NavGeometry& g) : g_(g) {}

    // Appends three floats and returns the vertex's index: after the third vertex the array holds
    // 9 floats, so 9 / 3 - 1 = 2.
    int Vertex(const Vector3& v) {
        g_.vertices.insert(g_.vertices.end(), {v.x, v.y, v.z});
        // The first vertex replaces the default box instead of growing it; otherwise the default
        // box's own position would be counted in the bounds.
        if (g_.triangles.empty() && g_.vertices.size() == 3)
            g_.bounds = Bounds(v, Vector3::zero());
        else
            g_.bounds.Encapsulate(v);
        return static_cast<int>(g_.vertices.size() / 3) - 1;
    }
    // Wound so that Recast's normal, (b - a) x (c - a) by its cross product, points away from
    // the shape's centre: only up-facing outsides are walkable. Every shape here is convex.
    void Triangle(int a, int b, int c) {
        // For a = (0, 0, 0), b = (0, 0, 1), c = (1, 0, 0) the normal n is (0, 1, 0), facing up.
        Vector3 pa = At(a), pb = At(b), pc = At(c);
        Vector3 e0 = pb - pa, e1 = pc - pa;
        Vector3 n(e0.y * e1.z - e0.z * e1.y, e0.z * e1.x - e0.x * e1.z, e0.x * e1.y - e0.y * e1.x);
        Vector3 out = (pa + pb + pc) * (1.0f / 3.0f) - centre_;
        // A negative dot product means the normal points inward; swapping two corners reverses it.
        // Callers can therefore pass corners in either winding.
        if (Vector3::Dot(n, out) < 0) std::swap(b, c);
        g_.triangles.insert(g_.triangles.end(), {a, b, c});
    }
    // Corners must run around the perimeter, since the split follows the diagonal from a to c.
    void Quad(int a, int b, int c, int d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    void Box(const ColliderShape& s) {
        centre_ = s.center;
        const Vector3& e = s.halfExtents;
        int v[8];
        for (int i = 0; i < 8; ++i) {
            // Bits 0, 1 and 2 of i pick the sign on x, y and z: i = 5 is (+x, -y, +z).
            Vector3 local(i & 1 ? e.x : -e.x, i & 2 ? e.y : -e.y, i & 4 ? e.z : -e.z);
            v[i] = Vertex(s.center + s.rotation * local);
        }
        // The corners of a face share one bit, here bit 1 for +y. The order 2, 6, 7, 3 changes one
        // bit per step, which keeps it on the perimeter.
        Quad(v[2], v[6], v[7], v[3]);  // +y
        Quad(v[0], v[1], v[5], v[4]);  // -y
        Quad(v[1], v[3], v[7], v[5]);  // +x
        Quad(v[0], v[4], v[6], v[2]);  // -x
        Quad(v[4], v[5], v[7], v[6]);  // +z
        Quad(v[0], v[2], v[3], v[1]);  // -z
    }

    // A sphere is a capsule with no segment.
    void Capsule(const ColliderShape& s) {
        centre_ = s.center;
        Vector3 axis, side1, side2;
        axis[s.axis] = 1.0f;
        // The modulo picks the two other axes: for axis 1 the sides are 2 and 0.
        side1[(s.axis + 1) % 3] = 1.0f;
        side2[(s.axis + 2) % 3] = 1.0f;
        axis = s.rotation * axis;
        side1 = s.rotation * side1;
        side2 = s.rotation * side2;
        // Rings from the bottom pole to the top one; the two equators are the segment's ends.
        std::vector<std::vector<int>> rings;
        // Adds one circle of vertices, 30 degrees apart, at a signed distance along the axis from
        // the centre and with radius across.
        auto ring = [&](float along, float across) {
            std::vector<int> r;
            for (int k = 0; k < kRingSegments; ++k) {
                float a = 2.0f * Mathf::PI * static_cast<float>(k) / kRingSegments;
                r.push_back(Vertex(s.center + axis * along +
                                   (side1 * std::cos(a) + side2 * std::sin(a)) * across));
            }
            rings.push_back(std::move(r));
        };
        int bottom = Vertex(s.center - axis * (s.halfSegment + s.radius));
        // Climbs from near the bottom pole to the equator: t is 60, 30, then 0 degrees, so the
        // first ring has half the radius and the last the full one.
        for (int i = 1; i <= kCapRings; ++i) {
            float t = (Mathf::PI * 0.5f) * static_cast<float>(kCapRings - i) / kCapRings;
            ring(-s.halfSegment - std::sin(t) * s.radius, std::cos(t) * s.radius);
        }
        // Mirrors the lower cap, starting at the equator. With a zero halfSegment both equators
        // coincide and the quads between them have no area.
        for (int i = 0; i < kCapRings; ++i) {
            float t = (Mathf::PI * 0.5f) * static_cast<float>(i) / kCapRings;
            ring(s.halfSegment + std::sin(t) * s.radius, std::cos(t) * s.radius);
        }
        int top = Vertex(s.center + axis * (s.halfSegment + s.radius));
        for (int k = 0; k < kRingSegments; ++k) {
            // Wraps the last segment to the first, closing the ring: k = 11 pairs with 0.
            int n = (k + 1) % kRingSegments;
            Triangle(bottom, rings.front()[n], rings.front()[k]);
            Triangle(top, rings.back()[k], rings.back()[n]);
            for (std::size_t r = 0; r + 1 < rings.size(); ++r)
                Quad(rings[r][k], rings[r][n], rings[r + 1][n], rings[r + 1][k]);
        }
    }

private:
    Vector3 At(int i) const {
        const float* p = &g_.vertices[static_cast<std::size_t>(i) * 3];
        return {p[0], p[1], p[2]};
    }
    NavGeometry& g_;
    // Centre of the shape being built, the reference point for Triangle's winding test.
    Vector3 centre_;
};

// The world box of the surface's volume.
Bounds VolumeOf(const NavMeshSurface& surface) {
    ColliderShape box;
    box.kind = ShapeKind::Box;
    const Transform* t = surface.transform();
    box.center = t->TransformPoint(surface.center());
    box.rotation = t->rotation();
    Vector3 scale = t->lossyScale();
    // Takes absolute scale so that mirroring can't produce negative extents: size 10 at scale -2
    // gives a half extent of 10.
    box.halfExtents =
        Vector3::Scale(surface.size(), {std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}) *
        0.5f;
    return BoundsOf(box);
}

}  // namespace

NavGeometry CollectGeometry(const NavMeshSurface& surface) {
    NavGeometry g;
    Builder b(g);
    World* world = World::TryCurrent();
    // Without a world there is nothing to collect, and the result is empty.
    if (!world) return g;
    std::optional<Bounds> volume;
    if (surface.collectObjects() == CollectObjects::Volume) volume = VolumeOf(surface);
    for (Collider* c : world->GetSystem<PhysicsWorld>().Colliders()) {
        SceneObject* o = c->sceneObject();
        if (!c->enabled() || c->isTrigger() || !o->activeInHierarchy()) continue;
        // Layer 3 tests bit value 8; a mask of 0 collects nothing.
        if ((surface.layerMask() & (1 << o->layer())) == 0) continue;
        if (surface.collectObjects() == CollectObjects::Children &&
            !c->transform()->IsChildOf(surface.transform()))
            continue;
        if (surface.ignoreNavMeshAgent() && o->GetComponent<NavMeshAgent>()) continue;
        if (surface.ignoreNavMeshObstacle() && o->GetComponent<NavMeshObstacle>()) continue;
        ColliderShape s = ShapeOf(*c);
        // Compares bounding boxes only, so a collider that straddles the edge is added whole.
        if (volume && !volume->Intersects(BoundsOf(s))) continue;
        switch (s.kind) {
            case ShapeKind::Box:
                b.Box(s);
                break;
            case ShapeKind::Sphere:
            case ShapeKind::Capsule:
                b.Capsule(s);
                break;
            case ShapeKind::None:
                break;
        }
    }
    if (volume && !g.empty()) {
        // The build keeps to the volume: Recast clips what lies outside its bounds.
        Vector3 lo = Vector3::Max(g.bounds.min(), volume->min());
        Vector3 hi = Vector3::Min(g.bounds.max(), volume->max());
        // Taking the maximum again keeps the box from inverting where the two don't overlap on an
        // axis. Normally it changes nothing: geometry -5..5 with volume 0..20 gives 0..5.
        g.bounds.SetMinMax(lo, Vector3::Max(lo, hi));
    }
    return g;
}

}  // namespace engine::detail
