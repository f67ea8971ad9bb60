#pragma once
// The trigger inside a basket: it catches a pinecone that enters it (one a hero carries is
// thrown in), parks it at one of its attach places and reports the catch. It catches nothing
// while disabled (its basket locked) or while its collider is off (its basket full).
#include <memory>

#include "activities/forest/plentiful_pinecones/sortable_size.h"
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

namespace Tamblin::Activities::Forest::PlentifulPinecones {

class BasketController;
class ISortableBasketObject;

class BasketGrabberComponent : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(BasketGrabberComponent, QXVCore::Harrowfen::Components::ComponentBase)
public:
    using CharacterComponent = ::Tamblin::Levels::Characters::CharacterComponent;
    // (basket, caught pinecone, throwing hero or null)
    using BasketGrabbedObjectDelegate =
        Quillmoth::Core::Delegate<BasketController*, ISortableBasketObject*, CharacterComponent*>;
    using ICharacterPartySystem =
        ::Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem;

    // Seconds: the carrier's turn, the pause before the flight, the flight to the attach place.
    static constexpr float kThrowTurnSeconds = 0.5f;
    static constexpr float kBeforeFlightSeconds = 0.1f;
    static constexpr float kFlightSeconds = 0.3f;

    void Awake() override;
    void OnTriggerEnter(engine::Collider* other) override;

    SortableSize Size() const { return _size; }
    void SetSize(SortableSize size) { _size = size; }
    void AddOnGrabbedBasketObject(BasketGrabbedObjectDelegate handler) {
        OnGrabbedBasketObject.Add(std::move(handler));
    }
    void RemoveOnGrabbedBasketObject(const BasketGrabbedObjectDelegate& handler) {
        OnGrabbedBasketObject.Remove(handler);
    }
    // Unlocks the actor on the transform.
    void TryStopGrabbingObject(engine::Transform* transform);
    void SetColliderEnabled(bool enabled);
    void SetBasketThatOwnsGrabber(BasketController* basket);

    // Where the next pinecone goes, by how many the attach point holds now.
    engine::Vector3 AttachPlace() const;

    // For grabbers built in code, before Awake.
    void SetAttach(engine::Transform* attach, float extraXOffset, float extraZOffset);
    void SetSounds(Tamblin::Audio::SoundConfig* correct, Tamblin::Audio::SoundConfig* incorrect);
    void SetCharacterParty(std::shared_ptr<ICharacterPartySystem> party) {
        _characterParty = std::move(party);
    }

private:
    engine::Task<> Catch(ISortableBasketObject* pinecone);

    std::shared_ptr<ICharacterPartySystem> _characterParty;
    engine::Ref<engine::Transform> _attachTransform;
    float _extraAttachedXOffset = 0;
    float _extraAttachedZOffset = 0;
    engine::Ref<Tamblin::Audio::SoundConfig> _basketPlacedCorrectlySFX;
    engine::Ref<Tamblin::Audio::SoundConfig> _basketPlacedIncorrectlySFX;
    SortableSize _size = SortableSize::Small;
    engine::Ref<BasketController> _basket;
    engine::Ref<engine::Collider> _collider;
    Quillmoth::Core::DelegateList<BasketController*, ISortableBasketObject*, CharacterComponent*>
        OnGrabbedBasketObject;
};

}  // namespace Tamblin::Activities::Forest::PlentifulPinecones
