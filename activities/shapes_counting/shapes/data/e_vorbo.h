#pragma once
// The hero whose voice speaks a line of the shapes game.
#include <cstdint>
#include <string_view>

namespace Tamblin::Activities::Shapes::Scripts::Data {

enum class eVorbo : std::int32_t { Zinni = 0, Bunjo = 1, Pibbo = 2 };

// Every hero in value order.
inline constexpr eVorbo kAllVorbos[] = {eVorbo::Zinni, eVorbo::Bunjo, eVorbo::Pibbo};

// The member's name ("Zinni", "Bunjo", "Pibbo"); "Unknown" outside the enum.
std::string_view VorboName(eVorbo vorbo);

}  // namespace Tamblin::Activities::Shapes::Scripts::Data
