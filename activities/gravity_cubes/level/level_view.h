#pragma once
// One challenge on screen: the board, the launcher on its start tile, the robot riding it and
// the ball (the tile-mode ball, or in 360 mode the free ball). It makes turns of them: the
// launcher's release throws the ball, the ball's rest moves the launcher and the robot to that
// tile and gives the ball back, and a rest on the destination tile is the win. It reports to
// the activity through its events only.
#include <vector>

#include "activities/gravity_cubes/board/ball_view.h"
#include "activities/gravity_cubes/board/board.h"
#include "activities/gravity_cubes/board/free_ball.h"
#include "activities/gravity_cubes/board/launcher_controller.h"
#include "activities/gravity_cubes/board/vorbo_controller.h"
#include "activities/gravity_cubes/game_types.h"
#include "engine/events/event.h"
#include "engine/events/subscription.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace engine {
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace Tamblin::Activities::GravityCubes::Board {
class BallTrail;
class BallView;
class Board;
class FreeBall;
class FreeBallPrefabsConfig;
class LauncherController;
class Tile;
class VorboController;
}  // namespace Tamblin::Activities::GravityCubes::Board

namespace Tamblin::Activities::GravityCubes::Level {

class LevelView : public engine::GameBehaviour {
    ENGINE_OBJECT(LevelView, engine::GameBehaviour)
public:
    using BallView = Board::BallView;
    using Tile = Board::Tile;

    engine::Event<> OnRelease;
    engine::Event<> OnMovementStarted;
    engine::Event<bool> OnMovementFinished;
    engine::Event<> SwitchCameraToNewBall;
    engine::Event<> RemoveCamera;
    engine::Event<> HideUI;

    // A new challenge with a new tile-mode ball; false, after an error naming it, when the
    // free ball of the selected kind has no template.
    bool Initialize(BallView* ballView);
    void StartPlaying();
    void StopPlaying();
    // Back to the start tile.
    void OnReset();
    // The ball back on the launcher after a turn.
    void OnContinue();
    void OnLauncherRelease(ThrowDistance distance, TileDirection direction);
    void OnLauncherRelease360(ThrowDistance distance);
    // The ball came to rest on the tile (none: the board's current tile).
    void OnWaitingForVorbo(Tile* tile);
    // A new free ball where the old one is, of another kind when random.
    void UpdateBall360(bool ifRandom);
    // Another kind that has a template; false, after a warning, when there is none.
    bool RandomBall();
    void UpdateBall(BallView* ballView);
    void StartWinParticles();
    void StopWinParticles();
    void ToggleTrail(bool on);

    void OnDestroy() override;

    Board::Board* board() const { return _board.get(); }
    Board::LauncherController* Launcher() const { return _launcher.get(); }
    BallView* Ball() const { return _ball.get(); }
    Board::VorboController* VorboController() const { return _vorboController.get(); }
    Board::FreeBall* freeBall() const { return _freeBall.get(); }
    engine::SceneObject* newBall() const { return _newBall.get(); }
    bool is360() const { return _is360; }
    bool firstTimePlay() const { return _firstTimePlay; }
    engine::SceneObject* celebractionCanvas() const { return _celebractionCanvas.get(); }

    struct Parts {
        Board::Board* board = nullptr;
        Board::LauncherController* launcher = nullptr;
        Board::VorboController* vorbo = nullptr;
        Board::FreeBallPrefabsConfig* freeBalls = nullptr;
        Board::BallTrail* trail1 = nullptr;
        Board::BallTrail* trail2 = nullptr;
        engine::ParticleSystem* cookieParticles = nullptr;
        engine::SceneObject* celebractionCanvas = nullptr;
    };
    void SetParts(const Parts& parts);

private:
    void InitializeBall();
    // The view's hooks off the balls and the launcher.
    void Detach();
    void PlaceFreeBallOnLauncher(bool keepWorld);
    engine::Routine LookAtBall(engine::Ref<Board::FreeBall> ball);

    engine::Ref<Board::Board> _board;
    engine::Ref<Board::LauncherController> _launcher;
    engine::Ref<Board::FreeBallPrefabsConfig> freeBallPrefabsConfig;
    engine::Ref<Board::BallTrail> trail_1, trail_2;
    engine::Ref<engine::ParticleSystem> cookieParticles;
    engine::Ref<BallView> _ball;
    engine::Ref<Board::VorboController> _vorboController;
    engine::Ref<engine::SceneObject> _celebractionCanvas;
    bool _is360 = true;
    engine::Ref<engine::SceneObject> _newBall;
    engine::Ref<Board::FreeBall> _freeBall;
    bool _firstTimePlay = false;

    engine::Subscription ballLanded_, boardLanded_, launcherRelease_, launcherRelease360_, tension_;
    std::vector<engine::Subscription> freeBallHooks_;
};

}  // namespace Tamblin::Activities::GravityCubes::Level
