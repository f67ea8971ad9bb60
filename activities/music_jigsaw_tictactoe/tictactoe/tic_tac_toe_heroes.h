#pragma once
// The park's heroes around the table: whichever hero the child makes party leader walks to the
// opponent's place at the table and waves; the others walk to their bench places and sit. The
// heroes are locked while they are placed and, from the start of a game, until the selection
// screen returns. The props controller hides and shows the 3D table and its chips.
#include <memory>
#include <vector>

#include "engine/events/subscription.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace engine {
class Transform;
}
namespace Tamblin::Levels::Characters {
class CharacterComponent;
}
namespace Game::Levels::Internal::Systems::Characters::Interfaces {
class ICharacterPartySystem;
}

namespace Tamblin::Activities::TicTacToe {

class TicTacToe_Character : public engine::GameBehaviour {
    ENGINE_OBJECT(TicTacToe_Character, engine::GameBehaviour)
public:
    using CharacterComponent = Levels::Characters::CharacterComponent;
    // Closer than this to a place is being there.
    static constexpr float kNearEnough = 0.5f;

    void Start() override;
    void OnDestroy() override;

    void GoToTable(engine::Transform* targetTransform);
    void GoToBenchAndSit();

    CharacterComponent* CharComponent() const { return charComponent.get(); }
    bool IsSitting() const { return isSitting; }
    void SetParts(CharacterComponent* hero, engine::Transform* bench);

private:
    void Sit();
    void OnArrivedAtTable();
    void OnArrivedAtBench();
    engine::Transform* CameraTransform() const;

    engine::Ref<CharacterComponent> charComponent;
    engine::Ref<engine::Transform> benchPos;
    engine::Ref<engine::Transform> cam;
    bool isSitting = false;
    engine::Subscription tableArrival_;
    engine::Subscription benchArrival_;
};

class TicTacToe_CharactersController : public engine::GameBehaviour {
    ENGINE_OBJECT(TicTacToe_CharactersController, engine::GameBehaviour)
public:
    using CharacterComponent = Levels::Characters::CharacterComponent;
    using ICharacterPartySystem =
        ::Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem;
    static constexpr float kFirstWaitSeconds = 1;
    static constexpr float kPlacementSeconds = 2.5f;

    void Start() override;
    void OnDestroy() override;

    // false locks every hero's actor and holds them locked; true frees them.
    void SetAvailability(bool value);
    void ChangePartyLeader();

    CharacterComponent* SelectedCharacter() const { return selectedCharacter_.get(); }
    bool IsLocked() const { return isLocked; }
    bool IsPlacing() const { return placement_.running(); }
    const std::shared_ptr<ICharacterPartySystem>& PartySystem() const { return partySystem; }
    // Every hero's actor of the party.
    void SetHeroesLocked(bool locked) const;

    void SetParts(std::shared_ptr<ICharacterPartySystem> party, engine::Transform* table,
                  std::vector<TicTacToe_Character*> characters);

private:
    void OnPartyLeaderSet(const std::string& leaderName);
    engine::Routine Placement(bool withInitialWait);

    std::shared_ptr<ICharacterPartySystem> partySystem;
    engine::Ref<engine::Transform> targetTransform;
    std::vector<engine::Ref<TicTacToe_Character>> characters;
    engine::Ref<CharacterComponent> selectedCharacter_;
    engine::Coroutine placement_;
    bool isLocked = false;
    engine::Subscription leaderSet_;
};

class TicTacToe_PropsController : public engine::GameBehaviour {
    ENGINE_OBJECT(TicTacToe_PropsController, engine::GameBehaviour)
public:
    void OnGameStart();
    void OnGameExit();
    void SetParts(engine::Transform* tableProp, engine::Transform* chips);

private:
    void SetShown(bool shown);

    engine::Ref<engine::Transform> table;
    engine::Ref<engine::Transform> chipRoot;
};

}  // namespace Tamblin::Activities::TicTacToe
