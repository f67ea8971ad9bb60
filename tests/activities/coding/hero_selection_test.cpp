// The hero selection's screen heroes: placed on their panels, waves in turn with Pibbo heard
// every time, the chosen hero's cheer, and a choosing tap that switches the colliders off.
#include "activities/coding/ui/hero_selection.h"

#include <gmock/gmock.h>

#include "activities/coding/ui/windows.h"
#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "levels/minigames/mini_game_audio.h"
#include "tests/interaction/fake_touch_service.h"
#include "tests/kit/world_test.h"

namespace codingheroes {

namespace vc = Game::Levels::Activities::VorboCoding;
using Selection = vc::Ui::Selection::SelectionScreenCharactersController;

// Stands in for the mini game's audio and keeps the hero numbers in call order: 0 is Bunjo, 1
// Pibbo, 2 Zinni. The other callbacks do nothing, as no test here looks at them.
class Voices : public Game::Levels::MiniGames::IMiniGameAudio {
public:
    // A silent wave makes no call, so `waves` lists the heard ones and a missing number means a
    // wave without a voice.
    std::vector<int> waves, chosen;
    void OnConfettiPop() override {}
    void OnLevelCompleted() override {}
    void MuteOnLevelCompleted() override {}
    void OnCharacterWave(int hero) override { waves.push_back(hero); }
    void OnCharacterSelected(int hero) override { chosen.push_back(hero); }
};

// Opens the controller's inherited references to the tests, which have no scene file or container
// to fill them.
class Heroes : public Selection {
    ENGINE_OBJECT(Heroes, Selection)
public:
    // Call it while the object is still inactive, so that the references are there when the
    // component wakes. The canvas may be null, as in the window's fixture.
    void Give(std::shared_ptr<Game::Levels::MiniGames::IMiniGameAudio> audio,
              std::shared_ptr<Game::Interaction::Touch::ITouchInputService> touch,
              engine::Canvas* on) {
        audioManager = std::move(audio);
        inputService = std::move(touch);
        canvas = on;
    }
};

}  // namespace codingheroes

// The macro is used at global scope with qualified names, which is why the class lives in a named
// namespace that is closed before this line and not in the anonymous one.
ENGINE_REGISTER(codingheroes::Heroes, codingheroes::Selection, "Tests.Coding.Heroes")

namespace {

using namespace codingheroes;
using Game::Levels::MiniGames::ScreenCharacter;
using ::testing::ElementsAre;

// The controller on its own, without a window: three heroes stand in the world before the camera,
// and the tests call the controller or tap the models directly.
class CodingHeroSelectionTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        auto* cam = engine::SceneObject::Create("Camera");
        // Camera::main() finds the camera by this tag, and the tests aim their taps through it.
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>()->SetFieldOfView(60);
        canvas = engine::SceneObject::Create("Canvas")->AddComponent<engine::Canvas>();
        // Below the smallest model scale of 0.3 on purpose, so that the placing test sees the
        // clamp at work.
        canvas->SetScaleFactor(0.2f);
        controller = engine::ConfigAsset::CreateInstance<engine::AnimatorController>();
        // The triggers the controller sets. The single Idle state has no transitions to consume
        // them, so one that was set can still be read with IsTriggerSet.
        for (const char* name : {"Wave", "WaveSilent", "Hero"})
            controller->AddParameter(name, engine::AnimatorControllerParameterType::Trigger);
        engine::AnimatorState idle;
        idle.name = "Idle";
        controller->AddLayer("Base Layer").states.push_back(idle);
        auto* go = engine::SceneObject::Create("Heroes");
        // Kept inactive until the references and the list of heroes are in place; activating it
        // earlier would wake the controller without them.
        go->SetActive(false);
        heroes = go->AddComponent<Heroes>();
        heroes->Give(voices, touch, canvas);
        std::vector<engine::Ref<ScreenCharacter>> list;
        // The heroes stand three units apart at depth 10, which leaves room for a tap at x = 1.5
        // that hits neither neighbour.
        for (auto [type, x] : {std::pair{vc::CharacterType::Bunjo, -3.0f},
                               {vc::CharacterType::Pibbo, 0.0f},
                               {vc::CharacterType::Zinni, 3.0f}}) {
            auto* model = engine::SceneObject::Create("Model");
            model->transform()->SetPosition({x, 0, 10});
            auto* hero = model->AddComponent<ScreenCharacter>();
            hero->Type = static_cast<int>(type);
            hero->Model = model->transform();
            hero->Col = model->AddComponent<engine::BoxCollider>();
            hero->Animator = model->AddComponent<engine::Animator>();
            hero->Animator->SetRuntimeAnimatorController(controller);
            list.emplace_back(hero);
        }
        heroes->SetCharacters(list);
        go->SetActive(true);
    }
    ScreenCharacter* Hero(vc::CharacterType t) { return heroes->GetCharacter(static_cast<int>(t)); }

    std::shared_ptr<Voices> voices = std::make_shared<Voices>();
    std::shared_ptr<InteractionTests::FakeTouchService> touch =
        std::make_shared<InteractionTests::FakeTouchService>();
    engine::Canvas* canvas = nullptr;
    engine::AnimatorController* controller = nullptr;
    Heroes* heroes = nullptr;
};

