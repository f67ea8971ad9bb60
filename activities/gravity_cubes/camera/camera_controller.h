#pragma once
// The game's cameras: the walking robot's staging and walking cameras, the launcher game's main
// camera with a zoom camera per strength standing farther out along its offset, and the goal
// view (the goal camera, then the view camera) at a new challenge or the view button. The
// launcher-game cameras frame a target group whose members follow who acts: the robot in charge,
// the ball in flight, the launcher. Cameras switch by their objects' activity; the rig blends.
#include <memory>
#include <vector>

#include "activities/gravity_cubes/game_types.h"
#include "engine/events/event.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "levels/minigames/target_group_without_characters.h"

namespace engine {
class Button;
class SceneObject;
class Transform;
class VirtualCamera;
}  // namespace engine
namespace Game::Interaction::Touch {
class ITouchInputService;
}
namespace Tamblin::Activities::GravityCubes::Level {
class LevelProvider;
class LevelView;
}  // namespace Tamblin::Activities::GravityCubes::Level
namespace Tamblin::Activities::GravityCubes::Input {
class PlayerInputController;
}
namespace Tamblin::Activities::GravityCubes::UI {
class Tutorial;
}
namespace Tamblin::Activities::GravityCubes::Board {
class LauncherController;
class BallView;
}  // namespace Tamblin::Activities::GravityCubes::Board

namespace Tamblin::Activities::GravityCubes::Camera {

// The game's copy of the kit's group: members with the weight given.
class TargetGroupWithoutCharacters : public Game::Levels::MiniGames::TargetGroupWithoutCharacters {
    ENGINE_OBJECT(TargetGroupWithoutCharacters,
                  Game::Levels::MiniGames::TargetGroupWithoutCharacters)
};

// Follows a transform every frame, flattened to height 0 and/or z 0.
class TransformProjection : public engine::GameBehaviour {
    ENGINE_OBJECT(TransformProjection, engine::GameBehaviour)
public:
    void Init(engine::Transform* follow) { target = follow; }
    void Update() override;

    void SetFreeze(bool y, bool z) {
        freezeY = y;
        freezeZ = z;
    }

private:
    engine::Ref<engine::Transform> target;
    bool freezeY = false;
    bool freezeZ = false;
};

struct ZoomedCamera {
    ENGINE_STRUCT(ZoomedCamera)
public:
    ThrowDistance type = ThrowDistance::None;
    engine::Ref<engine::VirtualCamera> camera;
    // World units farther out than the main camera.
    float distance = 0;
};

class CameraController : public engine::GameBehaviour {
    ENGINE_OBJECT(CameraController, engine::GameBehaviour)
public:
    static constexpr float kGoalSeconds = 3.0f;
    static constexpr float kViewSeconds = 3.0f;
    static constexpr float kBackSeconds = 0.5f;

    struct Parts {
        Input::PlayerInputController* playerInputController = nullptr;
        Level::LevelProvider* levelProvider = nullptr;
        TargetGroupWithoutCharacters* targetGroup = nullptr;
        TransformProjection* ballProjection = nullptr;
        std::vector<ZoomedCamera> zoomedCameras;
        engine::VirtualCamera* walkingCamera = nullptr;
        engine::VirtualCamera* stagingCamera = nullptr;
        engine::VirtualCamera* viewCamera = nullptr;
        engine::VirtualCamera* goalCamera = nullptr;
        float launcherWeight = 1;
        engine::SceneObject* walkableVorbo = nullptr;
        engine::Button* viewButton = nullptr;
        engine::SceneObject* backButton = nullptr;
        UI::Tutorial* tutorial = nullptr;
        std::shared_ptr<Game::Interaction::Touch::ITouchInputService> inputService;
    };
    void SetParts(const Parts& parts);

    void Start() override;
    void OnDestroy() override;

    void Init(Level::LevelView* levelView);
    void FocusOnVorbo();
    void FocusOnBall();
    void FocusOnLevel();
    void SwitchZoomCamera(ThrowDistance distance);
    void SwitchToViewCamera();
    void SwitchMainCamera();
    void SwitchOffMainCamera() { FocusOnVorbo(); }
    void SwitchOffStagingCamera();
    void CheckIfBallIsReleased();
    void RemoveBallFromCamera();

    Level::LevelView* levelView() const { return currentLevel.get(); }
    engine::VirtualCamera* CurrentCamera() const { return currentCamera.get(); }
    engine::VirtualCamera* MainCamera() const { return mainCamera.get(); }
    Board::LauncherController* launcherController() const;
    Board::BallView* ball() const;
    engine::Transform* vorbo() const;

private:
    void SetCamerasDistances();
    void SetMainDamping(float damping);
    void AddMember(engine::Transform* member);
    void RemoveMember(engine::Transform* member);
    engine::Transform* FreeBallTransform() const;
    engine::Routine ViewRoutine();
    void SetButtons(bool shown);

    engine::Ref<Input::PlayerInputController> playerInputController;
    engine::Ref<Level::LevelProvider> levelProvider;
    engine::Ref<TargetGroupWithoutCharacters> targetGroup;
    engine::Ref<TransformProjection> ballProjection;
    std::vector<ZoomedCamera> zoomedCameras;
    engine::Ref<engine::VirtualCamera> walkingCamera, stagingCamera, viewCamera, goalCamera;
    float launcherWeight = 1;
    engine::Ref<engine::SceneObject> walkableVorbo;
    engine::Ref<engine::Button> viewButton;
    engine::Ref<engine::SceneObject> backButton;
    engine::Ref<UI::Tutorial> tutorial;
    std::shared_ptr<Game::Interaction::Touch::ITouchInputService> inputService;
    engine::Ref<engine::VirtualCamera> mainCamera;
    engine::Ref<engine::VirtualCamera> currentCamera;
    engine::Ref<Level::LevelView> currentLevel;
    engine::Subscription strength_;
    bool viewButtonWired_ = false;
};

}  // namespace Tamblin::Activities::GravityCubes::Camera
