#pragma once
// Idle hints: activities register targets that draw attention while the child does nothing;
// any tap restarts every count. Initialised by the level after its registries are filled.
#include <cstdint>

#include "core/services/system.h"
#include "engine/di/di_container.h"

namespace Game::Levels::Internal::Systems::Signaling::Interfaces {

enum class SignalingKind : std::int32_t {
    RotateWobble = 0,
    Custom_DONOTSETMANUALLY = 1,
    PunchScale = 2,
    PunchScaleUI = 3,
    CharacterHelp = 4,
    AreaPulse = 5,
    AreaShortPulse = 6,
    OnlySound = 7,
    LiftAndWobble = 8,
};

class ISignalingSystem : public Core::Systems::Interfaces::ISystem, public engine::IInitializable {
public:
    // Every registered target's idle count back to 0.
    virtual void ResetSignalingTimer() = 0;
};

}  // namespace Game::Levels::Internal::Systems::Signaling::Interfaces
