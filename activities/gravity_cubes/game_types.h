#pragma once
// The kinds every part of the gravity cubes game shares: the ball's kind, the throw's strength
// and its eight tile directions (clockwise from +z), and the turn phase.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/content/field_codec.h"

namespace Tamblin::Activities::GravityCubes {

enum class Bounciness : std::int32_t { None = 0, Regular = 1, Bouncy = 2 };
enum class ThrowDistance : std::int32_t { None = 0, Short = 1, Medium = 2, Long = 3 };
enum class TileDirection : std::int32_t {
    TopCenter = 0,
    TopRight = 1,
    CenterRight = 2,
    BottomRight = 3,
    BottomCenter = 4,
    BottomLeft = 5,
    CenterLeft = 6,
    TopLeft = 7,
};
enum class GameMode : std::int32_t {
    Prepared = 0,
    Aim = 1,
    Started = 2,
    Finishing = 3,
    Finished = 4
};

// The kind's name, for messages.
const char* NameOf(Bounciness bounciness);
const char* NameOf(ThrowDistance distance);

}  // namespace Tamblin::Activities::GravityCubes

namespace engine {
template <>
struct EnumNames<Tamblin::Activities::GravityCubes::Bounciness> {
    static const std::vector<std::pair<Tamblin::Activities::GravityCubes::Bounciness, const char*>>&
    Get();
};
template <>
struct EnumNames<Tamblin::Activities::GravityCubes::ThrowDistance> {
    static const std::vector<
        std::pair<Tamblin::Activities::GravityCubes::ThrowDistance, const char*>>&
    Get();
};
template <>
struct EnumNames<Tamblin::Activities::GravityCubes::TileDirection> {
    static const std::vector<
        std::pair<Tamblin::Activities::GravityCubes::TileDirection, const char*>>&
    Get();
};
}  // namespace engine
