// The operations every forest activity uses on a character actor: a walk that starts after its
// pause, an animation whose failure still ends it, and the hub-component lookup.
#include "activities/forest/shared/forest_actor_operations.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/content/config_asset.h"
#include "interaction/actors/actor.h"
#include "interaction/actors/animation/actor_animation_component.h"
#include "interaction/actors/animation/animation_config.h"
#include "tests/kit/levels/heroes.h"

namespace ForestTests {
namespace {

using testkit::levels::HeroOptions;
using testkit::levels::MakeFloor;
using testkit::levels::MakeHero;

using Tamblin::Activities::Forest::ForestActorOperations;
using AnimEventKind = ForestActorOperations::AnimEventKind;

// Lays a floor before each test body runs, so a hero made there has ground to walk on. The actors
// are made inside the tests, because each case depends on which components its actor has or lacks.
class ForestActorOperationsTest : public testkit::WorldTest {
protected:
    void SetUp() override { MakeFloor(); }
};

TEST_F(ForestActorOperationsTest, AWalkStartsAfterItsPauseAndArrives) {
    HeroOptions options;
    options.withAgent = true;
    auto hero = MakeHero(options);
    Frames(1);
    ForestActorOperations::ActorGoToPosition(hero.actor, {4, 0, 0}, 1.5f);
    // The pause is checked from both sides: still at 0.2 s, moving 0.1 s later, so the start must
    // fall between those two points.
    Seconds(0.2);
    EXPECT_FALSE(hero.movement->IsMoving());
    Seconds(0.1);
    EXPECT_TRUE(hero.movement->IsMoving());
    EXPECT_TRUE(RunUntil([&] { return !hero.movement->IsMoving(); }));
    // Standing still does not prove arrival, as a blocked walk stops too. The distance settles it:
    // stopping at x = 3.6 passes, at 3.4 fails.
    EXPECT_LT(engine::Vector3::Distance(hero.object->transform()->position(), {4, 0, 0}), 0.5f);
}

TEST_F(ForestActorOperationsTest, AnActorThatIsNoCharacterIsAnErrorNamingIt) {
    auto* actor = Spawn<Game::Interaction::Actors::Actor>("Stone");
    actor->SetName("actor_stone");
    // The walk order reports the missing component in the log and returns, while the lookup below
    // throws. Callers have to handle the two differently.
    ForestActorOperations::ActorGoToPosition(actor, {1, 0, 0}, 1);
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "Unable to get CharacterMovement component from actor: actor_stone"))
        << log.Dump();
    try {
        ForestActorOperations::GetActorCharacterComponent(actor);
        // Reached only when the lookup returns normally; without it a missing exception would let
        // the test pass.
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "Unable to get CharacterComponent component from actor: actor_stone");
    }
    auto hero = MakeHero();
    EXPECT_EQ(ForestActorOperations::GetActorCharacterComponent(hero.actor), hero.character);
}

TEST_F(ForestActorOperationsTest, AnAnimationThatCannotStartOrTimesOutCountsAsEnded) {
    auto* config = engine::ConfigAsset::CreateInstance<
        Game::Interaction::Actors::Animation::AnimationConfig>();
    config->Id = "bird_knock";
    std::vector<AnimEventKind> events;
    auto record = [&](AnimEventKind kind) { events.push_back(kind); };

    auto* bare = Spawn<Game::Interaction::Actors::Actor>("Bird");
    bare->SetName("actor_bird");
    ForestActorOperations::PlayActorAnimation(bare, config, 0, record);
    // No time passes between the call and this check, so Exit has to arrive during the call
    // itself. Comparing the whole vector also rules out a second event.
    EXPECT_EQ(events, std::vector<AnimEventKind>{AnimEventKind::Exit});
    EXPECT_TRUE(log.Matches("actor_bird: animation bird_knock cannot start")) << log.Dump();

    // A component whose animator lacks the id: it never ends by itself.
    events.clear();
    auto* object = engine::SceneObject::Create("Bird2");
    auto* actor = object->AddComponent<Game::Interaction::Actors::Actor>();
    actor->SetName("actor_bird2");
    object->AddComponent<Game::Interaction::Actors::Animation::ActorAnimationComponent>();
    ForestActorOperations::PlayActorAnimation(actor, config, 0, record);
    EXPECT_TRUE(events.empty());
    // Waits half a second past the component's own limit, so the test follows the constant if it
    // changes.
    Seconds(Game::Interaction::Actors::Animation::ActorAnimationComponent::kAnimationTimeout + 0.5);
    EXPECT_EQ(events, std::vector<AnimEventKind>{AnimEventKind::Exit});
    EXPECT_TRUE(log.Matches("actor_bird2: animation bird_knock timed out")) << log.Dump();
}

}  // namespace
}  // namespace ForestTests
