/*
 * Keeps one stone's singing flag and tap count, and plays its singing, idle and sneezing
 * animations. The activity drives it: singing and pausing set the flag that the activity later
 * reads to decide whether anyone dances, while songs are started elsewhere from the names given
 * here. A sneeze is a routine on the stone and leaves flag and count alone.
 */
#include "activities/forest/singing_stones/singing_stone.h"

#include "engine/content/field_codec.h"
#include "engine/render/particle_system.h"
#include "interaction/actors/animation/actor_animation_component.h"
#include "interaction/actors/animation/animation_config.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::Forest::SingingStones {

std::string_view SingingStone::SongChannel(StoneName name) {
    switch (name) {
        case StoneName::Stone1:
            return Audio::SoundConfig::Stone1Playlist;
        case StoneName::Stone2:
            return Audio::SoundConfig::Stone2Playlist;
        case StoneName::Stone3:
            return Audio::SoundConfig::Stone3Playlist;
        case StoneName::Stone4:
            return Audio::SoundConfig::Stone4Playlist;
    }
    // Reached for a number outside the enum, say 7. The activity tests the channel for empty and
    // then starts or stops no playlist.
    return {};
}

std::string_view SingingStone::CustomEvent(StoneName name) {
    switch (name) {
        case StoneName::Stone1:
            return "playRandomStone01";
        case StoneName::Stone2:
            return "playRandomStone02";
        case StoneName::Stone3:
            return "playRandomStone03";
        case StoneName::Stone4:
            return "playRandomStone04";
    }
    return {};
}

void SingingStone::SetParts(const Parts& parts) {
    _name = parts.name;
    SingingConfig = parts.singing;
    SneezingConfig = parts.sneezing;
    IdleConfig = parts.idle;
    animationComponent = parts.animation;
    SneezingSoundConfig = parts.sneezeSound;
    sneezingParticles = parts.particles;
}

// Does nothing without a component or a config. The callers set isSinging first, so the flag
// changes even when no animation can start.
void SingingStone::StartAnimation(const AnimationConfig* config) {
    if (auto* animation = animationComponent.get(); animation && config)
        animation->TryStartAnim(config->Id, 0, {});
}

void SingingStone::StartSingingAnimation() {
    isSinging = true;
    StartAnimation(SingingConfig.get());
}

void SingingStone::PauseSingingAnimation() {
    isSinging = false;
    StartAnimation(IdleConfig.get());
}

// Clearing the count matters as much as the pose: an even count means the next tap starts the
// song.
void SingingStone::ResetStone() {
    PauseSingingAnimation();
    TapCounter = 0;
}

void SingingStone::Sneeze() {
    StartCoroutine(SneezeRoutine());
}

// Animation and sound start at once, the particles 0.4 s later. Their reference is read after the
// wait, because they may be gone by then.
engine::Routine SingingStone::SneezeRoutine() {
    StartAnimation(SneezingConfig.get());
    if (auto* sound = SneezingSoundConfig.get()) sound->PlaySoundAtTransformAndForget(transform());
    co_await engine::WaitForSeconds{kSneezeParticlesDelay};
    if (auto* particles = sneezingParticles.get()) particles->Play();
}

// The singing flag and the tap count are not registered, so a stone starts with their defaults,
// silent and at 0.
ENGINE_REGISTER(SingingStone, engine::GameBehaviour,
                "Tamblin.Activities.Forest.SingingStones.SingingStone",
                t.Field("SneezingSoundConfig", &SingingStone::SneezingSoundConfig);
                t.Field("SneezingConfig", &SingingStone::SneezingConfig);
                t.Field("SingingConfig", &SingingStone::SingingConfig);
                t.Field("IdleConfig", &SingingStone::IdleConfig);
                t.Field("animationComponent", &SingingStone::animationComponent);
                t.Field("sneezingParticles", &SingingStone::sneezingParticles);
                t.Field("Name", &SingingStone::_name))

}  // namespace Tamblin::Activities::Forest::SingingStones
