// The performers that exist to carry add-ons or raise tap events.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/content/config_asset.h"
#include "interaction/endowments/action_performer_addon_endowment.h"
#include "interaction/performers/simple_interact_action_performer.h"
#include "tests/interaction/actor_fixture.h"

namespace InteractionTests {
namespace {

namespace Perf = Game::Interaction::Performers;
using Lines = std::vector<std::string>;

class InteractTest : public ActorFixture {};

// The same endowment serves both passes, but each pass makes a new actor, so no add-on or open
// performance carries over from the accepting case to the declining one.
TEST_F(InteractTest, AnInteractionFinishesWithItsAddOnsOrAtOnceWhenAllDecline) {
    auto* endowment = engine::ConfigAsset::CreateInstance<
        Game::Interaction::Endowments::ActionPerformerAddonEndowment>();
    endowment->SetId("pole");
    for (bool accepts : {true, false}) {
        Actor* hero = MakeActorOf<Perf::SimpleInteractActionPerformer>(
            accepts ? "Accepts" : "Declines", {"interact"});
        auto* interact = hero->sceneObject()->GetComponent<Perf::SimpleInteractActionPerformer>();
        interact->AddAddon(TestAddon::StaticType(), endowment);
        auto* addon = hero->sceneObject()->GetComponent<TestAddon>();
        addon->canActivate = accepts;
        ASSERT_TRUE(hero->CanPerformAction("interact", Info()));
        hero->PerformAction("interact", Info());
        EXPECT_EQ(interact->IsPerforming(), accepts) << accepts;
        // While the accepting add-on holds the performance open, a second one must be refused; for
        // the declining add-on the conjunction is false whatever CanPerformAction returns, so that
        // case demands nothing here.
        EXPECT_FALSE(hero->CanPerformAction("interact", Info()) && accepts);
        // In the declining pass this finishes an add-on that sat the performance out, which must
        // neither disturb the idle performer nor add a deactivation.
        addon->Finish();
        EXPECT_FALSE(interact->IsPerforming()) << accepts;
        EXPECT_EQ(addon->deactivations, accepts ? 1 : 0);
    }
}

TEST_F(InteractTest, TheTapEventActionRaisesEverythingInsideEachCall) {
    Actor* hero = MakeActorOf<Perf::ActorEventOnTapAction>("hero", {"onTap"});
    Record(hero);
    hero->AddOnTapped([this] { trace.push_back("tapped"); });
    hero->AddOnActorTapped([this](IActor* a) { trace.push_back("tapped " + a->Name()); });
    // The whole list is compared, so order counts: both tap callbacks run between Started and
    // Finished, the plain one before the one that receives the actor.
    const Lines once{"hero onTap PreStart", "hero onTap Started", "tapped", "tapped hero",
                     "hero onTap Finished"};
    for (int i = 0; i < 2; ++i) {
        // Without the clear, the second pass would compare ten lines with these five.
        trace.clear();
        ASSERT_TRUE(hero->CanPerformAction("onTap", Info()));
        hero->PerformAction("onTap", Info());
        EXPECT_EQ(trace, once) << i;
    }
}

}  // namespace
}  // namespace InteractionTests
