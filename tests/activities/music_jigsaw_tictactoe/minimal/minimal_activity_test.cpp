// The minimal activities: leaving cancels the capture and the captured reaction on every hero
// that has them, before the base deactivation; the basketball activity is the base alone.
#include "activities/music_jigsaw_tictactoe/minimal/minimal_activity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/config_asset.h"
#include "engine/content/field_codec.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/actors/actions/collections/action_info.h"
#include "interaction/actors/actor.h"
#include "interaction/performers/action_performer_base.h"
#include "tests/kit/levels/level_kit.h"

namespace MinimalTests {

// Writes each cancellation of its action into the level's trace.
class TracingPerformer : public Game::Interaction::Performers::ActionPerformerBase {
    ENGINE_OBJECT(TracingPerformer, Game::Interaction::Performers::ActionPerformerBase)
public:
    // Not owned: it points at the fixture's trace, and the fixture must set it, the owner and the
    // action config before any cancellation, since CancelAction uses all three without a check.
    testkit::levels::Trace* trace = nullptr;
    std::string owner;
    bool CanPerform(const ActionInfoPtr&) override { return true; }
    void CancelAction() override {
        // The line is written before the base cancels, for example "cancel capture
        // actor_character_zinni".
        trace->push_back("cancel " + ActionConfig()->Id() + " " + owner);
        ActionPerformerBase::CancelAction();
    }
};

}  // namespace MinimalTests

ENGINE_REGISTER(MinimalTests::TracingPerformer, Game::Interaction::Performers::ActionPerformerBase,
                "MinimalTests.TracingPerformer")

namespace MinimalTests {
namespace {

using Game::Interaction::Actors::Actions::ActionConfig;
using Tamblin::Activities::Minimal::BasketballActivity;
using Tamblin::Activities::Minimal::MinimalActivity;

// A new config at each call, so the activity's "capture" and a performer's "capture" are two
// objects that share only their id; the cancellations seen in these tests therefore come from
// matching ids, not pointers.
ActionConfig* Action(const std::string& id) {
    auto* action = engine::ConfigAsset::CreateInstance<ActionConfig>();
    action->SetId(id);
    return action;
}

class MinimalActivityTest : public testkit::levels::LevelFixture {
protected:
    MinimalActivityTest() {
        testkit::levels::HeroOptions options;
        options.beforeActivation = [this](testkit::levels::TestHero& h) {
            // Pibbo has neither action: it is skipped.
            if (h.actor->Name() == "actor_character_pibbo") return;
            // The list begins with the hero's own drag performer, so that setting the list keeps
            // it beside the two tracing ones.
            std::vector<engine::Ref<Game::Interaction::Performers::ActionPerformerBase>> performers{
                h.drag};
            for (const char* id : {"capture", "on_captured"}) {
                auto* p = h.object->AddComponent<TracingPerformer>();
                p->trace = &trace;
                p->owner = h.actor->Name();
                p->SetActionConfig(Action(id));
                performers.push_back(p);
            }
            h.actor->SetActionPerformers(performers);
        };
        AddHeroes(options);
        cameras->known.push_back("cam_minimal");
        config->SetMainCameraId("cam_minimal");
    }

    std::vector<std::string> Since(std::size_t start) const {
        return {trace.begin() + static_cast<std::ptrdiff_t>(start), trace.end()};
    }

    ActivityConfig* config = engine::ConfigAsset::CreateInstance<ActivityConfig>();
};

TEST_F(MinimalActivityTest, LeavingCancelsBothActionsOnEveryHeroBeforeTheCameraGoes) {
    auto parts = MakeActivity<MinimalActivity>("minimal", config, [](auto& p) {
        p.activity->SetActions(Action("capture"), Action("on_captured"));
    });
    parts.activity->Activate();
    // Both actions are started on the two heroes that have them, so the deactivation has something
    // to cancel.
    for (auto* hero : {zinni.actor, bunjo.actor})
        for (const char* id : {"capture", "on_captured"})
            hero->PerformAction(
                id,
                std::make_shared<Game::Interaction::Actors::Actions::Collections::ActionInfo>());
    // Marked after activation and the started actions, so the camera's enable line stays out of
    // the comparison.
    const std::size_t start = trace.size();
    parts.activity->Deactivate();
    // The order is by action first and hero second: capture on both heroes, then on_captured on
    // both, then the camera. The equality is exact, so a line for Pibbo would fail it.
    const std::vector<std::string> expected = {
        "cancel capture actor_character_zinni", "cancel capture actor_character_bunjo",
        "cancel on_captured actor_character_zinni", "cancel on_captured actor_character_bunjo",
        "camera disable cam_minimal"};
    EXPECT_EQ(Since(start), expected);
    EXPECT_FALSE(parts.activity->IsActive());

    // An inactive activity cancels nothing.
    const std::size_t again = trace.size();
    parts.activity->Deactivate();
    EXPECT_EQ(Since(again), std::vector<std::string>{});
}

TEST_F(MinimalActivityTest, ActivationAndTheBasketballActivityAreTheBaseAlone) {
    // No setup callback, so SetActions is not called. The heroes still carry their tracing
    // performers, and a stray cancellation would show up as an extra line.
    auto minimal = MakeActivity<MinimalActivity>("minimal", config);
    const std::size_t start = trace.size();
    minimal.activity->Activate();
    EXPECT_TRUE(minimal.activity->IsActive());
    EXPECT_EQ(Since(start), std::vector<std::string>{"camera enable cam_minimal"});
    minimal.activity->Deactivate();  // no actions set: only the base

    auto basketball = MakeActivity<BasketballActivity>("basketball", config);
    // Taken after the minimal activity has left, so its camera line is not counted among the
    // basketball activity's two.
    const std::size_t before = trace.size();
    basketball.activity->Activate();
    basketball.activity->Deactivate();
    EXPECT_EQ(Since(before), (std::vector<std::string>{"camera enable cam_minimal",
                                                       "camera disable cam_minimal"}));
}

}  // namespace
}  // namespace MinimalTests