TEST_F(CodingHeroSelectionTest, VoicesAlternateByCycleAndPibboIsHeardEveryTime) {
    using vc::CharacterType;
    std::vector<std::vector<int>> cycles;
    for (int cycle = 0; cycle < 2; ++cycle) {
        // Cleared for each cycle so that the two can be compared on their own. Whether voices are
        // on is the controller's state and carries over.
        voices->waves.clear();
        for (auto t : {CharacterType::Bunjo, CharacterType::Pibbo, CharacterType::Zinni})
            heroes->TriggerWave(t);
        cycles.push_back(voices->waves);
    }
    // Bunjo waves before Pibbo has switched the voices on, so he is missing here; in the second
    // cycle he is heard and Zinni, who comes after the switch back, is not.
    EXPECT_THAT(cycles[0], ElementsAre(1, 2));  // Pibbo turns the voices on
    EXPECT_THAT(cycles[1], ElementsAre(0, 1));  // and off, speaking over a silent wave
    // The animation and the voice part ways for Pibbo: the second cycle set the silent trigger
    // although the voice was recorded.
    EXPECT_TRUE(Hero(CharacterType::Pibbo)->Animator->IsTriggerSet("WaveSilent"));
    heroes->TriggerHero(CharacterType::Zinni);
    EXPECT_TRUE(Hero(CharacterType::Zinni)->Animator->IsTriggerSet("Hero"));
    EXPECT_THAT(voices->chosen, ElementsAre(2));
}

TEST_F(CodingHeroSelectionTest, AModelStandsOnItsPanelScaledAndItsColliderSized) {
    auto* panel = dynamic_cast<engine::RectTransform*>(
        engine::SceneObject::CreateWith<engine::RectTransform>("Panel")->transform());
    panel->SetSizeDelta({500, 900});
    auto* placeholder = dynamic_cast<engine::RectTransform*>(
        engine::SceneObject::CreateWith<engine::RectTransform>("Place")->transform());
    // Away from the origin in x and y, so the expected position shows that the model follows its
    // placeholder.
    placeholder->SetLocalPosition({100, 50, 0});
    auto* bunjo = Hero(vc::CharacterType::Bunjo);
    bunjo->ImagePlaceholder = placeholder;
    heroes->AdjustCharacters(vc::CharacterType::Bunjo, panel);
    // x and y are the placeholder's, while z is set to -200.
    EXPECT_EQ(bunjo->Model->localPosition(), (engine::Vector3{100, 50, -200}));
    EXPECT_FLOAT_EQ(bunjo->Model->localScale().x, 0.3f);  // 0.2 clamped up
    // The width is the panel's 500; the height is 540, which is 0.6 of the panel's 900.
    EXPECT_EQ(dynamic_cast<engine::BoxCollider*>(bunjo->Col.get())->size(),
              (engine::Vector3{500, 540, 1}));
    auto* pibbo = Hero(vc::CharacterType::Pibbo);
    // The collider is swapped for a sphere, which has no box size to set. The controller must log
    // that with the hero's name.
    pibbo->Col = pibbo->sceneObject()->AddComponent<engine::SphereCollider>();
    heroes->AdjustCharacters(vc::CharacterType::Pibbo, panel);
    EXPECT_TRUE(log.Matches("The collider of Pibbo is not a box collider"));
}

