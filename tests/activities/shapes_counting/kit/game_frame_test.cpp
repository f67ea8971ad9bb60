// The canvas-game frame: one game screen at a time and the menu's two events, the safe area,
// the back button's poses, the confetti sound, and `_pInstance` per world.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/app/screen.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "tests/activities/shapes_counting/kit/test_games.h"
#include "tests/kit/world_test.h"

namespace kittest {
namespace {

using engine::Ref;

// The flow, its menu and its three game screens for one game, where G is the game and S its
// recording screen type.
template <class G, class S>
struct FlowRig {
    kit::GameFlow<G>* flow = nullptr;
    S* menu = nullptr;
    S* screens[3] = {};
    std::vector<std::string> events;
};

// Wires a flow to its screens but hands it back inactive, so that a test can add its event
// handlers before switching it on. The names must hold at least three entries: the first three are
// read by index without a check, and name i receives screens[i].
template <class G, class S>
FlowRig<G, S> MakeFlow(const std::vector<std::string>& fieldNames) {
    FlowRig<G, S> rig;
    auto* go = engine::SceneObject::Create("GameFlow");
    // Switched off before the component is added, so the flow can't start up while its screen
    // fields are still unset.
    go->SetActive(false);
    rig.flow = go->AddComponent<kit::GameFlow<G>>();
    rig.menu = engine::SceneObject::Create("Menu")->AddComponent<S>();
    SetField(rig.flow, "_screenMainMenu", Ref<S>(rig.menu));
    for (int i = 0; i < 3; ++i) {
        rig.screens[i] =
            engine::SceneObject::Create("Screen" + std::to_string(i + 1))->AddComponent<S>();
        SetField(rig.flow, fieldNames[static_cast<std::size_t>(i)], Ref<S>(rig.screens[i]));
    }
    return rig;
}

class GameFrameTest : public testkit::WorldTest {
protected:
    KitAudio* audio = Spawn<KitAudio>("Audio");
};

TEST_F(GameFrameTest, TheShapesFlowShowsOneGameScreenAtATimeAndTellsTheMenu) {
    auto rig =
        MakeFlow<ShapesGame, ShapesScreen>({"_screenRound1", "_screenRound2", "_screenRound3"});
    int firstEntries = 0;
    std::vector<bool> exits;
    rig.flow->OnEnterSubMenuForTheFirstTime.Add([&] { ++firstEntries; });
    rig.flow->OnExitToSubMenu.Add([&](bool ok) { exits.push_back(ok); });
    // The handlers are already in place, so the first entry to the menu, expected by the end of
    // the first frame, can't be missed.
    rig.flow->sceneObject()->SetActive(true);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_EQ(kit::GameFlow<ShapesGame>::_pInstance(), rig.flow);
    Frames(1);
    EXPECT_EQ(firstEntries, 1);
    EXPECT_EQ(rig.flow->activeScreen(), rig.menu);
    for (auto* s : rig.screens) EXPECT_FALSE(s->sceneObject()->activeSelf());

    Symbol square{"square"};
    rig.flow->Start_Round2(&square);
    EXPECT_TRUE(rig.screens[1]->sceneObject()->activeSelf());
    EXPECT_FALSE(rig.screens[0]->sceneObject()->activeSelf());
    // The symbol reaches the screen through its start call, which the screen records as text.
    EXPECT_EQ(rig.screens[1]->starts, (std::vector<std::string>{"StartGame square"}));

    rig.flow->GoToShapesSubMenu(false);
    EXPECT_EQ(rig.flow->activeScreen(), rig.menu);
    EXPECT_EQ(rig.flow->previousScreen(), rig.screens[1]);
    for (auto* s : rig.screens) EXPECT_FALSE(s->sceneObject()->activeSelf());
    EXPECT_EQ(exits, (std::vector<bool>{false}));
    EXPECT_EQ(audio->Count("ButtonPressAndRelease"), 1);
    // Coming back to the menu raises only the exit event; the first-time event stays at one.
    EXPECT_EQ(firstEntries, 1);
    // The menu's own object is left to its controller.
    EXPECT_FALSE(rig.menu->sceneObject()->activeSelf());

    // The active screen again: it is hidden and becomes the previous one as well.
    rig.flow->Start_Round1("circle");
    // Makes the screen active again without starting its game: the list of starts below holds only
    // the two Start_Round1 calls, the second without a symbol.
    rig.flow->SetActiveScreen(rig.screens[0]);
    EXPECT_EQ(rig.flow->previousScreen(), rig.screens[0]);
    EXPECT_TRUE(rig.screens[0]->sceneObject()->activeSelf());
    rig.flow->Start_Round3("star");
    rig.flow->Start_Round1();
    EXPECT_EQ(rig.screens[0]->starts, (std::vector<std::string>{"StartGame circle", "StartGame"}));
    EXPECT_EQ(rig.screens[2]->starts, (std::vector<std::string>{"StartGame star"}));
}

TEST_F(GameFrameTest, TheCountingFlowStopsMusicForMinigamesAndKnowsAReturnFromTheSecond) {
    auto rig = MakeFlow<CountingGame, CountingScreen>(
        {"_screenMinigame1Round1", "_screenMinigame1Round2", "_screenMinigame2"});
    std::vector<bool> exits;
    rig.flow->OnExitToSubMenu.Add([&](bool ok) { exits.push_back(ok); });
    rig.flow->sceneObject()->SetActive(true);
    Frames(1);
    // Entering the menu for the first time asks for music and for nothing else.
    EXPECT_EQ(audio->calls, (std::vector<std::string>{"PlayMusic_InGame"}));

    rig.flow->StartMinigame2();
    // The flag passed here only travels on to OnExitToSubMenu. Whether the player has returned
    // from a minigame depends on the screen being left: true after the second minigame, false
    // after either round of the first, even when the flag is true.
    rig.flow->GoToCountingSubMenu(true);
    EXPECT_TRUE(rig.flow->HasReturnedFromMinigame());
    rig.flow->StartMinigame1_Round1(3);
    rig.flow->GoToCountingSubMenu(false);
    EXPECT_FALSE(rig.flow->HasReturnedFromMinigame());
    Symbol apple{"apple"};
    rig.flow->StartMinigame1_Round2(&apple, Vorbo::Bunjo, 4);
    rig.flow->GoToCountingSubMenu(true);
    EXPECT_FALSE(rig.flow->HasReturnedFromMinigame());
    EXPECT_EQ(exits, (std::vector<bool>{true, false, true}));
    // The recorded start reads symbol, helper, number: Vorbo::Bunjo is written as 1, followed by
    // the 4.
    EXPECT_EQ(rig.screens[1]->starts, (std::vector<std::string>{"StartGame apple 1 4"}));
    EXPECT_EQ(audio->Count("StopMusic"), 3);
    // One request on the first entry plus one for each of the three returns, against one stop for
    // each of the three starts.
    EXPECT_EQ(audio->Count("PlayMusic_InGame"), 4);
    EXPECT_EQ(audio->Count("ButtonPressAndRelease"), 0);
}

TEST_F(GameFrameTest, OnlyTheLiveInstanceClearsItself) {
    auto* first = Spawn<kit::GameFlow<ShapesGame>>("First");
    auto* second = Spawn<kit::GameFlow<ShapesGame>>("Second");
    EXPECT_EQ(kit::GameFlow<ShapesGame>::_pInstance(), second);
    // The second flow has already taken over the instance, so removing the first must leave it
    // alone. DestroyImmediate makes the effect visible without running a frame.
    engine::Object::DestroyImmediate(first->sceneObject());
    EXPECT_EQ(kit::GameFlow<ShapesGame>::_pInstance(), second);
    engine::Object::DestroyImmediate(second->sceneObject());
    EXPECT_EQ(kit::GameFlow<ShapesGame>::_pInstance(), nullptr);
}

// A plain test without the fixture, because it creates its own worlds. The inner block ends the
// first world before the second one is built.
TEST(CanvasKitWorlds, EachWorldHasItsOwnInstances) {
    {
        engine::World first;
        engine::SceneObject::Create("Flow")->AddComponent<kit::GameFlow<ShapesGame>>();
        engine::SceneObject::Create("Targets")->AddComponent<kit::DropTargetManager<ShapesGame>>();
        EXPECT_NE(kit::GameFlow<ShapesGame>::_pInstance(), nullptr);
        EXPECT_NE(kit::DropTargetManager<ShapesGame>::_pInstance(), nullptr);
        // The instance is kept for each game type as well as for each world: a shapes flow doesn't
        // show up as a counting flow.
        EXPECT_EQ(kit::GameFlow<CountingGame>::_pInstance(), nullptr);
    }
    engine::World second;
    EXPECT_EQ(kit::GameFlow<ShapesGame>::_pInstance(), nullptr);
    EXPECT_EQ(kit::DropTargetManager<ShapesGame>::_pInstance(), nullptr);
}

TEST_F(GameFrameTest, TheSafeRectangleIsAnchoredToTheSafeAreaOnlyWhenItChanges) {
    auto* safe = dynamic_cast<engine::RectTransform*>(
        engine::SceneObject::CreateWith<engine::RectTransform>("Safe")->transform());
    // Spawned inactive so that the safe rectangle is set before the screen wakes.
    auto* screen = SpawnInactive<ShapesScreen>("Screen");
    SetField(screen, "_screenSafeRect", Ref<engine::RectTransform>(safe));
    engine::Screen::SetSafeArea(std::nullopt);
    screen->sceneObject()->SetActive(true);
    // Without a special safe area the anchors cover the whole screen. This is fitted on
    // activation, before any frame.
    EXPECT_EQ(safe->anchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(safe->anchorMax(), engine::Vector2(1, 1));

    // Anchors moved by hand stay while the area holds still.
    safe->SetAnchorMin({0.2f, 0.2f});
    Frames(3);
    EXPECT_EQ(safe->anchorMin(), engine::Vector2(0.2f, 0.2f));

    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // The area starts 96 in from the left and is 192 narrower than the screen, so its right edge
    // is at w - 96. At a width of 1920 the anchors would be 96 / 1920 = 0.05 and 1824 / 1920 =
    // 0.95. The top edge lies 48 below the screen's.
    engine::Screen::SetSafeArea(engine::Rect{96, 0, w - 192, h - 48});
    // A changed area is picked up by the running screen, which needs a frame to notice it.
    Frames(1);
    EXPECT_FLOAT_EQ(safe->anchorMin().x, 96 / w);
    EXPECT_FLOAT_EQ(safe->anchorMax().x, (w - 96) / w);
    EXPECT_FLOAT_EQ(safe->anchorMax().y, (h - 48) / h);
    // The safe area is set through a static call, so the override is withdrawn before the next
    // screen is spawned.
    engine::Screen::SetSafeArea(std::nullopt);

    // Without a safe rectangle nothing is fitted or remembered.
    auto* bare = Spawn<ShapesScreen>("Bare");
    Frames(1);
    EXPECT_FALSE(bare->_pUseSafeArea());
    EXPECT_EQ(bare->lastSafeArea().width, 0);
}

TEST_F(GameFrameTest, TheBackButtonPosesAtTheOtherClipsFirstFrameAndTurnsItsButton) {
    auto* go = engine::SceneObject::CreateWith<engine::RectTransform>("Back");
    go->SetActive(false);
    auto* button = go->AddComponent<engine::Button>();
    auto* anim = go->AddComponent<engine::Animation>();
    // Otherwise the animation could start by itself on activation and disturb the poses checked
    // below.
    anim->SetPlayAutomatically(false);
    auto* back = go->AddComponent<kit::BackButton<ShapesGame>>();
    // The clips mirror each other: Show takes the x scale from 0 to 1 and Hide from 1 to 0. The
    // first frame of one is thus the resting pose at the end of the other, which is what the
    // immediate calls rely on.
    auto* show = MakeCurveClip("Show", 0.3f, "", "localScale.x", 0, 1);
    auto* hide = MakeCurveClip("Hide", 0.3f, "", "localScale.x", 1, 0);
    SetField(back, "_button", Ref<engine::Button>(button));
    SetField(back, "_animation", Ref<engine::Animation>(anim));
    SetField(back, "_animClip_Show", Ref<engine::AnimationClip>(show));
    SetField(back, "_animClip_Hide", Ref<engine::AnimationClip>(hide));
    go->SetActive(true);

    back->HideImmediate();
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 0);
    EXPECT_FALSE(button->interactable());
    // The pose is set without leaving a clip running that could move the button later.
    EXPECT_FALSE(anim->isPlaying());
    back->ShowImmediate();
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1);
    EXPECT_TRUE(button->interactable());

