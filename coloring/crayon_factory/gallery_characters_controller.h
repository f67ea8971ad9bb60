#pragma once
// What the heroes do in the gallery room: greet, celebrate, laugh at a prop, and walk up to an
// opened picture to be surprised by it. Every operation goes through the party's heroes in
// roster order.
#include <memory>
#include <vector>

#include "core/events/delegate.h"
#include "engine/core/object.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "levels/contracts/celebration_kind.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine
namespace Game::Levels::Internal::Systems::Characters::Interfaces {
class ICharacterPartySystem;
}
namespace Tamblin::Levels::Characters {
class CharacterComponent;
}

namespace Tamblin::Activities::VorboCrayonFactory::Gallery {

class GalleryCharactersController : public engine::GameBehaviour {
    ENGINE_OBJECT(GalleryCharactersController, engine::GameBehaviour)
public:
    using Party = Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem;
    using Hero = Tamblin::Levels::Characters::CharacterComponent;

    static constexpr const char* DefaultLeader = "actor_character_pibbo";

    void Start() override;

    void UnlockAll();
    void LockAll();
    void StopAll();
    // A ground move to where each hero stands: it stops walking.
    void PositionReset();
    void Wave(engine::Camera* camera);
    void Celebrate(engine::Camera* camera);
    void LaughAt(engine::Transform* target);
    void RotateTo(const engine::Vector3& position);
    void SetDefaultLeader();
    // Hero i walks to spot i, in a shuffled order; heroes past the last spot stay stopped.
    void PlaySurprised(std::vector<engine::Vector3> spots);
    void OnCharacterDestinationReached(Hero* hero);

    void SetCharacterParty(std::shared_ptr<Party> party) { characterParty = std::move(party); }
    std::size_t ArrivalHandlerCount() const { return onDestinationReachedHandlers.size(); }

    Levels::Activities::CelebrationKind celebrationKind =
        Levels::Activities::CelebrationKind::Large;
    float npcSpeedFactor = 1;

private:
    const std::vector<Hero*>& Heroes() const;

    std::shared_ptr<Party> characterParty;  // the scene's party
    // One per walking hero, in hero order; each removes itself from its hero's event on arrival.
    std::vector<std::shared_ptr<Quillmoth::Core::Delegate<>>> onDestinationReachedHandlers;
    engine::Ref<engine::Camera> cam;
};

}  // namespace Tamblin::Activities::VorboCrayonFactory::Gallery
