/*
 * Two coroutines place the drone, and the entry points that start one first cancel the current
 * one, which also clears the pin flag. ToCorner flies along a tween, or skips the flight when its
 * duration is 0, then calls the corner callback and stays alive as the pin loop. ToCenter steps
 * along a curve, calls the centre callback and ends without a pin. The owner learns through these
 * callbacks when a movement is done, so it has to set them before starting one.
 */
#include "levels/drone/modeler_controller.h"

#include <memory>

#include "core/util/g_debug.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_path.h"
#include "engine/tween/tween_shortcuts.h"
#include "interaction/levels/i_camera_system.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/contracts/i_signaling_system.h"
#include "levels/drone/modeler_visual_component.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Levels::Drone {
namespace {

// The cubic Bezier of four points at t, by repeated linear interpolation.
engine::Vector3 Bezier(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
                       const engine::Vector3& d, float t) {
    using engine::Vector3;
    // At t = 0 this gives a, at t = 1 it gives d. For heights 0, 0, 1, 1 at t = 0.5 the first pass
    // gives 0, 0.5 and 1, the second 0.25 and 0.75, and the last 0.5.
    const Vector3 ab = Vector3::Lerp(a, b, t), bc = Vector3::Lerp(b, c, t),
                  cd = Vector3::Lerp(c, d, t);
    return Vector3::Lerp(Vector3::Lerp(ab, bc, t), Vector3::Lerp(bc, cd, t), t);
}

}  // namespace

// The visual stays hidden until ShowModeler or one of the flights activates it.
void ModelerController::Start() {
    if (auto* visual = _modelerVisual.get()) visual->sceneObject()->SetActive(false);
}

engine::Transform* ModelerController::ModelerTransform() const {
    auto* visual = _modelerVisual.get();
    return visual ? visual->transform() : nullptr;
}

engine::Vector3 ModelerController::AnchorToWorld(std::size_t index) const {
    engine::Camera* camera = _camera ? _camera->MainCamera() : nullptr;
    if (!camera || index >= _animateFromHudPoints.size() || !_animateFromHudPoints[index])
        return engine::Vector3::zero();
    const engine::Vector3 screen = _animateFromHudPoints[index]->position();
    // The anchor supplies only x and y; its own z is dropped. Depth counts from the near plane:
    // with that plane at 0.3 and the default _objectDepth of 4, the point lies 4.3 in front of the
    // camera.
    return camera->ScreenToWorldPoint({screen.x, screen.y, camera->nearClipPlane() + _objectDepth});
}

void ModelerController::LookAtCamera() const {
    engine::Camera* camera = _camera ? _camera->MainCamera() : nullptr;
    engine::Transform* drone = ModelerTransform();
    if (_lookAtCamera && camera && drone) drone->LookAt(camera->transform());
}

// Clearing the flag ends the pin as a state, and emptying the handle keeps a stopped coroutine
// from being taken for the current one.
void ModelerController::CancelCurrentPositioningCoroutine() {
    _shouldModelerKeepTarget = false;
    StopCoroutine(_currentPositioningCoroutine);
    _currentPositioningCoroutine = {};
}

// Positioning comes first, so the drone is already at the corner when it becomes visible. The
// corner callback has also run by then, while the visual may still be inactive.
void ModelerController::ShowModeler() {
    SetModelerToCorner();
    if (auto* visual = _modelerVisual.get()) visual->sceneObject()->SetActive(true);
}

void ModelerController::HideModeler() {
    CancelCurrentPositioningCoroutine();
    if (auto* visual = _modelerVisual.get()) visual->sceneObject()->SetActive(false);
}

void ModelerController::SetModelerToCorner() {
    CancelCurrentPositioningCoroutine();
    engine::Transform* drone = ModelerTransform();
    // With a duration of 0 ToCorner never reads the start point, so the zero used for a missing
    // drone has no effect.
    _currentPositioningCoroutine =
        StartCoroutine(ToCorner(drone ? drone->position() : engine::Vector3::zero(), 0));
}

