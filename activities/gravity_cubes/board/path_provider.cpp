/*
 * Turns a throw's strength and direction into a list of landing points, and rebuilds that list
 * when the ball meets a wall. The calls for random, listed and obstacle directions only choose a
 * direction and hand over to FetchPath, while FetchReflectedDirection works from the path in
 * force. Readers get the current and next points as copies made by PointAt, and UpdateIndex moves
 * them along the list. A reflection relies on the stage, height ratio and bounce coefficient that
 * an earlier FetchPath stored.
 */
#include "activities/gravity_cubes/board/path_provider.h"

#include <algorithm>
#include <cmath>

#include "activities/gravity_cubes/board/board.h"
#include "activities/gravity_cubes/board/board_items_detector.h"
#include "activities/gravity_cubes/extensions/extensions.h"
#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/random/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Tamblin::Activities::GravityCubes::Board {

namespace {
using ::Core::Util::GDebug::GDebug;
using Ext = Extensions::Extensions;

// Degrees in [0, 360).
float Wrapped(float degrees) {
    // fmod keeps the sign of its input: -90 stays -90 here and needs the added turn to become 270.
    float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360.0f : d;
}

// There is no wrap-around: 358 and 0 count as 358 apart, so a caller has to test 360 as well as 0.
bool Near(float a, float b) {
    return std::fabs(a - b) < 5.0f;
}

// The pointer leads into the surface's own list and lasts only until that list is replaced. An
// entry that is found may still hold no surface.
const TileNeighbours* NeighbourIn(const PlayableSurface& surface, TileDirection direction) {
    for (const auto& n : surface.Neighbours())
        if (n.direction == direction) return &n;
    return nullptr;
}
}  // namespace

void PathProvider::Init(Board* board, BallSettingsConfig* settings) {
    board_ = board;
    settings_ = settings;
}

bool PathProvider::Fail(const std::string& what) const {
    GDebug::LogError("[PathProvider] " + what + " on " + sceneObject()->name(), this);
    return false;
}

// The first stage of a strength wins. The pointer leads into the settings' list, which is why
// FetchPath keeps a copy.
const MovementStages* PathProvider::GetMovementStage(ThrowDistance distance) const {
    if (!settings_) return nullptr;
    for (const auto& stage : settings_->stages)
        if (stage.distanceType == distance) return &stage;
    return nullptr;
}

// Both points are copies, so they outlast a rebuilt landingPoints until the next call here.
// Capacity counts the current point too: with four points, index 0 gives 4, and index 3 gives 1
// and no next point.
void PathProvider::PointAt(int index) {
    const int count = static_cast<int>(landingPoints.size());
    hasCurrent_ = index < count;
    if (hasCurrent_) current_ = landingPoints[index];
    hasNext_ = index + 1 < count;
    if (hasNext_) next_ = landingPoints[index + 1];
    capacity_ = count - index;
}

bool PathProvider::FetchPath(ThrowDistance distance, TileDirection direction) {
    currentPathIndex = 0;
    currentDirection = direction;
    const MovementStages* stage = GetMovementStage(distance);
    if (!stage) return Fail(std::string("No movement stage of strength ") + NameOf(distance));
    stages = stage->Copy();
    minMaxHeightRatio = stages.finalHeight / stages.initialHeight;
    // The root spreads the whole height drop evenly over the bounces. Heights 2 and 0.3 with two
    // bounces give a ratio of 0.15 and a coefficient of about 0.387, so the bounces rise to about
    // 0.775 and then 0.3. With no bounces the exponent would divide by zero.
    if (stages.amountOfBounces != 0)
        bounceCoefficient = std::pow(minMaxHeightRatio, 1.0f / stages.amountOfBounces);
    currentSpeed = stages.initialSpeed * Ext::GetDiagonalSpeedMultiplier(direction);

    Tile* from = board_ ? board_->CurrentPosition() : nullptr;
    const engine::Vector3 start = from ? from->transform()->position() : transform()->position();
    landingPoints = {{start, stages.initialHeight, currentSpeed, 0}};
    if (stages.amountOfBounces != 0)
        for (const auto& p :
             CalculateBouncePoints(stages.tilesRange, stages.initialHeight, start,
                                   stages.amountOfBounces, currentSpeed, stages.speedMultiplier))
            landingPoints.push_back(p);
    const engine::Vector3 end = start + Ext::TileDirectionToVector3(direction) *
                                            (tileSize * static_cast<float>(stages.tilesRange));
    landingPoints.push_back({end, stages.initialHeight, landingPoints.back().speed, 0});
    PointAt(0);
    return true;
}

