#pragma once
// One of the singing stones, beside the stone's actor: which stone it is (its song channel and
// custom event), whether it sings, the taps since its last reset, and its animations, sneeze
// sound and puff.
#include <cstdint>
#include <string_view>

#include "engine/core/object.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}
namespace Game::Interaction::Actors::Animation {
class ActorAnimationComponent;
class AnimationConfig;
}  // namespace Game::Interaction::Actors::Animation
namespace Tamblin::Audio {
class SoundConfig;
}

namespace Tamblin::Activities::Forest::SingingStones {

class SingingStone : public engine::GameBehaviour {
    ENGINE_OBJECT(SingingStone, engine::GameBehaviour)
public:
    enum class StoneName : std::int32_t { Stone1 = 0, Stone2 = 1, Stone3 = 2, Stone4 = 3 };
    using AnimationConfig = ::Game::Interaction::Actors::Animation::AnimationConfig;
    using ActorAnimationComponent = ::Game::Interaction::Actors::Animation::ActorAnimationComponent;

    // The stone's song channel and the custom event its song starts with; empty for a value
    // outside the four stones.
    static std::string_view SongChannel(StoneName name);
    static std::string_view CustomEvent(StoneName name);

    static constexpr float kSneezeParticlesDelay = 0.4f;

    bool IsSinging() const { return isSinging; }
    StoneName Name() const { return _name; }

    void StartSingingAnimation();
    void PauseSingingAnimation();
    // Idle, not singing, no taps counted.
    void ResetStone();
    // Starts the sneeze routine on the stone itself.
    void Sneeze();
    engine::Routine SneezeRoutine();

    int TapCounter = 0;

    struct Parts {
        StoneName name = StoneName::Stone1;
        AnimationConfig* singing = nullptr;
        AnimationConfig* sneezing = nullptr;
        AnimationConfig* idle = nullptr;
        ActorAnimationComponent* animation = nullptr;
        Tamblin::Audio::SoundConfig* sneezeSound = nullptr;
        engine::ParticleSystem* particles = nullptr;
    };
    // For stones built in code (before Start).
    void SetParts(const Parts& parts);

private:
    void StartAnimation(const AnimationConfig* config);

    bool isSinging = false;
    engine::Ref<Tamblin::Audio::SoundConfig> SneezingSoundConfig;
    engine::Ref<AnimationConfig> SneezingConfig, SingingConfig, IdleConfig;
    engine::Ref<ActorAnimationComponent> animationComponent;
    engine::Ref<engine::ParticleSystem> sneezingParticles;
    StoneName _name = StoneName::Stone1;
};

}  // namespace Tamblin::Activities::Forest::SingingStones
