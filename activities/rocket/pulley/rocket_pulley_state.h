#pragma once
// The phases of one rocket pulley cycle (stored values).
#include <cstdint>

namespace Tamblin::Activities::Rocket {

enum class RocketPulleyState : std::int32_t {
    Initialization = 0,
    RocketUp = 1,
    ShowModeler = 2,
    OnRocketDown = 3,
    OnRopeEnter = 4,
    OnRopeInteraction = 5,
    OnRocketRise = 6,
    RocketExit = 7,
};

}  // namespace Tamblin::Activities::Rocket