std::vector<PathPointInfo> PathProvider::CalculateBouncePoints(int tileRange, float initialHeight,
                                                               const engine::Vector3& start,
                                                               int bounces, float initialSpeed,
                                                               float speedFactor) const {
    const engine::Vector3 flight =
        Ext::TileDirectionToVector3(currentDirection) * (tileSize * static_cast<float>(tileRange));
    std::vector<PathPointInfo> points;
    for (int i = 1; i <= bounces; ++i) {
        // Dividing by bounces + 1 leaves the last share to the end point, which the caller adds:
        // two bounces land at 1/3 and 2/3 of the flight.
        const float share = static_cast<float>(i) / static_cast<float>(bounces + 1);
        points.push_back({start + flight * share,
                          initialHeight * std::pow(bounceCoefficient, static_cast<float>(i)),
                          initialSpeed * std::pow(speedFactor, static_cast<float>(i)), i});
    }
    return points;
}

bool PathProvider::FetchReflectedDirection(PlayableSurface* wall, const engine::Vector3& position,
                                           TileDirection& direction) {
    // Set before the checks, so the caller holds the unchanged direction after a failure or a drop
    // onto the tile below.
    direction = currentDirection;
    if (!hasNext_) return Fail("A wall hit with no next point");
    if (!wall) return Fail("A wall hit with no wall");
    // PointAt(0) overwrites next_ further down, while the old height is still needed after that.
    const PathPointInfo oldNext = next_;
    const engine::Vector3 first = landingPoints.empty() ? position : landingPoints.front().position;
    const engine::Vector3 last = landingPoints.empty() ? position : landingPoints.back().position;
    const float flight = engine::Vector3::Distance(last, first);
    // The share of the old path still ahead, taken before the list is replaced: a hit 9 units from
    // the end of a 12-unit path gives 0.75.
    currentPotential = flight > 0 ? engine::Vector3::Distance(position, last) / flight : 0;

    currentPathIndex = 0;
    landingPoints = {{position, oldNext.height, oldNext.speed, 0}};
    currentSpeed = (oldNext.speed + stages.initialSpeed) / 2;

    engine::Transform* model = wall->ModelRoot() ? wall->ModelRoot() : wall->transform();
    const float y = Wrapped(model->localEulerAngles().y);
    TileDirection candidate = currentDirection;
    // The wall's yaw picks the reflection: near a quarter turn the vertical one, near a half or
    // full turn the horizontal one. At any other angle, such as 45, the ball's own direction stays
    // the candidate.
    if (Near(y, 90) || Near(y, 270))
        candidate = Ext::ReflectedVerticalDirection(currentDirection);
    else if (Near(y, 180) || Near(y, 0) || Near(y, 360))
        candidate = Ext::ReflectedHorizontalDirection(currentDirection);

    const TileNeighbours* neighbour = NeighbourIn(*wall, candidate);
    // A reflection that leads nowhere or into another wall gives way to turning straight back.
    if (!neighbour || !neighbour->surface ||
        neighbour->surface->pathPointType() == PathPointType::Wall) {
        candidate = Ext::OppositeDirection(currentDirection);
        neighbour = NeighbourIn(*wall, candidate);
    }
    if (!neighbour || !neighbour->surface) {
        // Nothing to rebound onto: down onto the tile below; the points in force stay.
        auto* detector = GetComponent<BoardItemsDetector>();
        Tile* below = nullptr;
        if (detector) {
            detector->TryDetectTile();
            below = detector->LastDetectedTile();
        }
        const PathPointInfo& back = landingPoints.back();
        landingPoints.push_back(
            {below ? below->transform()->position() : position, back.height, back.speed, 0});
        // PointAt is not called on this branch; the next UpdateIndex goes to index 1 and makes the
        // new point the current one, with none after it.
        return true;
    }
    // CalculateBouncePoints reads this member, so it must hold the new direction before the
    // bounces are worked out.
    currentDirection = candidate;
    const engine::Vector3 onto = neighbour->surface->transform()->position();
    landingPoints.push_back({onto, landingPoints.back().height, landingPoints.back().speed, 0});
    // Points 0 and 1 are settled by now. Those added below change only the capacity, which is set
    // again at the end.
    PointAt(0);
    direction = candidate;

    // With a potential of 0.75, four tiles and two bounces, the values before rounding are 0.75 *
    // 4 - 2 = 1 tile and 0.75 * 2 = 1.5 bounces. The inner max keeps the upper bound from dropping
    // below 0, since std::clamp needs ordered bounds.
    const int tileRange = std::clamp(
        Ext::CustomCeilToInt(currentPotential * static_cast<float>(stages.tilesRange) - 2), 0,
        std::max(stages.tilesRange - 1, 0));
    const int bounces = std::clamp(
        Ext::CustomCeilToInt(currentPotential * static_cast<float>(stages.amountOfBounces)), 0,
        std::max(stages.amountOfBounces, 0));
    if (tileRange > 0 && bounces > 0) {
        // Halfway between the old next height and the full one: 0.3 and 2 give 1.15. The bounces
        // shrink from this value times the ratio, while the end point takes it whole.
        const float h = (oldNext.height + stages.initialHeight) / 2;
        for (const auto& p : CalculateBouncePoints(tileRange, h * minMaxHeightRatio, onto, bounces,
                                                   currentSpeed, stages.speedMultiplier))
            landingPoints.push_back(p);
        const engine::Vector3 end =
            landingPoints[1].position + Ext::TileDirectionToVector3(currentDirection) *
                                            (tileSize * static_cast<float>(tileRange));
        landingPoints.push_back({end, h, landingPoints.back().speed, 0});
    }
    capacity_ = static_cast<int>(landingPoints.size());
    return true;
}

