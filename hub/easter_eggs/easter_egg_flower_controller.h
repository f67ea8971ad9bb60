/*
 * Declares a flower egg whose visit is split over a tap, a trigger entry and a timed routine.
 * _hasGrown decides what a tap does, and the overlap collider decides whether an arriving hero is
 * noticed. Initialize must succeed before taps are heard, since it makes the subscription that
 * _tapSubscription holds until OnDestroy.
 */
#pragma once
// Zinni's flower: grows at the first tap; each later tap sends Zinni into its trigger to admire
// it, with Zinni and the flower locked meanwhile.
#include <memory>
#include <vector>

#include "engine/events/subscription.h"
#include "engine/routines/routine.h"
#include "hub/easter_eggs/easter_egg_controller_base.h"

namespace engine {
class AnimationClip;
class Collider;
class ParticleSystem;
}  // namespace engine
namespace Tamblin::Audio {
class SoundConfig;
}
namespace Tamblin::Levels::Characters {
class CharacterComponent;
}
namespace Game::Interaction::Actors::Colliders {
class CollidersProviderComponent;
}
namespace Game::Levels::Internal::Systems::Characters::Interfaces {
class ICharacterPartySystem;
}
namespace Game::Levels::Internal::Systems::Cameras::Interfaces {
class ICameraSystem;
}

namespace Tamblin::Hub {

class EasterEggFlowerController : public EasterEggControllerBase {
    ENGINE_OBJECT(EasterEggFlowerController, EasterEggControllerBase)
public:
    using Party = Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem;
    using CameraSystem = Game::Levels::Internal::Systems::Cameras::Interfaces::ICameraSystem;
    using CharacterComponent = Levels::Characters::CharacterComponent;
    // Serves both as the key for the party lookup and as the name a hero entering the trigger must
    // have.
    static constexpr const char* kOwner = "actor_character_zinni";
    static constexpr const char* kAdmireGesture = "ZinniAdmireFlower";

    EasterEggType EggType() const override { return EasterEggType::ZinnisFlower; }
    void Initialize() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnDestroy() override;

    void Tapped();
    bool HasGrown() const { return _hasGrown; }

    std::shared_ptr<Party> _characterParty;
    std::shared_ptr<CameraSystem> _cameraSystem;
    // Designer data.
    float _timeUntilZinniFinishedAdmiring = 2.667f;
    // SetTrigger switches this provider's overlap collider on and off.
    engine::Ref<Game::Interaction::Actors::Colliders::CollidersProviderComponent>
        _flowerCollidersProvider;
    // Variants of the same flower; Initialize leaves one of them active. Must not be empty.
    std::vector<engine::Ref<engine::SceneObject>> _flowersOfDifferentColors;
    engine::Ref<engine::AnimationClip> _flowerGrowAnimation;
    engine::Ref<engine::ParticleSystem> _flowerStartVFX;
    engine::Ref<engine::ParticleSystem> _flowerTapVFX;
    engine::Ref<Audio::SoundConfig> _flowerTapSFX;

protected:
    const char* MissingReference() const override;

private:
    CharacterComponent* Zinni() const;
    void SetTrigger(bool on);
    void TurnToward(CharacterComponent* hero, const engine::Vector3& position);
    // Ends the visit after _timeUntilZinniFinishedAdmiring seconds, undoing the locks
    // OnTriggerEnter took.
    engine::Routine FinishAdmiringFlower(engine::Ref<CharacterComponent> hero);

    // Goes from false to true at the first tap and is not set back by this class.
    bool _hasGrown = false;
    engine::Subscription _tapSubscription;
};

}  // namespace Tamblin::Hub
