#pragma once
// The level's party over real hero components: lookups by name over `characters`, the leader
// by name with its leader-set event, and a record of what the party was asked to do. Group
// moves, formations and button pushes do nothing and complete at once; a test derives and
// overrides what it needs beyond that.
#include <functional>
#include <string>
#include <vector>

#include "core/events/delegate_list.h"
#include "levels/contracts/i_character_party_system.h"

namespace testkit::levels {

class FakeParty
    : public Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem {
public:
    // Register appends a hero not listed yet, Unregister removes it.
    std::vector<CharacterComponent*> characters;
    // The leader's name; set it directly to change the leader without the event.
    std::string leader;
    // What TryGetPartyLeaderOrAvailableVorbo answers; it counts the questions.
    bool available = true;
    int availabilityAsked = 0;
    // GetRandomCharacter answers null and counts the picks.
    int randomPicks = 0;
    // The callback of the last AllCharactersLookAtTransform.
    std::function<void()> gazeDone;
    // In call order: "leader <name>" per SetPartyLeader, "look all|others <first idle name>"
    // per MakeIdleVorboLookAt, "turn <name>" per RotateCharacterTowardsPosition, "gaze ..." per
    // AllCharactersLookAtTransform.
    std::vector<std::string> calls;
    // Every AllVorbosCelebrate(Async), with the last one's target; VorboCelebrateSmall(Async)
    // by hero name.
    std::vector<CelebrationKind> celebrations;
    engine::Transform* celebrationTarget = nullptr;
    std::vector<std::string> smallCelebrations;

    // Sets the leader and raises the leader-set event, as SetPartyLeader does, but records no
    // call.
    void SetLeader(const std::string& name);
    // The calls that start with `prefix` (e.g. "leader "), the prefix cut off.
    std::vector<std::string> CallsOf(const std::string& prefix) const;

    void Register(CharacterComponent* character) override;
    void Unregister(CharacterComponent* character) override;
    void SetPartyLeader(const std::string& name) override;
    // `available`; the leader's hero, else the first, when it is.
    bool TryGetPartyLeaderOrAvailableVorbo(CharacterComponent*& newLeader) override;
    bool IsPartyLeader(const std::string& name) const override { return name == leader; }
    bool HasPartyLeader() const override { return !leader.empty(); }
    CharacterComponent* GetPartyLeaderCharacter() const override;
    CharacterComponent* GetRandomCharacter(bool) override {
        ++randomPicks;
        return nullptr;
    }
    std::vector<CharacterComponent*> GetAllNonPartyLeaderCharacters() const override;
    engine::Transform* CaptureFormationPosition(const std::string&, IActor*) override {
        return nullptr;
    }
    engine::Transform* CaptureFormationPosition(const std::string&, ITargetable*) override {
        return nullptr;
    }
    void ReleaseFormationPosition(const std::string&, IActor*) override {}
    void ReleaseFormationPosition(const std::string&, ITargetable*) override {}
    const std::vector<CharacterComponent*>& Characters() const override { return characters; }
    void VorboCelebrateSmall(CharacterComponent* character, engine::Transform*) override;
    engine::Task<> VorboCelebrateSmallAsync(CharacterComponent* character,
                                            engine::Transform* lookAt) override;
    void AllVorbosCelebrate(engine::Transform* lookAt, CelebrationKind kind) override;
    engine::Task<> AllVorbosCelebrateAsync(engine::Transform* lookAt,
                                           CelebrationKind kind) override;
    // The leader's button pushes, answered by `push` when set (false otherwise).
    std::function<engine::Task<bool>(engine::Transform* place)> push;
    int pushes = 0;
    engine::Task<bool> TryPushButtonAsync(engine::Transform* place, engine::Vector3,
                                          float) override {
        ++pushes;
        return push ? push(place) : engine::Task<>::FromResult(false);
    }
    void AddOnPartyLeaderSetEvent(OnPartyLeaderSetDelegate handler) override {
        onLeaderSet_.Add(std::move(handler));
    }
    void RemoveOnPartyLeaderSetEvent(const OnPartyLeaderSetDelegate& handler) override {
        onLeaderSet_.Remove(handler);
    }
    // Group moves complete at once, or after this many seconds (cancelled by their token).
    float groupMoveSeconds = 0;
    engine::Task<> GoToPositionsWithTimeoutAsync(std::vector<engine::Vector3>,
                                                 engine::CancellationToken token, float, float,
                                                 bool) override {
        if (groupMoveSeconds > 0)
            return engine::Task<>::Delay(groupMoveSeconds, engine::DelayType::DeltaTime, token);
        return engine::Task<>::CompletedTask();
    }
    void MoveCharactersToPositions(const std::vector<CharacterComponent*>*,
                                   const std::vector<engine::Vector3>&, float) override {}
    void RotateCharacterTowardsPosition(CharacterComponent* character,
                                        const engine::Vector3&) override;
    void AllCharactersRotateTowardPosition(const engine::Vector3&) override {}
    // Records "gaze <target name> <seconds>[ awe]" and keeps the callback in `gazeDone` for the
    // test to run when the look would end.
    void AllCharactersLookAtTransform(engine::Transform* target, float seconds, bool awe,
                                      std::function<void()> done) override;
    void MakeIdleVorboLookAt(engine::Transform*, bool includeLeader,
                             const std::vector<std::string>& idle) override;
    bool TryGetCharacter(const std::string& name, CharacterComponent*& found) const override;
    bool IsCharacter(const std::string& name) const override;
    // By the three hero names; null for one not in `characters`.
    void GetAllVorbo(CharacterComponent*& zinni, CharacterComponent*& bunjo,
                     CharacterComponent*& pibbo) const override;
    IActor* GetPartyLeader() const override;
    void Dispose() override {}

private:
    Quillmoth::Core::DelegateList<const std::string&> onLeaderSet_;
};

}  // namespace testkit::levels
