// The game's celebration: the window holds Next back at every showing, sounds the celebration and
// marks it playing until Next; the one winner hero answers only a tap on Bunjo; the confetti is
// the scene's particle system, turned with the camera and sounded through the game's manager.
#include <gmock/gmock.h>

#include "activities/gravity_cubes/audio/audio_manager.h"
#include "activities/gravity_cubes/ui/celebration_controller/win_screen_characters_controller.h"
#include "engine/animation/animator.h"
#include "engine/app/screen.h"
#include "engine/audio/audio_middleware.h"
#include "engine/camera/camera.h"
#include "engine/content/config_asset.h"
#include "engine/content/field_codec.h"
#include "engine/physics/box_collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "tests/activities/gravity_cubes/gravity_cubes_game.h"

namespace {

using namespace gravitycubestest;
namespace gcc = Tamblin::Activities::GravityCubes::UI::CelebrationController;
namespace gca = Tamblin::Activities::GravityCubes::Audio;

// The tests build the celebration's parts by hand on top of the shared level fixture, which
// supplies the main camera, the touch input and the container. Showing is done by activating the
// canvas, and the window's Next button ends it. Sounds are counted by name through the middleware,
// and the hero's state is read from its animator. SetUp fixes the camera and the screen size,
// since taps are worked out from world positions.
class GravityCubesCelebrationTest : public GravityCubesTest {
protected:
    void SetUp() override {
        engine::Screen::SetResolution(1920, 1080, true);
        camera = engine::Camera::main();  // the level fixture's
        ASSERT_NE(camera, nullptr);
        // At the origin without rotation the camera looks along z. A view of 60 degrees reaches
        // about 5.8 from its centre at a distance of 10, so objects at x = 3 and x = -3 are both
        // on screen.
        camera->transform()->SetPosition({0, 0, 0});
        camera->transform()->SetRotation(engine::Quaternion::identity());
        camera->SetFieldOfView(60);
        audio = engine::SceneObject::Create("Audio")->AddComponent<gca::AudioManager>();
        audio->SetCelebrationSounds("SFX_Completed", "SFX_Confetti", "SFX_Celebration");
        // The celebration sound has a length of 30 and far outlasts a showing of about 2.6 s, so
        // its silence after Next means that it was stopped.
        engine::AudioMiddleware::LoadSoundGroups(
            R"({"groups": {"SFX_Confetti": {"variations": [{"name": "a", "length": 1}]},
                "SFX_Celebration": {"variations": [{"name": "a", "length": 30}]}}})");
    }

    // The scene's shape: the window on the inactive celebration canvas with its next button.
    void MakeWindow() {
        canvas = engine::SceneObject::Create("CelebrationCanvas");
        // The canvas is inactive while the window is put together, so activating it later is the
        // first showing, with the button already in place.
        canvas->SetActive(false);
        window = canvas->AddComponent<gcc::LevelCompletedWindow>();
        auto* buttonObject = engine::SceneObject::Create("Next");
        buttonObject->transform()->SetParent(canvas->transform(), false);
        next = buttonObject->AddComponent<engine::Button>();
        window->SetNextButton(next);
    }
    // The state in the hierarchy is asked for, so the button counts as hidden both when it is held
    // back and when the whole canvas is closed.
    bool NextShown() const { return next->sceneObject()->activeInHierarchy(); }

    engine::Camera* camera = nullptr;
    gca::AudioManager* audio = nullptr;
    engine::SceneObject* canvas = nullptr;
    gcc::LevelCompletedWindow* window = nullptr;
    engine::Button* next = nullptr;
};

TEST_F(GravityCubesCelebrationTest, EveryShowingHoldsNextBackSoundsAndMarksTheCelebration) {
    MakeWindow();
    std::vector<bool> playingAtNext;
    auto sub = window->OnNextButtonClicked.Subscribe(
        [&] { playingAtNext.push_back(Info()->isCelebrationPlaying()); });
    // The second round proves that the delay, the sound and the flag start afresh on the same
    // window, and are not used up by the first showing.
    for (int showing = 1; showing <= 2; ++showing) {
        canvas->SetActive(true);
        EXPECT_TRUE(Info()->isCelebrationPlaying());
        EXPECT_EQ(PlaysOf("SFX_Celebration"), showing);
        EXPECT_TRUE(engine::AudioMiddleware::IsSoundGroupPlaying("SFX_Celebration"));
        // Next is still held back at 2.4 s and there at 2.6 s, so the delay ends between the two.
        Seconds(2.4);
        EXPECT_FALSE(NextShown());
        Seconds(0.2);
        ASSERT_TRUE(NextShown());
        next->onClick().Invoke();
        // The activity hears Next before the celebration ends.
        EXPECT_THAT(playingAtNext, ::testing::Each(true));
        // Each() is also satisfied by an empty list, so this count is what proves that the handler
        // ran once per showing.
        EXPECT_EQ(playingAtNext.size(), static_cast<size_t>(showing));
        EXPECT_FALSE(Info()->isCelebrationPlaying());
        EXPECT_FALSE(engine::AudioMiddleware::IsSoundGroupPlaying("SFX_Celebration"));
        EXPECT_FALSE(canvas->activeSelf());
    }
    // Without a manager the window still shows and ends.
    engine::Object::DestroyImmediate(audio->sceneObject());
    canvas->SetActive(true);
    Seconds(2.6);
    next->onClick().Invoke();
    EXPECT_FALSE(canvas->activeSelf());
    // The count stays at the two plays of the loop: the third showing had no manager to sound it.
    EXPECT_EQ(PlaysOf("SFX_Celebration"), 2);
}

