/*
 * Moves the token through the maze by held direction buttons, taps on a tile in line with it, and
 * drags across tiles. Each way ends in Move, which hangs the token under the target tile, glides
 * it there and then updates currentTile. The shared isMoving flag makes both hit tests find
 * nothing during a move, so new input waits its turn. Start has to find the tile, grid and canvas
 * above the token first, since the input handlers depend on them. Contacts with items are passed
 * on through the grid's events.
 */
#include "activities/forest/woodland_maze/player_controller.h"

#include <fmt/format.h>

#include "activities/forest/woodland_maze/grid_manager.h"
#include "activities/forest/woodland_maze/tile.h"
#include "activities/forest/woodland_maze/woodland_maze_activity_config.h"
#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/events/subscribe.h"
#include "engine/loop/time.h"
#include "engine/physics2d/collider2d.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_effects.h"
#include "engine/tween/tween_rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "interaction/touch/i_touch_input_service.h"
#include "interaction/touch/touch_info.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::Forest::WoodlandMaze {

using ::Core::Util::GDebug::GDebug;
using Service = ::Game::Interaction::Touch::ITouchInputService;

namespace {

const char* DirectionName(DirectionEnum direction) {
    switch (direction) {
        case DirectionEnum::Up:
            return "Up";
        case DirectionEnum::Left:
            return "Left";
        case DirectionEnum::Right:
            return "Right";
        case DirectionEnum::Down:
            return "Down";
    }
    // Reached only by a value outside the four directions.
    return "";
}

}  // namespace

void PlayerController::SetConfig(WoodlandMazeActivityConfig* config) {
    _woodlandMazeConfig = config;
}

// Gathers what the token needs from the objects above it, then subscribes to touch input. Without
// an input service no touch reaches the token, but its hint is still started.
void PlayerController::Start() {
    currentTile = GetComponentInParent<Tile>();
    if (auto* parent = transform()->parent())
        maze = parent->sceneObject()->GetComponentInParent<GridManager>();
    if (auto* grid = maze.get()) {
        _btnUp = grid->ButtonUp();
        _btnRight = grid->ButtonRight();
        _btnDown = grid->ButtonDown();
        _btnLeft = grid->ButtonLeft();
        // The grid's config is only a fallback; one set through content or SetConfig stays.
        if (!_woodlandMazeConfig) _woodlandMazeConfig = grid->Config();
    }
    auto* up = transform();
    // The canvas is expected exactly kCanvasLevelsUp parents above the token, so a change in the
    // nesting needs a change in that constant. If the climb runs out of parents, uiCanvas stays
    // unset and Raycast gives no hits.
    for (int i = 0; i < kCanvasLevelsUp && up; ++i) up = up->parent();
    if (up) uiCanvas = up->sceneObject()->GetComponent<engine::Canvas>();
    clickResult.reserve(16);
    if (inputService) {
        auto* s = inputService.get();
        touchSubscriptions_.push_back(
            engine::Subscribe(s, &Service::AddDragStartEvent, &Service::RemoveDragStartEvent,
                              Service::TouchInfoDelegate(this, &PlayerController::OnBeginDrag)));
        touchSubscriptions_.push_back(engine::Subscribe(
            s, &Service::AddDragPerformedEvent, &Service::RemoveDragPerformedEvent,
            Service::TouchInfoDelegate(this, &PlayerController::OnDrag)));
        touchSubscriptions_.push_back(
            engine::Subscribe(s, &Service::AddDragEndEvent, &Service::RemoveDragEndEvent,
                              Service::TouchInfoDelegate(this, &PlayerController::OnEndDrag)));
        touchSubscriptions_.push_back(
            engine::Subscribe(s, &Service::AddTapEvent, &Service::RemoveTapEvent,
                              Service::TouchInfoDelegate(this, &PlayerController::OnTap)));
        touchSubscriptions_.push_back(engine::Subscribe(
            s, &Service::AddPressed, &Service::RemovePressed,
            Service::TouchInputDelegate(this, &PlayerController::TouchServicePressed)));
        touchSubscriptions_.push_back(engine::Subscribe(
            s, &Service::AddReleased, &Service::RemoveReleased,
            Service::ReleasedDelegate(this, &PlayerController::TouchServiceReleased)));
    }
    // Remembers that the hint may have been registered, so a token destroyed before Start does not
    // try to unregister it.
    started_ = true;
    if (auto* grid = maze.get()) grid->StartSignalPlayer(transform());
}

void PlayerController::OnDestroy() {
    // Dropped first and in every case, because the handlers are bound to this object.
    touchSubscriptions_.clear();
    if (!started_) return;
    if (auto* grid = maze.get()) grid->StopSignalPlayer(transform());
}

// While the touch is down, a button step is tried every frame, and isMoving holds back repeats
// until the last move lets go. The touch tested is the one stored at the press, so the position is
// not followed while holding. A drag suspends button steps, though the held time goes on counting.
void PlayerController::Update() {
    if (_isClicking) {
        _totalDownTime += engine::Time::deltaTime();
        if (!_isDragging) Press(_tempTouchInput);
    } else {
        _totalDownTime = 0;
    }
}

