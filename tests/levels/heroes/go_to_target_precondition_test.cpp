/*
 * Checks a precondition evaluator that decides whether one actor may walk to another, against real
 * actors and a fake party. The fixture builds the actors, and the single test takes one evaluator
 * through its aliases, injection, evaluations and release. Each action info carries its actors
 * under the same aliases the evaluator was given. The leader and the target's capturer change
 * between evaluations, so the order of the steps decides each expected result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/di/di_container.h"
#include "interaction/actors/actions/collections/action_info.h"
#include "interaction/actors/actor.h"
#include "interaction/performers/action_performer_base.h"
#include "interaction/performers/performer_roles.h"
#include "levels/heroes/preconditions/go_to_target_precondition_evaluator.h"
#include "tests/kit/levels/capturable.h"
#include "tests/kit/levels/level_kit.h"
#include "tests/kit/world_test.h"

namespace LevelsTests {

using namespace testkit::levels;

using HeldThing = testkit::levels::SetCapturable;

namespace {

// A capturer with fixed answers: it reports itself full and capturing for every name, yet returns
// null for its actor, its captured actor and any transform.
struct Hand : Game::Interaction::Performers::ICapturer {
    Game::Interaction::Actors::IActor* Actor() const override { return nullptr; }
    int Priority() const override { return 0; }
    bool IsCapturing(const std::string&) const override { return true; }
    void SetPriority(int) override {}
    bool IsFull() const override { return true; }
    Game::Interaction::Actors::IActor* Captured() const override { return nullptr; }
    engine::Transform* GetTransformForActor(Game::Interaction::Actors::IActor*) override {
        return nullptr;
    }
    bool IsConstraining() const override { return false; }
    void ConstrainTo(Game::Interaction::Performers::ICapturable*) override {}
    void Unconstrain() override {}
};

class GoToTargetPreconditionTest : public testkit::WorldTest {
protected:
    using Actor = Game::Interaction::Actors::Actor;
    using ActionInfo = Game::Interaction::Actors::Actions::Collections::ActionInfo;

    // Returns the actor component, not its object. A holdable actor also overwrites `held`, so
    // after several holdable actors only the last one can be reached through that field.
    Actor* Make(const std::string& name, bool holdable = false) {
        auto* go = engine::SceneObject::Create(name);
        go->SetActive(false);  // wakes with its performers set
        auto* actor = go->AddComponent<Actor>();
        actor->SetName(name);
        if (holdable) {
            held = go->AddComponent<HeldThing>();
            // The same component is the actor's only performer and the thing the test later gives
            // a capturer, so changing `held` changes what the evaluator finds on the target.
            actor->SetActionPerformers(
                {engine::Ref<Game::Interaction::Performers::ActionPerformerBase>(held)});
        }
        go->SetActive(true);
        return actor;
    }

    // Shared with the container rather than copied into it, so a leader set after Inject still
    // reaches the evaluator.
    std::shared_ptr<FakeParty> party = std::make_shared<FakeParty>();
    // Stays null until Make is called with holdable set.
    HeldThing* held = nullptr;
};

TEST_F(GoToTargetPreconditionTest, OnlyTheLeaderWalksAndNeverToAHeldThing) {
    engine::DiContainer container;
    using Party = Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem;
    container.Bind<Party>().FromInstance(std::static_pointer_cast<Party>(party)).AsSingle();
    Game::Levels::Heroes::Preconditions::GoToTargetPreconditionEvaluator evaluator;
    evaluator.SetTargettedAlias("targetable");
    evaluator.SetGoerAlias("goer");
    evaluator.Inject(container);

    Actor* pibbo = Make("Pibbo");
    Actor* bunjo = Make("Bunjo");
    Actor* ball = Make("ball", true);
    party->leader = "Pibbo";
    auto info = [&](Actor* goer) {
        auto i = std::make_shared<ActionInfo>();
        i->Add("goer", goer, {});
        i->Add("targetable", ball, {});
        return i;
    };
    // With the ball free, leadership alone decides: Pibbo leads and may go, Bunjo does not lead
    // and is refused.
    EXPECT_TRUE(evaluator.Evaluate(info(pibbo)));
    EXPECT_FALSE(evaluator.Evaluate(info(bunjo)));

    // Held by someone: refused for every goer.
    Hand hand;
    // Pibbo still leads here, so the change of its result from true to false comes from the
    // capturer alone.
    held->capturer = &hand;
    EXPECT_FALSE(evaluator.Evaluate(info(pibbo)));
    EXPECT_FALSE(evaluator.Evaluate(info(bunjo)));
    // Checked before the incomplete info below, which does log an error: an ordinary refusal is a
    // quiet false.
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();

    auto noGoer = std::make_shared<ActionInfo>();
    noGoer->Add("targetable", ball, {});
    EXPECT_FALSE(evaluator.Evaluate(noGoer));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Unable to locate goer in actionInfo: ActionInfo"));
    evaluator.Uninject(container);
}

}  // namespace
}  // namespace LevelsTests
