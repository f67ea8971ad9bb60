// The kit's screen heroes: a tap finds a hero by ray, the winner heroes' wave and voice timing,
// and the level-completed screen's next button and cog once the last level is reached.
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/app/screen.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "levels/minigames/level_completed_window.h"
#include "levels/minigames/mini_game_audio.h"
#include "levels/minigames/screen_characters_controller.h"
#include "tests/interaction/fake_touch_service.h"
#include "tests/kit/world_test.h"

namespace testwinners {

using namespace Game::Levels::MiniGames;

// Counts the screen's start and end calls and keeps the hero kind of each voiced wave; the
// confetti and selection calls leave no record.
class VoiceLog : public IMiniGameAudio {
public:
    std::vector<int> waves;
    int completed = 0, muted = 0;
    void OnConfettiPop() override {}
    void OnLevelCompleted() override { ++completed; }
    void MuteOnLevelCompleted() override { ++muted; }
    void OnCharacterWave(int hero) override { waves.push_back(hero); }
    void OnCharacterSelected(int) override {}
};

// A test-only game: its collaborators set directly, as the container and content would.
class Winners : public WinScreenCharactersController {
    ENGINE_OBJECT(Winners, WinScreenCharactersController)
public:
    // Fills the inherited members directly. It has to run before the object is activated, as
    // MakeWinners does; the services are shared, while the canvas is a plain pointer to an object
    // of the scene.
    void Give(std::shared_ptr<IMiniGameAudio> audio,
              std::shared_ptr<Game::Interaction::Touch::ITouchInputService> touch,
              engine::Canvas* on) {
        audioManager = std::move(audio);
        inputService = std::move(touch);
        canvas = on;
    }
    // Setting a name switches the tap from the hero list to a comparison with the hit object's
    // name.
    void NameOneHero(const std::string& name) { heroName = name; }
};

// Replaces the question of whether the last level is reached with a flag, which the test sets
// before the screen is activated.
class LastLevelScreen : public LevelCompletedWindow {
    ENGINE_OBJECT(LastLevelScreen, LevelCompletedWindow)
public:
    bool maxLevel = false;

protected:
    bool MaxLevelReached() const override { return maxLevel; }
};

}  // namespace testwinners

ENGINE_REGISTER(testwinners::Winners, Game::Levels::MiniGames::WinScreenCharactersController,
                "Tests.MiniGames.Winners")
ENGINE_REGISTER(testwinners::LastLevelScreen, Game::Levels::MiniGames::LevelCompletedWindow,
                "Tests.MiniGames.LastLevelScreen")

namespace {

using namespace testwinners;

class MiniGameWinnerHeroesTest : public testkit::WorldTest {
protected:
    std::shared_ptr<VoiceLog> audio = std::make_shared<VoiceLog>();
    std::shared_ptr<InteractionTests::FakeTouchService> touch =
        std::make_shared<InteractionTests::FakeTouchService>();
    engine::Canvas* canvas = nullptr;
    engine::Camera* camera = nullptr;
    engine::AnimatorController* controller = nullptr;

