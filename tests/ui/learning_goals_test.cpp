/*
 * Drives the popup that shows an activity's learning goals when its scene is first entered. A
 * display wakes with an activity id, waits two seconds of game time, marks the id as seen, opens
 * its view as a navigation step and stops game time. The view then ends after ten seconds of real
 * time, by the back key or by its close button, and the former time scale returns. The time scale,
 * the quality level, the stored marks and the navigation service are reached through static calls,
 * so the fixture sets up what it needs before a display is made.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/navigation/navigation_command.h"
#include "core/services/service_container.h"
#include "engine/app/quality_settings.h"
#include "engine/loop/time.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/scene_object.h"
#include "tests/ui/ui_test.h"
#include "ui/navigation/navigation_service.h"
#include "ui/widgets/activity_learning_goal_display.h"

namespace {

using Tamblin::UI::ActivityLearningGoalDisplay;
using Tamblin::UI::LearningGoal;
using Tamblin::UI::LearningGoalView;

class LearningGoalsTest : public uitest::UiTest {
protected:
    Tamblin::UI::NavigationService* nav = Tamblin::UI::NavigationService::Instance();

    // The service must be registered and the content mounted before a display wakes. The time
    // scale is 0.5 and not 1, so that a popup which put back a fixed 1 on closing would be
    // noticed.
    void SetUp() override {
        MountShippedContent();
        Quillmoth::Core::ServiceContainer::AddService<Tamblin::UI::INavigationService>(nav);
        engine::QualitySettings::SetQualityLevel(6);
        engine::Time::SetTimeScale(0.5f);
    }

    // A display as a pack scene holds it: its fields set before it wakes.
    ActivityLearningGoalDisplay* Display(const std::string& id) {
        auto* object = engine::SceneObject::Create("Goals");
        object->SetActive(false);
        auto* display = object->AddComponent<ActivityLearningGoalDisplay>();
        display->activityId = id;
        display->learningIcons = {LearningGoal::Shapes, LearningGoal::CodingSkills,
                                  LearningGoal::Sorting};
        object->SetActive(true);
        return display;
    }

    // Game time runs at half speed until the popup stops it.
    void GameSeconds(float s) { Seconds(s / engine::Time::timeScale()); }
};

TEST(LearningGoalPathsTest, EveryGoalHasItsIconPathSpelledAsTheResources) {
    EXPECT_EQ(LearningGoalView::MapPath(LearningGoal::ColorMixing),
              "UI/LearningIcons/LearningIcon - Color Mixing");
    EXPECT_EQ(LearningGoalView::MapPath(LearningGoal::MathSpacialRelations),
              "UI/LearningIcons/LearningIcon - Math Spacial Relations");
    // The path is a lookup key, so it follows the resource's spelling and not the enumerator's;
    // changing a letter on one side alone would lose the icon.
    EXPECT_EQ(LearningGoalView::MapPath(LearningGoal::ExecutiveFunctionPersistence),
              "UI/LearningIcons/LearningIcon - Executive Function Persistance");
    EXPECT_EQ(LearningGoalView::MapPath(LearningGoal::CreativityMusic),
              "UI/LearningIcons/LearningIcon - Creativity Music");
    EXPECT_EQ(LearningGoalView::MapPath(static_cast<LearningGoal>(22)), "");
}

TEST_F(LearningGoalsTest, FirstEntryShowsAfterTheDelayPausedAndClosesByRealTime) {
    auto* display = Display("pack_a");
    Frames(2);
    // At a scale of 0.5 these are 3.8 real seconds, just short of the delay. GameSeconds divides
    // by the current scale, so call it only while no popup holds the scale at 0.
    GameSeconds(1.9f);
    EXPECT_EQ(display->View(), nullptr);
    ASSERT_TRUE(RunUntil([display] { return display->View() != nullptr; }));
    LearningGoalView* view = display->View();
    // The mark is written when the popup opens, so an activity left before the popup closes still
    // counts as seen.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("quillmoth.activity.viewed.pack_a"), 1);
    // The scale is read a frame after the view appears, when the popup has stopped game time.
    Frames(1);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(view->IsShowing());
    // The icons in order under the layout.
    engine::Transform* icons = view->iconLayout.get();
    ASSERT_EQ(icons->childCount(), 3u);
    EXPECT_EQ(icons->GetChild(0)->sceneObject()->name(), "LearningIcon - Shapes(Clone)");
    EXPECT_EQ(icons->GetChild(1)->sceneObject()->name(), "LearningIcon - Coding Skills(Clone)");
    EXPECT_EQ(icons->GetChild(2)->sceneObject()->name(), "LearningIcon - Sorting(Clone)");

    // Game time stands still here, so a timer counting it would never end. The two waits make ten
    // real seconds.
    Seconds(9.7);
    EXPECT_TRUE(display->View());
    Seconds(0.3);
    EXPECT_FALSE(display->View());
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    // Closing by the timer must also take the popup's step off the navigation stack, or the next
    // back press would go to a popup that is gone.
    EXPECT_EQ(nav->Count(), 0u);
}

TEST_F(LearningGoalsTest, ASeenIdShowsNothingAndWaitsForNothing) {
    engine::PlayerPrefs::SetInt("quillmoth.activity.viewed.pack_a", 1);
    auto* display = Display("pack_a");
    EXPECT_TRUE(display->HasViewedPopup());
    GameSeconds(3);
    // A direct call is refused as well: the mark is checked there too, not just on waking.
    display->DisplayLearningGoals();
    EXPECT_EQ(display->View(), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
}

TEST_F(LearningGoalsTest, QualityLevelZeroShowsNothingAndRemembersNothing) {
    engine::QualitySettings::SetQualityLevel(0);
    auto* display = Display("pack_b");
    GameSeconds(3);
    EXPECT_EQ(display->View(), nullptr);
    // Without a mark the id still counts as unseen, so this entry does not use up the popup.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("quillmoth.activity.viewed.pack_b"));
}

TEST_F(LearningGoalsTest, BackKeyOrCloseButtonEndsItAndRestoresTheTimeScale) {
    for (bool byBack : {true, false}) {
        SCOPED_TRACE(byBack ? "back key" : "close button");
        // Each round needs its own id, since opening the popup marks the id and a second round
        // with it would show nothing.
        auto* display = Display(byBack ? "back" : "button");
        Frames(1);
        GameSeconds(2.1f);
        ASSERT_TRUE(display->View());
        Frames(1);
        ASSERT_EQ(engine::Time::timeScale(), 0);
        if (byBack)
            PressBack();
        else
            display->View()->CloseDialog();
        Frames(1);
        EXPECT_FALSE(display->View());
        EXPECT_EQ(engine::Time::timeScale(), 0.5f);
        // The timer later finds no popup.
        Seconds(11);
        // Eleven seconds outlast the ten of the close timer, which must not touch the time scale
        // or the stack again.
        EXPECT_EQ(engine::Time::timeScale(), 0.5f);
        EXPECT_EQ(nav->Count(), 0u);
        engine::Object::Destroy(display->sceneObject());
        Frames(1);
    }
}

TEST_F(LearningGoalsTest, TheCloseTimerLeavesADialogOpenedAboveThePopup) {
    auto* display = Display("pack_c");
    Frames(1);
    GameSeconds(2.1f);
    Frames(1);
    int dialogBacks = 0;
    // The dialog's step now lies above the popup's. A timer that just popped the top step would
    // call this callback and leave the popup open.
    nav->PushNavigationCommand(
        std::make_shared<Tamblin::UI::DialogNavigationCommand>([&dialogBacks] { ++dialogBacks; }));
    Seconds(10.2);
    EXPECT_FALSE(display->View());
    EXPECT_EQ(dialogBacks, 0);
    // The step left is the dialog's; the popup's was taken out from beneath it.
    EXPECT_EQ(nav->Count(), 1u);
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
}

}  // namespace
