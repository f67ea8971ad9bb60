#pragma once
// The kinds of blast off's shapes: a shape goes into the rocket slot of its own kind.
#include <cstdint>

namespace Tamblin::Activities::Rocket::BlastOff {

enum class PieceEnum : std::int32_t { Square = 0, Circle = 1, Triangle = 2 };

}  // namespace Tamblin::Activities::Rocket::BlastOff
