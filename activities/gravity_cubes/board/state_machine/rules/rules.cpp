/*
 * Answers yes-or-no questions about the ball's situation, which a state machine can use as
 * conditions. The answers come from the ball's detector, its path and the current game mode, and
 * no rule here stores anything. A missing detector or path makes the rules that depend on it
 * invalid. Several rules can hold at once, for example the wall and the win tile, so they are not
 * a set of exclusive cases.
 */
#include "activities/gravity_cubes/board/state_machine/rules/rules.h"

#include "activities/gravity_cubes/board/ball_view.h"
#include "activities/gravity_cubes/board/playable_surface.h"
#include "activities/gravity_cubes/game_state.h"
#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"

namespace Tamblin::Activities::GravityCubes::Board::StateMachine::Rules {

namespace {
// Null stands both for no detector and for nothing detected; a caller that must tell them apart
// has to check the detector itself.
engine::SceneObject* Detected(const Rule& rule) {
    auto* detector = rule.Detector();
    engine::Transform* item = detector ? detector->DetectedObject() : nullptr;
    return item ? item->sceneObject() : nullptr;
}

bool OnDestination(const Rule& rule) {
    auto* detector = rule.Detector();
    Tile* tile = detector ? detector->LastDetectedTile() : nullptr;
    return tile && tile->Type() == TileType::Destination;
}
}  // namespace

bool DetectedObjectNullRule::IsValid() {
    // The detector is tested first because Detected also gives null without one, which would pass
    // as "nothing there". A destination tile is left out, so this rule and DetectedWinTileRule
    // never hold together.
    return Detector() && !Detected(*this) && !OnDestination(*this);
}

bool DetectedObstacleRule::IsValid() {
    engine::SceneObject* item = Detected(*this);
    auto* obstacle = item ? item->GetComponent<TileObstacle>() : nullptr;
    return obstacle && obstacle->Type() == targetType;
}

bool DetectedWallRule::IsValid() {
    engine::SceneObject* item = Detected(*this);
    auto* surface = item ? item->GetComponent<PlayableSurface>() : nullptr;
    // The path point type decides, not the class: a surface of another type fails even if it is a
    // barrier.
    return surface && surface->pathPointType() == PathPointType::Wall;
}

bool DetectedWinTileRule::IsValid() {
    return OnDestination(*this);
}

bool GameModeRule::IsValid() {
    return GameModeProvider::Instance()->CurrentMode() == gameMode;
}

bool HasNextTileRule::IsValid() {
    // False at the last point of a path and after OnReset has emptied it, as neither leaves a next
    // point.
    return Path() && Path()->NextPathPointInfo();
}

bool PathCapacityRule::IsValid() {
    if (!Path()) return false;
    // Only one limit applies, chosen by focusOnMax. Capacity includes the current point, so with a
    // maximum of 1 a four-point path fails at its first point (4) and passes at its last (1).
    return focusOnMax ? Path()->Capacity() <= maxPointsLeft : Path()->Capacity() >= minPointsLeft;
}

}  // namespace Tamblin::Activities::GravityCubes::Board::StateMachine::Rules

namespace gsr = Tamblin::Activities::GravityCubes::Board::StateMachine::Rules;
namespace gsm = Tamblin::Activities::GravityCubes::Board::StateMachine;

// Rules without settings register no fields. For PathCapacityRule both limits are registered,
// though focusOnMax leaves one of them unused.
ENGINE_REGISTER(gsr::DetectedObjectNullRule, gsm::Rule,
                "Tamblin.Activities.GravityCubes.Board.StateMachine.Rules.DetectedObjectNullRule")
ENGINE_REGISTER(gsr::DetectedObstacleRule, gsm::Rule,
                "Tamblin.Activities.GravityCubes.Board.StateMachine.Rules.DetectedObstacleRule",
                t.Field("targetType", &gsr::DetectedObstacleRule::targetType))
ENGINE_REGISTER(gsr::DetectedWallRule, gsm::Rule,
                "Tamblin.Activities.GravityCubes.Board.StateMachine.Rules.DetectedWallRule")
ENGINE_REGISTER(gsr::DetectedWinTileRule, gsm::Rule,
                "Tamblin.Activities.GravityCubes.Board.StateMachine.Rules.DetectedWinTileRule")
ENGINE_REGISTER(gsr::GameModeRule, gsm::Rule,
                "Tamblin.Activities.GravityCubes.Board.StateMachine.Rules.GameModeRule",
                t.Field("gameMode", &gsr::GameModeRule::gameMode))
ENGINE_REGISTER(gsr::HasNextTileRule, gsm::Rule,
                "Tamblin.Activities.GravityCubes.Board.StateMachine.Rules.HasNextTileRule")
ENGINE_REGISTER(gsr::PathCapacityRule, gsm::Rule,
                "Tamblin.Activities.GravityCubes.Board.StateMachine.Rules.PathCapacityRule",
                t.Field("focusOnMax", &gsr::PathCapacityRule::focusOnMax);
                t.Field("maxPointsLeft", &gsr::PathCapacityRule::maxPointsLeft);
                t.Field("minPointsLeft", &gsr::PathCapacityRule::minPointsLeft))
