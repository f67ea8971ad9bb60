#include "tests/kit/levels/level_kit.h"

#include "engine/scene/transform.h"

namespace testkit::levels {

using Game::Levels::Internal::Interfaces::ILevel;
using Game::Levels::Internal::Systems::Cameras::Interfaces::ICameraSystem;
using Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem;
using Game::Levels::Internal::Systems::Interactions::Interfaces::ILevelInteractionSystem;
using Game::Levels::Internal::Systems::Interactions::Interfaces::ITrackActivityCompleted;
using Game::Levels::Internal::Systems::Signaling::Interfaces::ISignalingSystem;

LevelFixture::LevelFixture() {
    auto* cameraObject = engine::SceneObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0, 2, -10});
    camera = cameraObject->AddComponent<engine::Camera>();
    cameras->camera = camera;

    container.Bind<ILevel>().FromInstance(level).AsSingle();
    container.Bind<ICharacterPartySystem>().FromInstance(party).AsSingle();
    container.Bind<ICameraSystem>().FromInstance(cameras).AsSingle();
    container.Bind<ISignalingSystem>().FromInstance(signaling).AsSingle();
    container.Bind<ILevelInteractionSystem>().FromInstance(interaction).AsSingle();
    container.Bind<ITrackActivityCompleted>().FromInstance(completion).AsSingle();
}

void LevelFixture::AddHeroes(HeroOptions options) {
    floor = MakeFloor();
    auto make = [&](const char* name, float x) {
        options.name = name;
        options.position = {x, 0, 0};
        options.withAgent = true;
        TestHero hero = MakeHero(options);
        party->characters.push_back(hero.character);
        level->RegisterActor(hero.actor);
        return hero;
    };
    zinni = make(kZinniName, -6);
    bunjo = make(kBunjoName, 0);
    pibbo = make(kPibboName, 6);
    Frames(1);
}

}  // namespace testkit::levels
