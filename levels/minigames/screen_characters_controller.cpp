/*
 * Shows heroes on a screen, turns taps on them into selections and, on the win screen, makes them
 * dance and wave. A tap becomes a ray from the main camera, and the collider it hits decides what
 * OnSelected reports; TriggerWave is the way back, from a hero's number to the animation. A
 * non-empty heroName switches both paths to a single-hero mode. The win screen also draws its
 * canvas through the main camera, and CanvasCameraLease counts the borrowers so that the canvas
 * gets its own settings back after the last one.
 */
#include "levels/minigames/screen_characters_controller.h"

#include <algorithm>

#include "core/util/g_debug.h"
#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "interaction/touch/i_touch_input_service.h"
#include "levels/minigames/celebration_particles_controller.h"
#include "levels/minigames/mini_game_audio.h"

namespace Game::Levels::MiniGames {

namespace {
// Colliders farther than this along the tap's ray are not hit.
constexpr float kTapRayLength = 250.0f;
// How long waves stay silent after the win screen is enabled.
constexpr float kVoMuteSeconds = 9.0f;
// Used only when the models are scaled; otherwise the canvas keeps its own distance.
constexpr float kCanvasPlaneDistance = 50.0f;
}  // namespace

using Core::Util::GDebug::GDebug;
using Game::Interaction::Touch::ITouchInputService;
using Game::Interaction::Touch::TouchInfo;

void ScreenCharactersController::OnEnable() {
    camera = engine::Camera::main();
    // A window's template cannot name the scene's canvas: the one it is made under.
    if (!canvas)
        if (auto* above = GetComponentInParent<engine::Canvas>()) canvas = above->rootCanvas();
    // The flag keeps a second enabling from adding the handler again, which would report each tap
    // twice.
    if (inputService && !subscribed_) {
        inputService->AddTapEvent(ITouchInputService::TouchInfoDelegate(
            this, &ScreenCharactersController::OnPointerClick));
        subscribed_ = true;
    }
    // Each listed hero has its own glow settings; the separate renderer below uses the
    // controller's.
    for (auto& hero : characters)
        if (hero) ApplyGlow(hero->Renderer.get(), hero->Glowing);
    if (renderer) ApplyGlow(renderer.get(), glowing);
}

// A controller counts as one lender however often it is enabled, which matches the single GiveBack
// in OnDestroy.
void ScreenCharactersController::LendCanvasToCamera(float planeDistance) {
    if (!canvas || canvasLent_) return;
    canvasLent_ = true;
    CanvasCameraLease::Lend(canvas.get(), planeDistance);
}

// The lease lives on the canvas's own object, so all controllers using that canvas share one
// count. With two lenders the count goes 0, 1, 2; the first GiveBack leaves 1 and changes nothing,
// and the second reaches 0 and restores the canvas.
void CanvasCameraLease::Lend(engine::Canvas* canvas, float planeDistance) {
    auto* lease = canvas->GetComponent<CanvasCameraLease>();
    if (!lease) lease = canvas->sceneObject()->AddComponent<CanvasCameraLease>();
    // Only the first lender saves the settings. A later one would record the borrowed camera as
    // the canvas's own.
    if (lease->lenders_++ == 0) {
        lease->cameraBefore_ = canvas->worldCamera();
        lease->planeDistanceBefore_ = canvas->planeDistance();
    }
    // Applied for every lender, so the latest plane distance wins.
    canvas->SetWorldCamera(engine::Camera::main());
    canvas->SetPlaneDistance(planeDistance);
    canvas->PlaceOnScreen();
}

void CanvasCameraLease::GiveBack(engine::Canvas* canvas) {
    auto* lease = canvas->GetComponent<CanvasCameraLease>();
    // The order of the tests matters: the count is lowered only when it is above zero, so a
    // surplus call cannot take it negative.
    if (!lease || lease->lenders_ == 0 || --lease->lenders_ > 0) return;
    canvas->SetWorldCamera(lease->cameraBefore_.get());
    canvas->SetPlaneDistance(lease->planeDistanceBefore_);
    canvas->PlaceOnScreen();
}

void ScreenCharactersController::OnDestroy() {
    // The canvas may already be gone when the scene is torn down, and then there is nothing to
    // restore.
    if (canvasLent_ && canvas) CanvasCameraLease::GiveBack(canvas.get());
    canvasLent_ = false;
    // Removal passes a delegate made from the same object and method as the one added in OnEnable.
    if (inputService && subscribed_)
        inputService->RemoveTapEvent(ITouchInputService::TouchInfoDelegate(
            this, &ScreenCharactersController::OnPointerClick));
    subscribed_ = false;
}

// The property names, spelling included, must match those in the shader.
void ScreenCharactersController::ApplyGlow(engine::Renderer* target,
                                           const GlowingSettings& glow) const {
    if (!target) return;
    for (auto* material : target->materials()) {
        if (!material) continue;
        material->SetFloat("_Smoothness", glow.smoothness);
        material->SetFloat("_Fresnal_Power", glow.fresnalPower);
        material->SetColor("_Fresnal_Colour", glow.fresnalColour);
        material->SetFloat("_Glow_Sharpness", glow.glowSharpness);
    }
}

// Uses the camera found at the last enabling; without one, taps are ignored.
void ScreenCharactersController::OnPointerClick(TouchInfo& touch) {
    if (!camera) return;
    const engine::Vector2 at = touch.CurrentPos();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay({at.x, at.y, 0}), hit, kTapRayLength,
                                  mask))
        return;
    auto* object = hit.collider() ? hit.collider()->sceneObject() : nullptr;
    if (!object) return;
    // In single-hero mode the hit object's own name must contain heroName, and the hero is
    // reported as 0. With heroName "abc", "abc_body" matches and "Abc" does not, as case counts.
    // Any other hit is dropped without trying the lookup below.
    if (!heroName.empty()) {
        if (object->name().find(heroName) != std::string::npos) OnSelected.Invoke(0);
        return;
    }
    // The collider may sit on a child of the hero, so the character is searched for up the
    // hierarchy.
    if (auto* hero = object->GetComponentInParent<ScreenCharacter>()) OnSelected.Invoke(hero->Type);
}

