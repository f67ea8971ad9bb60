#pragma once
// Three heroes on a floor, far apart, each with a sphere collider on the actor layer, and the
// systems the tap performers and the overlap notifier read: a party holding the three (leader
// and turns recorded), a level interaction system that records virtual overlaps and answers a
// count per target, and a camera system with a main camera (shakes counted).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "interaction/levels/i_camera_system.h"
#include "interaction/levels/i_level_interaction_system.h"
#include "tests/interaction/main_camera_system.h"
#include "tests/levels/heroes/hero_fixture.h"
#include "tests/levels/null_party.h"

namespace LevelsTests {

inline constexpr const char* kZinniName = "actor_character_zinni";
inline constexpr const char* kPibboName = "actor_character_pibbo";
inline constexpr const char* kBunjoName = "actor_character_bunjo";

class TapParty : public NullParty {
public:
    std::vector<CharacterComponent*> heroes;  // Zinni, Bunjo, Pibbo
    std::string leader;
    std::vector<std::string> leaderSets;
    std::vector<std::string> turnedToCamera;  // heroes turned toward a point, in order

    void SetPartyLeader(const std::string& name) override {
        leader = name;
        leaderSets.push_back(name);
    }
    bool IsPartyLeader(const std::string& name) const override { return name == leader; }
    bool HasPartyLeader() const override { return !leader.empty(); }
    CharacterComponent* GetPartyLeaderCharacter() const override;
    bool TryGetCharacter(const std::string& name, CharacterComponent*& found) const override;
    bool IsCharacter(const std::string& name) const override;
    void GetAllVorbo(CharacterComponent*& zinni, CharacterComponent*& bunjo,
                     CharacterComponent*& pibbo) const override;
    void RotateCharacterTowardsPosition(CharacterComponent* character,
                                        const engine::Vector3&) override;
};

class RecordingLevelInteraction
    : public Game::Levels::Internal::Systems::Interactions::Interfaces::ILevelInteractionSystem {
public:
    struct Overlap {
        IActor* target;
        std::vector<IActor*> candidates;
    };
    std::vector<Overlap> overlaps;
    std::map<const IActor*, int> counts;  // executions started per target; 0 when absent

    void PerformActorAction(IActor*, const std::string&, const ActionInfoPtr&) override {}
    void PerformVirtualTap(IActor*, int& resolved) override { resolved = 0; }
    void PerformVirtualTap(IActor*, const std::vector<IActor*>&, int& resolved) override {
        resolved = 0;
    }
    void PerformVirtualOverlap(IActor*, int& resolved) override { resolved = 0; }
    void PerformVirtualOverlap(IActor* target, const std::vector<IActor*>& candidates,
                               int& resolved) override;
    void AddOnLockChanged(LevelInteractionLockChangeDelegate) override {}
    void RemoveOnLockChanged(const LevelInteractionLockChangeDelegate&) override {}
    bool IsLocked() const override { return false; }
    void Lock() override {}
    void Unlock() override {}
    void Lock(const std::string&) override {}
    void Unlock(const std::string&) override {}
    void Dispose() override {}
};

class HeroTapFixture : public testkit::WorldTest {
protected:
    HeroTapFixture();

    // Zinni at x = -6, Bunjo at 0, Pibbo at 6, on the floor; Frames(1) done.
    TestHero zinni, bunjo, pibbo;
    std::shared_ptr<TapParty> party = std::make_shared<TapParty>();
    std::shared_ptr<RecordingLevelInteraction> interaction =
        std::make_shared<RecordingLevelInteraction>();
    std::shared_ptr<InteractionTests::MainCameraSystem> cameras =
        std::make_shared<InteractionTests::MainCameraSystem>();
};

}  // namespace LevelsTests
