/*
 * Answers the party's questions from two pieces of state, the `characters` list and the `leader`
 * name, and records requests instead of moving heroes. Leader lookups search the list by name on
 * each call, so a direct change to either shows in the next answer. The async celebrations record
 * through their plain forms and return a finished task, so an awaiting caller goes straight on.
 * The list holds raw pointers, so a hero has to leave it before being destroyed.
 */
#include "tests/kit/levels/party.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "interaction/actors/actor.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/consts.h"

namespace testkit::levels {

using Tamblin::Levels::Characters::Consts;

// The name is stored before the event, so a handler that asks for the leader gets the new one. The
// event is raised even when the name is unchanged or matches no hero.
void FakeParty::SetLeader(const std::string& name) {
    leader = name;
    onLeaderSet_.Invoke(name);
}

// With calls "leader A", "turn B", "leader C", the prefix "leader " gives "A", "C". An empty
// prefix returns every call whole.
std::vector<std::string> FakeParty::CallsOf(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const auto& call : calls)
        if (call.starts_with(prefix)) found.push_back(call.substr(prefix.size()));
    return found;
}

// Duplicates are told by address, not name; of two heroes sharing a name, lookups find the one
// listed first.
void FakeParty::Register(CharacterComponent* character) {
    if (std::find(characters.begin(), characters.end(), character) == characters.end())
        characters.push_back(character);
}
// Removing an unlisted hero does nothing. `leader` is left alone, so HasPartyLeader can stay true
// while the leader's hero is no longer found.
void FakeParty::Unregister(CharacterComponent* character) {
    std::erase(characters, character);
}

void FakeParty::SetPartyLeader(const std::string& name) {
    // Recorded before the event, so calls that handlers make in response come after it in `calls`.
    calls.push_back("leader " + name);
    SetLeader(name);
}

bool FakeParty::TryGetPartyLeaderOrAvailableVorbo(CharacterComponent*& newLeader) {
    // Refused questions count too.
    ++availabilityAsked;
    newLeader = nullptr;
    if (!available) return false;
    newLeader = GetPartyLeaderCharacter();
    if (!newLeader && !characters.empty()) newLeader = characters.front();
    // The answer follows `available` alone, so with an empty list it is true and newLeader is
    // null.
    return true;
}

FakeParty::CharacterComponent* FakeParty::GetPartyLeaderCharacter() const {
    CharacterComponent* found = nullptr;
    TryGetCharacter(leader, found);
    return found;
}

// When no leader is set, this returns each hero whose name is not empty.
std::vector<FakeParty::CharacterComponent*> FakeParty::GetAllNonPartyLeaderCharacters() const {
    std::vector<CharacterComponent*> others;
    for (auto* c : characters)
        if (c->Name() != leader) others.push_back(c);
    return others;
}

void FakeParty::VorboCelebrateSmall(CharacterComponent* character, engine::Transform*) {
    // A null hero is recorded as an empty name, so the number of entries still matches the number
    // of requests.
    smallCelebrations.push_back(character ? character->Name() : std::string());
}
engine::Task<> FakeParty::VorboCelebrateSmallAsync(CharacterComponent* character,
                                                   engine::Transform* lookAt) {
    VorboCelebrateSmall(character, lookAt);
    return engine::Task<>::CompletedTask();
}
void FakeParty::AllVorbosCelebrate(engine::Transform* lookAt, CelebrationKind kind) {
    celebrations.push_back(kind);
    celebrationTarget = lookAt;
}
engine::Task<> FakeParty::AllVorbosCelebrateAsync(engine::Transform* lookAt, CelebrationKind kind) {
    AllVorbosCelebrate(lookAt, kind);
    return engine::Task<>::CompletedTask();
}

void FakeParty::RotateCharacterTowardsPosition(CharacterComponent* character,
                                               const engine::Vector3&) {
    // The hero must not be null here, and the position is not recorded.
    calls.push_back("turn " + character->Name());
}

void FakeParty::AllCharactersLookAtTransform(engine::Transform* target, float seconds, bool awe,
                                             std::function<void()> done) {
    // A 1.5 second look in awe at an object named Lever gives "gaze Lever 1.5 awe"; a null target
    // reads "none".
    calls.push_back("gaze " + (target ? target->sceneObject()->name() : std::string("none")) + " " +
                    fmt::format("{}", seconds) + (awe ? " awe" : ""));
    // A later gaze replaces a callback that has not been run.
    gazeDone = std::move(done);
}

void FakeParty::MakeIdleVorboLookAt(engine::Transform*, bool includeLeader,
                                    const std::vector<std::string>& idle) {
    // Only the first idle name is kept. An empty list leaves the trailing space, as in "look all
    // ", which an exact comparison must include.
    calls.push_back(std::string("look ") + (includeLeader ? "all" : "others") + " " +
                    (idle.empty() ? "" : idle.front()));
}

bool FakeParty::TryGetCharacter(const std::string& name, CharacterComponent*& found) const {
    auto it = std::find_if(characters.begin(), characters.end(),
                           [&](CharacterComponent* c) { return c->Name() == name; });
    // `found` is written on a miss as well, which lets callers here ignore the returned bool and
    // pass on null.
    found = it == characters.end() ? nullptr : *it;
    return found != nullptr;
}

bool FakeParty::IsCharacter(const std::string& name) const {
    CharacterComponent* found = nullptr;
    return TryGetCharacter(name, found);
}

void FakeParty::GetAllVorbo(CharacterComponent*& zinni, CharacterComponent*& bunjo,
                            CharacterComponent*& pibbo) const {
    TryGetCharacter(std::string(Consts::VorboZinni), zinni);
    TryGetCharacter(std::string(Consts::VorboBunjo), bunjo);
    TryGetCharacter(std::string(Consts::VorboPibbo), pibbo);
}

FakeParty::IActor* FakeParty::GetPartyLeader() const {
    auto* character = GetPartyLeaderCharacter();
    return character ? character->Actor() : nullptr;
}

}  // namespace testkit::levels
