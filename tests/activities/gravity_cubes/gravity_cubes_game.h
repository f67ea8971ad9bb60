#pragma once
// The gravity cubes game composed as its scene composes it: a board of three tiles in a row
// (start, middle, destination, 3 units apart), the launcher on the start tile with its robot, a
// scene-placed level view, free-ball and tile-mode ball templates of the kinds asked for, the
// level provider, the game's screens, the walking robot, the camera and the celebration window,
// and the activity on its own object. Compose() builds it; the first frame starts the screens,
// and the ball selection screen prepares the game.
#include <memory>
#include <string>
#include <vector>

#include "activities/gravity_cubes/board/ball_configs.h"
#include "activities/gravity_cubes/board/ball_view.h"
#include "activities/gravity_cubes/board/board.h"
#include "activities/gravity_cubes/board/directional_arrows.h"
#include "activities/gravity_cubes/board/free_ball.h"
#include "activities/gravity_cubes/board/launcher_controller.h"
#include "activities/gravity_cubes/board/vorbo_controller.h"
#include "activities/gravity_cubes/board/walkable_vorbo_controller.h"
#include "activities/gravity_cubes/camera/camera_controller.h"
#include "activities/gravity_cubes/game_state.h"
#include "activities/gravity_cubes/gravity_cubes_activity.h"
#include "activities/gravity_cubes/gravity_cubes_activity_config.h"
#include "activities/gravity_cubes/level/level_configs.h"
#include "activities/gravity_cubes/level/level_provider.h"
#include "activities/gravity_cubes/level/level_view.h"
#include "activities/gravity_cubes/ui/celebration_controller/level_completed_window.h"
#include "activities/gravity_cubes/ui/ui_controller.h"
#include "engine/animation/playable_director.h"
#include "engine/camera/virtual_camera.h"
#include "tests/interaction/fake_touch_service.h"
#include "tests/kit/levels/level_kit.h"

namespace gravitycubestest {

namespace gc = Tamblin::Activities::GravityCubes;
namespace gcb = Tamblin::Activities::GravityCubes::Board;
namespace gcl = Tamblin::Activities::GravityCubes::Level;
namespace gcu = Tamblin::Activities::GravityCubes::UI;

// One challenge's view with its board, launcher and robot.
struct ViewParts {
    gcl::LevelView* view = nullptr;
    gcb::Board* board = nullptr;
    gcb::Tile* start = nullptr;
    gcb::Tile* middle = nullptr;
    gcb::Tile* destination = nullptr;
    gcb::LauncherController* launcher = nullptr;
    gcb::VorboController* vorbo = nullptr;
};

struct GameOptions {
    // Kinds with a free-ball and a tile-mode ball template.
    std::vector<gc::Bounciness> kinds{gc::Bounciness::Regular, gc::Bounciness::Bouncy};
    bool hardcodedView = true;
    bool introCutScene = false;
    // Made views: the challenge count of each level, in play order.
    std::vector<int> levels{2, 1};
    // Hint directions, one per challenge number.
    std::vector<int> directions{0, -1, 0};
    // Made views through the scene's container.
    bool container = false;
    bool uiController = true;
};

class GravityCubesTest : public testkit::levels::LevelFixture {
protected:
    GravityCubesTest();

    void Compose(const GameOptions& options = {});
    // A whole view under the parent (a template when the parent is inactive).
    ViewParts MakeView(engine::Transform* parent, const std::string& name);
    // Every mode raised from now on.
    void RecordModes();
    gc::GameModeProvider* Modes() const { return gc::GameModeProvider::Instance(); }
    gc::GameInfoHolder* Info() const { return gc::GameInfoHolder::Instance(); }
    // Plays of the key so far.
    static int PlaysOf(const std::string& key);

    std::shared_ptr<InteractionTests::FakeTouchService> touch =
        std::make_shared<InteractionTests::FakeTouchService>();
    engine::SceneObject* templates = nullptr;  // inactive root of every template
    ViewParts scene;                           // the scene-placed view, when there is one
    gcl::GravityCubesLevelConfig* levels = nullptr;
    gcb::FreeBallPrefabsConfig* freeBalls = nullptr;
    gcb::BoardElementsConfig* tileBalls = nullptr;
    gcl::LevelProvider* provider = nullptr;
    gcu::UiController* ui = nullptr;
    gcu::BallSelectionScreen* selection = nullptr;
    gcu::LeaveGameController* leave = nullptr;
    gcu::Tutorial* tutorial = nullptr;
    engine::Animator* hand = nullptr;
    engine::SceneObject* loading = nullptr;
    engine::SceneObject* walkingRobot = nullptr;
    gcb::WalkableVorboController* walker = nullptr;
    engine::Transform* cookieHand = nullptr;
    engine::SceneObject* levelCollider = nullptr;
    gc::Camera::CameraController* cameraController = nullptr;
    // The controller's cameras: the main one with offset (0, 3, -4) and a Long zoom 2 units out.
    engine::VirtualCamera *mainCam = nullptr, *longCam = nullptr, *walkingCam = nullptr,
                          *stagingCam = nullptr, *viewCam = nullptr, *goalCam = nullptr;
    gc::Camera::TargetGroupWithoutCharacters* targetGroup = nullptr;
    gc::Camera::TransformProjection* ballProjection = nullptr;
    engine::PlayableDirector* intro = nullptr;
    gcu::CelebrationController::LevelCompletedWindow* window = nullptr;
    gc::GravityCubesActivity* activity = nullptr;
    std::vector<gc::GameMode> modes;
    std::vector<engine::Subscription> hooks_;
};

}  // namespace gravitycubestest
