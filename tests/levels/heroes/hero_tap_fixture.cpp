#include "tests/levels/heroes/hero_tap_fixture.h"

#include <algorithm>

#include "engine/physics/sphere_collider.h"
#include "engine/scene/transform.h"
#include "levels/heroes/consts.h"

namespace LevelsTests {

TapParty::CharacterComponent* TapParty::GetPartyLeaderCharacter() const {
    CharacterComponent* found = nullptr;
    TryGetCharacter(leader, found);
    return found;
}

bool TapParty::TryGetCharacter(const std::string& name, CharacterComponent*& found) const {
    auto it = std::find_if(heroes.begin(), heroes.end(),
                           [&](CharacterComponent* c) { return c->Name() == name; });
    found = it == heroes.end() ? nullptr : *it;
    return found != nullptr;
}

bool TapParty::IsCharacter(const std::string& name) const {
    CharacterComponent* found = nullptr;
    return TryGetCharacter(name, found);
}

void TapParty::GetAllVorbo(CharacterComponent*& zinni, CharacterComponent*& bunjo,
                           CharacterComponent*& pibbo) const {
    zinni = heroes.at(0);
    bunjo = heroes.at(1);
    pibbo = heroes.at(2);
}

void TapParty::RotateCharacterTowardsPosition(CharacterComponent* character,
                                              const engine::Vector3&) {
    turnedToCamera.push_back(character->Name());
}

void RecordingLevelInteraction::PerformVirtualOverlap(IActor* target,
                                                      const std::vector<IActor*>& candidates,
                                                      int& resolved) {
    overlaps.push_back({target, candidates});
    auto it = counts.find(target);
    resolved = it == counts.end() ? 0 : it->second;
}

HeroTapFixture::HeroTapFixture() {
    MakeFloor();
    auto make = [&](const char* name, float x) {
        TestHero hero = MakeHero({.name = name, .position = {x, 0, 0}, .withAgent = true});
        hero.object->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
        // The reactions' triggers beside the ones the fixture's controller has.
        auto* controller = MakeHeroController();
        using A = Tamblin::Levels::Characters::AnimationConsts;
        for (auto trigger :
             {A::SpecialTap, A::BunjoHandyHammerHand, A::PibboBubbles, A::ShowObject, A::Negative})
            controller->AddParameter(std::string(trigger),
                                     engine::AnimatorControllerParameterType::Trigger);
        hero.animator->SetRuntimeAnimatorController(controller);
        party->heroes.push_back(hero.character);
        return hero;
    };
    zinni = make(kZinniName, -6);
    bunjo = make(kBunjoName, 0);
    pibbo = make(kPibboName, 6);
    auto* cameraObject = engine::SceneObject::Create("Main Camera");
    cameraObject->transform()->SetPosition({0, 2, -10});
    cameras->camera = cameraObject->AddComponent<engine::Camera>();
    Frames(1);  // the agents land on the mesh
}

}  // namespace LevelsTests
