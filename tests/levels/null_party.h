/*
 * Answers as a party without members would: commands are ignored, lookups give null, false or an
 * empty list, and asynchronous calls return tasks that are already finished. No method depends on
 * an earlier call, so they can come in any order. The one piece of state is a public list that a
 * test may fill, and only Characters() reads it.
 */
#pragma once
// A party that does nothing: the base of the test parties, which override what they need.
#include <string>
#include <vector>

#include "levels/contracts/i_character_party_system.h"

namespace LevelsTests {

class NullParty
    : public Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem {
public:
    // Does not add to the characters list; a derived party that needs members must store them
    // itself.
    void Register(CharacterComponent*) override {}
    void Unregister(CharacterComponent*) override {}
    void SetPartyLeader(const std::string&) override {}
    bool TryGetPartyLeaderOrAvailableVorbo(CharacterComponent*& newLeader) override {
        // Cleared even on failure, so a caller's old pointer does not survive the call.
        newLeader = nullptr;
        return false;
    }
    bool IsPartyLeader(const std::string&) const override { return false; }
    bool HasPartyLeader() const override { return false; }
    CharacterComponent* GetPartyLeaderCharacter() const override { return nullptr; }
    CharacterComponent* GetRandomCharacter(bool) override { return nullptr; }
    // Empty even when the characters list has been filled.
    std::vector<CharacterComponent*> GetAllNonPartyLeaderCharacters() const override { return {}; }
    engine::Transform* CaptureFormationPosition(const std::string&, IActor*) override {
        return nullptr;
    }
    engine::Transform* CaptureFormationPosition(const std::string&, ITargetable*) override {
        return nullptr;
    }
    void ReleaseFormationPosition(const std::string&, IActor*) override {}
    void ReleaseFormationPosition(const std::string&, ITargetable*) override {}
    // Returns the list itself, so later changes to it show through the reference.
    const std::vector<CharacterComponent*>& Characters() const override { return characters; }
    void VorboCelebrateSmall(CharacterComponent*, engine::Transform*) override {}
    engine::Task<> VorboCelebrateSmallAsync(CharacterComponent*, engine::Transform*) override {
        return engine::Task<>::CompletedTask();
    }
    void AllVorbosCelebrate(engine::Transform*, CelebrationKind) override {}
    engine::Task<> AllVorbosCelebrateAsync(engine::Transform*, CelebrationKind) override {
        return engine::Task<>::CompletedTask();
    }
    // Finishes at once with false, meaning no button was pushed.
    engine::Task<bool> TryPushButtonAsync(engine::Transform*, engine::Vector3, float) override {
        return engine::Task<>::FromResult(false);
    }
    // The delegate is dropped, so a subscriber is not called unless a derived party overrides
    // this.
    void AddOnPartyLeaderSetEvent(OnPartyLeaderSetDelegate) override {}
    void RemoveOnPartyLeaderSetEvent(const OnPartyLeaderSetDelegate&) override {}
    // Completes without looking at the token or the timings, so a cancelled token makes no
    // difference.
    engine::Task<> GoToPositionsWithTimeoutAsync(std::vector<engine::Vector3>,
                                                 engine::CancellationToken, float, float,
                                                 bool) override {
        return engine::Task<>::CompletedTask();
    }
    void MoveCharactersToPositions(const std::vector<CharacterComponent*>*,
                                   const std::vector<engine::Vector3>&, float) override {}
    void RotateCharacterTowardsPosition(CharacterComponent*, const engine::Vector3&) override {}
    void AllCharactersRotateTowardPosition(const engine::Vector3&) override {}
    // The callback is discarded uncalled; code that waits for it needs an override that runs it.
    void AllCharactersLookAtTransform(engine::Transform*, float, bool,
                                      std::function<void()>) override {}
    void MakeIdleVorboLookAt(engine::Transform*, bool, const std::vector<std::string>&) override {}
    bool TryGetCharacter(const std::string&, CharacterComponent*& found) const override {
        found = nullptr;
        return false;
    }
    bool IsCharacter(const std::string&) const override { return false; }
    void GetAllVorbo(CharacterComponent*& zinni, CharacterComponent*& bunjo,
                     CharacterComponent*& pibbo) const override {
        zinni = bunjo = pibbo = nullptr;
    }
    IActor* GetPartyLeader() const override { return nullptr; }
    void Dispose() override {}

    // Plain pointers that are not owned: whoever made the characters must keep them alive while
    // the list is in use.
    std::vector<CharacterComponent*> characters;
};

}  // namespace LevelsTests