TEST_F(GravityCubesCelebrationTest, OnlyATapOnBunjoMakesTheDancingHeroWave) {
    MakeWindow();
    auto* controller = engine::ConfigAsset::CreateInstance<engine::AnimatorController>();
    using Type = engine::AnimatorControllerParameterType;
    // The two parameters the hero is driven by: a bool that holds while it dances and a trigger
    // that starts the wave.
    controller->AddParameter("isDancing", Type::Bool);
    controller->AddParameter("Wave", Type::Trigger);
    engine::AnimatorState idle;
    idle.name = "Idle";
    controller->AddLayer("Base Layer").states.push_back(idle);
    auto hero = [&](const std::string& name, float x) {
        auto* go = engine::SceneObject::Create(name);
        go->transform()->SetParent(canvas->transform(), false);
        // Set after the parenting and as a world position, so it is the same point that the taps
        // are aimed at.
        go->transform()->SetPosition({x, 0, 10});
        go->AddComponent<engine::BoxCollider>();
        return go;
    };
    auto* bunjo = hero("bunjo_winner", 3);
    // The podium has a collider too, so the first tap lands on a real object that is not the hero.
    hero("Podium", -3);
    auto* character = bunjo->AddComponent<Game::Levels::MiniGames::ScreenCharacter>();
    character->Animator = bunjo->AddComponent<engine::Animator>();
    character->Animator->SetRuntimeAnimatorController(controller);
    auto* heroes = engine::SceneObject::Create("Hero");
    heroes->transform()->SetParent(canvas->transform(), false);
    auto* winner = heroes->AddComponent<gcc::WinScreenCharactersController>();
    winner->SetCharacters({character});
    engine::ReadContext ctx("Hero");
    // The wave settings are loaded as content would load them, by field name from JSON. The
    // callback gives the reader the object to write to.
    engine::ReadFields(
        nlohmann::json::parse(R"({"waveCoroutines": [{"duration": 1.5}]})"),
        gcc::WinScreenCharactersController::StaticType(),
        [winner](const engine::TypeInfo&) -> void* { return winner; }, ctx);
    window->SetCharactersController(winner);
    // Injection comes before the canvas is activated, so the components have what they need when
    // they first run.
    container.InjectSceneObject(canvas);
    canvas->SetActive(true);
    Frames(1);
    EXPECT_TRUE(character->Animator->GetBool("isDancing"));
    EXPECT_EQ(PlaysOf("SFX_Completed"), 0);  // no level-completed sounds in this game
    const auto at = [&](float x) {
        // Turns a point on the heroes' plane into the screen position of a tap; the depth is
        // dropped.
        const auto s = camera->WorldToScreenPoint({x, 0, 10});
        return engine::Vector2{s.x, s.y};
    };
    touch->Tap(at(-3));
    EXPECT_TRUE(character->Animator->GetBool("isDancing"));
    touch->Tap(at(3));
    EXPECT_FALSE(character->Animator->GetBool("isDancing"));
    EXPECT_TRUE(character->Animator->IsTriggerSet("Wave"));
    // The wave set above lasts 1.5 s, so after 1.6 s the hero is dancing again.
    Seconds(1.6);
    EXPECT_TRUE(character->Animator->GetBool("isDancing"));

    // Without its wave settings the hero warns and keeps dancing.
    engine::ReadFields(
        nlohmann::json::parse(R"({"waveCoroutines": []})"),
        gcc::WinScreenCharactersController::StaticType(),
        [winner](const engine::TypeInfo&) -> void* { return winner; }, ctx);
    // The trigger may still be set from the first wave. Without the reset, the check below could
    // not tell an old wave from a new one.
    character->Animator->ResetTrigger("Wave");
    log.Clear();
    touch->Tap(at(3));
    EXPECT_TRUE(character->Animator->GetBool("isDancing"));
    EXPECT_FALSE(character->Animator->IsTriggerSet("Wave"));
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(GravityCubesCelebrationTest, TheConfettiTurnsWithTheCameraInPlaceOrIsSkippedSilently) {
    auto* root = engine::SceneObject::Create("Confetti");
    root->transform()->SetPosition({1, 2, 3});
    auto* burst = engine::SceneObject::Create("Burst");
    burst->transform()->SetParent(root->transform(), false);
    auto* particles = burst->AddComponent<engine::ParticleSystem>();
    auto* confetti = root->AddComponent<gcc::CelebrationParticlesController>();
    confetti->SetParticles(root->transform(), particles, {0, 0, 10});
    // With the camera turned by 30 degrees the confetti at {1, 2, 3} is still in front of it. At
    // 180 degrees the camera looks along negative z and has the confetti 3 units behind.
    camera->transform()->SetRotation(engine::Quaternion::Euler(0, 30, 0));
    confetti->Play();
    EXPECT_EQ(PlaysOf("SFX_Confetti"), 1);
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_EQ(root->transform()->childCount(), 1u);       // no copy is made
    EXPECT_FLOAT_EQ(root->transform()->position().z, 3);  // turned, not moved
    EXPECT_NEAR(root->transform()->rotation().eulerAngles().y, 30, 1e-3);
    // Looking back, the plane is behind the camera: no sound, no burst.
    particles->Stop();
    camera->transform()->SetRotation(engine::Quaternion::Euler(0, 180, 0));
    confetti->Play();
    EXPECT_EQ(PlaysOf("SFX_Confetti"), 1);
    EXPECT_FALSE(particles->isPlaying());
}

}  // namespace
