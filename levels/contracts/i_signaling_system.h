#pragma once
// Idle hints: activities register targets that draw attention while the child does nothing;
// any tap restarts every count. Initialised by the level after its registries are filled.
#include <cstdint>
#include <string>

#include "core/events/delegate.h"
#include "core/services/system.h"
#include "engine/di/di_container.h"
#include "engine/math/vector3.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine
namespace Tamblin::Audio {
class SoundConfig;
}
namespace Tamblin::Levels::Characters {
class CharacterComponent;
}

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

// A custom target's hint: called with the target.
using OnSignalingDelegate = Quillmoth::Core::Delegate<engine::Object*>;

class ISignalingSystem : public Core::Systems::Interfaces::ISystem, public engine::IInitializable {
public:
    using SoundConfig = ::Tamblin::Audio::SoundConfig;
    using CharacterComponent = ::Tamblin::Levels::Characters::CharacterComponent;

    static constexpr float DefaultPeriod = 8;

    virtual SoundConfig* PunchScaleSound() const = 0;
    // Each registration keys the target by its object; a key registered already is a warning
    // and changes nothing. A target without a sound of its own hints with the wobble sound.
    virtual void RegisterForSignaling(engine::Transform* target,
                                      SignalingKind kind = SignalingKind::RotateWobble,
                                      float period = DefaultPeriod, bool startActive = true,
                                      SoundConfig* sound = nullptr, float strength = 0,
                                      float delay = 0) = 0;
    // Kind CharacterHelp; the gesture "Wave" when none is given.
    virtual void RegisterCharacterForSignaling(CharacterComponent* character,
                                               float period = DefaultPeriod,
                                               bool startActive = true,
                                               const std::string& gesture = {},
                                               float delay = 0) = 0;
    virtual void PauseSignaling(engine::Object* target) = 0;
    // Completes the running hint tweens of the target; its count goes on.
    virtual void InterruptSignaling(engine::Object* target) = 0;
    virtual void ResumeSignaling(engine::Object* target, bool resetTimer = false,
                                 bool signalNow = false) = 0;
    virtual void RegisterForCustomSignaling(engine::Object* target, OnSignalingDelegate callback,
                                            float period = DefaultPeriod, bool startActive = true,
                                            float delay = 0) = 0;
    virtual void UnregisterForSignaling(engine::Object* target) = 0;
    // A registered target's hint now; an unregistered transform wobbles, anything else is a
    // warning.
    virtual void SignalNow(engine::Object* target, bool resetTimer = true) = 0;
    // A transform hint of that kind now, with no registration.
    virtual void SignalNow(engine::Transform* target, SignalingKind kind,
                           SoundConfig* sound = nullptr, float strength = 0) = 0;
    virtual void SignalCharacterNow(CharacterComponent* character, const std::string& gesture) = 0;
    // Every registered target's idle count back to 0.
    virtual void ResetSignalingTimer() = 0;
    virtual void RegisterForAreaSignaling(engine::Transform* target, float period = DefaultPeriod,
                                          bool startActive = true, SoundConfig* sound = nullptr,
                                          engine::Vector3 rotation = {},
                                          SignalingKind kind = SignalingKind::AreaPulse) = 0;
    virtual void DoWobbleOnTransform(engine::Transform* target, SoundConfig* sound = nullptr,
                                     float strength = 0) = 0;
    virtual void DoPunchScaleOnTransform(engine::Transform* target,
                                         SignalingKind kind = SignalingKind::PunchScale,
                                         SoundConfig* sound = nullptr, float strength = 0) = 0;
    virtual void DoLiftAndWobbleOnTransform(engine::Transform* target, SoundConfig* sound = nullptr,
                                            float strength = 0) = 0;
};

}  // namespace Game::Levels::Internal::Systems::Signaling::Interfaces
