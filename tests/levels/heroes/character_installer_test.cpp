#include "levels/heroes/character_installer.h"

#include <gtest/gtest.h>

#include "core/services/coroutine_runner.h"
#include "core/services/update_service.h"
#include "engine/di/context.h"
#include "engine/di/di_container.h"
#include "interaction/actors/actor.h"
#include "interaction/actors/colliders/colliders_provider_component.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/bones_provider_component.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/movement/character_movement.h"
#include "levels/heroes/movement/ground_check_component.h"
#include "levels/heroes/voice/character_audio.h"
#include "tests/kit/world_test.h"

namespace LevelsTests {
namespace {

using Game::Interaction::Actors::Actor;
using Game::Interaction::Actors::IActor;
using Game::Interaction::Actors::Colliders::CollidersProviderComponent;
using Tamblin::Levels::Characters::BonesProviderComponent;
using Tamblin::Levels::Characters::CharacterComponent;
using Tamblin::Levels::Characters::CharacterInstaller;
using Tamblin::Levels::Characters::Movement::CharacterMovement;
using Tamblin::Levels::Characters::Movement::GroundCheckComponent;

// The actor asks the scene for the update service.
class CharacterInstallerTest : public testkit::WorldTest {
protected:
    CharacterInstallerTest() {
        auto* runner = Spawn<Core::UpdateService::CoroutineRunner>("Runner");
        root.Bind<Core::UpdateService::Interfaces::ICoroutineRunner>().FromInstance(
            static_cast<Core::UpdateService::Interfaces::ICoroutineRunner*>(runner));
        auto updateService = root.Instantiate<Core::UpdateService::UpdateService>();
        root.Bind<Core::UpdateService::Interfaces::IUpdateService>()
            .FromInstance(updateService)
            .AsSingle();
    }
    engine::DiContainer root;
};

// The hero's parts reach its other components through the hero object's own container; the
// ones left empty are not bound, and the animation component never is.
TEST_F(CharacterInstallerTest, PublishesTheHerosPartsInItsOwnContext) {
    auto* tpl = engine::SceneObject::Create("Hero");
    tpl->SetActive(false);
    auto* character = tpl->AddComponent<CharacterComponent>();
    character->SetActor(tpl->AddComponent<Actor>());
    character->SetCollidersProvider(tpl->AddComponent<CollidersProviderComponent>());
    character->SetGroundCheck(tpl->AddComponent<GroundCheckComponent>());
    character->SetBonesProvider(tpl->AddComponent<BonesProviderComponent>());
    character->SetMovement(tpl->AddComponent<CharacterMovement>());
    character->SetAnimation(
        tpl->AddComponent<Tamblin::Levels::Characters::Animation::CharacterAnimationComponent>());
    auto* installer = tpl->AddComponent<CharacterInstaller>();
    tpl->AddComponent<engine::SceneObjectContext>()->SetComponentInstallers({installer});

    auto* made = root.InstantiateTemplate(tpl);
    auto* container = made->GetComponent<engine::SceneObjectContext>()->Container();
    ASSERT_NE(container, nullptr);
    auto* hero = made->GetComponent<CharacterComponent>();
    EXPECT_EQ(container->Resolve<CharacterComponent>().get(), hero);
    EXPECT_EQ(container->Resolve<IActor>().get(), made->GetComponent<Actor>());
    EXPECT_EQ(container->Resolve<CharacterMovement>().get(), hero->Movement());
    EXPECT_EQ(container->Resolve<GroundCheckComponent>().get(), hero->GroundCheck());
    EXPECT_EQ(container->Resolve<CollidersProviderComponent>().get(), hero->CollidersProvider());
    EXPECT_EQ(container->Resolve<BonesProviderComponent>().get(), hero->BonesProvider());
    EXPECT_EQ(container->TryResolve<Tamblin::Audio::CharacterAudio>(), nullptr);
    EXPECT_EQ(
        container
            ->TryResolve<Tamblin::Levels::Characters::Animation::CharacterAnimationComponent>(),
        nullptr);
    EXPECT_EQ(root.TryResolve<CharacterComponent>(), nullptr);
}

}  // namespace
}  // namespace LevelsTests
