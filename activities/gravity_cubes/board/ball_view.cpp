/*
 * Ties the parts of a tile-mode ball together and turns a throw into a landing event. The board
 * and settings go to the path first, then a throw fetches the path and starts the state machine.
 * Where no path can be fetched, the ball skips the machine and reports the tile under it instead.
 * Both ways end in OnLanded with the detector's last tile. Each part is optional and is checked
 * before use.
 */
#include "activities/gravity_cubes/board/ball_view.h"

#include <cmath>

#include "activities/gravity_cubes/board/board.h"
#include "activities/gravity_cubes/board/state_machine/state_machine.h"
#include "activities/gravity_cubes/extensions/extensions.h"
#include "core/extensions/tamblin_utils.h"
#include "engine/content/field_codec.h"
#include "engine/math/mathf.h"
#include "engine/scene/transform.h"

namespace Tamblin::Activities::GravityCubes::Board {

// The model is passed on to the movement only in Start, so a model set here later does not reach
// it.
void BallView::SetParts(const Parts& p) {
    settings = p.settings;
    movement = p.movement;
    pathProvider = p.path;
    detector = p.detector;
    animator = p.animator;
    stateMachine = p.machine;
    model = p.model;
}

void BallView::Start() {
    if (movement) movement->SetModel(model.get());
}

// The path gets the settings held at this moment, so they have to be set before the board.
void BallView::SetBoard(Board* board) {
    board_ = board;
    if (pathProvider) pathProvider->Init(board, settings.get());
}

void BallView::SetParent(engine::Transform* parent, bool reset) {
    transform()->SetParent(parent, !reset);
    if (!reset) return;
    transform()->SetLocalPosition(engine::Vector3::zero());
    transform()->SetLocalRotation(engine::Quaternion::identity());
    transform()->SetLocalScale(engine::Vector3::one());
}

// The quarter turn is added to the current rotation, so it builds up over calls unless Rotate sets
// the heading afresh in between.
void BallView::OnGameStarted(ThrowDistance distance, TileDirection direction) {
    // The model's spin axis across the flight.
    transform()->SetRotation(transform()->rotation() *
                             engine::Quaternion::AngleAxis(-90, engine::Vector3::up()));
    // A ball without its path is content that does not hop.
    if (!pathProvider) return;
    // The throw still has to end in OnLanded, or listeners would wait for a landing that never
    // comes.
    if (!pathProvider->FetchPath(distance, direction)) {
        LandWhereItIs();
        return;
    }
    if (stateMachine) stateMachine->Init();
}

void BallView::Rotate(TileDirection direction) {
    const engine::Vector3 v = Extensions::Extensions::TileDirectionToVector3(direction);
    // Replaces the whole rotation, tilt included. A direction along +z gives 0 degrees and one
    // along +x gives 90.
    transform()->SetRotation(
        engine::Quaternion::Euler(0, std::atan2(v.x, v.z) * engine::Mathf::Rad2Deg, 0));
}

void BallView::ReportLanding() {
    OnLanded.Invoke(detector ? detector->LastDetectedTile() : nullptr);
}

void BallView::LandWhereItIs() {
    // The ray is cast now but the result is read on the next frame, so a reset in between makes
    // the report none. When the ray misses, the detector's earlier tile is reported.
    if (detector) detector->TryDetectTile();
    engine::Ref<BallView> self = this;
    StartCoroutine(Tamblin::Utils::DoNextFrame([self] {
        if (self) self->ReportLanding();
    }));
}

void BallView::OnReset() {
    if (stateMachine) stateMachine->OnReset();
    if (detector) detector->OnReset();
    if (animator) animator->Play(Idle);
}

}  // namespace Tamblin::Activities::GravityCubes::Board

namespace gcb = Tamblin::Activities::GravityCubes::Board;

ENGINE_REGISTER(gcb::BallView, engine::GameBehaviour,
                "Tamblin.Activities.GravityCubes.Board.BallView",
                t.Field("Settings", &gcb::BallView::settings);
                t.Field("Movement", &gcb::BallView::movement);
                t.Field("PathProvider", &gcb::BallView::pathProvider);
                t.Field("BoardItemsDetector", &gcb::BallView::detector);
                t.Field("Animator", &gcb::BallView::animator);
                t.Field("stateMachine", &gcb::BallView::stateMachine);
                t.Field("model", &gcb::BallView::model))
