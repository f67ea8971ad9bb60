#pragma once
// A trigger volume that reports heroes: a collider whose own object carries a hero component
// with a player-character actor raises the in-position event on entering and the out-of-position
// event on leaving. Each collider of a hero reports for itself; nothing counts the heroes inside.
#include "core/events/delegate_list.h"
#include "engine/scene/component.h"

namespace Tamblin::Levels::Characters {
class CharacterComponent;
}

namespace Tamblin::Levels::Activities::Utils {

class CharacterGathererController;

struct OnCharacterInPositionEventArgs {
    Characters::CharacterComponent* Character = nullptr;
};

class CharacterGathererController : public engine::GameBehaviour {
    ENGINE_OBJECT(CharacterGathererController, engine::GameBehaviour)
public:
    using OnCharacterInPositionHandler =
        Quillmoth::Core::Delegate<CharacterGathererController*,
                                  const OnCharacterInPositionEventArgs&>;
    using OnCharacterOutOfPositionHandler = Quillmoth::Core::Delegate<>;
    // The tag of the heroes' actors (the others carry "npc").
    static constexpr const char* kPlayerCharacterTag = "pc";

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    void AddOnCharacterInPosition(OnCharacterInPositionHandler handler) {
        OnCharacterInPosition.Add(std::move(handler));
    }
    void RemoveOnCharacterInPosition(const OnCharacterInPositionHandler& handler) {
        OnCharacterInPosition.Remove(handler);
    }
    void AddOnCharacterOutOfPosition(OnCharacterOutOfPositionHandler handler) {
        OnCharacterOutOfPosition.Add(std::move(handler));
    }
    void RemoveOnCharacterOutOfPosition(const OnCharacterOutOfPositionHandler& handler) {
        OnCharacterOutOfPosition.Remove(handler);
    }

private:
    // The hero whose player-character actor is on the collider's own object; null otherwise.
    static Characters::CharacterComponent* HeroOf(engine::Collider* collider);

    Quillmoth::Core::DelegateList<CharacterGathererController*,
                                  const OnCharacterInPositionEventArgs&>
        OnCharacterInPosition;
    Quillmoth::Core::DelegateList<> OnCharacterOutOfPosition;
};

}  // namespace Tamblin::Levels::Activities::Utils
