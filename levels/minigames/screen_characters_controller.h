#pragma once
// Heroes shown as 3D models standing on a user-interface canvas: a tap is a ray from the camera
// through the touch, and a hit on a hero raises `OnSelected` with its kind; the models take the
// canvas's scale (clamped) and a glow on their materials. The level-completed screen's heroes
// (`WinScreenCharactersController`) dance, wave when tapped, and hold their wave voice for the
// first 9 s. A game with typed heroes gives each `ScreenCharacter` its own glow and finds it by
// component; a game of one hero gives the controller the glow and names the hit object
// (`heroName`).
#include <memory>
#include <string>
#include <vector>

#include "engine/events/event.h"
#include "engine/math/color.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class Camera;
class Canvas;
class Collider;
class ParticleSystem;
class RectTransform;
class Renderer;
class Transform;
}  // namespace engine
namespace Game::Interaction::Touch {
class ITouchInputService;
class TouchInfo;
}  // namespace Game::Interaction::Touch

namespace Game::Levels::MiniGames {

class CelebrationParticlesController;
class IMiniGameAudio;

struct GlowingSettings {
    ENGINE_STRUCT(GlowingSettings)
public:
    float smoothness = 0;
    float fresnalPower = 0;
    engine::Color fresnalColour;
    float glowSharpness = 0;
};

class ScreenCharacter : public engine::GameBehaviour {
    ENGINE_OBJECT(ScreenCharacter, engine::GameBehaviour)
public:
    int Type = 0;
    engine::Ref<engine::Transform> Model;
    engine::Ref<engine::Collider> Col;
    engine::Ref<engine::Animator> Animator;
    engine::Ref<engine::RectTransform> ImagePlaceholder;
    engine::Ref<engine::Renderer> Renderer;
    GlowingSettings Glowing;
};

class ScreenCharactersController : public engine::GameBehaviour {
    ENGINE_OBJECT(ScreenCharactersController, engine::GameBehaviour)
public:
    engine::Event<int> OnSelected;

    void OnEnable() override;
    void OnDestroy() override;
    virtual void OnPointerClick(Game::Interaction::Touch::TouchInfo& touch);

    // The first screen hero of the kind, or none.
    ScreenCharacter* GetCharacter(int type) const;
    // The canvas's scale factor clamped to [minScaleFactor, maxScaleFactor].
    float GetModelScale() const;

    void SetCharacters(std::vector<engine::Ref<ScreenCharacter>> list) {
        characters = std::move(list);
    }

protected:
    void ApplyGlow(engine::Renderer* renderer, const GlowingSettings& glow) const;
    // Draws the heroes' canvas through the main camera at the distance, so the tap's ray from
    // that camera meets the models standing on it; the canvas gets its own camera and distance
    // back when the heroes go, as the other windows on it are drawn without one.
    void LendCanvasToCamera(float planeDistance);

    std::shared_ptr<Game::Interaction::Touch::ITouchInputService> inputService;
    std::shared_ptr<IMiniGameAudio> audioManager;
    engine::Ref<engine::Canvas> canvas;
    std::vector<engine::Ref<ScreenCharacter>> characters;
    int mask = ~0;
    float maxScaleFactor = 0.78f;
    float minScaleFactor = 0.3f;
    // One hero: the glow of the controller on this renderer, a hit on an object with this name.
    engine::Ref<engine::Renderer> renderer;
    GlowingSettings glowing;
    std::string heroName;
    engine::Ref<engine::Camera> camera;

private:
    bool subscribed_ = false;
    bool canvasLent_ = false;
};

// Kept on a canvas lent to the camera: the screens of heroes lending it overlap (the next window
// is made before the last one is destroyed), so the canvas gets back what it had before the
// first lend when the last lender goes.
class CanvasCameraLease : public engine::GameBehaviour {
    ENGINE_OBJECT(CanvasCameraLease, engine::GameBehaviour)
public:
    static void Lend(engine::Canvas* canvas, float planeDistance);
    static void GiveBack(engine::Canvas* canvas);

private:
    engine::Ref<engine::Camera> cameraBefore_;
    float planeDistanceBefore_ = 0;
    int lenders_ = 0;
};

struct WinScreenCharacterWaveSettings {
    ENGINE_STRUCT(WinScreenCharacterWaveSettings)
public:
    int type = 0;
    float duration = 0;
    engine::Coroutine wait;
};

class WinScreenCharactersController : public ScreenCharactersController {
    ENGINE_OBJECT(WinScreenCharactersController, ScreenCharactersController)
public:
    void OnEnable() override;
    void OnDestroy() override;
    // The hero stops dancing and waves (voiced after the first 9 s), and dances again after its
    // settings' duration from the last wave. A hero without an animator does nothing.
    void TriggerWave(int type);

    bool CanPlayVo() const { return canPlayVo; }
    void SetMaxLevelReached(bool reached) { maxLevelReached_ = reached; }

protected:
    // Whether the last level was reached: the game-completed particles play.
    virtual bool MaxLevelReached() const { return maxLevelReached_; }
    // A game of one hero without level sounds, voices or scaled models.
    void SetOneHero(std::string name) {
        heroName = std::move(name);
        playSounds = false;
        scaleModels = false;
    }

private:
    engine::Routine MuteVo();
    engine::Routine DanceAgain(engine::Ref<engine::Animator> animator, float seconds);

    engine::Ref<CelebrationParticlesController> particlesController;
    std::vector<engine::Ref<engine::ParticleSystem>> gameCompletedParticles;
    std::vector<WinScreenCharacterWaveSettings> waveCoroutines;
    // The level-completed sounds and the hero voices: off in a game that has none.
    bool playSounds = true;
    bool scaleModels = true;
    engine::Coroutine muteVoCoroutine;
    bool canPlayVo = false;
    bool maxLevelReached_ = false;
};

}  // namespace Game::Levels::MiniGames
