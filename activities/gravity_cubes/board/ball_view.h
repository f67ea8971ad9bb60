#pragma once
// The tile-mode ball's hub: its settings, hop, path, detector, animator and state machine. A
// throw turns the ball, fetches its path and starts the machine, which hops it from point to
// point and, at its end, reports the tile the ball came to rest on. In 360 mode it is made and
// kept hidden.
#include "activities/gravity_cubes/board/ball_movement.h"
#include "activities/gravity_cubes/board/board.h"
#include "activities/gravity_cubes/board/board_items_detector.h"
#include "activities/gravity_cubes/board/path_provider.h"
#include "activities/gravity_cubes/game_types.h"
#include "engine/animation/animator.h"
#include "engine/events/event.h"
#include "engine/scene/component.h"

namespace Tamblin::Activities::GravityCubes::Board::StateMachine {
class StateMachine;
}

namespace Tamblin::Activities::GravityCubes::Board {

// The view's parts by other names, since its accessors take theirs.
using BallPath = PathProvider;
using BallDetector = BoardItemsDetector;

class BallView : public engine::GameBehaviour {
    ENGINE_OBJECT(BallView, engine::GameBehaviour)
public:
    engine::Event<Tile*> OnLanded;

    void Start() override;

    // The board and the settings go to the path.
    void SetBoard(Board* board);
    Board* board() const { return board_.get(); }
    // Under the parent; with reset at its origin, unrotated and of scale one.
    void SetParent(engine::Transform* parent, bool reset);
    void OnGameStarted(ThrowDistance distance, TileDirection direction);
    // Faces the ball along the direction.
    void Rotate(TileDirection direction);
    void PlayLanding(Tile* tile) { OnLanded.Invoke(tile); }
    // The machine's end: the detector's last tile (none when none was seen).
    void ReportLanding();
    // The tile under the ball now, reported on the next frame.
    void LandWhereItIs();
    void OnReset();

    BallSettingsConfig* Settings() const { return settings.get(); }
    BallMovement* Movement() const { return movement.get(); }
    BallPath* PathProvider() const { return pathProvider.get(); }
    BallDetector* BoardItemsDetector() const { return detector.get(); }
    engine::Animator* Animator() const { return animator.get(); }
    StateMachine::StateMachine* Machine() const { return stateMachine.get(); }
    engine::Transform* Model() const { return model.get(); }

    struct Parts {
        BallSettingsConfig* settings = nullptr;
        BallMovement* movement = nullptr;
        BallPath* path = nullptr;
        BallDetector* detector = nullptr;
        engine::Animator* animator = nullptr;
        StateMachine::StateMachine* machine = nullptr;
        engine::Transform* model = nullptr;
    };
    void SetParts(const Parts& parts);

private:
    engine::Ref<BallSettingsConfig> settings;
    engine::Ref<BallMovement> movement;
    engine::Ref<BallPath> pathProvider;
    engine::Ref<BallDetector> detector;
    engine::Ref<engine::Animator> animator;
    engine::Ref<StateMachine::StateMachine> stateMachine;
    engine::Ref<engine::Transform> model;
    engine::Ref<Board> board_;
    int Idle = engine::Animator::StringToHash("Idle");
};

}  // namespace Tamblin::Activities::GravityCubes::Board
