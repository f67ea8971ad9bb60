// The kit's window controller and level-completed window, with templates made in the test.
#include <gmock/gmock.h>

#include "engine/di/di_container.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "levels/minigames/level_completed_window.h"
#include "levels/minigames/target_group_without_characters.h"
#include "levels/minigames/ui_controller.h"
#include "tests/kit/world_test.h"

namespace testwindows {

using namespace Game::Levels::MiniGames;

class FirstWindow : public UiWindow {
    ENGINE_OBJECT(FirstWindow, UiWindow)
public:
    // Fires the listener on demand, in place of a player finishing with the window.
    void Done() { InvokeListener(false); }
};
class SecondWindow : public UiWindow {
    ENGINE_OBJECT(SecondWindow, UiWindow)
};
// Registered as a type but given no template, so creating it fails and looking it up finds
// nothing.
class MissingWindow : public UiWindow {
    ENGINE_OBJECT(MissingWindow, UiWindow)
};

// Each request searches the list as it is at that moment, so a test can add or clear templates
// between two openings.
class Templates : public IWindowPrefabProvider {
public:
    engine::SceneObject* GetWindowTemplate(const WindowType& type) override {
        return FindWindowTemplate(list, type);
    }
    std::vector<engine::Ref<engine::SceneObject>> list;
};

// Keeps each availability call in order; the last element is the state the button was left in.
class ReturnButtonSpy : public IReturnButtonProvider {
public:
    void SetReturnButtonAvailability(bool available) override { shown.push_back(available); }
    std::vector<bool> shown;
};

}  // namespace testwindows

// These registered names are what the controller's errors quote, as in "No window template of type
// Tests.MiniGames.MissingWindow".
ENGINE_REGISTER(testwindows::FirstWindow, Game::Levels::MiniGames::UiWindow,
                "Tests.MiniGames.FirstWindow")
ENGINE_REGISTER(testwindows::SecondWindow, Game::Levels::MiniGames::UiWindow,
                "Tests.MiniGames.SecondWindow")
ENGINE_REGISTER(testwindows::MissingWindow, Game::Levels::MiniGames::UiWindow,
                "Tests.MiniGames.MissingWindow")

namespace {

using namespace testwindows;

class MiniGameWindowsTest : public testkit::WorldTest {
protected:
    engine::DiContainer container;
    std::shared_ptr<Templates> templates = std::make_shared<Templates>();
    std::shared_ptr<ReturnButtonSpy> returnSpy = std::make_shared<ReturnButtonSpy>();
    engine::RectTransform* root = MakeRect("Root");
    UiController* controller = nullptr;

    // The controller's object stays inactive while its canvases are set and its services injected,
    // so activation comes only when both are in place. Container bindings precede Inject, which
    // draws on them.
    void SetUp() override {
        container.Bind<IWindowPrefabProvider>().FromInstance(templates);
        container.Bind<IReturnButtonProvider>().FromInstance(returnSpy);
        engine::BindFactory<UiWindowFactory, WindowFactory>(container);
        auto* go = engine::SceneObject::Create("Ui");
        go->SetActive(false);
        controller = go->AddComponent<UiController>();
        // One root, of kind 0, which is also the default kind in AddTemplate; a template of
        // another kind has nowhere to go.
        controller->SetCanvases({CanvasRoot{0, root}});
        container.Bind<IWindowsProvider>().FromInstance(static_cast<IWindowsProvider*>(controller));
        container.Inject(*controller);
        go->SetActive(true);
        AddTemplate<FirstWindow>("First");
        AddTemplate<SecondWindow>("Second");
    }

