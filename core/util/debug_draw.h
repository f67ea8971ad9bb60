#pragma once
// Target markers while developing: ellipses, circles, wire spheres, position crosses and boxes
// drawn as debug lines with depth testing off, so they show through geometry.
//
// The lines go to the line sink, which is meant to be the engine's debug-line call; until the
// engine has one, nothing is set and drawing costs only the arithmetic.
#include <functional>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
}

namespace Core::Util::DebugDraw {

class DebugDraw {
public:
    using Vector3 = engine::Vector3;
    using Color = engine::Color;

    // start, end, colour, duration in seconds (0: one frame), depth test.
    using LineSink = std::function<void(const Vector3&, const Vector3&, const Color&, float, bool)>;
    static void SetLineSink(LineSink sink);

    // One line through the sink; the building block of every shape below and of the curve
    // tools' debug drawing.
    static void DrawLine(const Vector3& start, const Vector3& end, const Color& color,
                         float duration = 0.0f, bool depthTest = true);

    // A closed outline of `segments` lines in the plane across `up`, its Y radius along
    // `forward`, starting at angle 0 on its local X axis. Nothing for segments <= 0.
    static void DrawEllipse(const Vector3& pos, const Vector3& forward, const Vector3& up,
                            float radiusX, float radiusY, int segments, const Color& color,
                            float duration);
    static void DrawCircle(const Vector3& pos, const Vector3& forward, const Vector3& up,
                           float radius, int segments, const Color& color, float duration);
    // Three great circles, about the world axes or the given ones.
    static void DrawSphere(const Vector3& pos, float radius, int segments, const Color& color,
                           float duration);
    static void DrawSphere(const Vector3& pos, const Vector3& forward, const Vector3& up,
                           float radius, int segments, const Color& color, float duration);
    // Lines of length `size` along the world up, forward and right axes.
    static void DrawPosition(const Vector3& pos, float size, const Color& color, float duration);
    // The twelve edges of a box of the bounds' extents, centred on `position` (the bounds'
    // own centre is ignored) and turned by `rotation`.
    static void DrawBounds(const engine::Bounds& bounds, const Vector3& position,
                           const engine::Quaternion& rotation, const Color& color, float duration);
    // The collider's world bounds, around its own transform's position and turned by its
    // rotation (an offset centre is not followed).
    static void DrawColliderBox(const engine::Collider& collider, const Color& color,
                                float duration);
};

}  // namespace Core::Util::DebugDraw
