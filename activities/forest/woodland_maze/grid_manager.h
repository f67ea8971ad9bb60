#pragma once
// The maze grid inside the maze view. Each showing of the view lays out a fresh grid of tiles and
// dresses it with a layout chosen by a round counter: the tutorial once per level scene, then an
// easy, a medium and a hard layout; the choice after the hard one closes the view. A finished
// maze is celebrated for 2 s, then the next is laid out. The token's two happenings (the goal
// reached, an item picked up) are raised here, so they belong to this grid's world.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/events/event.h"
#include "engine/events/subscription.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class DiContainer;
class SceneObject;
class Transform;
}  // namespace engine
namespace Game::Levels::Internal::Systems::Signaling::Interfaces {
class ISignalingSystem;
}

namespace Tamblin::Activities::Forest::WoodlandMaze {

class MazeConfig;
class Tile;
class WoodlandMazeActivityConfig;
class WoodlandMazeActivityView;

// The tiles of one maze, indexed [row][column].
class GridData {
public:
    GridData() = default;
    GridData(int rows, int columns);
    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    // None outside the grid.
    Tile* At(int row, int column) const;
    void Set(int row, int column, Tile* tile);

private:
    int rows_ = 0;
    int columns_ = 0;
    std::vector<engine::Ref<Tile>> tiles_;
};

class GridManager : public engine::GameBehaviour {
    ENGINE_OBJECT(GridManager, engine::GameBehaviour)
public:
    using ISignalingSystem =
        ::Game::Levels::Internal::Systems::Signaling::Interfaces::ISignalingSystem;

    static constexpr float kCelebrationSeconds = 2;
    static constexpr float kPlayerHintPeriod = 5;

    void OnEnable() override;
    void OnDisable() override;

    void OnStartRound();
    void GenerateGrid();
    // False when the choice closed the view, which ends the round start.
    bool PickRandomMaze();
    void ScaleGrid();

    void StartSignalPlayer(engine::Transform* player);
    void StopSignalPlayer(engine::Transform* player);
    void PauseUISignaling(engine::Transform* player);
    void ResumeUISignaling(engine::Transform* player);

    const GridData& Maze() const { return maze_; }
    bool IsTutorial() const { return isTutorial; }
    int RoundNumber() const { return roundNumber; }
    int Padding() const { return int(padding); }

    engine::Button* ButtonUp() const { return controllsButtonUp.get(); }
    engine::Button* ButtonLeft() const { return controllsButtonLeft.get(); }
    engine::Button* ButtonRight() const { return controllsButtonRight.get(); }
    engine::Button* ButtonDown() const { return controllsButtonDown.get(); }
    WoodlandMazeActivityConfig* Config() const { return _woodlandMazeConfig.get(); }

    // Raised by the token: the goal reached (the grid listens while active), an item picked up
    // (the activity listens while active).
    engine::Event<> OnFinishedRound;
    engine::Event<engine::SceneObject*> OnDistractorCaptured;

    // The grid's parts, for grids built in code (before the object is activated).
    struct Parts {
        WoodlandMazeActivityView* view = nullptr;
        WoodlandMazeActivityConfig* config = nullptr;
        int rows = 0;
        int columns = 0;
        engine::SceneObject* endRoundCelebration = nullptr;
        Tile* tilePrefab = nullptr;
        std::vector<MazeConfig*> tutorial, easy, medium, hard;
        engine::Button* up = nullptr;
        engine::Button* left = nullptr;
        engine::Button* right = nullptr;
        engine::Button* down = nullptr;
        float padding = 0;
    };
    void SetParts(const Parts& parts);
    void SetContainer(std::shared_ptr<engine::DiContainer> container) {
        _container = std::move(container);
    }
    void SetSignaling(std::shared_ptr<ISignalingSystem> signaling) {
        _signaling = std::move(signaling);
    }

private:
    using MazeSet = std::vector<engine::Ref<MazeConfig>>;

    void OnRoundEnded();
    engine::Routine ShowEndRoundCelebration();
    void ClearTiles();
    void ApplyLayout(const MazeSet& set, const char* setName);

    std::shared_ptr<ISignalingSystem> _signaling;
    std::shared_ptr<engine::DiContainer> _container;
    engine::Ref<WoodlandMazeActivityView> view;
    engine::Ref<WoodlandMazeActivityConfig> _woodlandMazeConfig;
    int gridColumns = 0;
    int gridRows = 0;
    engine::Ref<engine::SceneObject> mazeGrid;
    engine::Ref<engine::SceneObject> endRoungCelebration;
    engine::Ref<Tile> tilePrefab;
    MazeSet tutorialMazes, eazyMazes, mediumMazes, hardMazes;
    engine::Ref<engine::Button> controllsButtonUp, controllsButtonLeft, controllsButtonRight,
        controllsButtonDown;
    float padding = 0;
    bool isTutorial = true;
    int roundNumber = 0;
    GridData maze_;
    engine::Subscription finishedRound_;
};

}  // namespace Tamblin::Activities::Forest::WoodlandMaze
