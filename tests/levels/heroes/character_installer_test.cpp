/*
 * Wires up a hero template, instantiates it through the level's container and checks what the
 * copy's own container can resolve. The setters on the hero component decide which parts the
 * installer finds, and the object's context is handed that installer to run. The assertions then
 * compare the resolved parts with the copy's components or with what the copy's hero component
 * returns.
 */
#include "levels/heroes/character_installer.h"

#include <gtest/gtest.h>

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
#include "tests/kit/levels/level_kit.h"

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

// The actor asks the scene for the update service, which the kit's level context gives.
class CharacterInstallerTest : public testkit::levels::LevelFixture {};

// The hero's parts reach its other components through the hero object's own container; the
// ones left empty are not bound, and the animation component never is.
TEST_F(CharacterInstallerTest, PublishesTheHerosPartsInItsOwnContext) {
    auto* tpl = engine::SceneObject::Create("Hero");
    // The template stays inactive while it is wired, so its components do not wake with half their
    // parts set.
    tpl->SetActive(false);
    auto* character = tpl->AddComponent<CharacterComponent>();
    character->SetActor(tpl->AddComponent<Actor>());
    character->SetCollidersProvider(tpl->AddComponent<CollidersProviderComponent>());
    character->SetGroundCheck(tpl->AddComponent<GroundCheckComponent>());
    character->SetBonesProvider(tpl->AddComponent<BonesProviderComponent>());
    character->SetMovement(tpl->AddComponent<CharacterMovement>());
    // The animation part is set on purpose: its absence from the container below then comes from
    // the installer's choice and not from an empty field.
    character->SetAnimation(
        tpl->AddComponent<Tamblin::Levels::Characters::Animation::CharacterAnimationComponent>());
    auto* installer = tpl->AddComponent<CharacterInstaller>();
    tpl->AddComponent<engine::SceneObjectContext>()->SetComponentInstallers({installer});

    auto* made = container.InstantiateTemplate(tpl);
    auto* own = made->GetComponent<engine::SceneObjectContext>()->Container();
    // A fatal check, because the lines below dereference the container.
    ASSERT_NE(own, nullptr);
    auto* hero = made->GetComponent<CharacterComponent>();
    EXPECT_EQ(own->Resolve<CharacterComponent>().get(), hero);
    // The actor is asked for by its interface, and the match with the copy's own component shows
    // that the reference set on the template was moved over to the copy.
    EXPECT_EQ(own->Resolve<IActor>().get(), made->GetComponent<Actor>());
    EXPECT_EQ(own->Resolve<CharacterMovement>().get(), hero->Movement());
    EXPECT_EQ(own->Resolve<GroundCheckComponent>().get(), hero->GroundCheck());
    EXPECT_EQ(own->Resolve<CollidersProviderComponent>().get(), hero->CollidersProvider());
    EXPECT_EQ(own->Resolve<BonesProviderComponent>().get(), hero->BonesProvider());
    // Two different reasons lead to null here: the audio part was not set on the hero, while the
    // animation part was set but is not bound.
    EXPECT_EQ(own->TryResolve<Tamblin::Audio::CharacterAudio>(), nullptr);
    EXPECT_EQ(
        own->TryResolve<Tamblin::Levels::Characters::Animation::CharacterAnimationComponent>(),
        nullptr);
    // The hero's bindings stay out of the level's container, so several heroes can each bind their
    // own parts under the same types.
    EXPECT_EQ(container.TryResolve<CharacterComponent>(), nullptr);
}

}  // namespace
}  // namespace LevelsTests
