#pragma once
// The trigger inside a rocket: it catches a toy that enters it (one a hero carries is thrown
// in), flies it to the next attach place, sounds right or wrong and reports the catch. It catches
// nothing while disabled (its rocket locked) or while its collider is off (its rocket full).
#include <memory>

#include "activities/rocket/sort_it_out/sortable_color.h"
#include "core/events/delegate_list.h"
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

namespace Tamblin::Activities::Rocket::SortItOut {

class RocketController;
class ISortableObject;

class RocketGrabberComponent : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(RocketGrabberComponent, QXVCore::Harrowfen::Components::ComponentBase)
public:
    using CharacterComponent = ::Tamblin::Levels::Characters::CharacterComponent;
    // (rocket, caught toy, throwing hero or null)
    using RocketGrabbedObjectDelegate =
        Quillmoth::Core::Delegate<RocketController*, ISortableObject*, CharacterComponent*>;
    using ICharacterPartySystem =
        ::Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem;

    // Seconds: the carrier's turn, the pause before the flight, the flight to the attach place.
    static constexpr float kThrowTurnSeconds = 0.5f;
    static constexpr float kBeforeFlightSeconds = 0.1f;
    static constexpr float kFlightSeconds = 0.3f;

    void Awake() override;
    void OnTriggerEnter(engine::Collider* other) override;

    SortableColor Color = SortableColor::Orange;
    Quillmoth::Core::DelegateList<RocketController*, ISortableObject*, CharacterComponent*>
        OnGrabbedObject;

    // Unlocks the actor on the transform.
    void TryStopGrabbingObject(engine::Transform* transform);
    void SetColliderEnabled(bool enabled);
    void SetRocketThatOwnsGrabber(RocketController* rocket) { _rocket = rocket; }
    void PlaySoundCollection(SortableColor toyColor);
    // Where the next toy goes, by how many the attach point holds now.
    engine::Vector3 GetNextPositionToAttach() const;

    // For grabbers built in code, before Awake.
    void SetAttach(engine::Transform* attach, float extraXOffset, float extraZOffset);
    void SetSounds(Tamblin::Audio::SoundConfig* correct, Tamblin::Audio::SoundConfig* incorrect);
    void SetCharacterParty(std::shared_ptr<ICharacterPartySystem> party) {
        _characterParty = std::move(party);
    }

private:
    engine::Task<> TryGrabbingObject(ISortableObject* toy);

    std::shared_ptr<ICharacterPartySystem> _characterParty;
    engine::Ref<engine::Transform> _attachTransform;
    float _extraAttachedXOffset = 0;
    float _extraAttachedZOffset = 0;
    engine::Ref<Tamblin::Audio::SoundConfig> _rocketPlacedCorrectlySFX;
    engine::Ref<Tamblin::Audio::SoundConfig> _rocketPlacedIncorrectlySFX;
    engine::Ref<RocketController> _rocket;
    engine::Ref<engine::Collider> _collider;
};

}  // namespace Tamblin::Activities::Rocket::SortItOut
