#pragma once
// What a hero does when the child taps it (action "onTap"). The action starts and finishes
// inside the perform call; then, unless the hero is walking: the tap becomes a virtual overlap
// with every actor around the hero, and when none of those starts anything (and no override of
// the actor's tap is registered) the hero reacts, picked by an adaptive roll: a wave, a laugh, or
// a rare sequence of its own in which the two other heroes react. The reactions run as routines
// of this component, kept apart by two busy flags.
//
// The roll: r in [0, 1]; r <= rare gives the rare reaction (rare back to its start value,
// sometime raised), else r <= sometime the laugh (rare raised, sometime back to its start value),
// else the wave (both raised). So a threshold that reaches the other shuts that reaction out
// until a reset; neither is capped.
//
// Two variants: the default one also makes the tapped hero the party leader; the alternative one
// leaves the leader, turns the idle onlookers back to the camera at the end of a rare sequence,
// and holds Bunjo's sequence 0.1 s longer.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/routines/routine.h"
#include "interaction/actors/actor.h"
#include "interaction/performers/action_performer_base.h"
#include "interaction/performers/performer_roles.h"

namespace Game::Levels::Internal::Systems::Interactions::Interfaces {
class ILevelInteractionSystem;
}
namespace Game::Levels::Internal::Systems::Characters::Interfaces {
class ICharacterPartySystem;
}
namespace Game::Levels::Internal::Systems::Cameras::Interfaces {
class ICameraSystem;
}
namespace Tamblin::Levels::Characters {
class CharacterComponent;
namespace Movement {
class CharacterMovement;
}
}  // namespace Tamblin::Levels::Characters

namespace Tamblin::Levels::Characters::Performers {

class CharacterOnTapActionPerformerBase : public Game::Interaction::Performers::ActionPerformerBase,
                                          public Game::Interaction::Performers::ITappable {
    ENGINE_OBJECT(CharacterOnTapActionPerformerBase,
                  Game::Interaction::Performers::ActionPerformerBase)
public:
    using ILevelInteractionSystem =
        ::Game::Levels::Internal::Systems::Interactions::Interfaces::ILevelInteractionSystem;
    using ICharacterPartySystem =
        ::Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem;
    using ICameraSystem = ::Game::Levels::Internal::Systems::Cameras::Interfaces::ICameraSystem;

    // How long a laugh or a wave keeps the next reaction out.
    static constexpr float kDefaultTapPause = 1.75f;
    // The onlookers turn their body when the hero is further off than this, in degrees.
    static constexpr float kLookMaxAngle = 15.0f;

    struct Parts {
        std::shared_ptr<ILevelInteractionSystem> levelInteractionSystem;
        Movement::CharacterMovement* characterMovement = nullptr;
        std::shared_ptr<ICharacterPartySystem> characterParty;
        CharacterComponent* character = nullptr;
        std::shared_ptr<ICameraSystem> cameraSystem;
    };
    // For heroes built in code; the installer's container injects the same.
    void SetParts(const Parts& parts);

    IActor* Actor() const override { return ActionPerformerBase::Actor(); }
    void Awake() override;
    // Clears both busy flags: switching the object off stops the routines that clear them.
    void OnDisable() override;
    bool CanPerform(const ActionInfoPtr& actionInfo) override;
    void PerformAction(const ActionInfoPtr& actionInfo) override;

    // Virtual overlaps between the hero and each actor found around it (the hero itself too,
    // and an actor once per collider); true when any started an execution.
    bool TryVirtualOverlapAroundRadius();
    // The gate, then the hero's reaction.
    void AnimationOnTap();

    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    struct Probabilities {
        float startRare = 0.0f;
        float startSometime = 0.4f;
        float incrementRareOnFail = 0.05f;
        float incrementSometimeOnFail = 0.1f;
    };
    // Also resets the current thresholds to the start values.
    void SetProbabilities(const Probabilities& probabilities);
    float CurrentRareProbability() const { return _currentRareProbability; }
    float CurrentSometimeProbability() const { return _currentSometimeProbability; }
    bool IsPerformingDefaultTap() const { return _isPerformingDefaultTap; }
    bool IsPerformingSpecialTap() const { return _isPerformingSpecialTap; }

protected:
    void OnStartedAction() override;
    // The variants' differences.
    virtual bool SetsPartyLeader() const = 0;
    virtual bool TurnsOnlookersBack() const = 0;
    virtual float HammerLastWait() const = 0;
    // The roll's draw, in [0, 1].
    virtual float DrawRoll();

private:
    void DoZinniFunAnimation();
    void DoPibboFunAnimation();
    void DoBunjoFunAnimation();
    void RollAnimationDice(const std::function<void()>& rare, const std::function<void()>& sometime,
                           const std::function<void()>& standard);
    void Laugh();
    void Wave();
    void PauseDefaultTaps(float seconds);
    engine::Routine DoZinniFlyingAnimation();
    engine::Routine DoBunjoHammerHand();
    engine::Routine DoPibboSpecialTap();

    bool IsBusy(CharacterComponent* hero) const;
    void LookAt(CharacterComponent* onlooker, CharacterComponent* hero);
    void TurnToCamera(CharacterComponent* hero);
    engine::Transform* MainCameraTransform() const;

    std::shared_ptr<ILevelInteractionSystem> _levelInteractionSystem;
    engine::Ref<Movement::CharacterMovement> _characterMovement;
    std::shared_ptr<ICharacterPartySystem> _characterParty;
    engine::Ref<CharacterComponent> _character;
    std::shared_ptr<ICameraSystem> _cameraSystem;
    float _radius = 0.0f;
    const std::vector<std::string> _actionIdsToOmit{"onTap"};
    bool _isPerformingDefaultTap = false;
    bool _isPerformingSpecialTap = false;
    float _startRareProbability = 0.0f;
    float _startSometimeProbability = 0.4f;
    float _incrementRareProbabilityOnFail = 0.05f;
    float _incrementSometimeProbabilityOnFail = 0.1f;
    float _currentRareProbability = 0.0f;
    float _currentSometimeProbability = 0.4f;
    bool _pibboDoConfetti = false;
};

class CharacterDefaultOnTapActionPerformer : public CharacterOnTapActionPerformerBase {
    ENGINE_OBJECT(CharacterDefaultOnTapActionPerformer, CharacterOnTapActionPerformerBase)
protected:
    bool SetsPartyLeader() const override { return true; }
    bool TurnsOnlookersBack() const override { return false; }
    float HammerLastWait() const override { return 0.5f; }
};

class CharacterAltOnTapActionPerformer : public CharacterOnTapActionPerformerBase {
    ENGINE_OBJECT(CharacterAltOnTapActionPerformer, CharacterOnTapActionPerformerBase)
protected:
    bool SetsPartyLeader() const override { return false; }
    bool TurnsOnlookersBack() const override { return true; }
    float HammerLastWait() const override { return 0.6f; }
};

}  // namespace Tamblin::Levels::Characters::Performers
