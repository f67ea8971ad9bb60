/*
 * Chooses which virtual camera is on and which objects the shared target group frames. The zoom
 * and tour methods switch camera objects and record the result in currentCamera, while the Focus
 * methods change the group's members; some do both. Start finds the main camera, derives the other
 * zooms' offsets from it and listens for changes of throw strength. Init hands over the level,
 * through which the launcher, the balls and the riding robot are looked up at each use. A
 * coroutine runs the timed tour of the goal and view cameras.
 */
#include "activities/gravity_cubes/camera/camera_controller.h"

#include <cmath>

#include "activities/gravity_cubes/audio/audio_manager.h"
#include "activities/gravity_cubes/board/ball_view.h"
#include "activities/gravity_cubes/board/board.h"
#include "activities/gravity_cubes/board/free_ball.h"
#include "activities/gravity_cubes/board/launcher_controller.h"
#include "activities/gravity_cubes/board/vorbo_controller.h"
#include "activities/gravity_cubes/game_state.h"
#include "activities/gravity_cubes/input/player_input_controller.h"
#include "activities/gravity_cubes/level/level_provider.h"
#include "activities/gravity_cubes/level/level_view.h"
#include "activities/gravity_cubes/ui/ui_controller.h"
#include "core/util/g_debug.h"
#include "engine/camera/composer.h"
#include "engine/camera/transposer.h"
#include "engine/camera/virtual_camera.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "interaction/touch/i_touch_input_service.h"

