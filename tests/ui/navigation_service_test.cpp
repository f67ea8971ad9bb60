#include "ui/navigation/navigation_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/ui/ui_test.h"

namespace {

using namespace Tamblin::UI;

class NavigationServiceTest : public uitest::UiTest {
protected:
    NavigationService* nav = NavigationService::Instance();
    std::vector<std::string> backs;

    template <class Kind>
    std::shared_ptr<Kind> Step(const std::string& name) {
        return std::make_shared<Kind>([this, name] { backs.push_back(name); });
    }
};

TEST_F(NavigationServiceTest, ASceneStepReplacesEverythingAndPopsRunLastInFirstOut) {
    nav->PushNavigationCommand(Step<ScreenNavigationCommand>("screen"));
    nav->PushNavigationCommand(Step<SceneNavigationCommand>("scene"));
    nav->PushNavigationCommand(Step<ScreenNavigationCommand>("screen 2"));
    nav->PushNavigationCommand(Step<DialogNavigationCommand>("dialog"));
    EXPECT_EQ(nav->Count(), 3u);

    nav->PopNavigationCommand();
    nav->PopNavigationCommand();
    nav->PopNavigationCommand();
    nav->PopNavigationCommand();  // empty: nothing
    EXPECT_EQ(backs, (std::vector<std::string>{"dialog", "screen 2", "scene"}));
}

TEST_F(NavigationServiceTest, TheTerminatingSignalEmptiesTheStackWithoutBeingKept) {
    nav->PushNavigationCommand(Step<SceneNavigationCommand>("scene"));
    nav->PushNavigationCommand(Step<DialogNavigationCommand>("dialog"));
    nav->PushNavigationCommand(std::make_shared<TerminatingNavigationCommand>());
    EXPECT_EQ(nav->Count(), 0u);
    nav->PopNavigationCommand();
    EXPECT_TRUE(backs.empty());
}

// A back action may open the next place at once; the popped step must already be gone.
TEST_F(NavigationServiceTest, AStepIsOffTheStackBeforeItsActionRuns) {
    nav->PushNavigationCommand(std::make_shared<ScreenNavigationCommand>([this] {
        backs.push_back(std::to_string(nav->Count()));
        nav->PushNavigationCommand(Step<DialogNavigationCommand>("pushed by the action"));
    }));
    nav->PopNavigationCommand();
    EXPECT_EQ(backs, (std::vector<std::string>{"0"}));
    ASSERT_EQ(nav->Count(), 1u);
    nav->PopNavigationCommand();
    EXPECT_EQ(backs.back(), "pushed by the action");
}

TEST_F(NavigationServiceTest, TheBackKeyPopsOneStepAPressButNeverABlockingStep) {
    PressBack();  // empty stack: nothing
    nav->PushNavigationCommand(Step<SceneNavigationCommand>("scene"));
    nav->PushNavigationCommand(Step<DialogNavigationCommand>("dialog"));
    nav->PushNavigationCommand(Step<NoBackButtonNavigationCommand>("overlay"));

    PressBack();
    EXPECT_TRUE(backs.empty());
    EXPECT_EQ(nav->Count(), 3u);

    nav->PopNavigationCommand();  // the overlay is hidden by code
    PressBack();
    EXPECT_EQ(backs, (std::vector<std::string>{"overlay", "dialog"}));

    // Held down over several frames, the key still counts once.
    engine::Input::SetKey(engine::KeyCode::Escape, true);
    Frames(5);
    engine::Input::SetKey(engine::KeyCode::Escape, false);
    Frames(1);
    EXPECT_EQ(backs.back(), "scene");
    EXPECT_EQ(nav->Count(), 0u);
}

TEST_F(NavigationServiceTest, RemovingAStepTakesItFromWhereverItLiesAndRunsItOnce) {
    nav->PushNavigationCommand(Step<SceneNavigationCommand>("scene"));
    auto overlay = Step<NoBackButtonNavigationCommand>("overlay");
    nav->PushNavigationCommand(overlay);
    nav->PushNavigationCommand(Step<DialogNavigationCommand>("dialog"));

    EXPECT_TRUE(nav->RemoveNavigationCommand(overlay.get()));
    EXPECT_EQ(backs, std::vector<std::string>{"overlay"});
    EXPECT_FALSE(nav->RemoveNavigationCommand(overlay.get()));  // gone: nothing runs again
    EXPECT_FALSE(nav->RemoveNavigationCommand(nullptr));
    EXPECT_EQ(backs.size(), 1u);

    // The steps around it keep their order.
    PressBack();
    PressBack();
    EXPECT_EQ(backs, (std::vector<std::string>{"overlay", "dialog", "scene"}));
}

// A screen that answers the back key by opening a dialog once, as the main menu's exit prompt
// does (its own guard keeps the closing press from reopening it).
class PromptOnBack : public engine::GameBehaviour {
    ENGINE_OBJECT(PromptOnBack, engine::GameBehaviour)
public:
    std::vector<std::string>* backs = nullptr;

protected:
    void Update() override {
        if (opened || !engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
        opened = true;
        NavigationService::Instance()->PushNavigationCommand(
            std::make_shared<DialogNavigationCommand>([this] { backs->push_back("prompt"); }));
    }

private:
    bool opened = false;
};

// The screen is made before the service, so creation order alone would run its check first and
// let the service pop the prompt that the same press opened.
TEST(NavigationServiceOrderTest, TheServiceChecksTheBackKeyBeforeTheScreens) {
    engine::World world;
    std::vector<std::string> backs;
    auto* screen = engine::SceneObject::Create("Menu")->AddComponent<PromptOnBack>();
    screen->backs = &backs;
    auto* nav = NavigationService::Instance();
    world.RunFrames(1, 1.0f / 60);

    engine::Input::SetKey(engine::KeyCode::Escape, true);
    world.RunFrames(1, 1.0f / 60);
    engine::Input::SetKey(engine::KeyCode::Escape, false);
    world.RunFrames(1, 1.0f / 60);
    EXPECT_EQ(nav->Count(), 1u);
    EXPECT_TRUE(backs.empty());

    engine::Input::SetKey(engine::KeyCode::Escape, true);
    world.RunFrames(1, 1.0f / 60);
    EXPECT_EQ(backs, std::vector<std::string>{"prompt"});
    EXPECT_EQ(nav->Count(), 0u);
}

TEST_F(NavigationServiceTest, TheStackSurvivesASceneLoad) {
    nav->PushNavigationCommand(Step<SceneNavigationCommand>("scene"));
    LoadEmptyScene("Other");
    EXPECT_EQ(NavigationService::Instance(), nav);
    EXPECT_EQ(nav->Count(), 1u);
}

}  // namespace

ENGINE_REGISTER(PromptOnBack, engine::GameBehaviour, "UiTests.PromptOnBack")
