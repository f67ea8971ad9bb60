#pragma once
// What the sorting games' grabbers share (a basket's, a rocket's): a trigger that catches a
// piece entering it. A hero carrying the piece is held, turned to the attach place and throws;
// the piece flies in, the right or wrong sound plays and the piece is parked at its place: the
// attach point, then its right and its left (by the pieces it holds), then the point again.
// Disabled (its owner locked) or with its collider off (its owner full), it catches nothing.
#include <functional>
#include <memory>

#include "core/views/component_base.h"
#include "engine/core/object.h"
#include "engine/math/vector3.h"
#include "engine/tasks/task.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine
namespace Tamblin::Audio {
class SoundConfig;
}
namespace Tamblin::Levels::Characters {
class CharacterComponent;
}
namespace Game::Levels::Internal::Systems::Characters::Interfaces {
class ICharacterPartySystem;
}

namespace Game::Levels::MiniGames {

class SortableItem;

class SortingGrabber : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(SortingGrabber, QXVCore::Harrowfen::Components::ComponentBase)
public:
    using CharacterComponent = ::Tamblin::Levels::Characters::CharacterComponent;
    using ICharacterPartySystem =
        ::Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem;

    // Seconds: the carrier's turn, the pause before the flight, the flight to the attach place.
    static constexpr float kThrowTurnSeconds = 0.5f;
    static constexpr float kBeforeFlightSeconds = 0.1f;
    static constexpr float kFlightSeconds = 0.3f;

    void Awake() override;
    void OnTriggerEnter(engine::Collider* other) override;

    // Unlocks the actor on the transform.
    void TryStopGrabbingObject(engine::Transform* transform);
    void SetColliderEnabled(bool enabled);
    // Where the next piece goes, by how many the attach point holds now.
    engine::Vector3 AttachPlace() const;

    // For grabbers built in code, before Awake.
    void SetAttach(engine::Transform* attach, float extraXOffset, float extraZOffset);
    void SetSounds(Tamblin::Audio::SoundConfig* correct, Tamblin::Audio::SoundConfig* incorrect);
    void SetCharacterParty(std::shared_ptr<ICharacterPartySystem> party) {
        _characterParty = std::move(party);
    }

protected:
    // A collider entered the enabled grabber.
    virtual void OnColliderEntered(engine::Collider* other) = 0;
    // `grab` puts the piece in its grabbed state, `correct` tells the sound, `caught` reports the
    // parked piece with its thrower (or null). A catch cut short (the piece destroyed) reports
    // nothing; the thrower is let go either way.
    engine::Task<> Catch(SortableItem* piece, std::function<void()> grab,
                         std::function<bool()> correct,
                         std::function<void(CharacterComponent*)> caught);
    void PlayPlacedSound(bool correct);

    std::shared_ptr<ICharacterPartySystem> _characterParty;
    engine::Ref<engine::Transform> _attachTransform;
    float _extraAttachedXOffset = 0;
    float _extraAttachedZOffset = 0;
    engine::Ref<Tamblin::Audio::SoundConfig> _placedCorrectlySFX;
    engine::Ref<Tamblin::Audio::SoundConfig> _placedIncorrectlySFX;

private:
    engine::Ref<engine::Collider> _collider;
};

}  // namespace Game::Levels::MiniGames