bool PathProvider::FetchRandomDirection(ThrowDistance distance, TileDirection direction) {
    currentPathIndex = 0;
    currentSpeed = 0;
    // Starting on the excluded direction makes the loop draw at least once.
    TileDirection drawn = direction;
    while (drawn == direction) drawn = static_cast<TileDirection>(engine::Random::Range(0, 8));
    return FetchPath(distance, drawn);
}

bool PathProvider::FetchBoundOffObstacle(ThrowDistance distance, TileDirection direction) {
    currentPathIndex = 0;
    currentSpeed = 0;
    // Every direction other than these two, diagonals included, takes the vertical reflection.
    const bool straight =
        direction == TileDirection::TopCenter || direction == TileDirection::BottomCenter;
    return FetchPath(distance, straight ? Ext::ReflectedHorizontalDirection(direction)
                                        : Ext::ReflectedVerticalDirection(direction));
}

bool PathProvider::FetchPathFromList(ThrowDistance distance,
                                     const std::vector<TileDirection>& directions) {
    currentPathIndex = 0;
    currentSpeed = 0;
    // The draw below needs at least one element, and its index is valid only if Range leaves out
    // the upper bound.
    if (directions.empty()) return Fail("No direction to draw");
    return FetchPath(distance,
                     directions[engine::Random::Range(0, static_cast<int>(directions.size()))]);
}

void PathProvider::UpdateIndex() {
    // An emptied path has nothing to move on to either.
    if (PathEnded() || currentPathIndex + 1 >= static_cast<int>(landingPoints.size())) return;
    ++currentPathIndex;
    PointAt(currentPathIndex);
}

void PathProvider::UpdatePosition(Tile* tile) {
    if (board_) board_->UpdateCurrentPosition(tile);
}

// Rewinds the index and speed but keeps the landing points and the copied current and next points;
// OnReset drops those as well.
void PathProvider::Reset() {
    currentPathIndex = 0;
    currentSpeed = 0;
}

void PathProvider::OnReset() {
    landingPoints.clear();
    Reset();
    // An emptied path has no point to hop to: a Started before the next throw's path moves
    // nothing.
    PointAt(0);
}

}  // namespace Tamblin::Activities::GravityCubes::Board

namespace gcb = Tamblin::Activities::GravityCubes::Board;

// The registered names are strings of their own: "board" stands for board_. Path state such as
// landingPoints is not registered, as each throw builds it again.
ENGINE_REGISTER(gcb::MovementStages, void, "Tamblin.Activities.GravityCubes.Board.MovementStages",
                t.Field("distanceType", &gcb::MovementStages::distanceType);
                t.Field("tilesRange", &gcb::MovementStages::tilesRange);
                t.Field("amountOfBounces", &gcb::MovementStages::amountOfBounces);
                t.Field("initialHeight", &gcb::MovementStages::initialHeight);
                t.Field("finalHeight", &gcb::MovementStages::finalHeight);
                t.Field("initialSpeed", &gcb::MovementStages::initialSpeed);
                t.Field("speedMultiplier", &gcb::MovementStages::speedMultiplier))
ENGINE_REGISTER(gcb::BallSettingsConfig, Core::Config::ConfigBase,
                "Tamblin.Activities.GravityCubes.Board.BallSettingsConfig",
                t.Field("bounciness", &gcb::BallSettingsConfig::bounciness);
                t.Field("stages", &gcb::BallSettingsConfig::stages))
ENGINE_REGISTER(gcb::PathProvider, engine::GameBehaviour,
                "Tamblin.Activities.GravityCubes.Board.PathProvider",
                t.Field("tileSize", &gcb::PathProvider::tileSize);
                t.Field("board", &gcb::PathProvider::board_);
                t.Field("settings", &gcb::PathProvider::settings_))
