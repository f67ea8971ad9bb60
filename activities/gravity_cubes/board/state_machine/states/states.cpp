/*
 * Plays one throw as a chain of states. InitialState waits for the mode, hop, wall and obstacle
 * states use up or replace the path, and LandState or WinState ends the run. The states share the
 * ball's path and its detector: the detector names the item that was hit, and a state that handles
 * it clears that name before it completes. Completing with false asks for the next transition,
 * completing with true ends the run. Particles, audio and animators are optional, while a missing
 * path, detector or item throws from the entry.
 */
#include "activities/gravity_cubes/board/state_machine/states/states.h"

#include <algorithm>
#include <stdexcept>

#include "activities/gravity_cubes/audio/audio_manager.h"
#include "activities/gravity_cubes/board/ball_view.h"
#include "activities/gravity_cubes/board/obstacles.h"
#include "activities/gravity_cubes/board/playable_surface.h"
#include "activities/gravity_cubes/game_state.h"
#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"

namespace Tamblin::Activities::GravityCubes::Board::StateMachine::States {

namespace {
Audio::AudioManager* Sound() {
    return Audio::AudioManager::Instance();
}

// The scene data lets a state be entered without what it needs: that entry fails.
[[noreturn]] void Missing(const State& state, const std::string& what) {
    throw std::logic_error(state.sceneObject()->name() + " needs " + what);
}

// Turns the nullable detector into a reference, so callers need no check of their own; a null one
// throws.
BoardItemsDetector& DetectorOf(const State& state) {
    auto* detector = state.Detector();
    if (!detector) Missing(state, "the ball's detector");
    return *detector;
}

engine::SceneObject& DetectedOf(const State& state) {
    engine::Transform* item = DetectorOf(state).DetectedObject();
    if (!item) Missing(state, "a detected board item");
    return *item->sceneObject();
}
}  // namespace

engine::Task<> InitialState::Enter() {
    // The handler holds a bare this, so the subscription must not outlive the state's turn: Exit
    // and BeforeReset both drop it.
    modeUpdated_ = GameModeProvider::Instance()->OnModeUpdated.Subscribe([this](GameMode mode) {
        if (mode == GameMode::Started) MoveToNextState(false);
    });
    return engine::Task<>::CompletedTask();
}

engine::Task<> InitialState::Exit() {
    // The tile list is prepared as the throw begins, because the hop and obstacle states add to it
    // from then on.
    if (auto* detector = Detector()) detector->InitTileList();
    modeUpdated_.Reset();
    return engine::Task<>::CompletedTask();
}

// One hop along the path. All that the hop dereferences later is checked here first, so a gap in
// the scene data fails the entry and not the tween.
engine::Task<> BounceOffTileState::Enter() {
    auto& detector = DetectorOf(*this);
    if (!Path() || !Path()->NextPathPointInfo() || !Ball() || !Ball()->Movement())
        Missing(*this, "a next point and the ball's movement");
    itemFound_ = detector.OnInteractableBoardItemFound.Subscribe([this] { Break(); });
    detector.AddTileToList();
    // Caught in a loop: this hop and the later ones of the throw run to their end.
    if (detector.GetIsTileInfinite()) Break();
    // Also reached after the Break above, which has dropped the item subscription. Nothing can cut
    // this hop short by touch any more, and OnComplete raises its completion.
    MoveToTile();
    return engine::Task<>::CompletedTask();
}

void BounceOffTileState::MoveToTile() {
    const engine::Vector3 start = transform()->position();
    // The offset lifts the ball above the path point: with the default of 0.75 in y, a point at
    // (2, 0, 3) gives a target of (2, 0.75, 3).
    const engine::Vector3 target = Path()->NextPathPointInfo()->position + boardOffset;
    engine::Ref<BounceOffTileState> self = this;
    moveTween = Ball()->Movement()->ParabolicMovement(start, target,
                                                      *Path()->CurrentPathPointInfo(), [self] {
                                                          if (self) self->OnComplete();
                                                      });
}

// Runs at the end of an unbroken hop. The path's index has not moved yet, so the next point here
// is the one the ball has just reached.
void BounceOffTileState::OnComplete() {
    if (landParticles) landParticles->Play();
    auto* path = Path();
    // The bounce sounds only when the point has a bounce count and more than two points are left.
    // A count of 1 with a capacity of 3 plays, the same count with a capacity of 2 stays silent.
    if (const auto* next = path->NextPathPointInfo();
        next && next->bounceCount != 0 && path->Capacity() > 2) {
        if (auto* audio = Sound())
            audio->OnBallBounce(Settings() ? Settings()->bounciness : Bounciness::Regular,
                                next->bounceCount);
    }
    // Detection is refreshed at the landing spot before the transitions are judged, so their rules
    // see this tile. The destination is not highlighted.
    if (auto* detector = Detector()) {
        detector->TryDetectTile();
        Tile* tile = detector->LastDetectedTile();
        if (tile && tile->Type() != TileType::Destination) tile->Highlight(0.5f);
    }
    // The index must move before the completion, or the rules on the remaining path would still
    // count the hop just made.
    path->UpdateIndex();
    MoveToNextState(false);
}

// Completes without OnComplete's work: no particles, no sound, and the path's index stays at the
// point the hop started from.
void BounceOffTileState::Break() {
    if (moveTween) moveTween->Kill(false);
    itemFound_.Reset();
    MoveToNextState(false);
}

engine::Task<> BounceOffTileState::Exit() {
    itemFound_.Reset();
    return engine::Task<>::CompletedTask();
}

// Dropping the subscription and killing the tween keeps an interrupted hop from completing into a
// machine that has been reset.
void BounceOffTileState::BeforeReset() {
    itemFound_.Reset();
    if (moveTween) moveTween->Kill(false);
    moveTween.reset();
}

// The barrier is told the height of the hit, then the path is asked for a reflected direction.
// With one the run goes on a frame later, without one the ball lands here.
engine::Task<> BounceOffWallState::Enter() {
    wall = DetectedOf(*this).GetComponent<Barrier>();
    if (!wall || !Path()) Missing(*this, "a barrier and the ball's path");
    const engine::Vector3 at = transform()->position();
    wall->OnHit(at.y);
    TileDirection reflected = TileDirection::TopCenter;
    const bool rebounds = Path()->FetchReflectedDirection(wall.get(), at, reflected);
    // The wall has been dealt with. Left named, it would still count as detected when the next
    // transitions are judged.
    DetectorOf(*this).ResetDetectedObject();
    if (auto* audio = Sound()) audio->OnHitsForceField();
    if (rebounds)
        CompleteNextFrame(false);
    else
        LandWhereItIs();
    return engine::Task<>::CompletedTask();
}

// The obstacle must be a direct child of its tile, as the tile is looked up on the parent. The
// rest of the work waits for the obstacle's callback, so the state, obstacle and tile are held by
// Ref and checked again there.
engine::Task<> ObstacleState::Enter() {
    engine::SceneObject& item = DetectedOf(*this);
    TileObstacle* obstacle = ObstacleOf(item);
    engine::Transform* parent = obstacle ? obstacle->transform()->parent() : nullptr;
    Tile* tile = parent ? parent->sceneObject()->GetComponent<Tile>() : nullptr;
    if (!obstacle || !tile || !Path()) Missing(*this, "an obstacle of its kind on a tile");
    engine::Ref<ObstacleState> self = this;
    engine::Ref<TileObstacle> hit = obstacle;
    engine::Ref<Tile> on = tile;
    obstacle->OnHit(Ball() ? Ball()->transform()->position() : transform()->position(),
                    [self, hit, on] {
                        if (self && hit && on) self->OnObstacleHit(*hit, *on);
                    });
    return engine::Task<>::CompletedTask();
}

// The order matters: the path is moved to the obstacle's tile first, so the new path starts there
// and not at the point the ball was heading from.
void ObstacleState::OnObstacleHit(TileObstacle& obstacle, Tile& tile) {
    obstacle.PlayAnimation();
    auto& detector = DetectorOf(*this);
    detector.AddTileToList();
    Path()->UpdatePosition(&tile);
    const bool fetched = FetchNewPath(obstacle, GameInfoHolder::Instance()->ObjectStrength(),
                                      Path()->CurrentDirection());
    // Cleared whether or not a path was found, so the same obstacle is not met again in the next
    // state.
    detector.ResetDetectedObject();
    if (auto* audio = Sound()) {
        if (PlaysObstacleVoice()) audio->OnObstacleHit();
        // The next point is read only from a fresh path; after a failed fetch the old one would
        // give a false bounce count.
        if (const auto* next = fetched ? Path()->NextPathPointInfo() : nullptr)
            audio->OnBallBounce(Settings() ? Settings()->bounciness : Bounciness::Regular,
                                next->bounceCount);
    }
    if (fetched)
        CompleteNextFrame(false);
    else
        LandWhereItIs();
}

// Null when the item is another kind of obstacle, which makes the shared entry throw.
TileObstacle* InteractWithObstacle::ObstacleOf(engine::SceneObject& item) const {
    return item.GetComponent<Obstacle>();
}

bool InteractWithObstacle::FetchNewPath(TileObstacle&, ThrowDistance strength,
                                        TileDirection direction) {
    return Path()->FetchBoundOffObstacle(strength, direction);
}

TileObstacle* InteractWithTrampolineState::ObstacleOf(engine::SceneObject& item) const {
    return item.GetComponent<BouncyObstacle>();
}

bool InteractWithTrampolineState::FetchNewPath(TileObstacle& obstacle, ThrowDistance strength,
                                               TileDirection direction) {
    // The cast holds because ObstacleOf above returns nothing but a BouncyObstacle or null, and
    // null never gets past the entry.
    auto& trampoline = static_cast<BouncyObstacle&>(obstacle);
    Path()->Reset();
    const auto& directions = trampoline.Directions();
    // The ball keeps its direction if the trampoline sets none or already lists it. With only
    // TopCenter listed, a ball moving TopCenter goes straight on; one moving any other way gets
    // its path from the list.
    if (!trampoline.IfSetDirection() ||
        std::find(directions.begin(), directions.end(), direction) != directions.end())
        return Path()->FetchPath(strength, direction);
    return Path()->FetchPathFromList(strength, directions);
}

TileObstacle* InteractWithRandomTrampolineState::ObstacleOf(engine::SceneObject& item) const {
    return item.GetComponent<RandomBouncyObstacle>();
}

bool InteractWithRandomTrampolineState::FetchNewPath(TileObstacle&, ThrowDistance strength,
                                                     TileDirection direction) {
    return Path()->FetchRandomDirection(strength, direction);
}

engine::Task<> LandState::Enter() {
    PlayLanding();
    return engine::Task<>::CompletedTask();
}

// The landing sound belongs to the landing particles, so without them it is not played; the
// magnet's sound and particles are paired in the same way.
void LandState::PlayLanding() {
    if (auto* animator = Ball() ? Ball()->Animator() : nullptr)
        animator->SetTrigger(landingAnimation);
    const Bounciness kind = Settings() ? Settings()->bounciness : Bounciness::Regular;
    if (magnetParticles) {
        if (auto* audio = Sound()) audio->BallMagneticSFX();
        magnetParticles->Play();
    }
    if (landParticles) {
        if (auto* audio = Sound()) audio->OnBallLanded(kind);
        landParticles->Play();
    }
    landRoutine = EndRunAfter(landingTime);
}

// Stops a landing that is still waiting. With the default time it could otherwise end a run up to
// two seconds after the reset.
void LandState::BeforeReset() {
    if (landRoutine.running()) StopCoroutine(landRoutine);
    landRoutine = {};
}

engine::Task<> WinState::Enter() {
    // Kept in a member because BeforeReset has to undo the hit on this same tile.
    tile = DetectorOf(*this).LastDetectedTile();
    if (!tile) Missing(*this, "a detected tile");
    tile->OnHit();
    PlayLanding();
    return engine::Task<>::CompletedTask();
}

// Here the completion sound does not depend on the particles, only the landing sound does.
void WinState::PlayLanding() {
    if (auto* animator = Ball() ? Ball()->Animator() : nullptr) animator->SetTrigger(Goal);
    auto* audio = Sound();
    if (landParticles) {
        landParticles->Play();
        if (audio) audio->OnBallLanded(Settings() ? Settings()->bounciness : Bounciness::Regular);
    }
    if (audio) audio->OnLevelCompleted();
    landRoutine = EndRunAfter(landingTime);
}

// The tile is null until a win has been entered, so resetting a throw that never won touches
// nothing.
void WinState::BeforeReset() {
    if (tile) tile->OnReset();
}

}  // namespace Tamblin::Activities::GravityCubes::Board::StateMachine::States

