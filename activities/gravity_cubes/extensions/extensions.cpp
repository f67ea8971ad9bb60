/*
 * Turns pulls and wall hits into the eight tile directions and holds small distance, rounding and
 * screen-to-plane helpers. The table lookups pass through Checked, so a bad direction throws
 * before it can index an array. The functions keep no state and can be called in any order.
 */
#include "activities/gravity_cubes/extensions/extensions.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/camera/camera.h"
#include "engine/math/mathf.h"
#include "engine/math/ray.h"

namespace Tamblin::Activities::GravityCubes::Extensions {

namespace {
using Table = std::array<int, 8>;
// Indexed by TileDirection value, so each table breaks if the enum is reordered. In the vertical
// table TopRight (1) gives 7, TopLeft: x changes sign and z stays.
constexpr Table kOpposite{4, 5, 6, 7, 0, 1, 2, 3};
constexpr Table kReflectedHorizontal{4, 3, 6, 1, 0, 7, 2, 5};
constexpr Table kReflectedVertical{4, 7, 6, 5, 0, 3, 2, 1};
constexpr std::array<engine::Vector3, 8> kVectors{
    {{0, 0, 1}, {1, 0, 1}, {1, 0, 0}, {1, 0, -1}, {0, 0, -1}, {-1, 0, -1}, {-1, 0, 0}, {-1, 0, 1}}};

int Checked(TileDirection direction) {
    const int i = static_cast<int>(direction);
    if (i < 0 || i > 7)
        throw std::out_of_range("direction: " + std::to_string(i) + " is not a tile direction");
    return i;
}

TileDirection Look(const Table& table, TileDirection direction) {
    return static_cast<TileDirection>(table[Checked(direction)]);
}
}  // namespace

// Angle is unsigned, so the sign of x tells the sides apart. A pull of (1, 0, 0) measures 90 and
// gives CenterLeft, the side away from the pull.
TileDirection Extensions::VectorToTileDirection(const engine::Vector3& pull) {
    float a = engine::Vector3::Angle(engine::Vector3::forward(), pull);
    if (pull.x < 0) a = -a;
    // Bounds hold to the thousandth of a degree, so a pull on a boundary takes its sector.
    a = std::round(a * 1000.0f) / 1000.0f;
    using D = TileDirection;
    // TopCenter straddles the jump from 180 to -180, hence the two tests. Each later test relies
    // on the earlier ones having failed, so the order matters; exactly -157.5 falls through to
    // TopRight.
    if (a >= 157.5f || a < -157.5f) return D::TopCenter;
    if (a >= 112.5f) return D::TopLeft;
    if (a >= 67.5f) return D::CenterLeft;
    if (a >= 22.5f) return D::BottomLeft;
    if (a >= -22.5f) return D::BottomCenter;
    if (a >= -67.5f) return D::BottomRight;
    if (a >= -112.5f) return D::CenterRight;
    return D::TopRight;
}

engine::Vector3 Extensions::TileDirectionToVector3(TileDirection direction) {
    return kVectors[Checked(direction)];
}

TileDirection Extensions::OppositeDirection(TileDirection direction) {
    return Look(kOpposite, direction);
}

TileDirection Extensions::ReflectedHorizontalDirection(TileDirection direction) {
    return Look(kReflectedHorizontal, direction);
}

TileDirection Extensions::ReflectedVerticalDirection(TileDirection direction) {
    return Look(kReflectedVertical, direction);
}

float Extensions::GetDiagonalSpeedMultiplier(TileDirection direction) {
    switch (direction) {
        case TileDirection::TopRight:
        case TileDirection::BottomRight:
        case TileDirection::BottomLeft:
        case TileDirection::TopLeft:
            return TileDiagonalToEdgeRatio;
        default:
            return 1;
    }
}

float Extensions::GetDistance(const engine::Vector3& a, const engine::Vector3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// 2.4 gives 2, 2.5 gives 3 and -2.5 gives -2.
int Extensions::CustomCeilToInt(float value) {
    const float f = std::floor(value);
    return static_cast<int>(value - f < 0.5f ? f : std::ceil(value));
}

bool Extensions::TryFindPositionOnPlane(const engine::Vector2& screenPos,
                                        const engine::Vector3& objPosition, engine::Camera* cam,
                                        engine::Vector3& position) {
    position = engine::Vector3::zero();
    if (!cam) return false;
    const engine::Ray ray = cam->ScreenPointToRay({screenPos.x, screenPos.y, 0});
    const float denominator = ray.direction().y;
    // A ray level with the plane never meets it, and the division below would blow up.
    if (engine::Mathf::Approximately(denominator, 0)) return false;
    // With the camera at height 10, the object at 0 and a ray y of -0.5, t is 20. Zero or less
    // means the plane is not ahead.
    const float t = (objPosition.y - ray.origin().y) / denominator;
    if (t <= 0) return false;
    position = ray.GetPoint(t);
    return true;
}

}  // namespace Tamblin::Activities::GravityCubes::Extensions