void PlayerController::Raycast(const engine::Vector2& screenPosition) {
    // Cleared even when there is no canvas, so callers don't see hits from an earlier call.
    clickResult.clear();
    if (auto* canvas = uiCanvas.get())
        engine::GraphicRaycaster::Raycast(*canvas, screenPosition, clickResult);
}

// Looks for the button on the parent of each hit object, so it finds a button whose child graphic
// was touched. The first match in hit order wins.
engine::Button* PlayerController::GetButtonClicked(const engine::Vector2& screenPosition) {
    if (isMoving) return nullptr;
    Raycast(screenPosition);
    for (const auto& hit : clickResult) {
        auto* object = hit.sceneObject.get();
        auto* parent = object ? object->transform()->parent() : nullptr;
        if (!parent) continue;
        if (auto* button = parent->sceneObject()->GetComponent<engine::Button>()) return button;
    }
    return nullptr;
}

// Unlike the button search, this expects the Tile on the hit object itself.
Tile* PlayerController::GetTileClicked(const engine::Vector2& screenPosition) {
    if (isMoving) return nullptr;
    Raycast(screenPosition);
    for (const auto& hit : clickResult) {
        auto* object = hit.sceneObject.get();
        if (!object) continue;
        if (auto* tile = object->GetComponent<Tile>()) {
            GDebug::Log("Tile Clicked --- " + object->name(), this);
            return tile;
        }
    }
    return nullptr;
}

bool PlayerController::IsDirectionButton(const engine::Button* button) const {
    // The null test matters because an unset button reference is null too and would otherwise
    // match a miss.
    return button && (button == _btnUp.get() || button == _btnDown.get() ||
                      button == _btnLeft.get() || button == _btnRight.get());
}

// The press is recorded before the hit test, so Update sees it wherever it lands. The sound is
// kept to the four direction buttons and stays silent during a move, when GetButtonClicked gives
// null.
void PlayerController::TouchServicePressed(const TouchInput& touch) {
    _isClicking = true;
    _tempTouchInput = touch;
    if (!IsDirectionButton(GetButtonClicked(touch.Position))) return;
    if (auto* config = _woodlandMazeConfig.get())
        if (auto* sound = config->ButtonPressed.get()) sound->PlaySound();
}

void PlayerController::TouchServiceReleased(const TouchInput& touch, bool /*canTap*/) {
    _isClicking = false;
    _tempTouchInput = touch;
    if (!IsDirectionButton(GetButtonClicked(touch.Position))) return;
    if (auto* config = _woodlandMazeConfig.get())
        if (auto* sound = config->ButtonReleased.get()) sound->PlaySound();
}

void PlayerController::Press(const TouchInput& touch) {
    auto* button = GetButtonClicked(touch.Position);
    if (!button) return;
    DirectionEnum direction;
    if (button == _btnDown.get())
        direction = DirectionEnum::Down;
    else if (button == _btnUp.get())
        direction = DirectionEnum::Up;
    else if (button == _btnLeft.get())
        direction = DirectionEnum::Left;
    else if (button == _btnRight.get())
        direction = DirectionEnum::Right;
    else
        return;
    // A press shorter than _clickDuration makes Move wait for the whole glide. Once held longer,
    // Move lets go after one frame, so further steps can follow without waiting for the glide to
    // end.
    OnButtonPressed(direction, _totalDownTime < _clickDuration);
}

void PlayerController::OnButtonPressed(DirectionEnum direction, bool delay) {
    if (isMoving) return;
    auto* target = GetWalkableTile(direction, currentTile.get());
    if (!target) return;
    StartCoroutine(Move(engine::Ref<Tile>(target), delay));
    GDebug::Log(fmt::format("Moving -- {}: {}, {}", DirectionName(direction), target->PositionY,
                            target->PositionX),
                this);
}

// Finds the neighbouring tile, or null at a wall or the grid's edge. Up raises the row number:
// from row 2, column 3, Up gives row 3, column 3 and Left gives row 2, column 2.
Tile* PlayerController::GetWalkableTile(DirectionEnum direction, const Tile* from) const {
    auto* grid = maze.get();
    if (!grid || !from) return nullptr;
    int row = from->PositionX, column = from->PositionY;
    switch (direction) {
        case DirectionEnum::Up:
            ++row;
            break;
        case DirectionEnum::Down:
            --row;
            break;
        case DirectionEnum::Left:
            --column;
            break;
        case DirectionEnum::Right:
            ++column;
            break;
        default:
            return nullptr;
    }
    auto* tile = grid->Maze().At(row, column);
    return tile && tile->IsWalkable ? tile : nullptr;
}

