/*
 * Shows the pull on the launcher and turns its release into a throw event. UpdateDistance and the
 * two direction methods store the aim and drive three tweens (cup tension, arrow scale, ball
 * offset) from the matching throw range; Release then sends the stored strength out and puts the
 * launcher back to no pull. Mode events open and close the gate that UpdateDistance and
 * UpdateDirection check first. currentRange is the index of the range whose marker is showing,
 * with -1 for none, and has to follow the stored strength so that the right marker gets hidden.
 */
#include "activities/gravity_cubes/board/launcher_controller.h"

#include "activities/gravity_cubes/audio/audio_manager.h"
#include "activities/gravity_cubes/board/ball_view.h"
#include "activities/gravity_cubes/board/directional_arrows.h"
#include "activities/gravity_cubes/extensions/extensions.h"
#include "activities/gravity_cubes/game_state.h"
#include "core/extensions/tamblin_utils.h"
#include "core/util/g_debug.h"
#include "engine/animation/animator.h"
#include "engine/content/field_codec.h"
#include "engine/render/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_renderer.h"
#include "engine/tween/tween_shortcuts.h"

namespace Tamblin::Activities::GravityCubes::Board {

namespace {
const int kAppear = engine::Animator::StringToHash("Start");
}

void LauncherController::SetParts(const Parts& p) {
    meshRenderer = p.meshRenderer;
    model = p.model;
    aimArrow = p.aimArrow;
    arrows = p.arrows;
}

void LauncherController::Start() {
    modeUpdated_ = GameModeProvider::Instance()->OnModeUpdated.Subscribe(
        [this](GameMode mode) { OnModeUpdated(mode); });
    SetArrowAvailability(false);
    currentRange = -1;
    // Hides every marker and settles on the first None entry, the same one RangeOf would find.
    // Without such an entry currentRange stays -1, which later calls treat as no marker.
    for (std::size_t i = 0; i < _throwRanges.size(); ++i) {
        if (currentRange < 0 && _throwRanges[i].distanceType == ThrowDistance::None)
            currentRange = static_cast<int>(i);
        ShowSprite(&_throwRanges[i], false);
    }
    // The height is read once here and reused for each later placement; before Start runs it is
    // still 0, so SetPosition would put the launcher at height 0.
    initialY = transform()->position().y;
    if (_vorboRoot && _vorboRoot->childCount() > 0) vorbo = _vorboRoot->GetChild(0);
}

// The subscription's lambda holds this launcher's raw pointer, so it has to go before the object
// does.
void LauncherController::OnDestroy() {
    modeUpdated_.Reset();
}

void LauncherController::OnModeUpdated(GameMode mode) {
    isAvailable = mode == GameMode::Prepared || mode == GameMode::Aim;
}

void LauncherController::Init(BallView* view) {
    ball = view;
    if (view) view->SetParent(_ballRoot.get(), true);
}

void LauncherController::Init360(engine::SceneObject* ballObject, bool setParent) {
    freeBall = ballObject;
    if (setParent && ballObject) ballObject->transform()->SetParent(_ballRoot.get(), true);
}

// The height in p is ignored: with initialY 0.5, a target of (2, 5, 3) places the launcher at (2,
// 0.5, 3).
void LauncherController::SetPosition(const engine::Vector3& p) {
    transform()->SetPosition({p.x, initialY, p.z});
}

void LauncherController::PlayAppear(const engine::Vector3& p, std::function<void()> callback) {
    SetPosition(p);
    Stop(tensionTween, false);
    Stop(arrowShrinkTween, false);
    if (particles) particles->Play();
    // Drops a callback still waiting from an earlier appearance, so two quick calls end in one
    // callback, the later one.
    if (waitingRoutine.running()) StopCoroutine(waitingRoutine);
    PlayAppear();
    waitingRoutine = StartCoroutine(Tamblin::Utils::DoAfter(0.35f, [callback] {
        if (callback) callback();
    }));
}

void LauncherController::PlayAppear() {
    if (animator) animator->SetBool(kAppear, true);
    if (auto* audio = Audio::AudioManager::Instance()) audio->OnLauncherAppear();
    if (arrows) arrows->StartTimer();
}

void LauncherController::PlayDisappear() {
    if (arrows) arrows->HideArrows();
    Stop(tensionTween, false);
    Stop(arrowShrinkTween, false);
    if (animator) animator->SetBool(kAppear, false);
    if (vorbo) {
        // Lowers the robot to world height -3.7 and keeps its x and z.
        const engine::Vector3 at = vorbo->position();
        vorbo->SetPosition({at.x, -3.7f, at.z});
    }
}

// Completing brings the tween to its end value, while killing leaves the animated value where it
// is. The handle is cleared either way, and a null or finished tween is accepted.
void LauncherController::Stop(std::shared_ptr<engine::Tween>& tween, bool complete) {
    if (tween && tween->IsActive()) {
        if (complete)
            tween->Complete();
        else
            tween->Kill();
    }
    tween.reset();
}

// The pointer leads into _throwRanges, so it holds only until that list is replaced; callers
// subtract data() from it to keep an index instead.
const ThrowRange* LauncherController::RangeOf(ThrowDistance distance) const {
    for (const auto& range : _throwRanges)
        if (range.distanceType == distance) return &range;
    return nullptr;
}

void LauncherController::ShowSprite(const ThrowRange* range, bool shown) {
    if (range && range->sprite) range->sprite->sceneObject()->SetActive(shown);
}

void LauncherController::SetArrowAvailability(bool shown) {
    if (aimArrow) aimArrow->sceneObject()->SetActive(shown);
}

engine::Transform* LauncherController::BallTransform() const {
    if (GameInfoHolder::Instance()->is360Game()) return freeBall ? freeBall->transform() : nullptr;
    return ball ? ball->transform() : nullptr;
}

// World position of the ball for a range, measured from the cup along the model's forward axis.
// With the cup at the origin, forward (0, 0, 1) and the default offset -0.223, the ball sits at
// (0, 0, -0.223), behind the cup. A null range gives the cup itself.
engine::Vector3 LauncherController::BallPlace(const ThrowRange* range) const {
    const engine::Vector3 root = _ballRoot ? _ballRoot->position() : transform()->position();
    const engine::Vector3 forward = model ? model->forward() : transform()->forward();
    return root + forward * (range ? range->ballLocalDistance : 0.0f);
}

void LauncherController::UpdateDistance(ThrowDistance distance) {
    if (!isAvailable) return;
    if (auto* audio = Audio::AudioManager::Instance()) audio->OnDistanceUpdate(distance);
    // The old marker must be hidden before currentRange is overwritten below, or it would stay on
    // screen.
    ShowSprite(currentRange >= 0 ? &_throwRanges[currentRange] : nullptr, false);
    // Stored before the events go out, so a handler that reads CurrentDistance gets the new
    // strength. It also stays stored when no range matches, and Release would still throw with it.
    _currentDistance = distance;
    OnDistanceUpdated.Invoke(distance);
    HideBackButton.Invoke(distance == ThrowDistance::None);
    const ThrowRange* range = RangeOf(distance);
    currentRange = range ? static_cast<int>(range - _throwRanges.data()) : -1;
    if (!range) {
        // The strength stays; there is nothing to show for it.
        ::Core::Util::GDebug::GDebug::LogError(
            std::string("[LauncherController] No throw range of strength ") +
                std::to_string(static_cast<int>(distance)) + " on " + sceneObject()->name(),
            this);
        return;
    }
    ShowSprite(range, true);
    // The previous tweens are completed rather than killed, so each new one starts from the full
    // previous pull and not from a halfway value.
    Stop(tensionTween, true);
    Stop(arrowShrinkTween, true);
    Stop(ballMovementTween, true);
    if (meshRenderer) {
        tensionTween = engine::TweenBlendShapeWeight(meshRenderer.get(), 0, range->tensionCoeff,
                                                     tensionDuration);
        tensionTween->SetId(kGameTweenId);
    }
    if (aimArrow) {
        arrowShrinkTween =
            engine::TweenScale(aimArrow->transform(), range->arrowScale, tensionDuration);
        arrowShrinkTween->SetId(kGameTweenId);
    }
    if (engine::Transform* moved = BallTransform()) {
        // Zero duration puts the ball in place at once, while the tension and the arrow take
        // tensionDuration.
        ballMovementTween = engine::TweenMove(moved, BallPlace(range), 0);
        ballMovementTween->SetId(kGameTweenId);
    }
    SetArrowAvailability(distance != ThrowDistance::None);
}

// An unchanged direction stops here, so holding the aim still neither restarts the ball's move nor
// repeats the rotation sound.
void LauncherController::UpdateDirection(TileDirection direction) {
    if (!isAvailable || direction == _currentDirection) return;
    _currentDirection = direction;
    const engine::Vector3 forward =
        Extensions::Extensions::TileDirectionToVector3(direction).normalized();
    // The model turns first because BallPlace reads its forward axis; the other order would send
    // the ball to the place for the old direction.
    if (model) model->SetRotation(engine::Quaternion::LookRotation(forward));
    if (ball) {
        ballMovementTween = engine::TweenMove(
            ball->transform(), BallPlace(RangeOf(_currentDistance)), tensionDuration / 3);
        ballMovementTween->SetId(kGameTweenId);
        ball->Rotate(direction);
    }
    if (auto* audio = Audio::AudioManager::Instance()) audio->OnLauncherRotate();
}

void LauncherController::UpdateDirection360(const engine::Vector3& pull) {
    // The launcher faces against the pull: a pull of (0, 0, -1) turns it to (0, 0, 1). A pull no
    // longer than 0.0001 gives no usable direction and keeps the last rotation.
    if (model && pull.sqrMagnitude() > 1e-8f)
        model->SetRotation(engine::Quaternion::LookRotation(-pull));
    if (freeBall) {
        ballMovementTween = engine::TweenMove(
            freeBall->transform(), BallPlace(RangeOf(_currentDistance)), tensionDuration / 3);
        ballMovementTween->SetId(kGameTweenId);
    }
}

void LauncherController::Release() {
    ShowSprite(currentRange >= 0 ? &_throwRanges[currentRange] : nullptr, false);
    const bool is360 = GameInfoHolder::Instance()->is360Game();
    // Letting go without a strength sends no throw event; in 360 mode it restarts the arrows'
    // timer.
    if (_currentDistance == ThrowDistance::None) {
        if (is360 && arrows) arrows->StartTimer();
        return;
    }
    if (auto* audio = Audio::AudioManager::Instance()) audio->OnLauncherRelease();
    // A handler of the release event may destroy this launcher. The reference is tested after the
    // event, before any member is touched again.
    engine::Ref<LauncherController> self = this;
    if (is360) {
        OnRelease360.Invoke(_currentDistance);
    } else {
        if (ball) ball->Rotate(_currentDirection);
        OnRelease.Invoke(_currentDistance, _currentDirection);
    }
    if (!self) return;
    const ThrowRange* none = RangeOf(ThrowDistance::None);
    currentRange = none ? static_cast<int>(none - _throwRanges.data()) : -1;
    SetArrowAvailability(false);
    // Killed, not completed, so nothing jumps to the full pull first. Ending the ball's tween also
    // keeps it from dragging a thrown ball back to the cup.
    Stop(tensionTween, false);
    Stop(arrowShrinkTween, false);
    Stop(ballMovementTween, false);
    if (is360) HideBackButton.Invoke(true);
    if (meshRenderer) {
        tensionTween = engine::TweenBlendShapeWeight(meshRenderer.get(), 0, 0, 0.125f);
        tensionTween->SetId(kGameTweenId);
    }
    // Cleared last, so handlers of the release event still read the thrown strength, and a second
    // Release without a new pull throws nothing.
    _currentDistance = ThrowDistance::None;
}

}  // namespace Tamblin::Activities::GravityCubes::Board