    // The object is created with a RectTransform as its transform; the cast would give null for a
    // plain one.
    static engine::RectTransform* MakeRect(const std::string& name) {
        return dynamic_cast<engine::RectTransform*>(
            engine::SceneObject::CreateWith<engine::RectTransform>(name)->transform());
    }
    // The template is made inactive, and `kind` chooses the canvas root its windows are placed
    // under.
    template <class T>
    T* AddTemplate(const std::string& name, int kind = 0) {
        auto* rect = MakeRect(name);
        rect->sceneObject()->SetActive(false);
        auto* w = rect->sceneObject()->AddComponent<T>();
        w->SetSpawnCanvasType(kind);
        templates->list.emplace_back(rect->sceneObject());
        return w;
    }
    // The callback runs inside CreateWindow, before the window is activated here, so listeners
    // added in it are in place by then. When creation fails the result is null and nothing is
    // activated.
    template <class T>
    T* Open(bool additive, std::function<void(T*)> callback = nullptr) {
        T* w = controller->CreateWindow<T>(additive, std::move(callback));
        if (w) w->sceneObject()->SetActive(true);
        return w;
    }
};

TEST_F(MiniGameWindowsTest, ANonAdditiveWindowReplacesTheTopOnlyAfterItExists) {
    auto* first = Open<FirstWindow>(false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(controller->Windows().size(), 1u);
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    engine::Ref<FirstWindow> old = first;
    bool oldAliveAtCallback = false;
    auto* second = Open<SecondWindow>(false, [&](SecondWindow* w) {
        oldAliveAtCallback = static_cast<bool>(old);
        EXPECT_TRUE(w->transform()->parent() == root);
    });
    EXPECT_TRUE(oldAliveAtCallback);
    // The replaced window is destroyed as the frame passes, not during Open.
    Frames(1);
    EXPECT_FALSE(old);
    EXPECT_THAT(controller->Windows(), ::testing::ElementsAre(second));
}

// Stack order and drawing order run opposite ways here: the stack is first, second, while the
// sibling indices are 1 and 0. A lower sibling is drawn earlier and so ends up behind.
TEST_F(MiniGameWindowsTest, AnAdditiveWindowKeepsTheOneBelowInFrontOfIt) {
    auto* first = Open<FirstWindow>(false);
    auto* second = Open<SecondWindow>(true);
    Frames(1);
    EXPECT_THAT(controller->Windows(), ::testing::ElementsAre(first, second));
    EXPECT_EQ(second->transform()->GetSiblingIndex(), 0);  // drawn behind
    EXPECT_EQ(first->transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(controller->GetWindow<FirstWindow>(), first);
    // Both windows match the base type, so this shows that the search starts from the newest.
    EXPECT_EQ(controller->GetWindow<UiWindow>(), second);  // the newest of the type
    EXPECT_EQ(controller->GetWindow<MissingWindow>(), nullptr);
}

TEST_F(MiniGameWindowsTest, AWindowClosingBelowTheTopLeavesTheStack) {
    auto* first = Open<FirstWindow>(false);
    auto* second = Open<SecondWindow>(true);
    // Hiding takes the window out of the stack at once, even though another one lies above it.
    first->Hide();
    EXPECT_THAT(controller->Windows(), ::testing::ElementsAre(second));
    controller->RemoveWindow<FirstWindow>();  // top of another type: off the stack, not destroyed
    Frames(1);
    EXPECT_TRUE(controller->Windows().empty());
    EXPECT_TRUE(engine::IsAlive(second));
}

// Both failures must come before the current window is touched, otherwise a failed replacement
// would leave the player with no window. The patterns are regular expressions, hence the escaped
// dots.
TEST_F(MiniGameWindowsTest, AMissingTemplateOrCanvasRootIsAnErrorNamingItAndNoWindow) {
    auto* first = Open<FirstWindow>(false);
    EXPECT_EQ(Open<MissingWindow>(false), nullptr);
    EXPECT_TRUE(log.Matches("No window template of type Tests\\.MiniGames\\.MissingWindow"));
    templates->list.clear();
    // Kind 7 has no root in SetUp, so the template is found and the canvas lookup is what fails.
    AddTemplate<SecondWindow>("Second", 7);
    EXPECT_EQ(Open<SecondWindow>(false), nullptr);
    EXPECT_TRUE(
        log.Matches("No canvas root of kind 7 for window Tests\\.MiniGames\\.SecondWindow"));
    Frames(1);
    EXPECT_THAT(controller->Windows(), ::testing::ElementsAre(first));  // the flow stays put
}

TEST_F(MiniGameWindowsTest, TheReturnButtonCarriesOnlyTheLastActionAndShowsAfterTheFrame) {
    auto* button = engine::SceneObject::Create("Return")->AddComponent<engine::Button>();
    controller->SetReturnButton(button);
    int a = 0, b = 0;
    controller->SetReturnButtonAction([&] { ++a; });
    // Replaces the first action instead of adding to it, so one press counts b once and a not at
    // all.
    controller->SetReturnButtonAction([&] { ++b; });
    button->onClick().Invoke();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);

    auto* first = Open<FirstWindow>(false);
    first->Show();
    // Show only requests the button; the provider hears of it once the frame has run.
    EXPECT_TRUE(returnSpy->shown.empty());
    Frames(1);
    EXPECT_THAT(returnSpy->shown, ::testing::ElementsAre(true));
}

TEST_F(MiniGameWindowsTest, TheListenerIsClearedWhenTheWindowGoes) {
    int calls = 0;
    auto* first =
        Open<FirstWindow>(false, [&](FirstWindow* w) { w->AddListener([&] { ++calls; }); });
    first->Done();
    EXPECT_EQ(calls, 1);
    // Called directly, so the window is still alive and Done can be tried again with its listener
    // gone.
    first->BeforeDestroy();
    first->Done();
    EXPECT_EQ(calls, 1);
}

TEST_F(MiniGameWindowsTest, NextRunsTheListenerOnceAndClosesTheScreen) {
    AddTemplate<LevelCompletedWindow>("Completed");
    int calls = 0;
    auto* window = Open<LevelCompletedWindow>(
        false, [&](LevelCompletedWindow* w) { w->AddListener([&] { ++calls; }); });
    ASSERT_NE(window, nullptr);
    window->Next();
    // No frame has passed, so the closed window is still in memory and can take a second call; the
    // listener must not run again.
    window->Next();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(controller->Windows().empty());
}

// The limit is strict: 2100 / 1000 = 2.1 is above two and the ratio becomes 2, while 2000 / 1000
// is exactly two and the fitter keeps its 1.5.
TEST_F(MiniGameWindowsTest, AScreenWiderThanTwoToOneGetsABackgroundRatioOfTwo) {
    for (float width : {2100.0f, 2000.0f}) {
        auto* rect = MakeRect("Screen");
        rect->SetSizeDelta({width, 1000});
        // Kept inactive until the background is set, so the screen first comes alive with its
        // fitter in place.
        rect->sceneObject()->SetActive(false);
        auto* window = rect->sceneObject()->AddComponent<LevelCompletedWindow>();
        auto* bg = engine::SceneObject::CreateWith<engine::RectTransform>("Bg");
        bg->AddComponent<engine::Image>();
        auto* fitter = bg->AddComponent<engine::AspectRatioFitter>();
        fitter->SetAspectRatio(1.5f);
        window->SetBackground(bg->GetComponent<engine::Image>());
        rect->sceneObject()->SetActive(true);
        Frames(1);
        EXPECT_FLOAT_EQ(fitter->aspectRatio(), width > 2000 ? 2.0f : 1.5f) << width;
    }
}

TEST_F(MiniGameWindowsTest, TargetGroupEntriesAddTwiceRemoveOnceAndClear) {
    auto* group =
        engine::SceneObject::Create("Group")->AddComponent<TargetGroupWithoutCharacters>();
    auto* rig = group->sceneObject()->AddComponent<engine::CameraTargetGroup>();
    group->SetTargetGroup(rig);
    auto* a = engine::SceneObject::Create("A")->transform();
    auto* b = engine::SceneObject::Create("B")->transform();
    group->Add(a);
    group->Add(a);
    group->AddNewGroup({b});
    // Duplicates are kept: a, a and b make three entries.
    EXPECT_EQ(group->Targets().size(), 3u);
    // One Remove drops both entries of a, and the camera rig loses it too.
    group->Remove(a);
    EXPECT_THAT(group->Targets(), ::testing::ElementsAre(b));
    EXPECT_EQ(rig->FindMember(a), -1);
    group->Remove(a);  // not a member: nothing
    group->Clear();
    EXPECT_TRUE(group->Targets().empty());
    EXPECT_EQ(rig->FindMember(b), -1);
}

}  // namespace

namespace {

// The listener has to be dropped when the window is deleted, not when it is destroyed. Between
// those two moments the object still exists and a late Done can reach it.
TEST_F(MiniGameWindowsTest, ADeletedWindowCallsNobodyBackBeforeItsDestructionComes) {
    int calls = 0;
    auto* first =
        Open<FirstWindow>(false, [&](FirstWindow* w) { w->AddListener([&] { ++calls; }); });
    Open<SecondWindow>(false);
    first->Done();  // still in memory until the frame ends
    EXPECT_EQ(calls, 0);
}

}  // namespace

namespace {

TEST_F(MiniGameWindowsTest, ADeletedWindowsDestructionLeavesTheNextWindowsReturnButtonShown) {
    AddTemplate<LevelCompletedWindow>("Completed");
    Open<LevelCompletedWindow>(false);
    auto* next = Open<FirstWindow>(false);  // deletes the screen, which hides the button
    next->Show();
    Frames(2);  // the button shown at the frame's end, the old screen destroyed
    ASSERT_FALSE(returnSpy->shown.empty());
    // The last call decides what the player sees: a hide sent by the old screen's late destruction
    // would leave false here.
    EXPECT_TRUE(returnSpy->shown.back());
}

}  // namespace