engine::Routine PlayerController::Move(engine::Ref<Tile> target, bool delay) {
    isMoving = true;
    // Must come before the glide, because the anchor {0, 0} it aims for is measured from the new
    // parent.
    transform()->SetParent(target->transform(), true);
    // The glide ends exactly on the tile's anchor, snapped to whole units on the way.
    engine::TweenerPtr<engine::Vector2> glide;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform()))
        glide = engine::TweenAnchorPos(rect, {0, 0}, kGlideSeconds, true);
    // The wait also ends when the tween is no longer active; otherwise a glide stopped early would
    // leave isMoving set and block all input. Without a rectangle there is no glide, and the move
    // takes one frame.
    if (delay && glide)
        co_await engine::WaitUntil([glide] { return glide->IsComplete() || !glide->IsActive(); });
    else
        co_await engine::NextFrame{};
    // currentTile changes only after the wait, and only if the target still refers to a tile.
    if (target) currentTile = target;
    isMoving = false;
}

void PlayerController::OnTap(TouchInfo& touch) {
    auto* tile = GetTileClicked(touch.CurrentPos());
    if (tile && tile->IsWalkable && tile != currentTile.get()) MoveMultipleTiles(tile);
}

// Moves in one glide to the farthest open tile on the straight line to the tapped one. From row 1,
// column 1, a tap on row 1, column 4 tries columns 2, 3 and 4; a wall at column 3 makes column 2
// the target. With a wall right beside the token, or a tap that shares neither row nor column, the
// target stays null and nothing moves.
void PlayerController::MoveMultipleTiles(Tile* tapped) {
    auto* grid = maze.get();
    auto* from = currentTile.get();
    if (!tapped || !grid || !from) return;
    const auto& tiles = grid->Maze();
    Tile* target = nullptr;
    // Walks from the token toward the tapped tile; stops at the first wall.
    auto walk = [&](int dRow, int dColumn, int steps) {
        for (int k = 1; k <= steps; ++k) {
            auto* tile = tiles.At(from->PositionX + dRow * k, from->PositionY + dColumn * k);
            if (!tile || !tile->IsWalkable) break;
            target = tile;
        }
    };
    const int dRow = tapped->PositionX - from->PositionX;
    const int dColumn = tapped->PositionY - from->PositionY;
    if (dColumn == 0 && dRow > 0)
        walk(1, 0, dRow);
    else if (dColumn == 0 && dRow < 0)
        walk(-1, 0, -dRow);
    else if (dRow == 0 && dColumn > 0)
        walk(0, 1, dColumn);
    else if (dRow == 0 && dColumn < 0)
        walk(0, -1, -dColumn);
    if (target) StartCoroutine(Move(engine::Ref<Tile>(target), true));
}

// _dragBegin tells the next OnDrag to take its tile as the starting point. Hints are paused until
// OnEndDrag resumes them.
void PlayerController::OnBeginDrag(TouchInfo& /*touch*/) {
    _isDragging = _isValidDrag = _dragBegin = true;
    if (auto* grid = maze.get()) grid->PauseUISignaling(transform());
}

void PlayerController::OnDrag(TouchInfo& touch) {
    if (!_isValidDrag) return;
    auto* tile = GetTileClicked(touch.CurrentPos());
    if (_dragBegin) {
        _previousTile = tile;
        _dragBegin = false;
    }
    auto* previous = _previousTile.get();
    if (!tile || !previous) return;
    if (tile->IsWalkable && previous->IsWalkable) {
        // The tile is compared with the last one under the finger, not with currentTile. A slip
        // from row 2, column 3 to row 3, column 4 shares neither number, so only _previousTile
        // moves on.
        if (tile->PositionX == previous->PositionX || tile->PositionY == previous->PositionY)
            _movingRoutine = StartCoroutine(Move(engine::Ref<Tile>(tile), false));
        _previousTile = tile;
    } else {
        // Touching a wall ends the drag's effect; later drag events are ignored until a new drag
        // begins.
        _isValidDrag = false;
    }
}

void PlayerController::OnEndDrag(TouchInfo& /*touch*/) {
    _isValidDrag = _isDragging = false;
    if (auto* grid = maze.get()) grid->ResumeUISignaling(transform());
}

void PlayerController::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    auto* item = other->sceneObject();
    auto* tile = item->GetComponentInParent<Tile>();
    // The punch plays on every contact, before it is known whether the item belongs to a tile.
    engine::TweenPunchScale(transform(), {0.3f, 0.3f, 0}, 0.2f, 10, 1);
    auto* grid = maze.get();
    if (!tile || !grid) return;
    // The event is raised while the goal item still exists, and the item is destroyed after the
    // listeners have run. With no listener, as when the grid is disabled, the item stays.
    if (tile->IsFinishDistractor && !grid->OnFinishedRound.Empty()) {
        grid->OnFinishedRound.Invoke();
        engine::Object::Destroy(item);
    }
    // A pick-up is handed to the listeners and not destroyed here, so what becomes of it is up to
    // them.
    if (tile->IsDistractor && !grid->OnDistractorCaptured.Empty())
        grid->OnDistractorCaptured.Invoke(item);
}

ENGINE_REGISTER(PlayerController, engine::GameBehaviour,
                "Tamblin.Activities.Forest.WoodlandMaze.PlayerController",
                t.InjectOptional("inputService", &PlayerController::inputService);
                t.Field("_woodlandMazeConfig", &PlayerController::_woodlandMazeConfig))

}  // namespace Tamblin::Activities::Forest::WoodlandMaze
