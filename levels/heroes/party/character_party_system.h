/*
 * Declares the state behind the party and the calls other systems make on it. Heroes are
 * registered first, one of them is then made leader by name, and walks capture and later release
 * places in formations. The name map and the formations exist from construction until Dispose, and
 * their absence marks a disposed system. Heroes are referred to and not owned, whereas formations
 * are owned.
 */
#pragma once
// The party: the level system that knows the heroes. It keeps the roster and the leader (whose
// marker it sets and whom the camera's main target group follows), one formation per walk
// target, and the group operations (celebrations, group moves with a time-out, looks and turns,
// the leader's button push).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/events/delegate_list.h"
#include "core/util/ordered_map.h"
#include "core/views/component_base.h"
#include "engine/core/object.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/heroes/party/party_formation.h"

namespace Core::UpdateService::Interfaces {
class IUpdateService;
}
namespace Game::Levels::Internal::Systems::Cameras::Interfaces {
class ICameraSystem;
}
namespace Tamblin::Audio {
class SoundConfig;
}

namespace Game::Levels::Internal::Systems::Characters {

class PartyFormationConfig;

class CharacterPartySystem : public QXVCore::Harrowfen::Components::ComponentBase,
                             public Interfaces::ICharacterPartySystem {
    ENGINE_OBJECT(CharacterPartySystem, QXVCore::Harrowfen::Components::ComponentBase)
public:
    // Public because the free helper in the source file that starts a look is not a member and
    // reads it from outside.
    static constexpr float kLookAngle = 15.0f;

    CharacterPartySystem();
    ~CharacterPartySystem() override;

    void OnDestroy() override;
    // Logs "<b>[CharacterPartySystem::Dispose]</b>", drops the name map, the leader and every
    // formation. Registering and unregistering do nothing from then on.
    void Dispose() override;

    void Register(CharacterComponent* character) override;
    void Unregister(CharacterComponent* character) override;
    void SetPartyLeader(const std::string& characterName) override;
    // Can change the leader as a side effect; use GetPartyLeaderCharacter to ask without that.
    // True means newLeader is set, false means it is null.
    bool TryGetPartyLeaderOrAvailableVorbo(CharacterComponent*& newLeader) override;
    bool IsPartyLeader(const std::string& characterName) const override;
    // Tests only the stored name. GetPartyLeaderCharacter also looks the hero up and can return
    // null while this is true, so test the pointer before using it.
    bool HasPartyLeader() const override { return !_partyLeader.empty(); }
    CharacterComponent* GetPartyLeaderCharacter() const override;
    CharacterComponent* GetRandomCharacter(bool isRealRandom) override;
    std::vector<CharacterComponent*> GetAllNonPartyLeaderCharacters() const override;
    // Returns null for a null target, a hero that is not registered, or a disposed system. Pair
    // each successful capture with a release for the same target, or the formation stays in the
    // map until Dispose.
    engine::Transform* CaptureFormationPosition(const std::string& characterName,
                                                IActor* target) override;
    engine::Transform* CaptureFormationPosition(const std::string& characterName,
                                                ITargetable* target) override;
    void ReleaseFormationPosition(const std::string& characterName, IActor* target) override;
    void ReleaseFormationPosition(const std::string& characterName, ITargetable* target) override;
    // This is the live roster and not a copy: registering or unregistering a hero while iterating
    // over it invalidates the iteration.
    const std::vector<CharacterComponent*>& Characters() const override { return _characters; }
    void VorboCelebrateSmall(CharacterComponent* character, engine::Transform* lookAt) override;
    engine::Task<> VorboCelebrateSmallAsync(CharacterComponent* character,
                                            engine::Transform* lookAt) override;
    void AllVorbosCelebrate(engine::Transform* lookAt, CelebrationKind kind) override;
    engine::Task<> AllVorbosCelebrateAsync(engine::Transform* lookAt,
                                           CelebrationKind kind) override;
    // True means the leader arrived and the push was triggered. It is false without a leader or a
    // place, when the leader is too far away, cannot move or does not arrive, or when either
    // object is gone after the walk.
    engine::Task<bool> TryPushButtonAsync(engine::Transform* positionToReach,
                                          engine::Vector3 buttonToPush,
                                          float tooFarDistance) override;
    void AddOnPartyLeaderSetEvent(OnPartyLeaderSetDelegate handler) override {
        _onPartyLeaderSet.Add(std::move(handler));
    }
    void RemoveOnPartyLeaderSetEvent(const OnPartyLeaderSetDelegate& handler) override {
        _onPartyLeaderSet.Remove(handler);
    }
    // Returning normally does not prove arrival, since a time-out and a failed walk end the same
    // way. Cancelling the token makes the call throw.
    engine::Task<> GoToPositionsWithTimeoutAsync(std::vector<engine::Vector3> positions,
                                                 engine::CancellationToken cancelToken,
                                                 float speedModifier, float timeout,
                                                 bool cancelDrag) override;
    void MoveCharactersToPositions(const std::vector<CharacterComponent*>* actorList,
                                   const std::vector<engine::Vector3>& positions,
                                   float speedModifier) override;
    void RotateCharacterTowardsPosition(CharacterComponent* character,
                                        const engine::Vector3& position) override;
    void AllCharactersRotateTowardPosition(const engine::Vector3& position) override;
    void AllCharactersLookAtTransform(engine::Transform* transform, float duration, bool withAwe,
                                      std::function<void()> onComplete) override;
    void MakeIdleVorboLookAt(engine::Transform* lookAtTransform, bool includeActiveVorbo,
                             const std::vector<std::string>& actionToConsiderIdle) override;
    bool TryGetCharacter(const std::string& characterName,
                         CharacterComponent*& found) const override;
    bool IsCharacter(const std::string& actorName) const override;
    void GetAllVorbo(CharacterComponent*& zinni, CharacterComponent*& bunjo,
                     CharacterComponent*& pibbo) const override;
    IActor* GetPartyLeader() const override;

    // Not dragged and its actor not locked.
    static bool IsAvailable(const CharacterComponent& character);
    static bool IsBeingDragged(const CharacterComponent& character);

    // Designer values, for scenes built in code.
    void SetPartyFormationConfig(PartyFormationConfig* config);
    void SetLargeCelebrationSound(Tamblin::Audio::SoundConfig* sound);

private:
    // The main camera's transform when `lookAt` is null.
    engine::Transform* LookTargetOr(engine::Transform* lookAt) const;

    // Handed to each formation when it is made; setting another config affects only formations
    // created afterwards.
    engine::Ref<PartyFormationConfig> _partyFormationConfig;
    engine::Ref<Tamblin::Audio::SoundConfig> _vorboLargeCelebration;
    std::shared_ptr<Core::UpdateService::Interfaces::IUpdateService> _updateService;
    // Optional: without a camera system the leader is followed by nothing and a null look
    // target looks at nothing.
    std::shared_ptr<Cameras::Interfaces::ICameraSystem> _cameraSystem;
    // Empty means no leader. Holding a name instead of a pointer means a leader that has left the
    // roster is simply not found, so no dangling pointer is followed.
    std::string _partyLeader;
    // Not owned, so a hero has to unregister before it is destroyed. The order is that of
    // registration and decides which position each hero gets in a group move.
    std::vector<CharacterComponent*> _characters;
    // Guards against duplicate names and tells SetPartyLeader which names are valid. It changes
    // together with the roster until Dispose empties the optional, which turns Register and
    // Unregister off.
    std::optional<Quillmoth::Core::OrderedMap<std::string, IActor*>> _characterActorsMap =
        Quillmoth::Core::OrderedMap<std::string, IActor*>{};
    // Keyed by the target's name. An empty optional means disposed, and captures then return null.
    std::optional<Quillmoth::Core::OrderedMap<std::string, std::unique_ptr<PartyFormation>>>
        _formations = Quillmoth::Core::OrderedMap<std::string, std::unique_ptr<PartyFormation>>{};
    // The order sets the sequence of GetRandomCharacter, which uses the length 3 as a literal;
    // adding or removing a name means changing it there too.
    static constexpr const char* _vorboList[] = {"actor_character_pibbo", "actor_character_bunjo",
                                                 "actor_character_zinni"};
    // The value -1 means nothing has been picked yet; afterwards it holds the last index, 0 to 2.
    int _currentRandomPickIdx = -1;
    Quillmoth::Core::DelegateList<const std::string&> _onPartyLeaderSet;
};

}  // namespace Game::Levels::Internal::Systems::Characters