void ModelerController::StartZinniToHUDAnimation() {
    using Characters::CharacterComponent;
    CharacterComponent* zinni = nullptr;
    // Without the hero nothing is started: the current coroutine is left alone and the corner
    // callback is not called from here.
    if (!_characterParty || !_characterParty->TryGetCharacter(ZinniActorName, zinni) || !zinni) {
        Core::Util::GDebug::GDebug::LogError("Unable to find zinni", this);
        return;
    }
    auto* visual = _modelerVisual.get();
    if (visual) visual->PlayFlyToCornerSound();
    if (auto* animation = zinni->Animation()) animation->DoShowObject();
    const engine::Transform* hero = zinni->transform();
    // One unit ahead of the hero, one along the hero's own up and one more along the world's. An
    // upright hero at (2, 0, 5) facing +z gives (2, 2, 6).
    const engine::Vector3 start =
        hero->position() + hero->forward() + hero->up() + engine::Vector3(0, 1, 0);
    if (visual) visual->sceneObject()->SetActive(true);
    CancelCurrentPositioningCoroutine();
    _currentPositioningCoroutine = StartCoroutine(ToCorner(start, _durationToCorner));
}

engine::Routine ModelerController::ToCorner(engine::Vector3 start, float duration) {
    // The flight aims at this one reading of the corner. The pin loop reads the anchor anew at
    // each step, so it makes up for camera movement during the flight.
    const engine::Vector3 corner = AnchorToWorld(0);
    _shouldModelerKeepTarget = false;
    if (auto* visual = _modelerVisual.get()) visual->SetHologramStatus(false);
    if (duration > 0) {
        engine::Transform* drone = ModelerTransform();
        if (!drone) co_return;
        // The offset is along world axes, whatever way the camera faces: an anchor at (1, 2, 0)
        // makes the path pass through (1, 2.5, -2.5).
        const engine::Vector3 via = AnchorToWorld(1) + engine::Vector3(0, 0.5f, -2.5f);
        // An older tween on the drone would otherwise go on writing its position against this one.
        engine::TweenKill(drone);
        drone->SetPosition(start);
        // Shared with the tween's completion handler, which can run after this coroutine has been
        // stopped and its locals are gone.
        auto reached = std::make_shared<bool>(false);
        // The tween's handlers may fire after either component is destroyed, so they hold
        // references they can test instead of raw pointers.
        engine::Ref<ModelerVisualComponent> visual(_modelerVisual.get());
        engine::Ref<ModelerController> self(this);
        engine::PathOptions path;
        path.type = engine::PathType::CatmullRom;
        path.resolution = 10;
        auto tween = engine::TweenPath(drone, {via, corner}, duration, path);
        tween->SetEase(engine::Ease::OutQuad);
        tween->OnStart([visual] {
            if (visual) visual->SetTrailStatus(true);
        });
        tween->OnUpdate([self] {
            if (self) self->LookAtCamera();
        });
        tween->OnComplete([reached] { *reached = true; });
        while (!*reached) {
            // Killed on the way (another flight, a hide): this flight is over.
            if (!tween->IsActive()) co_return;
            co_await engine::WaitForFixedUpdate{};
        }
    }
    // Set before the callback, so that a callback which cancels the positioning leaves the flag
    // false and the loop below is not entered.
    _shouldModelerKeepTarget = true;
    if (_onAnimateToCornerFinished) {
        // Called through a copy, because the callback may replace the stored function while it is
        // running.
        auto callback = _onAnimateToCornerFinished;
        callback();
    }
    if (auto* visual = _modelerVisual.get()) {
        visual->ShowExplosion();
        visual->SetTrailStatus(false);
    }
    // The first pass runs before any wait, which is what places the drone within the call when
    // there was no flight. The coroutine then lasts as long as the pin does.
    while (_shouldModelerKeepTarget) {
        if (engine::Transform* drone = ModelerTransform()) drone->SetPosition(AnchorToWorld(0));
        co_await engine::WaitForFixedUpdate{};
    }
}

