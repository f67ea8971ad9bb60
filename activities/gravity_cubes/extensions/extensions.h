#pragma once
// The game's direction tables and small helpers. Directions run clockwise from +z; a direction
// outside 0 to 7 is an out-of-range error naming "direction" with its value.
#include "activities/gravity_cubes/game_types.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {
class Camera;
}

namespace Tamblin::Activities::GravityCubes::Extensions {

class Extensions {
public:
    static constexpr float TileDiagonalToEdgeRatio = 1.4f;

    // The throw for a pull: opposite to it, rounded to the nearest of the eight; a pull of no
    // length gives BottomCenter.
    static TileDirection VectorToTileDirection(const engine::Vector3& pull);
    // y 0; diagonals are not normalised.
    static engine::Vector3 TileDirectionToVector3(TileDirection direction);
    static TileDirection OppositeDirection(TileDirection direction);
    // Off a wall along x: a diagonal's z negated, a straight direction reversed.
    static TileDirection ReflectedHorizontalDirection(TileDirection direction);
    // Off a wall along z: a diagonal's x negated, a straight direction reversed.
    static TileDirection ReflectedVerticalDirection(TileDirection direction);
    // The ratio for the diagonals, else 1 (also outside the range).
    static float GetDiagonalSpeedMultiplier(TileDirection direction);
    // In the xz plane.
    static float GetDistance(const engine::Vector3& a, const engine::Vector3& b);
    // Half up.
    static int CustomCeilToInt(float value);
    // The camera ray through the screen point meets the horizontal plane through the object in
    // front of the camera; false with zero otherwise.
    static bool TryFindPositionOnPlane(const engine::Vector2& screenPos,
                                       const engine::Vector3& objPosition, engine::Camera* cam,
                                       engine::Vector3& position);
};

}  // namespace Tamblin::Activities::GravityCubes::Extensions
