#pragma once
// The tile-mode ball's path: the landing points of a throw worked out in advance. A flight of a
// fixed number of tiles in the throw's direction is split into equal hops whose heights shrink
// geometrically and whose speeds drop at each bounce; a wall reflects what is left of it,
// obstacles and trampolines ask for fresh paths. The ball's states walk it point by point.
#include <string>
#include <vector>

#include "activities/gravity_cubes/game_types.h"
#include "core/util/config_base.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace Tamblin::Activities::GravityCubes::Board {

class Board;
class PlayableSurface;
class Tile;

// One throw strength's flight.
struct MovementStages {
    ENGINE_STRUCT(MovementStages)
public:
    ThrowDistance distanceType = ThrowDistance::None;
    int tilesRange = 1;
    int amountOfBounces = 0;
    float initialHeight = 2;
    float finalHeight = 0.3f;
    float initialSpeed = 0;
    float speedMultiplier = 0.85f;

    MovementStages Copy() const { return *this; }
};

// One kind of ball's flights, one stage per strength.
class BallSettingsConfig : public Core::Config::ConfigBase {
    ENGINE_OBJECT(BallSettingsConfig, Core::Config::ConfigBase)
public:
    Bounciness bounciness = Bounciness::Regular;
    std::vector<MovementStages> stages;
};

// One landing point; height and speed are those of the hop starting here. Intermediate bounce
// points count 1, 2, ...; the start and the end count 0.
struct PathPointInfo {
    engine::Vector3 position;
    float height = 0;
    float speed = 0;
    int bounceCount = 0;
};

class PathProvider : public engine::GameBehaviour {
    ENGINE_OBJECT(PathProvider, engine::GameBehaviour)
public:
    void Init(Board* board, BallSettingsConfig* settings);

    // Each returns false, after an error naming the ball, when its input cannot make a path:
    // a strength without a stage, an empty direction list, a wall hit with no next point.
    bool FetchPath(ThrowDistance distance, TileDirection direction);
    bool FetchReflectedDirection(PlayableSurface* wall, const engine::Vector3& position,
                                 TileDirection& direction);
    // Any direction but the one given.
    bool FetchRandomDirection(ThrowDistance distance, TileDirection direction);
    bool FetchBoundOffObstacle(ThrowDistance distance, TileDirection direction);
    bool FetchPathFromList(ThrowDistance distance, const std::vector<TileDirection>& directions);
    // The next point becomes the current one; nothing at the end.
    void UpdateIndex();
    // The board's current tile.
    void UpdatePosition(Tile* tile);
    void Reset();
    void OnReset();

    const MovementStages* GetMovementStage(ThrowDistance distance) const;
    std::vector<PathPointInfo> CalculateBouncePoints(int tileRange, float initialHeight,
                                                     const engine::Vector3& start, int bounces,
                                                     float initialSpeed, float speedFactor) const;

    const PathPointInfo* CurrentPathPointInfo() const { return hasCurrent_ ? &current_ : nullptr; }
    // None when the path has ended.
    const PathPointInfo* NextPathPointInfo() const { return hasNext_ ? &next_ : nullptr; }
    int Capacity() const { return capacity_; }
    TileDirection CurrentDirection() const { return currentDirection; }
    bool PathEnded() const {
        return currentPathIndex == static_cast<int>(landingPoints.size()) - 1;
    }
    const std::vector<PathPointInfo>& LandingPoints() const { return landingPoints; }
    int CurrentPathIndex() const { return currentPathIndex; }
    float CurrentSpeed() const { return currentSpeed; }
    float CurrentPotential() const { return currentPotential; }
    float BounceCoefficient() const { return bounceCoefficient; }
    Board* board() const { return board_.get(); }
    BallSettingsConfig* settings() const { return settings_.get(); }
    float tileSize = 3;

private:
    // The current and next points from the index, and the capacity.
    void PointAt(int index);
    // The error naming the ball; false.
    bool Fail(const std::string& what) const;

    engine::Ref<Board> board_;
    engine::Ref<BallSettingsConfig> settings_;
    MovementStages stages;
    std::vector<PathPointInfo> landingPoints;
    int currentPathIndex = 0;
    float currentSpeed = 0;
    float currentPotential = 0;
    float bounceCoefficient = 1;
    float minMaxHeightRatio = 1;
    TileDirection currentDirection = TileDirection::TopCenter;
    PathPointInfo current_, next_;
    bool hasCurrent_ = false, hasNext_ = false;
    int capacity_ = 0;
};

}  // namespace Tamblin::Activities::GravityCubes::Board