void ModelerController::StartHUDToPopUpPositionAnimation() {
    auto* visual = _modelerVisual.get();
    if (visual) visual->sceneObject()->SetActive(true);
    // Ends the pin loop, which would otherwise pull the drone back to the corner at each physics
    // step.
    CancelCurrentPositioningCoroutine();
    if (visual) visual->PlayFlyDownToCenterSound();
    _currentPositioningCoroutine = StartCoroutine(ToCenter());
}

engine::Routine ModelerController::ToCenter() {
    float time = 0;
    _shouldModelerKeepTarget = false;
    if (auto* visual = _modelerVisual.get()) {
        visual->SetHologramStatus(false);
        visual->SetTrailStatus(true);
    }
    // A duration of 0 or less skips the loop, and with it the division: the drone is not moved,
    // yet the centre callback still runs.
    while (time < _durationToCorner) {
        // All four anchors are converted again at each step, so the whole curve moves with the
        // camera.
        const engine::Vector3 a = AnchorToWorld(0), b = AnchorToWorld(1), c = AnchorToWorld(2),
                              d = AnchorToWorld(3);
        // Time advances before the position is computed, so the first step already leaves the
        // corner. With steps of 0.02 s and the default 1.5 s, t starts near 0.013; the clamp makes
        // an overshooting last step land exactly on d.
        time += engine::Time::fixedDeltaTime();
        const float t = engine::Mathf::Clamp01(time / _durationToCorner);
        if (engine::Transform* drone = ModelerTransform())
            drone->SetPosition(Bezier(a, b, c, d, t));
        LookAtCamera();
        co_await engine::WaitForFixedUpdate{};
    }
    // The hologram belongs to the resting pose at the centre, so it replaces the trail only now.
    // No pin follows: the drone keeps its last point until something else moves it.
    if (auto* visual = _modelerVisual.get()) {
        visual->SetTrailStatus(false);
        visual->SetHologramStatus(true);
    }
    if (_onAnimateToCenterFinished) {
        auto callback = _onAnimateToCenterFinished;
        callback();
    }
}

// The visual is the key of the registration, so StopSignaling has to find the same one to undo it.
// Without the optional signaling system neither method does anything.
void ModelerController::StartSignaling() {
    auto* visual = _modelerVisual.get();
    if (!_signaling || !visual) return;
    _signaling->RegisterForCustomSignaling(visual, {this, &ModelerController::OnSignal},
                                           SignalingPeriod, true, 0);
}

void ModelerController::StopSignaling() {
    if (auto* visual = _modelerVisual.get(); _signaling && visual)
        _signaling->UnregisterForSignaling(visual);
}

// The sound does not depend on the visual: it is played even when the visual is gone.
void ModelerController::OnSignal(engine::Object*) {
    if (auto* visual = _modelerVisual.get()) visual->Signal();
    if (auto* sound = _signaling ? _signaling->PunchScaleSound() : nullptr)
        sound->PlaySoundAndForget();
}

ENGINE_REGISTER(ModelerController, engine::GameBehaviour, "Tamblin.Levels.Drone.ModelerController",
                t.Inject("_characterParty", &ModelerController::_characterParty);
                t.Inject("_camera", &ModelerController::_camera);
                t.InjectOptional("_signaling", &ModelerController::_signaling);
                t.Field("_modelerVisual", &ModelerController::_modelerVisual);
                t.Field("_durationToCorner", &ModelerController::_durationToCorner);
                t.Field("_animateFromHudPoints", &ModelerController::_animateFromHudPoints);
                t.Field("_objectDepth", &ModelerController::_objectDepth);
                t.Field("_lookAtCamera", &ModelerController::_lookAtCamera))

}  // namespace Tamblin::Levels::Drone