namespace Tamblin::Activities::GravityCubes::Camera {

namespace {
using ::Core::Util::GDebug::GDebug;

void SetCameraActive(engine::VirtualCamera* camera, bool active) {
    if (camera) camera->sceneObject()->SetActive(active);
}
bool CameraActive(engine::VirtualCamera* camera) {
    return camera && camera->sceneObject()->activeSelf();
}
}  // namespace

// Copies the target's position with the frozen axes set to 0: with both flags on, (4, 2, 7)
// becomes (4, 0, 0). Without a target it keeps its last place.
void TransformProjection::Update() {
    if (!target) return;
    engine::Vector3 at = target->position();
    if (freezeY) at.y = 0;
    if (freezeZ) at.z = 0;
    transform()->SetPosition(at);
}

void CameraController::SetParts(const Parts& p) {
    playerInputController = p.playerInputController;
    levelProvider = p.levelProvider;
    targetGroup = p.targetGroup;
    ballProjection = p.ballProjection;
    zoomedCameras = p.zoomedCameras;
    walkingCamera = p.walkingCamera;
    stagingCamera = p.stagingCamera;
    viewCamera = p.viewCamera;
    goalCamera = p.goalCamera;
    launcherWeight = p.launcherWeight;
    walkableVorbo = p.walkableVorbo;
    viewButton = p.viewButton;
    backButton = p.backButton;
    tutorial = p.tutorial;
    inputService = p.inputService;
}

void CameraController::Start() {
    // The first entry for ThrowDistance::None is the main camera. It has to be found before
    // SetCamerasDistances, which measures the other zooms from it.
    for (const auto& zoom : zoomedCameras)
        if (zoom.type == ThrowDistance::None) {
            mainCamera = zoom.camera;
            break;
        }
    currentCamera = mainCamera;
    if (playerInputController)
        strength_ = playerInputController->OnDistanceTypeChanged.Subscribe(
            [this](ThrowDistance d) { SwitchZoomCamera(d); });
    if (viewButton && !viewButtonWired_) {
        // OnDestroy does not take this listener away, so it holds a reference it can test and not
        // a bare pointer. The flag keeps a second Start from adding it twice.
        engine::Ref<CameraController> self = this;
        viewButton->onClick().AddListener([self] {
            if (self) self->SwitchToViewCamera();
        });
        viewButtonWired_ = true;
    }
    SetCamerasDistances();
}

void CameraController::OnDestroy() {
    // The strength handler holds a plain this, so it has to be dropped before the object is gone.
    strength_.Reset();
}

// Lengthens the main offset in the x-y plane by each zoom's distance, keeping its direction and
// its z. An offset of (-6, 8, 1) has a = 10; a distance of 5 gives a scale of 1.5 and (-9, 12, 1).
// Each result comes from the main offset, so repeated calls do not add up. An offset without an
// x-y part is refused, as the scale would divide by zero.
void CameraController::SetCamerasDistances() {
    auto* mainTransposer = mainCamera ? mainCamera->GetComponent<engine::Transposer>() : nullptr;
    if (!mainTransposer) {
        GDebug::LogError("[CameraController] No main zoom camera with a transposer on " + name(),
                         this);
        return;
    }
    const engine::Vector3 offset = mainTransposer->m_FollowOffset;
    const float a = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    if (a <= 0) {
        GDebug::LogError(
            "[CameraController] The main camera's follow offset has no x-y part on " + name(),
            this);
        return;
    }
    for (const auto& zoom : zoomedCameras) {
        if (zoom.type == ThrowDistance::None || !zoom.camera) continue;
        if (auto* transposer = zoom.camera->GetComponent<engine::Transposer>()) {
            const float scale = (a + zoom.distance) / a;
            transposer->m_FollowOffset = {offset.x * scale, offset.y * scale, offset.z};
        }
    }
}

// currentLevel is set first, as FocusOnVorbo finds the robot and the free ball through it. A level
// without a ball gives the projection a null target.
void CameraController::Init(Level::LevelView* levelView) {
    currentLevel = levelView;
    if (ballProjection)
        ballProjection->Init(levelView && levelView->Ball() ? levelView->Ball()->transform()
                                                            : nullptr);
    FocusOnVorbo();
}

Board::LauncherController* CameraController::launcherController() const {
    return currentLevel ? currentLevel->Launcher() : nullptr;
}

Board::BallView* CameraController::ball() const {
    return currentLevel ? currentLevel->Ball() : nullptr;
}

engine::Transform* CameraController::vorbo() const {
    auto* robot = currentLevel ? currentLevel->VorboController() : nullptr;
    return robot ? robot->VorboTransform() : nullptr;
}

engine::Transform* CameraController::FreeBallTransform() const {
    auto* free = currentLevel ? currentLevel->freeBall() : nullptr;
    return free ? free->transform() : nullptr;
}

// Null members are passed over here and in RemoveMember, so callers may hand on a part the level
// lacks. Members added here share launcherWeight.
void CameraController::AddMember(engine::Transform* member) {
    if (targetGroup && member) targetGroup->Add(member, launcherWeight);
}

void CameraController::RemoveMember(engine::Transform* member) {
    if (targetGroup && member) targetGroup->Remove(member);
}

void CameraController::SetMainDamping(float damping) {
    auto* composer = mainCamera ? mainCamera->GetComponent<engine::Composer>() : nullptr;
    if (!composer) return;
    composer->m_HorizontalDamping = damping;
    composer->m_VerticalDamping = damping;
}

// Frames the walking robot while its object is active, else the one on the launcher, and takes the
// other out so that the two do not pull the view apart. The walker's active state has to be
// settled before the call.
void CameraController::FocusOnVorbo() {
    RemoveMember(FreeBallTransform());
    RemoveMember(ballProjection ? ballProjection->transform() : nullptr);
    engine::Transform* walker = walkableVorbo ? walkableVorbo->transform() : nullptr;
    if (walkableVorbo && walkableVorbo->activeSelf()) {
        RemoveMember(vorbo());
        AddMember(walker);
    } else {
        RemoveMember(walker);
        AddMember(vorbo());
    }
}

// The damping goes to the main camera, which the next call then switches to. The ball joins before
// the others leave, so with a ball present the group is not empty in between.
void CameraController::FocusOnBall() {
    SetMainDamping(1);
    SwitchZoomCamera(ThrowDistance::None);
    if (GameInfoHolder::Instance()->is360Game())
        AddMember(FreeBallTransform());
    else
        AddMember(ball() ? ball()->transform() : nullptr);
    auto* launcher = launcherController();
    RemoveMember(launcher ? launcher->transform() : nullptr);
    RemoveMember(vorbo());
    RemoveMember(walkableVorbo ? walkableVorbo->transform() : nullptr);
}

// The look-at goes to the camera in use, the damping to the main one. The ball's projection leaves
// the group here, but the balls themselves leave it in RemoveBallFromCamera.
void CameraController::FocusOnLevel() {
    SetMainDamping(0.5f);
    if (currentCamera && targetGroup) currentCamera->SetLookAt(targetGroup->transform());
    auto* launcher = launcherController();
    AddMember(launcher ? launcher->transform() : nullptr);
    RemoveMember(ballProjection ? ballProjection->transform() : nullptr);
    RemoveMember(vorbo());
    auto* board = currentLevel ? currentLevel->board() : nullptr;
    auto* goal = board ? board->DestinationPosition() : nullptr;
    RemoveMember(goal ? goal->transform() : nullptr);
}

// The first entry for the strength wins. A strength without a camera, or one whose camera is
// already current, changes nothing, so repeated events do not switch a camera off and on.
void CameraController::SwitchZoomCamera(ThrowDistance distance) {
    engine::VirtualCamera* next = nullptr;
    for (const auto& zoom : zoomedCameras)
        if (zoom.type == distance) {
            next = zoom.camera.get();
            break;
        }
    if (!next || next == currentCamera.get()) return;
    SetCameraActive(currentCamera.get(), false);
    SetCameraActive(next, true);
    currentCamera = next;
}

void CameraController::SwitchToViewCamera() {
    StartCoroutine(ViewRoutine());
}

void CameraController::SetButtons(bool shown) {
    if (backButton) backButton->SetActive(shown);
    if (viewButton) viewButton->sceneObject()->SetActive(shown);
}

// A call while the view camera is current ends at once, before it could lock the input again.
// Otherwise the input stays locked for kGoalSeconds plus kViewSeconds, while the buttons and the
// intro flag wait a further kBackSeconds for the way back. The buttons are hidden first, so the
// view button does not start a second tour meanwhile.
engine::Routine CameraController::ViewRoutine() {
    if (viewCamera && currentCamera == viewCamera) co_return;
    SetButtons(false);
    GameInfoHolder::Instance()->SetIsIntroPlaying(true);
    SetCameraActive(goalCamera.get(), true);
    currentCamera = goalCamera;
    if (auto* audio = Audio::AudioManager::Instance()) audio->ViewCameraEffect();
    if (inputService) inputService->Lock();
    if (tutorial) tutorial->PauseHint();
    co_await engine::WaitForSeconds(kGoalSeconds);
    if (tutorial) tutorial->ShowHint();
    SetCameraActive(viewCamera.get(), true);
    currentCamera = viewCamera;
    co_await engine::WaitForSeconds(kViewSeconds);
    if (inputService) inputService->Unlock();
    SwitchMainCamera();
    SetCameraActive(viewCamera.get(), false);
    SetCameraActive(goalCamera.get(), false);
    co_await engine::WaitForSeconds(kBackSeconds);
    GameInfoHolder::Instance()->SetIsIntroPlaying(false);
    SetButtons(true);
}

// The main camera's state is read once, before it changes, and the walking camera is given that
// old state: if main was off, it comes on and walking goes off.
void CameraController::SwitchMainCamera() {
    const bool wasActive = CameraActive(mainCamera.get());
    SetCameraActive(mainCamera.get(), !wasActive);
    SetCameraActive(walkingCamera.get(), wasActive);
    currentCamera = mainCamera;
    FocusOnVorbo();
}

// Works as a flip, so it expects the staging camera to be on when called: staging then goes off
// and walking comes on.
void CameraController::SwitchOffStagingCamera() {
    const bool wasActive = CameraActive(stagingCamera.get());
    SetCameraActive(stagingCamera.get(), !wasActive);
    SetCameraActive(walkingCamera.get(), wasActive);
    currentCamera = walkingCamera;
}

void CameraController::CheckIfBallIsReleased() {
    auto* free = currentLevel ? currentLevel->freeBall() : nullptr;
    if (free && free->IsReleased()) FocusOnBall();
}

// Takes out both kinds of ball without asking which game is on, since a missing one is null and
// passed over.
void CameraController::RemoveBallFromCamera() {
    RemoveMember(ball() ? ball()->transform() : nullptr);
    RemoveMember(FreeBallTransform());
}

}  // namespace Tamblin::Activities::GravityCubes::Camera