namespace gcb = Tamblin::Activities::GravityCubes::Board;

// The quoted names are the fields' keys and can differ from the members, as "ThrowRanges" does
// from _throwRanges, so renaming a member does not call for a new key. Turn state such as
// currentRange and the tweens is not registered.
ENGINE_REGISTER(gcb::ThrowRange, void, "Tamblin.Activities.GravityCubes.Board.ThrowRange",
                t.Field("distanceType", &gcb::ThrowRange::distanceType);
                t.Field("maxDistance", &gcb::ThrowRange::maxDistance);
                t.Field("tensionCoeff", &gcb::ThrowRange::tensionCoeff);
                t.Field("sprite", &gcb::ThrowRange::sprite);
                t.Field("ballLocalDistance", &gcb::ThrowRange::ballLocalDistance);
                t.Field("arrowScale", &gcb::ThrowRange::arrowScale))
ENGINE_REGISTER(gcb::LauncherController, engine::GameBehaviour,
                "Tamblin.Activities.GravityCubes.Board.LauncherController",
                t.Field("meshRenderer", &gcb::LauncherController::meshRenderer);
                t.Field("model", &gcb::LauncherController::model);
                t.Field("animator", &gcb::LauncherController::animator);
                t.Field("aimArrow", &gcb::LauncherController::aimArrow);
                t.Field("tensionDuration", &gcb::LauncherController::tensionDuration);
                t.Field("ThrowRanges", &gcb::LauncherController::_throwRanges);
                t.Field("particles", &gcb::LauncherController::particles);
                t.Field("BallRoot", &gcb::LauncherController::_ballRoot);
                t.Field("VorboRoot", &gcb::LauncherController::_vorboRoot);
                t.Field("arrows", &gcb::LauncherController::arrows))
