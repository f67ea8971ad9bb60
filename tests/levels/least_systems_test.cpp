// The endowment system's look-up of its targets. (The party's tests are with the heroes', the
// cutscene registry's with the cutscenes'.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/config_asset.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "interaction/actors/actor.h"
#include "interaction/endowments/actor_endowment_base.h"
#include "interaction/endowments/actor_endowment_system.h"
#include "tests/kit/levels/level.h"
#include "tests/kit/world_test.h"

namespace {

TEST(ActorEndowmentSystemTest, EachMissingTargetIsAnErrorAndTheRestAreLookedUp) {
    // Scene objects need a living world. Declared first, it is destroyed last, after the objects
    // that use it.
    engine::World world;
    testkit::LogCapture log;
    testkit::levels::FakeLevel level;
    auto* go = engine::SceneObject::Create("Hero");
    // Stays inactive for the whole test, so the actor is registered with the level by hand instead
    // of relying on it waking up.
    go->SetActive(false);
    auto* hero = go->AddComponent<Game::Interaction::Actors::Actor>();
    hero->SetName("actor_character_pibbo");
    level.RegisterActor(hero);
    engine::DiContainer container;
    container.Bind<Game::Levels::Internal::Interfaces::ILevel>().FromInstance(&level).AsSingle();
    auto* system = engine::SceneObject::Create("Endowments")
                       ->AddComponent<Game::Interaction::Endowments::ActorEndowmentSystem>();
    // Supplies the level that the system searches, so it has to come before Endow.
    container.Inject(*system);
    auto* endowment =
        engine::ConfigAsset::CreateInstance<Game::Interaction::Endowments::ActorEndowmentBase>();
    // The known name comes first and the unknown second.
    endowment->SetTargetActors({"actor_character_pibbo", "actor_character_nobody"});
    system->Endow(endowment);
    system->Disendow(endowment);
    // One error for each call, both with the same text. The list is compared as a whole, so an
    // error about the actor that does exist would fail the test.
    EXPECT_EQ(log.Messages(engine::LogType::Error),
              (std::vector<std::string>{
                  "Unable to Endow. Unable to find IActor: actor_character_nobody",
                  "Unable to Endow. Unable to find IActor: actor_character_nobody"}));
}

}  // namespace