// Returns the first match if two heroes share a type, and null if none has it.
ScreenCharacter* ScreenCharactersController::GetCharacter(int type) const {
    for (auto& hero : characters)
        if (hero && hero->Type == type) return hero.get();
    return nullptr;
}

// With limits of 0.5 and 1.5, a canvas factor of 2 gives 1.5 and one of 0.3 gives 0.5. The minimum
// must not exceed the maximum, or std::clamp is undefined.
float ScreenCharactersController::GetModelScale() const {
    const float factor = canvas ? canvas->scaleFactor() : 1.0f;
    return std::clamp(factor, minScaleFactor, maxScaleFactor);
}

void WinScreenCharactersController::OnEnable() {
    // The base goes first because it finds the canvas that the lending and the scale below rely
    // on.
    ScreenCharactersController::OnEnable();
    if (playSounds && audioManager) audioManager->OnLevelCompleted();
    // A new showing restarts the silent period instead of letting an earlier timer end it too
    // soon.
    if (muteVoCoroutine.running()) StopCoroutine(muteVoCoroutine);
    muteVoCoroutine = StartCoroutine(MuteVo());
    // Without scaling, only the camera changes and the current plane distance is passed back in.
    if (canvas) LendCanvasToCamera(scaleModels ? kCanvasPlaneDistance : canvas->planeDistance());
    const float scale = GetModelScale();
    for (auto& hero : characters) {
        if (!hero) continue;
        if (scaleModels && hero->Model)
            hero->Model->SetLocalScale(hero->Model->localScale() * scale);
        if (hero->Animator) hero->Animator->SetBool("isDancing", true);
    }
    if (particlesController) particlesController->Play();
    if (MaxLevelReached())
        for (auto& particles : gameCompletedParticles)
            if (particles) particles->Play();
}

void WinScreenCharactersController::OnDestroy() {
    if (muteVoCoroutine.running()) StopCoroutine(muteVoCoroutine);
    if (playSounds && audioManager) audioManager->MuteOnLevelCompleted();
    ScreenCharactersController::OnDestroy();
}

// If stopped during the wait, canPlayVo stays false until a later run completes.
engine::Routine WinScreenCharactersController::MuteVo() {
    canPlayVo = false;
    co_await engine::WaitForSeconds(kVoMuteSeconds);
    canPlayVo = true;
}

// The animator is taken by value as a reference that turns null, since the hero may be destroyed
// during the wait.
engine::Routine WinScreenCharactersController::DanceAgain(engine::Ref<engine::Animator> animator,
                                                          float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (animator) animator->SetBool("isDancing", true);
}

