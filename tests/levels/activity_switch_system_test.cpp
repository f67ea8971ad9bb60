/*
 * Runs ActivitySwitchSystem against a fake level with two activities, X and Y, and a fake camera
 * system. The fakes and the switched callback write to one trace, so comparing it checks the order
 * of the steps as well as their presence. Tests that start from an active X switch to it first and
 * then clear the trace, leaving only the lines of the step under test.
 */
#include "levels/activities/activity_switch_system.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/content/config_asset.h"
#include "engine/di/di_container.h"
#include "tests/kit/levels/level_kit.h"

namespace LevelsTests {

using namespace testkit::levels;
using Game::Levels::Activities::Interfaces::IActivity;
using Game::Levels::Internal::Interfaces::ILevel;
using Game::Levels::Internal::Systems::Cameras::Interfaces::ICameraSystem;
namespace {

using Game::Levels::Internal::Systems::ActivitySwitch::ActivitySwitchSystem;
using Game::Levels::Internal::Systems::ActivitySwitch::Config::ActivitySwitchSystemConfig;

class ActivitySwitchTest : public testkit::WorldTest {
protected:
    ActivitySwitchTest() {
        level.Add(&x);
        level.Add(&y);
        container.Bind<ILevel>().FromInstance(static_cast<ILevel*>(&level));
        container.Bind<ICameraSystem>().FromInstance(static_cast<ICameraSystem*>(&cameras));
        auto* config = engine::ConfigAsset::CreateInstance<ActivitySwitchSystemConfig>();
        // This is the 1.5 that appears in the expected "mute X 1.5" lines.
        config->SetActivityBoundsDeactivationTime(1.5f);
        auto* go = engine::SceneObject::Create("Switch");
        // Inactive until the config is set and the level and cameras are injected, so the system
        // does not start without them.
        go->SetActive(false);
        system = go->AddComponent<ActivitySwitchSystem>();
        system->SetConfig(config);
        container.Inject(*system);
        go->SetActive(true);
        // Writing to the shared trace fixes the place of the callback in the order: it has to come
        // last, after the new activity was activated.
        system->AddOnActivitySwitched([this] { trace.push_back("switched"); });
    }

    Trace trace;
    FakeCameraSystem cameras{trace};
    FakeLevel level{trace};
    FakeActivity x{trace, "X"};
    FakeActivity y{trace, "Y"};
    engine::DiContainer container;
    ActivitySwitchSystem* system = nullptr;
};

TEST_F(ActivitySwitchTest, SwitchDeactivatesThePreviousFirstAndMutesEveryArea) {
    system->ActivateActivity("X");
    trace.clear();
    system->ActivateActivity("Y");
    // The old activity is taken down completely before the new one is set up, and the mutes fall
    // in between, covering the area being left as well as the one being entered. The camera lines
    // end in a space because these activities have no cameras.
    EXPECT_EQ(trace, (Trace{"X deactivate", "cameras unregister ", "actors unregister X",
                            "mute X 1.5", "mute Y 1.5", "cameras register ", "actors register Y",
                            "Y activate", "switched"}));
    EXPECT_EQ(system->CurrentActivity(), &y);
    EXPECT_FALSE(x.IsActive());
    EXPECT_TRUE(y.IsActive());
}

// Refused ids leave the current activity untouched and raise nothing.
TEST_F(ActivitySwitchTest, CurrentAndUnknownIdsAreRefusedWithAWarning) {
    const struct {
        std::string id;
        std::string warning;
    } cases[] = {
        {"X", "Attempting to activate an already active activity: X"},
        {"Nope", "Attempting to activate an unknown activity: Nope"},
    };
    system->ActivateActivity("X");
    for (const auto& c : cases) {
        // Trace and log are both cleared, so a warning from the case before cannot satisfy this
        // one.
        trace.clear();
        log.Clear();
        system->ActivateActivity(c.id);
        // An empty trace rules out a deactivation, a mute and the switched callback alike.
        EXPECT_TRUE(trace.empty()) << c.id;
        EXPECT_TRUE(log.Has(engine::LogType::Warning, c.warning)) << log.Dump();
        EXPECT_EQ(system->CurrentActivity(), &x);
        EXPECT_TRUE(x.IsActive());
    }
}

// A throwing activity is logged; the cameras and actors still follow and the switch ends.
TEST_F(ActivitySwitchTest, ErrorsOfAnActivityAreLoggedAndTheSwitchGoesOn) {
    system->ActivateActivity("X");
    // Set only after X was activated, so the errors arise in the switch from X to Y and nowhere
    // earlier.
    x.throwOnDeactivate = true;
    y.throwOnActivate = true;
    trace.clear();
    system->ActivateActivity("Y");
    // The same lines as in a switch without errors: neither throw may skip a later step.
    EXPECT_EQ(trace, (Trace{"X deactivate", "cameras unregister ", "actors unregister X",
                            "mute X 1.5", "mute Y 1.5", "cameras register ", "actors register Y",
                            "Y activate", "switched"}));
    // The pattern leaves room before "bust" for whatever the log puts in front of the exception's
    // own text.
    EXPECT_TRUE(log.Matches("^Error deactivating activity: X\\. Error: .*bust$")) << log.Dump();
    EXPECT_TRUE(log.Matches("^Error activating activity: Y\\. Error: .*boom$")) << log.Dump();
    // Y becomes the current activity even though its activation threw.
    EXPECT_EQ(system->CurrentActivity(), &y);
}

TEST_F(ActivitySwitchTest, DeactivatingTheCurrentKeepsItsIdAndActivity) {
    // With nothing activated yet, the call has to be a quiet no-op.
    system->TryDeactivateCurrentActivity();
    EXPECT_TRUE(trace.empty());
    system->ActivateActivity("X");
    trace.clear();
    system->TryDeactivateCurrentActivity();
    // Only the first half of a switch: no area is muted and the switched callback is not raised.
    EXPECT_EQ(trace, (Trace{"X deactivate", "cameras unregister ", "actors unregister X"}));
    trace.clear();
    // X is inactive now but still counts as the current activity, so asking for it again is
    // refused and nothing is traced.
    system->ActivateActivity("X");
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(system->CurrentActivity(), &x);
    EXPECT_FALSE(x.IsActive());
}

}  // namespace
}  // namespace LevelsTests
