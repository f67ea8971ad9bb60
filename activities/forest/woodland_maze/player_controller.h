#pragma once
// The maze token: the leader's picture that the child moves through the grid with the four
// direction buttons (holding one repeats the move), by tapping a walkable tile in its row or
// column (it glides there and stops before the first wall), or by dragging over the tiles. On
// touching an item it reports the goal or a pick-up through the grid's events.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/events/subscription.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/raycast_result.h"
#include "interaction/touch/touch_input.h"

namespace engine {
class Button;
class Canvas;
}  // namespace engine
namespace Game::Interaction::Touch {
class ITouchInputService;
class TouchInfo;
}  // namespace Game::Interaction::Touch

namespace Tamblin::Activities::Forest::WoodlandMaze {

class GridManager;
class Tile;
class WoodlandMazeActivityConfig;

enum class DirectionEnum : std::int32_t { Up = 0, Left = 1, Right = 2, Down = 3 };

class PlayerController : public engine::GameBehaviour {
    ENGINE_OBJECT(PlayerController, engine::GameBehaviour)
public:
    using ITouchInputService = ::Game::Interaction::Touch::ITouchInputService;
    using TouchInfo = ::Game::Interaction::Touch::TouchInfo;
    using TouchInput = ::Game::Interaction::Touch::TouchInput;

    static constexpr float kGlideSeconds = 0.5f;
    // How many parents up the maze canvas sits.
    static constexpr int kCanvasLevelsUp = 5;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    // The walkable tile one step that way from `from`; none at the edge or a wall.
    Tile* GetWalkableTile(DirectionEnum direction, const Tile* from) const;
    void OnButtonPressed(DirectionEnum direction, bool delay);
    void MoveMultipleTiles(Tile* tapped);
    // The hit tests against the maze canvas; none while the token moves.
    engine::Button* GetButtonClicked(const engine::Vector2& screenPosition);
    Tile* GetTileClicked(const engine::Vector2& screenPosition);

    Tile* CurrentTile() const { return currentTile.get(); }
    bool IsMoving() const { return isMoving; }
    float TotalDownTime() const { return _totalDownTime; }

    void SetInputService(std::shared_ptr<ITouchInputService> service) {
        inputService = std::move(service);
    }
    void SetConfig(WoodlandMazeActivityConfig* config);

private:
    void OnBeginDrag(TouchInfo& touch);
    void OnDrag(TouchInfo& touch);
    void OnEndDrag(TouchInfo& touch);
    void OnTap(TouchInfo& touch);
    void TouchServicePressed(const TouchInput& touch);
    void TouchServiceReleased(const TouchInput& touch, bool canTap);
    void Press(const TouchInput& touch);
    bool IsDirectionButton(const engine::Button* button) const;
    void Raycast(const engine::Vector2& screenPosition);
    engine::Routine Move(engine::Ref<Tile> target, bool delay);

    std::shared_ptr<ITouchInputService> inputService;
    engine::Ref<WoodlandMazeActivityConfig> _woodlandMazeConfig;
    engine::Ref<GridManager> maze;
    engine::Ref<Tile> currentTile;
    engine::Ref<engine::Button> _btnUp, _btnLeft, _btnRight, _btnDown;
    engine::Ref<engine::Canvas> uiCanvas;
    // Reused by every hit test.
    std::vector<engine::RaycastResult> clickResult;
    bool isMoving = false;
    bool _isValidDrag = true;
    bool _dragBegin = false;
    engine::Ref<Tile> _previousTile;
    engine::Coroutine _movingRoutine;
    bool _isClicking = false;
    bool _isDragging = false;
    float _totalDownTime = 0;
    float _clickDuration = 1;
    TouchInput _tempTouchInput;
    bool started_ = false;
    std::vector<engine::Subscription> touchSubscriptions_;
};

}  // namespace Tamblin::Activities::Forest::WoodlandMaze