void WinScreenCharactersController::TriggerWave(int type) {
    // In single-hero mode the first character is used whatever the type says.
    ScreenCharacter* hero = heroName.empty()
                                ? GetCharacter(type)
                                : (characters.empty() ? nullptr : characters.front().get());
    engine::Animator* animator = hero ? hero->Animator.get() : nullptr;
    if (!animator) return;
    // The one hero's game fills its one entry in the editor: without it, no wave at all.
    if (!heroName.empty() && waveCoroutines.empty()) {
        GDebug::LogWarning("[WinScreenCharactersController] No wave settings on " + name());
        return;
    }
    // Dancing is switched off before the trigger, and DanceAgain switches it back on after the
    // wave's duration.
    animator->SetBool("isDancing", false);
    animator->SetTrigger("Wave");
    if (playSounds && canPlayVo && audioManager) audioManager->OnCharacterWave(type);
    auto entry = std::find_if(waveCoroutines.begin(), waveCoroutines.end(), [&](const auto& w) {
        // In single-hero mode the first entry matches, so its type is not checked.
        return heroName.empty() ? w.type == type : true;
    });
    if (entry == waveCoroutines.end()) {
        GDebug::LogError("[WinScreenCharactersController] No wave settings for hero " +
                         std::to_string(type));
        return;
    }
    // A tap during a wave restarts the wait: with a duration of 2 seconds, taps at 0 and 1.5 bring
    // the dance back at 3.5, not at 2.
    if (entry->wait.running()) StopCoroutine(entry->wait);
    entry->wait = StartCoroutine(DanceAgain(animator, entry->duration));
}

}  // namespace Game::Levels::MiniGames

using Game::Levels::MiniGames::GlowingSettings;
using Game::Levels::MiniGames::ScreenCharacter;
using Game::Levels::MiniGames::ScreenCharactersController;
using Game::Levels::MiniGames::WinScreenCharactersController;
using Game::Levels::MiniGames::WinScreenCharacterWaveSettings;

// The quoted names can differ from the members they bind: ScreenCharacter's Glowing is registered
// as "GlowingSettings".
ENGINE_REGISTER(GlowingSettings, void, "Game.Levels.MiniGames.GlowingSettings",
                t.Field("smoothness", &GlowingSettings::smoothness);
                t.Field("fresnalPower", &GlowingSettings::fresnalPower);
                t.Field("fresnalColour", &GlowingSettings::fresnalColour);
                t.Field("glowSharpness", &GlowingSettings::glowSharpness))
ENGINE_REGISTER(ScreenCharacter, engine::GameBehaviour, "Game.Levels.MiniGames.ScreenCharacter",
                t.Field("Type", &ScreenCharacter::Type);
                t.Field("Model", &ScreenCharacter::Model); t.Field("Col", &ScreenCharacter::Col);
                t.Field("Animator", &ScreenCharacter::Animator);
                t.Field("ImagePlaceholder", &ScreenCharacter::ImagePlaceholder);
                t.Field("Renderer", &ScreenCharacter::Renderer);
                t.Field("GlowingSettings", &ScreenCharacter::Glowing))
ENGINE_REGISTER(ScreenCharactersController, engine::GameBehaviour,
                "Game.Levels.MiniGames.ScreenCharactersController",
                t.InjectOptional("inputService", &ScreenCharactersController::inputService);
                t.InjectOptional("audioManager", &ScreenCharactersController::audioManager);
                t.Field("canvas", &ScreenCharactersController::canvas);
                t.Field("characters", &ScreenCharactersController::characters);
                t.Field("mask", &ScreenCharactersController::mask);
                t.Field("maxScaleFactor", &ScreenCharactersController::maxScaleFactor);
                t.Field("minScaleFactor", &ScreenCharactersController::minScaleFactor);
                t.Field("renderer", &ScreenCharactersController::renderer);
                t.Field("glowing", &ScreenCharactersController::glowing);
                t.Field("heroName", &ScreenCharactersController::heroName))
ENGINE_REGISTER(Game::Levels::MiniGames::CanvasCameraLease, engine::GameBehaviour,
                "Game.Levels.MiniGames.CanvasCameraLease")
ENGINE_REGISTER(WinScreenCharacterWaveSettings, void,
                "Game.Levels.MiniGames.WinScreenCharacterWaveSettings",
                t.Field("type", &WinScreenCharacterWaveSettings::type);
                t.Field("duration", &WinScreenCharacterWaveSettings::duration))
ENGINE_REGISTER(WinScreenCharactersController, ScreenCharactersController,
                "Game.Levels.MiniGames.WinScreenCharactersController",
                t.Field("particlesController", &WinScreenCharactersController::particlesController);
                t.Field("gameCompletedParticles",
                        &WinScreenCharactersController::gameCompletedParticles);
                t.Field("waveCoroutines", &WinScreenCharactersController::waveCoroutines);
                t.Field("playSounds", &WinScreenCharactersController::playSounds);
                t.Field("scaleModels", &WinScreenCharactersController::scaleModels))