TEST_F(CodingHeroSelectionTest, AChoosingTapSwitchesTheCollidersOffAndAMissLeavesThemOn) {
    auto* camera = engine::Camera::main();
    // Turns a world point into the screen position a tap needs, through the same camera.
    auto at = [&](engine::Vector3 p) {
        const auto s = camera->WorldToScreenPoint(p);
        return engine::Vector2{s.x, s.y};
    };
    std::vector<int> picked;
    auto sub = heroes->OnSelected.Subscribe([&](int t) { picked.push_back(t); });
    touch->Tap(at({1.5f, 0, 10}));  // between two heroes
    EXPECT_TRUE(picked.empty());
    EXPECT_TRUE(Hero(vc::CharacterType::Zinni)->Col->enabled());
    // Exactly on Zinni, whose number 2 is what OnSelected reports.
    touch->Tap(at({3, 0, 10}));
    EXPECT_THAT(picked, ElementsAre(2));
    // One choice switches off all three colliders, not just the chosen hero's, so the tap on Pibbo
    // below adds nothing to `picked`.
    for (auto t : {vc::CharacterType::Bunjo, vc::CharacterType::Pibbo, vc::CharacterType::Zinni})
        EXPECT_FALSE(Hero(t)->Col->enabled());
    touch->Tap(at({0, 0, 10}));  // no further choice
    EXPECT_THAT(picked, ElementsAre(2));
}

}  // namespace

namespace codingheroes {

// Does for the window what Heroes does for the controller: it makes the inherited references
// settable from a test.
class Window : public vc::Ui::Selection::CharactersSelectionWindow {
    ENGINE_OBJECT(Window, vc::Ui::Selection::CharactersSelectionWindow)
public:
    // To be called before the window's object is activated. The window shares the setter and keeps
    // plain pointers to the controller and the background, which belong to the scene.
    void Give(std::shared_ptr<vc::ISelectedInfoSetter> setter, codingheroes::Heroes* heroes,
              std::vector<vc::Ui::Selection::SelectionScreenPlaceholder> panels,
              engine::Image* back) {
        infoSetter = std::move(setter);
        charactersController = heroes;
        characters = std::move(panels);
        background = back;
    }
};

}  // namespace codingheroes

// At global scope for the same reason as the registration of Heroes.
ENGINE_REGISTER(codingheroes::Window, vc::Ui::Selection::CharactersSelectionWindow,
                "Tests.Coding.HeroWindow")