namespace gst = Tamblin::Activities::GravityCubes::Board::StateMachine::States;
namespace gsm = Tamblin::Activities::GravityCubes::Board::StateMachine;

// The second argument must follow each class's real base: the three obstacle states name
// ObstacleState, the rest State, which is where boardOffset is registered.
ENGINE_REGISTER(gst::InitialState, gsm::State,
                "Tamblin.Activities.GravityCubes.Board.StateMachine.States.InitialState")
ENGINE_REGISTER(gst::BounceOffTileState, gsm::State,
                "Tamblin.Activities.GravityCubes.Board.StateMachine.States.BounceOffTileState",
                t.Field("landParticles", &gst::BounceOffTileState::landParticles))
ENGINE_REGISTER(gst::BounceOffWallState, gsm::State,
                "Tamblin.Activities.GravityCubes.Board.StateMachine.States.BounceOffWallState")
ENGINE_REGISTER(gst::ObstacleState, gsm::State,
                "Tamblin.Activities.GravityCubes.Board.StateMachine.States.ObstacleState")
ENGINE_REGISTER(gst::InteractWithObstacle, gst::ObstacleState,
                "Tamblin.Activities.GravityCubes.Board.StateMachine.States.InteractWithObstacle")
ENGINE_REGISTER(
    gst::InteractWithTrampolineState, gst::ObstacleState,
    "Tamblin.Activities.GravityCubes.Board.StateMachine.States.InteractWithTrampolineState")
ENGINE_REGISTER(
    gst::InteractWithRandomTrampolineState, gst::ObstacleState,
    "Tamblin.Activities.GravityCubes.Board.StateMachine.States.InteractWithRandomTrampolineState")
ENGINE_REGISTER(gst::LandState, gsm::State,
                "Tamblin.Activities.GravityCubes.Board.StateMachine.States.LandState",
                t.Field("landParticles", &gst::LandState::landParticles);
                t.Field("magnetParticles", &gst::LandState::magnetParticles);
                t.Field("landingTime", &gst::LandState::landingTime);
                t.Field("landingAnimation", &gst::LandState::landingAnimation))
ENGINE_REGISTER(gst::WinState, gsm::State,
                "Tamblin.Activities.GravityCubes.Board.StateMachine.States.WinState",
                t.Field("landParticles", &gst::WinState::landParticles);
                t.Field("landingTime", &gst::WinState::landingTime);
                t.Field("Goal", &gst::WinState::Goal))
