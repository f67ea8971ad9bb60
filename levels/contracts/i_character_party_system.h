#pragma once
// The heroes of a level and which of them leads: the roster, the leader the camera follows and
// whose steps switch activities, formation slots around walk targets, and the group operations
// activities use (celebrations, group moves and looks, the leader's button push).
#include <functional>
#include <string>
#include <vector>

#include "core/events/delegate.h"
#include "core/services/system.h"
#include "engine/math/vector3.h"
#include "engine/tasks/task.h"
#include "levels/contracts/celebration_kind.h"

namespace engine {
class Transform;
}
namespace Game::Interaction::Actors {
class IActor;
}
namespace Game::Interaction::Performers {
class ITargetable;
}
namespace Tamblin::Levels::Characters {
class CharacterComponent;
}

namespace Game::Levels::Internal::Systems::Characters::Interfaces {

class ICharacterPartySystem : public Core::Systems::Interfaces::ISystem {
public:
    using IActor = ::Game::Interaction::Actors::IActor;
    using ITargetable = ::Game::Interaction::Performers::ITargetable;
    using CharacterComponent = ::Tamblin::Levels::Characters::CharacterComponent;
    using CelebrationKind = ::Tamblin::Levels::Activities::CelebrationKind;
    // The new leader's actor name.
    using OnPartyLeaderSetDelegate = Quillmoth::Core::Delegate<const std::string&>;

    // Appends the hero to the roster. A name already registered: an error, nothing changes.
    // After Dispose: nothing happens.
    virtual void Register(CharacterComponent* character) = 0;
    virtual void Unregister(CharacterComponent* character) = 0;
    // A name that is not registered: std::invalid_argument "Invalid characterName: " + name.
    virtual void SetPartyLeader(const std::string& characterName) = 0;
    // The leader when it is available (not dragged, not locked), else a random available hero,
    // who becomes leader; false and null when none is.
    virtual bool TryGetPartyLeaderOrAvailableVorbo(CharacterComponent*& newLeader) = 0;
    virtual bool IsPartyLeader(const std::string& characterName) const = 0;
    virtual bool HasPartyLeader() const = 0;
    // Null without a leader, or when no roster hero has its name.
    virtual CharacterComponent* GetPartyLeaderCharacter() const = 0;
    // The next of the rotating pick (Pibbo, Bunjo, Zinni after a random start); null when that
    // hero is not registered. The flag does not change the pick.
    virtual CharacterComponent* GetRandomCharacter(bool isRealRandom) = 0;
    // In roster order; every hero when there is no leader.
    virtual std::vector<CharacterComponent*> GetAllNonPartyLeaderCharacters() const = 0;
    // A slot of the formation around the target (made on demand); null for a name that is not
    // a hero.
    virtual engine::Transform* CaptureFormationPosition(const std::string& characterName,
                                                        IActor* target) = 0;
    // A formation only when the target allows one; else the target actor's own transform.
    virtual engine::Transform* CaptureFormationPosition(const std::string& characterName,
                                                        ITargetable* target) = 0;
    virtual void ReleaseFormationPosition(const std::string& characterName, IActor* target) = 0;
    virtual void ReleaseFormationPosition(const std::string& characterName,
                                          ITargetable* target) = 0;
    // The roster, in registration order.
    virtual const std::vector<CharacterComponent*>& Characters() const = 0;
    // A null lookAt is the main camera.
    virtual void VorboCelebrateSmall(CharacterComponent* character, engine::Transform* lookAt) = 0;
    virtual engine::Task<> VorboCelebrateSmallAsync(CharacterComponent* character,
                                                    engine::Transform* lookAt) = 0;
    virtual void AllVorbosCelebrate(engine::Transform* lookAt, CelebrationKind kind) = 0;
    virtual engine::Task<> AllVorbosCelebrateAsync(engine::Transform* lookAt,
                                                   CelebrationKind kind) = 0;
    // True when the leader reached the place and pushed.
    virtual engine::Task<bool> TryPushButtonAsync(engine::Transform* positionToReach,
                                                  engine::Vector3 buttonToPush,
                                                  float tooFarDistance) = 0;
    virtual void AddOnPartyLeaderSetEvent(OnPartyLeaderSetDelegate handler) = 0;
    virtual void RemoveOnPartyLeaderSetEvent(const OnPartyLeaderSetDelegate& handler) = 0;
    // Hero i walks to position i; ends when all arrive or at the time-out, cancelled when the
    // token is.
    virtual engine::Task<> GoToPositionsWithTimeoutAsync(std::vector<engine::Vector3> positions,
                                                         engine::CancellationToken cancelToken,
                                                         float speedModifier, float timeout,
                                                         bool cancelDrag) = 0;
    virtual void MoveCharactersToPositions(const std::vector<CharacterComponent*>* actorList,
                                           const std::vector<engine::Vector3>& positions,
                                           float speedModifier) = 0;
    virtual void RotateCharacterTowardsPosition(CharacterComponent* character,
                                                const engine::Vector3& position) = 0;
    virtual void AllCharactersRotateTowardPosition(const engine::Vector3& position) = 0;
    virtual void AllCharactersLookAtTransform(engine::Transform* transform, float duration,
                                              bool withAwe, std::function<void()> onComplete) = 0;
    virtual void MakeIdleVorboLookAt(engine::Transform* lookAtTransform, bool includeActiveVorbo,
                                     const std::vector<std::string>& actionToConsiderIdle) = 0;
    virtual bool TryGetCharacter(const std::string& characterName,
                                 CharacterComponent*& foundCharacter) const = 0;
    virtual bool IsCharacter(const std::string& actorName) const = 0;
    virtual void GetAllVorbo(CharacterComponent*& zinni, CharacterComponent*& bunjo,
                             CharacterComponent*& pibbo) const = 0;
    // The leader's actor; null as GetPartyLeaderCharacter.
    virtual IActor* GetPartyLeader() const = 0;
};

}  // namespace Game::Levels::Internal::Systems::Characters::Interfaces