    void SetUp() override {
        // A fixed resolution and field of view make the projected tap positions the same on each
        // run.
        engine::Screen::SetResolution(1920, 1080, true);
        auto* cam = engine::SceneObject::Create("Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<engine::Camera>();
        camera->SetFieldOfView(60);
        canvas = engine::SceneObject::Create("Canvas")->AddComponent<engine::Canvas>();
        // At scale factor 1 a canvas unit is one screen pixel, so projected points can be used as
        // taps unchanged.
        canvas->SetScaleFactor(1.0f);
        using Type = engine::AnimatorControllerParameterType;
        // One controller serves all heroes, while each animator holds its own parameter values.
        // The names must match those that Dancing and Waving read.
        controller = engine::ConfigAsset::CreateInstance<engine::AnimatorController>();
        controller->AddParameter("isDancing", Type::Bool);
        controller->AddParameter("Wave", Type::Trigger);
        engine::AnimatorState idle;
        idle.name = "Idle";  // no transitions: triggers stay set for the test to read
        controller->AddLayer("Base Layer").states.push_back(idle);
    }

    // A hero model `x` units to the side, 10 ahead, with a box collider; `animated` gives it an
    // animator with the screen's parameters.
    ScreenCharacter* MakeHero(int type, float x, bool animated = true) {
        // The name carries the kind, such as "Hero1", which the search by object name relies on.
        auto* go = engine::SceneObject::Create("Hero" + std::to_string(type));
        go->transform()->SetPosition({x, 0, 10});
        auto* hero = go->AddComponent<ScreenCharacter>();
        hero->Type = type;
        hero->Model = go->transform();
        // The collider sits on the model's own object, so the object a ray hits is the one bearing
        // the hero's name.
        hero->Col = go->AddComponent<engine::BoxCollider>();
        if (animated) {
            hero->Animator = go->AddComponent<engine::Animator>();
            hero->Animator->SetRuntimeAnimatorController(controller);
        }
        return hero;
    }

    // Winners over the heroes; `fields`: the content's editor values.
    Winners* MakeWinners(std::vector<ScreenCharacter*> heroes, const std::string& fields) {
        auto* go = engine::SceneObject::Create("Winners");
        // Characters, services and content fields are all set while the object is inactive,
        // because activation starts the screen and uses them.
        go->SetActive(false);
        auto* winners = go->AddComponent<Winners>();
        std::vector<engine::Ref<ScreenCharacter>> list(heroes.begin(), heroes.end());
        winners->SetCharacters(list);
        winners->Give(audio, touch, canvas);
        engine::ReadContext ctx("Winners");
        // Reads the JSON into the component by its type information. The resolver returns the same
        // component whatever type is asked for, and "{}" leaves the fields as they are.
        engine::ReadFields(
            nlohmann::json::parse(fields), Winners::StaticType(),
            [winners](const engine::TypeInfo&) -> void* { return winners; }, ctx);
        go->SetActive(true);
        return winners;
    }

    // Needs a hero made with an animator; the pointer is not checked.
    static bool Dancing(ScreenCharacter* hero) { return hero->Animator->GetBool("isDancing"); }
    // The trigger is still set after the wave because no transition consumes it.
    static bool Waving(ScreenCharacter* hero) { return hero->Animator->IsTriggerSet("Wave"); }
};

TEST_F(MiniGameWinnerHeroesTest, ATapRaisesTheKindOfTheHeroTheRayHitsAndAMissRaisesNothing) {
    auto* left = MakeHero(2, -3);
    auto* right = MakeHero(1, 3);
    auto* material = engine::Material::Create("Hero");
    left->Renderer = left->sceneObject()->AddComponent<engine::Renderer>();
    left->Renderer->SetMaterials({material});
    left->Glowing.fresnalPower = 4;
    auto* winners = MakeWinners({left, right}, R"({})");
    // The power of 4 from the hero's glow settings has reached the material by the time the screen
    // is active.
    EXPECT_FLOAT_EQ(left->Renderer->materials().front()->GetFloat("_Fresnal_Power"), 4);
    std::vector<int> picked;
    auto sub = winners->OnSelected.Subscribe([&](int type) { picked.push_back(type); });
    // Projects a world position to the pixel to tap, so the ray cast back from that pixel goes
    // towards the same point.
    const auto at = [&](engine::Vector3 p) {
        const auto s = camera->WorldToScreenPoint(p);
        return engine::Vector2{s.x, s.y};
    };
    touch->Tap(at(right->transform()->position()));
    touch->Tap(at({0, 0, 10}));  // between the two
    touch->Tap(at(left->transform()->position()));
    // The order is that of the taps, not of the hero list, where kind 2 comes first; the tap
    // between them adds nothing.
    EXPECT_THAT(picked, ::testing::ElementsAre(1, 2));
    // One hero found by the hit object's name, raised as kind 0.
    winners->NameOneHero("Hero1");
    picked.clear();
    touch->Tap(at(right->transform()->position()));
    // This hero is still in the list, but its object is called Hero2, so with a name set the tap
    // is ignored.
    touch->Tap(at(left->transform()->position()));
    EXPECT_THAT(picked, ::testing::ElementsAre(0));
    engine::Object::Destroy(winners->sceneObject());
    Frames(1);
    touch->Tap(at(right->transform()->position()));  // unsubscribed with the screen
    EXPECT_EQ(picked.size(), 1u);
}

TEST_F(MiniGameWinnerHeroesTest, AWaveDancesAgainOnlyTheFullDurationAfterTheLastTap) {
    auto* hero = MakeHero(1, 0);
    auto* winners = MakeWinners({hero}, R"({"waveCoroutines": [{"type": 1, "duration": 2}]})");
    // Activation alone reports the completed level and sets the heroes dancing.
    EXPECT_EQ(audio->completed, 1);
    EXPECT_TRUE(Dancing(hero));
    winners->TriggerWave(1);
    EXPECT_FALSE(Dancing(hero));
    EXPECT_TRUE(Waving(hero));
    Seconds(1.5);
    winners->TriggerWave(1);  // the wait starts over
    Seconds(1.5);
    EXPECT_FALSE(Dancing(hero));
    Seconds(0.6);
    EXPECT_TRUE(Dancing(hero));
    Frames(1);
    engine::Object::Destroy(winners->sceneObject());
    Frames(1);
    // The voice is muted when the screen is destroyed.
    EXPECT_EQ(audio->muted, 1);
}

TEST_F(MiniGameWinnerHeroesTest, TapsAreSilentForTheFirstNineSecondsOfTheScreen) {
    auto* hero = MakeHero(1, 0);
    auto* winners = MakeWinners({hero}, R"({"waveCoroutines": [{"type": 1, "duration": 1}]})");
    // The two calls fall either side of the limit, at 8.9 and 9.1 seconds. The early one is
    // dropped and not saved for later, so the list ends with one entry instead of two.
    Seconds(8.9);
    winners->TriggerWave(1);
    EXPECT_TRUE(audio->waves.empty());
    EXPECT_FALSE(winners->CanPlayVo());
    Seconds(0.2);
    winners->TriggerWave(1);
    EXPECT_THAT(audio->waves, ::testing::ElementsAre(1));
}

// Each hero stands for one case: kind 0 has no animator, kind 2 has no entry in waveCoroutines,
// and kind 1 is complete. A problem with one must not stop the next.
TEST_F(MiniGameWinnerHeroesTest, AHeroWithoutAnimatorOrWaveSettingsLeavesTheOthersWaving) {
    auto* still = MakeHero(0, -3, false);
    auto* unlisted = MakeHero(2, 0);
    auto* listed = MakeHero(1, 3);
    auto* winners = MakeWinners({still, unlisted, listed},
                                R"({"waveCoroutines": [{"type": 1, "duration": 1}]})");
    winners->TriggerWave(0);  // no animator: nothing, and no error
    // Checked before the next wave, which does log a message.
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    winners->TriggerWave(2);
    EXPECT_TRUE(log.Matches("No wave settings for hero 2"));
    winners->TriggerWave(1);
    Seconds(1.1);
    EXPECT_TRUE(Dancing(listed));
    // Without settings there is no duration to wait for, so nothing starts the dance again.
    EXPECT_FALSE(Dancing(unlisted));  // it waved but never dances again
}

TEST_F(MiniGameWinnerHeroesTest, AtTheLastLevelTheNextButtonIsGoneAndTheCogShowsTheGameCompleted) {
    // Neither sprite needs a texture, since the test compares only which of the two the cog holds.
    auto* plainCog = engine::Sprite::Create(nullptr, {});
    auto* completedCog = engine::Sprite::Create(nullptr, {});
    for (bool last : {false, true}) {
        auto* go = engine::SceneObject::CreateWith<engine::RectTransform>("Completed");
        // The flag, button, cog and listener are set before activation, when the screen decides
        // what to show.
        go->SetActive(false);
        auto* screen = go->AddComponent<LastLevelScreen>();
        screen->maxLevel = last;
        auto* next = engine::SceneObject::Create("Next")->AddComponent<engine::Button>();
        next->transform()->SetParent(go->transform());
        auto* cog = engine::SceneObject::Create("Cog")->AddComponent<engine::Image>();
        cog->SetSprite(plainCog);
        screen->SetNextButton(next);
        screen->SetCog(cog, completedCog);
        int calls = 0;
        screen->AddListener([&] { ++calls; });
        go->SetActive(true);
        Frames(1);
        EXPECT_EQ(next->sceneObject()->activeSelf(), !last) << last;
        EXPECT_EQ(cog->sprite(), last ? completedCog : plainCog) << last;
        next->onClick().Invoke();
        next->onClick().Invoke();
        // In the first pass two presses give one call, since Next acts once. In the second, even
        // invoking the button's event directly reaches no listener.
        EXPECT_EQ(calls, last ? 0 : 1) << last;  // a hidden button is never pressed
        screen->BeforeDestroy();
        EXPECT_TRUE(next->sceneObject()->activeSelf());  // shown again for the next screen
    }
}

}  // namespace
