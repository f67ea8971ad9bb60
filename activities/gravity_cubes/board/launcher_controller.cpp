#include "activities/gravity_cubes/board/launcher_controller.h"

#include "activities/gravity_cubes/audio/audio_manager.h"
#include "activities/gravity_cubes/board/ball_view.h"
#include "activities/gravity_cubes/board/directional_arrows.h"
#include "activities/gravity_cubes/game_state.h"
#include "core/extensions/tamblin_utils.h"
#include "engine/animation/animator.h"
#include "engine/content/field_codec.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Tamblin::Activities::GravityCubes::Board {

namespace {
const int kAppear = engine::Animator::StringToHash("Start");
}

void LauncherController::Start() {
    modeUpdated_ = GameModeProvider::Instance()->OnModeUpdated.Subscribe(
        [this](GameMode mode) { OnModeUpdated(mode); });
    initialY = transform()->position().y;
    if (_vorboRoot && _vorboRoot->childCount() > 0) vorbo = _vorboRoot->GetChild(0);
}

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

void LauncherController::SetPosition(const engine::Vector3& p) {
    transform()->SetPosition({p.x, initialY, p.z});
}

void LauncherController::PlayAppear(const engine::Vector3& p, std::function<void()> callback) {
    SetPosition(p);
    if (particles) particles->Play();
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
    if (animator) animator->SetBool(kAppear, false);
    if (vorbo) {
        const engine::Vector3 at = vorbo->position();
        vorbo->SetPosition({at.x, -3.7f, at.z});
    }
}

}  // namespace Tamblin::Activities::GravityCubes::Board

namespace gcb = Tamblin::Activities::GravityCubes::Board;

ENGINE_REGISTER(gcb::LauncherController, engine::GameBehaviour,
                "Tamblin.Activities.GravityCubes.Board.LauncherController",
                t.Field("animator", &gcb::LauncherController::animator);
                t.Field("particles", &gcb::LauncherController::particles);
                t.Field("BallRoot", &gcb::LauncherController::_ballRoot);
                t.Field("VorboRoot", &gcb::LauncherController::_vorboRoot);
                t.Field("arrows", &gcb::LauncherController::arrows))