namespace gcc = Tamblin::Activities::GravityCubes::Camera;

// CameraController's entries leave out mainCamera and currentCamera, as Start derives them from
// zoomedCameras. Its inputService is optional, which is why ViewRoutine tests it before locking.
ENGINE_REGISTER(gcc::TargetGroupWithoutCharacters,
                Game::Levels::MiniGames::TargetGroupWithoutCharacters,
                "Tamblin.Activities.GravityCubes.Camera.TargetGroupWithoutCharacters")
ENGINE_REGISTER(gcc::TransformProjection, engine::GameBehaviour,
                "Tamblin.Activities.GravityCubes.Camera.TransformProjection",
                t.Field("target", &gcc::TransformProjection::target);
                t.Field("freezeY", &gcc::TransformProjection::freezeY);
                t.Field("freezeZ", &gcc::TransformProjection::freezeZ))
ENGINE_REGISTER(gcc::ZoomedCamera, void, "Tamblin.Activities.GravityCubes.Camera.ZoomedCamera",
                t.Field("type", &gcc::ZoomedCamera::type);
                t.Field("camera", &gcc::ZoomedCamera::camera);
                t.Field("distance", &gcc::ZoomedCamera::distance))
ENGINE_REGISTER(gcc::CameraController, engine::GameBehaviour,
                "Tamblin.Activities.GravityCubes.Camera.CameraController",
                t.Field("playerInputController", &gcc::CameraController::playerInputController);
                t.Field("levelProvider", &gcc::CameraController::levelProvider);
                t.Field("targetGroup", &gcc::CameraController::targetGroup);
                t.Field("ballProjection", &gcc::CameraController::ballProjection);
                t.Field("zoomedCameras", &gcc::CameraController::zoomedCameras);
                t.Field("walkingCamera", &gcc::CameraController::walkingCamera);
                t.Field("stagingCamera", &gcc::CameraController::stagingCamera);
                t.Field("viewCamera", &gcc::CameraController::viewCamera);
                t.Field("goalCamera", &gcc::CameraController::goalCamera);
                t.Field("launcherWeight", &gcc::CameraController::launcherWeight);
                t.Field("walkableVorbo", &gcc::CameraController::walkableVorbo);
                t.Field("viewButton", &gcc::CameraController::viewButton);
                t.Field("backButton", &gcc::CameraController::backButton);
                t.Field("tutorial", &gcc::CameraController::tutorial);
                t.InjectOptional("inputService", &gcc::CameraController::inputService))