namespace {

using namespace codingheroes;

// Parents without keeping the world position, so the child's anchors and offsets are read relative
// to `parent`. The object is created with a RectTransform as its transform, which the cast relies
// on.
engine::RectTransform* RectChild(const char* name, engine::Transform* parent) {
    auto* go = engine::SceneObject::CreateWith<engine::RectTransform>(name);
    go->transform()->SetParent(parent, false);
    return dynamic_cast<engine::RectTransform*>(go->transform());
}

// The window as the scene has it: three panels across a camera canvas that draws as an overlay
// until the heroes lend it to the main camera, a model standing on each.
class CodingHeroWindowTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        auto* cam = engine::SceneObject::Create("Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>()->SetFieldOfView(60);
        auto* ui = engine::SceneObject::CreateWith<engine::RectTransform>("Ui");
        canvas = ui->AddComponent<engine::Canvas>();
        canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
        auto* root = RectChild("Window", ui->transform());
        // Stretched over the whole canvas, so the panels' anchors refer to the full screen.
        root->SetAnchorMin({0, 0});
        root->SetAnchorMax({1, 1});
        root->SetSizeDelta({0, 0});
        // Inactive while it is being built, because the window and the controller need their
        // references, heroes and panels before they wake.
        root->sceneObject()->SetActive(false);
        auto* back = RectChild("Background", root)->sceneObject()->AddComponent<engine::Image>();
        heroes = root->sceneObject()->AddComponent<Heroes>();
        // No canvas is handed over here, yet the tests expect the canvas above to receive the main
        // camera, so the controller has to reach it without this reference.
        heroes->Give(voices, touch, nullptr);
        std::vector<engine::Ref<ScreenCharacter>> list;
        std::vector<vc::Ui::Selection::SelectionScreenPlaceholder> slots;
        auto* animator = engine::ConfigAsset::CreateInstance<engine::AnimatorController>();
        for (const char* name : {"Wave", "WaveSilent", "Hero"})
            animator->AddParameter(name, engine::AnimatorControllerParameterType::Trigger);
        for (int i = 0; i < 3; ++i) {
            auto* panel = RectChild("Panel", root);
            // Anchored to the middle of the left edge, so x counts from the left and y from the
            // centre. Three panels of 640 fill a width of 1920, with their centres at 320, 960 and
            // 1600.
            panel->SetAnchorMin({0, 0.5f});
            panel->SetAnchorMax({0, 0.5f});
            panel->SetSizeDelta({640, 1080});
            panels.push_back(panel);
            auto* stand = RectChild("Stand", panel);
            auto* model = engine::SceneObject::Create("Model");
            model->transform()->SetParent(panel, false);
            auto* hero = model->AddComponent<ScreenCharacter>();
            // The loop index is also the hero's type, so panel i, hero i and slot i belong
            // together in every test.
            hero->Type = i;
            hero->Model = model->transform();
            hero->Col = model->AddComponent<engine::BoxCollider>();
            hero->Animator = model->AddComponent<engine::Animator>();
            hero->Animator->SetRuntimeAnimatorController(animator);
            hero->ImagePlaceholder = stand;
            list.emplace_back(hero);
            vc::Ui::Selection::SelectionScreenPlaceholder slot;
            slot.type = static_cast<vc::CharacterType>(i);
            slot.placeholder = panel;
            slot.placeholderImage = panel->sceneObject()->AddComponent<engine::Image>();
            slot.gradientImage =
                RectChild("Gradient", panel)->sceneObject()->AddComponent<engine::Image>();
            slots.push_back(slot);
        }
        heroes->SetCharacters(list);
        window = root->sceneObject()->AddComponent<Window>();
        window->Give(info, heroes, slots, back);
        // The listener and OnClose are counted apart, so the tests can check that each comes
        // exactly once or, for a destroyed window, that the listener is not called.
        window->AddListener([this] { ++calls; });
        closes = window->OnClose.Subscribe([this](auto*) { ++closed; });
        root->sceneObject()->SetActive(true);
        // Shown after activation; the two frames let the slide begin before the tests look at the
        // panels.
        window->Show();
        Frames(2);
    }
    ScreenCharacter* Hero(int t) { return heroes->GetCharacter(t); }
    // Aims at the collider's centre as it stands now, so it also finds a hero whose panel is still
    // moving.
    void TapHero(int t) {
        const auto s = engine::Camera::main()->WorldToScreenPoint(Hero(t)->Col->bounds().center);
        touch->Tap({s.x, s.y});
    }
    float X(int i) { return panels[static_cast<std::size_t>(i)]->anchoredPosition().x; }
    // The panel's own image, given to the slot as placeholderImage; the gradient is a child and is
    // not looked at.
    engine::Color slotImage(int i) {
        return panels[static_cast<std::size_t>(i)]
            ->sceneObject()
            ->GetComponent<engine::Image>()
            ->color();
    }

    std::shared_ptr<Voices> voices = std::make_shared<Voices>();
    std::shared_ptr<InteractionTests::FakeTouchService> touch =
        std::make_shared<InteractionTests::FakeTouchService>();
    // The real holder, passed to the window as its setter, so a test can read back the chosen
    // hero.
    std::shared_ptr<vc::SelectedInfoHolder> info = std::make_shared<vc::SelectedInfoHolder>();
    engine::Canvas* canvas = nullptr;
    Heroes* heroes = nullptr;
    Window* window = nullptr;
    std::vector<engine::RectTransform*> panels;
    engine::Subscription closes;
    int calls = 0, closed = 0;
};

