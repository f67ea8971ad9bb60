#pragma once
// The ball's seven rules: what the detector names (nothing, an obstacle of a kind, a wall, the
// destination under the ball), the game mode, and how much of the path is left.
#include "activities/gravity_cubes/board/obstacles.h"
#include "activities/gravity_cubes/board/state_machine/state_machine.h"
#include "activities/gravity_cubes/game_types.h"

namespace Tamblin::Activities::GravityCubes::Board::StateMachine::Rules {

using ::Tamblin::Activities::GravityCubes::Board::StateMachine::Rule;

// No item named, and no destination under the ball.
class DetectedObjectNullRule : public Rule {
    ENGINE_OBJECT(DetectedObjectNullRule, Rule)
public:
    bool IsValid() override;
};

class DetectedObstacleRule : public Rule {
    ENGINE_OBJECT(DetectedObstacleRule, Rule)
public:
    bool IsValid() override;
    ObstacleType targetType = ObstacleType::Solid;
};

class DetectedWallRule : public Rule {
    ENGINE_OBJECT(DetectedWallRule, Rule)
public:
    bool IsValid() override;
};

class DetectedWinTileRule : public Rule {
    ENGINE_OBJECT(DetectedWinTileRule, Rule)
public:
    bool IsValid() override;
};

class GameModeRule : public Rule {
    ENGINE_OBJECT(GameModeRule, Rule)
public:
    bool IsValid() override;
    GameMode gameMode = GameMode::Prepared;
};

// The path has a point to hop to.
class HasNextTileRule : public Rule {
    ENGINE_OBJECT(HasNextTileRule, Rule)
public:
    bool IsValid() override;
};

// With focusOnMax at most maxPointsLeft points are left, else at least minPointsLeft; with the
// defaults, exactly at the path's last point.
class PathCapacityRule : public Rule {
    ENGINE_OBJECT(PathCapacityRule, Rule)
public:
    bool IsValid() override;
    bool focusOnMax = true;
    int maxPointsLeft = 1;
    int minPointsLeft = 2;
};

}  // namespace Tamblin::Activities::GravityCubes::Board::StateMachine::Rules