    back->AnimateOut();
    // The button stops responding as soon as the hide clip starts, not when it ends. AnimateIn
    // likewise turns it on at once.
    EXPECT_FALSE(button->interactable());
    EXPECT_TRUE(anim->IsPlaying("Hide"));
    // Longer than the 0.3 s clip, so the end pose is reached.
    Seconds(0.5);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 0);
    EXPECT_FALSE(button->interactable());
    back->AnimateIn();
    EXPECT_TRUE(button->interactable());
    Seconds(0.5);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1);
}

TEST_F(GameFrameTest, ConfettiAsksForItsSoundWithTheEffectsDelayEachTimeItIsEnabled) {
    auto* go = engine::SceneObject::Create("Confetti");
    go->SetActive(false);
    auto* effect = go->AddComponent<engine::ParticleSystem>();
    // The delay is set while the object is inactive, because it is passed on with the sound
    // request made on enabling.
    effect->main().startDelay = 0.3f;
    go->AddComponent<kit::ConfettiPfxAudio<CountingGame>>();
    go->SetActive(true);
    go->SetActive(false);
    effect->main().startDelay = 0;
    go->SetActive(true);
    // Two activations give two requests, each with the delay in force at that moment.
    EXPECT_EQ(audio->calls, (std::vector<std::string>{"Confetti 0.3", "Confetti 0"}));

    // Without an effect there is no sound.
    Spawn<kit::ConfettiPfxAudio<ShapesGame>>("Plain");
    EXPECT_EQ(audio->calls.size(), 2u);
}

}  // namespace
}  // namespace kittest