TEST_F(CodingHeroWindowTest, PanelsSlideInWithCollidersOffThenTheHeroesWaveInTurn) {
    EXPECT_EQ(canvas->worldCamera(), engine::Camera::main());
    // Panel 1 already has its final x, 640 + 320. It is only lowered, by one and a half of its own
    // heights of 1080, so it moves straight up.
    EXPECT_FLOAT_EQ(X(1), 960);
    EXPECT_FLOAT_EQ(panels[1]->anchoredPosition().y, -1620);  // odd panels rise from below
    TapHero(0);
    EXPECT_FALSE(window->WasSelected());  // colliders off while the panels slide in
    // Just past the slide, when the panels rest, the colliders are on and the first joint wave has
    // been made.
    Seconds(3.1);
    EXPECT_FLOAT_EQ(panels[2]->anchoredPosition().y, 0);
    EXPECT_TRUE(Hero(2)->Col->enabled());
    EXPECT_THAT(voices->waves, ElementsAre(1, 2));  // all at once, Pibbo turning the voices on
    // From here one hero waves every three seconds. The voices are still on from the joint wave,
    // so Bunjo is heard this time.
    Seconds(3);
    EXPECT_THAT(voices->waves, ElementsAre(1, 2, 0));
    Seconds(3);
    EXPECT_THAT(voices->waves, ElementsAre(1, 2, 0, 1));  // Pibbo heard over a silent wave
    Seconds(3);
    // Zinni's turn comes after Pibbo switched the voices off again, so it adds no number.
    EXPECT_THAT(voices->waves, ElementsAre(1, 2, 0, 1));
}

TEST_F(CodingHeroWindowTest, OneChoiceGreysTheOthersSlidesAwayAndCallsBackOnce) {
    // A tap before the slide has ended would meet switched-off colliders and choose nobody.
    Seconds(3.1);
    TapHero(1);
    ASSERT_TRUE(window->WasSelected());
    EXPECT_EQ(info->CurrentCharacter(), vc::CharacterType::Pibbo);
    EXPECT_THAT(voices->chosen, ElementsAre(1));
    EXPECT_FALSE(Hero(0)->Col->enabled());
    TapHero(2);
    // Called directly as well, because the tap above is already stopped by the colliders; the
    // window itself has to refuse a second choice.
    window->OnCharacterSelected(2);  // a second choice is ignored
    EXPECT_THAT(voices->chosen, ElementsAre(1));
    const auto waves = voices->waves;
    Seconds(1.05);
    EXPECT_EQ(voices->waves, waves);  // the waves stopped
    const engine::Color grey{0.5f, 0.5f, 0.5f, 1};
    // The panels not chosen turn grey while the chosen one stays white. The callback must still
    // wait, as the slide out has yet to finish.
    EXPECT_EQ(slotImage(0), grey);
    EXPECT_EQ(slotImage(1), engine::Color::white());
    EXPECT_EQ(calls, 0);
    Seconds(0.55);  // half the appear duration: the others are off to the right
    // Both end beyond the right edge: 1920 + 320 is 2240 for panel 1, and one panel width more is
    // 2880 for panel 2. Panel 0 leaves on the other side, to -320, half a panel left of the edge.
    EXPECT_FLOAT_EQ(X(1), 2240);
    EXPECT_FLOAT_EQ(X(2), 2880);
    EXPECT_GT(X(0), -320);  // the first goes left over the full duration
    Seconds(0.5);
    EXPECT_FLOAT_EQ(X(0), -320);
    // The listener and OnClose come once each, and only when the slowest panel has arrived.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(closed, 1);
    engine::SceneObject::Destroy(window->sceneObject());
    Frames(1);
    EXPECT_EQ(canvas->worldCamera(), nullptr);  // the other windows draw as an overlay again
}

TEST_F(CodingHeroWindowTest, TheCanvasStaysLentWhileTheNextScreensHeroesStandOnIt) {
    auto* next = engine::SceneObject::CreateWith<engine::RectTransform>("Next");
    next->transform()->SetParent(canvas->transform(), false);
    // This controller gets no references and no heroes; its mere presence on the canvas must keep
    // the camera lent.
    next->AddComponent<Heroes>();  // made before the last window goes, as the flow does
    engine::SceneObject::Destroy(window->sceneObject());
    Frames(1);
    EXPECT_EQ(canvas->worldCamera(), engine::Camera::main());
    engine::SceneObject::Destroy(next);
    // With the last controller gone the camera is taken off the canvas. Returning it at the first
    // destruction would have failed the check above.
    Frames(1);
    EXPECT_EQ(canvas->worldCamera(), nullptr);
}

TEST_F(CodingHeroWindowTest, DestroyedWhileHidingItCallsNothingBack) {
    Seconds(3.1);
    // The tap starts the hiding and the window is destroyed at once, with its slides and callback
    // still pending. Three seconds outlast the whole way out, so a late callback would show.
    TapHero(0);
    engine::SceneObject::Destroy(window->sceneObject());
    Seconds(3);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(log.Matches("Exception"));
}

}  // namespace
