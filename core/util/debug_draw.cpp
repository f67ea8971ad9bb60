/*
 * Breaks debug shapes down into single segments and passes each to one process-wide sink. Spheres
 * are made of circles, circles of ellipses, and collider boxes go through the bounds drawing. The
 * shapes send their segments through Line, which fixes depth testing off, while DrawLine leaves
 * that choice to its caller.
 */
#include "core/util/debug_draw.h"

#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/scene/transform.h"

namespace Core::Util::DebugDraw {

namespace {
// A function-local static is built on first use, so the sink can be set even during another file's
// static initialisation. It starts out empty, and the returned reference is what lets SetLineSink
// replace it.
DebugDraw::LineSink& Sink() {
    static DebugDraw::LineSink sink;
    return sink;
}
void Line(const engine::Vector3& a, const engine::Vector3& b, const engine::Color& color,
          float duration) {
    if (auto& sink = Sink()) sink(a, b, color, duration, false);
}
}  // namespace

// Passing an empty function turns drawing off again, since the sink is tested before each call.
void DebugDraw::SetLineSink(LineSink sink) {
    Sink() = std::move(sink);
}

void DebugDraw::DrawLine(const Vector3& start, const Vector3& end, const Color& color,
                         float duration, bool depthTest) {
    if (auto& sink = Sink()) sink(start, end, color, duration, depthTest);
}

void DebugDraw::DrawEllipse(const Vector3& pos, const Vector3& forward, const Vector3& up,
                            float radiusX, float radiusY, int segments, const Color& color,
                            float duration) {
    // Local +Z onto `up`, local +Y towards `forward`.
    const auto q = engine::Quaternion::LookRotation(up, forward);
    // Zero segments gives an infinite step rather than a trap; the loop then runs only for i = 0
    // and draws nothing.
    const float step = 360.0f / static_cast<float>(segments);
    Vector3 previous;
    // Runs segments + 1 times: the first pass only seeds previous, and the last comes back to 360
    // degrees to close the outline. With 4 segments the points fall at 0, 90, 180, 270 and 360
    // degrees, giving four lines.
    for (int i = 0; i <= segments; ++i) {
        float angle = static_cast<float>(i) * step * engine::Mathf::Deg2Rad;
        Vector3 local(engine::Mathf::Cos(angle) * radiusX, engine::Mathf::Sin(angle) * radiusY, 0);
        Vector3 point = pos + q * local;
        if (i >= 1) Line(previous, point, color, duration);
        previous = point;
    }
}

void DebugDraw::DrawCircle(const Vector3& pos, const Vector3& forward, const Vector3& up,
                           float radius, int segments, const Color& color, float duration) {
    DrawEllipse(pos, forward, up, radius, radius, segments, color, duration);
}

void DebugDraw::DrawSphere(const Vector3& pos, float radius, int segments, const Color& color,
                           float duration) {
    DrawSphere(pos, Vector3::forward(), Vector3::up(), radius, segments, color, duration);
}

void DebugDraw::DrawSphere(const Vector3& pos, const Vector3& forward, const Vector3& up,
                           float radius, int segments, const Color& color, float duration) {
    // Each circle lies across its third argument, so the three planes are across up, across
    // forward and across their cross product. They are mutually perpendicular only if forward and
    // up are.
    DrawCircle(pos, forward, up, radius, segments, color, duration);
    DrawCircle(pos, up, forward, radius, segments, color, duration);
    DrawCircle(pos, forward, Vector3::Cross(up, forward), radius, segments, color, duration);
}

void DebugDraw::DrawPosition(const Vector3& pos, float size, const Color& color, float duration) {
    Line(pos, pos + Vector3::up() * size, color, duration);
    Line(pos, pos + Vector3::forward() * size, color, duration);
    Line(pos, pos + Vector3::right() * size, color, duration);
}

void DebugDraw::DrawColliderBox(const engine::Collider& collider, const Color& color,
                                float duration) {
    const auto* t = collider.transform();
    DrawBounds(collider.bounds(), t->position(), t->rotation(), color, duration);
}

void DebugDraw::DrawBounds(const engine::Bounds& bounds, const Vector3& position,
                           const engine::Quaternion& rotation, const Color& color, float duration) {
    // Extents act as half-sizes because the corners use signs of -1 and 1: extents (1, 2, 3) draw
    // a box of 2 by 4 by 6.
    const Vector3 e = bounds.extents;
    auto corner = [&](float sx, float sy, float sz) {
        return position + rotation * Vector3(sx * e.x, sy * e.y, sz * e.z);
    };
    // Round each face: (-x, +y), (+x, +y), (+x, -y), (-x, -y).
    const float xs[4] = {-1, 1, 1, -1};
    const float ys[4] = {1, 1, -1, -1};
    // Four edges on each z face; the modulo joins corner 3 back to corner 0.
    for (float z : {-1.0f, 1.0f})
        for (int i = 0; i < 4; ++i)
            Line(corner(xs[i], ys[i], z), corner(xs[(i + 1) % 4], ys[(i + 1) % 4], z), color,
                 duration);
    // The last four edges connect equal corners of the two faces, making 4 + 4 + 4 = 12.
    for (int i = 0; i < 4; ++i)
        Line(corner(xs[i], ys[i], -1), corner(xs[i], ys[i], 1), color, duration);
}

}  // namespace Core::Util::DebugDraw
