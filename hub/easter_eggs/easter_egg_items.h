/*
 * Declares two concrete items on top of the shared fetch, carry and toss flow of
 * EasterEggCarriedItem. Each fills in the base's hooks: who owns the item, how far from the owner
 * a carrier stops, which gesture plays and how the item ends. The crayon alone extends Initialize,
 * because it has a variant to choose.
 */
#pragma once
// Pibbo's crayon (drawn with, a voice line by its colour and confetti) and Bunjo's cookie
// (eaten, with crumbs).
#include <vector>

#include "hub/easter_eggs/easter_egg_carried_item.h"

namespace engine {
class ParticleSystem;
class SceneObject;
}  // namespace engine
namespace Tamblin::Audio {
class SoundConfig;
}

namespace Tamblin::Hub {

class EasterEggPibboController : public EasterEggCarriedItem {
    ENGINE_OBJECT(EasterEggPibboController, EasterEggCarriedItem)
public:
    static constexpr const char* kOwner = "actor_character_pibbo";
    static constexpr const char* kGesture = "PibboDoCrayon";

    EasterEggType EggType() const override { return EasterEggType::PibbosCrayon; }
    void Initialize() override;
    // Null until Initialize has picked a colour, and also when that colour has no sound set.
    Audio::SoundConfig* ActiveSoundConfig() const { return _activeSoundConfig.get(); }

    // Designer data.
    float _distanceToStopFromVorboPibbo = 2.0f;
    float _timeUntilConfettiTrigger = 2.125f;
    // Counted from the confetti, not from the start of the gesture.
    float _timeUntilCrayonFinish = 3.125f;
    engine::Ref<engine::ParticleSystem> _confettiVFX;
    // Order matters: the first entry is paired with the blue voice line, the second with the
    // green, and the rest with the red.
    std::vector<engine::Ref<engine::SceneObject>> _visualItems;
    engine::Ref<Audio::SoundConfig> _sfx_red_vo, _sfx_blue_vo, _sfx_green_vo;

protected:
    const char* OwnerName() const override { return kOwner; }
    float StopDistance() const override { return _distanceToStopFromVorboPibbo; }
    void PlayOwnerGesture(CharacterComponent* owner) override;
    engine::Routine Finish(engine::Ref<CharacterComponent> owner) override;
    const char* MissingReference() const override;

private:
    // Chosen once in Initialize together with the visible item, so that Finish speaks of the
    // colour on show.
    engine::Ref<Audio::SoundConfig> _activeSoundConfig;
};

// Has no variants, so it needs no Initialize of its own.
class EasterEggBunjoController : public EasterEggCarriedItem {
    ENGINE_OBJECT(EasterEggBunjoController, EasterEggCarriedItem)
public:
    static constexpr const char* kOwner = "actor_character_bunjo";
    static constexpr const char* kGesture = "EatCookie";

    EasterEggType EggType() const override { return EasterEggType::BunjosCookie; }

    // Designer data.
    float _distanceToStopFromVorboBunjo = 2.0f;
    // Seconds from the start of Finish until the owner is freed and the item ends.
    float _timeUntilCookieIsEaten = 3.125f;
    engine::Ref<engine::ParticleSystem> _cookieVFX;

protected:
    const char* OwnerName() const override { return kOwner; }
    float StopDistance() const override { return _distanceToStopFromVorboBunjo; }
    void PlayOwnerGesture(CharacterComponent* owner) override;
    engine::Routine Finish(engine::Ref<CharacterComponent> owner) override;
    const char* MissingReference() const override;
};

}  // namespace Tamblin::Hub
