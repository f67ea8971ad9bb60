// The kit's confetti and screen heroes' scale.
#include <gmock/gmock.h>

#include <cmath>

#include "engine/app/screen.h"
#include "engine/camera/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "levels/minigames/celebration_particles_controller.h"
#include "levels/minigames/mini_game_audio.h"
#include "levels/minigames/screen_characters_controller.h"
#include "tests/kit/world_test.h"

namespace testcelebration {

// Counts confetti sounds only. The other calls are empty because the interface demands them and
// these tests do not look at them.
class CountingAudio : public Game::Levels::MiniGames::IMiniGameAudio {
public:
    int confetti = 0;
    void OnConfettiPop() override { ++confetti; }
    void OnLevelCompleted() override {}
    void MuteOnLevelCompleted() override {}
    void OnCharacterWave(int) override {}
    void OnCharacterSelected(int) override {}
};

// Lets a test supply the canvas, a member of the base that a derived class can reach. The scale
// calculation itself is left untouched.
class ScaleProbe : public Game::Levels::MiniGames::ScreenCharactersController {
    ENGINE_OBJECT(ScaleProbe, Game::Levels::MiniGames::ScreenCharactersController)
public:
    void SetCanvas(engine::Canvas* c) { canvas = c; }
};

}  // namespace testcelebration

ENGINE_REGISTER(testcelebration::ScaleProbe, Game::Levels::MiniGames::ScreenCharactersController,
                "Tests.MiniGames.ScaleProbe")

namespace {

using namespace testcelebration;
using Game::Levels::MiniGames::CelebrationParticlesController;

class MiniGameCelebrationTest : public testkit::WorldTest {
protected:
    std::shared_ptr<CountingAudio> audio = std::make_shared<CountingAudio>();
    engine::Camera* camera = nullptr;
    CelebrationParticlesController* confetti = nullptr;
    engine::Transform* root = nullptr;
    engine::ParticleSystem* particles = nullptr;

    void SetUp() override {
        // Fixes the pixel size, so the top centre of the screen is (960, 1080), the point one test
        // passes in directly.
        engine::Screen::SetResolution(1920, 1080, true);
        camera = engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
        camera->SetFieldOfView(60);
        root = engine::SceneObject::Create("Root")->transform();
        // The template is an object of its own, not a child of the root, so the root starts with
        // no children and any child counted later is a copy.
        particles = engine::SceneObject::Create("Burst")->AddComponent<engine::ParticleSystem>();
        confetti = Spawn<CelebrationParticlesController>("Confetti");
        confetti->SetAudio(audio);
        confetti->SetCamera(camera);
        confetti->SetParticles(root, particles, {0, 0, 10});
    }
};

TEST_F(MiniGameCelebrationTest, ABurstAppearsAtTheTopCentreAtTheOffsetsDepth) {
    confetti->Play();
    EXPECT_EQ(audio->confetti, 1);
    const engine::Vector3 at = root->position();
    EXPECT_NEAR(at.x, 0, 1e-3);
    EXPECT_NEAR(at.z, 10, 1e-3);
    // The field of view is 60 degrees, so the top edge lies 30 degrees above the axis. At depth 10
    // that is 10 * tan(30°), about 5.77.
    EXPECT_NEAR(at.y, 10 * std::tan(30 * 3.14159265f / 180), 1e-2);  // the top edge
    EXPECT_EQ(root->childCount(), 1u);                               // a copy under the root
}

TEST_F(MiniGameCelebrationTest, ACameraLookingAwayPlaysNeitherSoundNorBurst) {
    // Half a turn puts the spot at depth 10 behind the camera. No sound is counted either, so a
    // failed search for the position ends Play before the audio call.
    camera->transform()->SetEulerAngles({0, 180, 0});
    confetti->Play();
    EXPECT_EQ(audio->confetti, 0);
    EXPECT_EQ(root->childCount(), 0u);
    // Starts away from zero, so the last check proves that a failed search overwrites the result
    // with zero rather than leaving it alone.
    engine::Vector3 point{1, 1, 1};
    EXPECT_FALSE(confetti->TryFindPosition({960, 1080, 0}, {0, 0, 10}, point));
    EXPECT_EQ(point, engine::Vector3::zero());
}

TEST_F(MiniGameCelebrationTest, PlayedInPlaceTheBurstIsNotCopiedAndTheRootOnlyTurns) {
    // With copying off the root gains no child and stays at the origin, while the sound is still
    // counted once.
    confetti->SetCopyTemplate(false);
    confetti->Play();
    EXPECT_EQ(audio->confetti, 1);
    EXPECT_EQ(root->childCount(), 0u);
    EXPECT_EQ(root->position(), engine::Vector3::zero());
}

TEST_F(MiniGameCelebrationTest, ModelsTakeTheCanvasScaleClamped) {
    auto* canvas = engine::SceneObject::Create("Canvas")->AddComponent<engine::Canvas>();
    auto* heroes = Spawn<ScaleProbe>("Heroes");
    heroes->SetCanvas(canvas);
    // The factor is held between 0.3 and 0.78: 0.2 is raised to 0.3, 1.0 is lowered to 0.78 and
    // 0.5 passes unchanged. One object serves all three, so the scale must follow the canvas on
    // each call.
    for (auto [factor, scale] : {std::pair{0.2f, 0.3f}, {1.0f, 0.78f}, {0.5f, 0.5f}}) {
        canvas->SetScaleFactor(factor);
        EXPECT_FLOAT_EQ(heroes->GetModelScale(), scale) << factor;
    }
}

}  // namespace
