/*
 * Runs the maze rounds: it builds a table of tiles, dresses it with a randomly picked layout,
 * scales it to fit its parent and starts over after a finished maze. OnStartRound calls
 * GenerateGrid, PickRandomMaze and ScaleGrid in that order, since a layout can only be laid on
 * tiles already in maze_. OnFinishedRound leads through OnRoundEnded to a coroutine that clears
 * the tiles and calls OnStartRound again. Progress lives in roundNumber and isTutorial, of which
 * OnDisable resets only the first.
 */
#include "activities/forest/woodland_maze/grid_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "activities/forest/woodland_maze/maze_configs.h"
#include "activities/forest/woodland_maze/tile.h"
#include "activities/forest/woodland_maze/woodland_maze_activity_config.h"
#include "activities/forest/woodland_maze/woodland_maze_activity_view.h"
#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/content/instantiate.h"
#include "engine/di/di_container.h"
#include "engine/random/random.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "levels/contracts/i_signaling_system.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::Forest::WoodlandMaze {

using ::Core::Util::GDebug::GDebug;
using ::Game::Levels::Internal::Systems::Signaling::Interfaces::SignalingKind;

// Slots start out null, and a negative product is raised to 0 so that it can't turn into a huge
// unsigned size.
GridData::GridData(int rows, int columns)
    : rows_(rows), columns_(columns), tiles_(std::size_t(std::max(rows * columns, 0))) {}

// Slots lie row after row: in a grid 5 columns wide, row 2, column 3 is slot 2 * 5 + 3 = 13. The
// bounds test has to look at both numbers, because column 5 of row 2 would otherwise land on row
// 3, column 0. A slot inside the grid that was not filled also gives null.
Tile* GridData::At(int row, int column) const {
    if (row < 0 || column < 0 || row >= rows_ || column >= columns_) return nullptr;
    return tiles_[std::size_t(row * columns_ + column)].get();
}

void GridData::Set(int row, int column, Tile* tile) {
    if (row < 0 || column < 0 || row >= rows_ || column >= columns_) return;
    tiles_[std::size_t(row * columns_ + column)] = tile;
}

// Takes over all the parts at once, so a part left at its default in Parts replaces what was there
// before. The tiles' parent becomes this grid's own object.
void GridManager::SetParts(const Parts& parts) {
    view = parts.view;
    _woodlandMazeConfig = parts.config;
    gridRows = parts.rows;
    gridColumns = parts.columns;
    mazeGrid = sceneObject();
    endRoungCelebration = parts.endRoundCelebration;
    tilePrefab = parts.tilePrefab;
    auto fill = [](MazeSet& set, const std::vector<MazeConfig*>& from) {
        set.assign(from.begin(), from.end());
    };
    fill(tutorialMazes, parts.tutorial);
    fill(eazyMazes, parts.easy);
    fill(mediumMazes, parts.medium);
    fill(hardMazes, parts.hard);
    controllsButtonUp = parts.up;
    controllsButtonLeft = parts.left;
    controllsButtonRight = parts.right;
    controllsButtonDown = parts.down;
    padding = parts.padding;
}

// The grid listens for the end of a round only while it is enabled; OnDisable drops the
// subscription, and the next showing makes a new one.
void GridManager::OnEnable() {
    OnStartRound();
    finishedRound_ = OnFinishedRound.Subscribe([this] { OnRoundEnded(); });
}

// Resetting the counter makes the next showing begin with the easy set. isTutorial is left alone,
// so a tutorial already shown does not come back.
void GridManager::OnDisable() {
    ClearTiles();
    finishedRound_.Reset();
    roundNumber = 0;
}

// The loop goes forward by index, so it relies on Destroy leaving the child list unchanged while
// it runs. Afterwards maze_ is a 0 by 0 grid, and lookups give null instead of reaching tiles that
// are going away.
void GridManager::ClearTiles() {
    auto* own = transform();
    for (std::size_t i = 0; i < own->childCount(); ++i)
        engine::Object::Destroy(own->GetChild(i)->sceneObject());
    maze_ = GridData{};
}

void GridManager::OnStartRound() {
    // Hidden here too, so that a new round starts without the celebration even if the coroutine
    // did not get to its own hiding step.
    if (auto* celebration = endRoungCelebration.get()) celebration->SetActive(false);
    GenerateGrid();
    if (!PickRandomMaze()) return;
    ScaleGrid();
    if (auto* config = _woodlandMazeConfig.get())
        if (auto* sound = config->MazeObjectsAppearConfig.get())
            sound->PlaySoundAtTransformAndForget(transform());
}

void GridManager::GenerateGrid() {
    // The table gets its full size before the template is checked. Without a template its slots
    // stay null, and ApplyLayout passes over them.
    maze_ = GridData(gridRows, gridColumns);
    auto* prefab = tilePrefab.get();
    if (!prefab) {
        GDebug::LogError(fmt::format("[GridManager] {} has no tile template", name()), this);
        return;
    }
    auto* parent = mazeGrid ? mazeGrid->transform() : transform();
    for (int i = 0; i < gridRows; ++i) {
        for (int j = 0; j < gridColumns; ++j) {
            auto* tile = engine::Instantiate(prefab, parent);
            auto* t = tile->transform();
            t->SetLocalPosition({0, 0, 0});
            t->SetLocalRotation(engine::Quaternion::identity());
            t->SetLocalScale({1, 1, 1});
            tile->sceneObject()->SetName(fmt::format("Tile {},{}", j, i));
            // PositionX holds the row and PositionY the column, while the object's name puts the
            // column first: i = 2, j = 3 gives "Tile 3,2" with PositionX 2 and PositionY 3.
            // PlayerController reads the positions in this same order.
            tile->PositionX = i;
            tile->PositionY = j;
            tile->IsWalkable = true;
            tile->SetConfig(nullptr);
            tile->SetContainer(_container);
            // Activation comes last, so whatever the tile does on becoming active can already read
            // its position and container.
            tile->sceneObject()->SetActive(true);
            maze_.Set(i, j, tile);
        }
    }
}

// Chooses the set for this round and the counter value for the next. With the tutorial pending,
// the counter runs 0, 1 (tutorial), 2 (easy), 3 (medium), 4 (hard), and the next call closes the
// view. Without it, the easy set moves 0 straight to 2, so both paths show one easy maze.
bool GridManager::PickRandomMaze() {
    GDebug::Log("Picking random Maze", this);
    const MazeSet* set = nullptr;
    const char* setName = "";
    bool closed = false;
    int after = 0;
    if (isTutorial) {
        set = &tutorialMazes, setName = "tutorial", after = roundNumber + 1;
        isTutorial = false;
    } else if (roundNumber == 0 || roundNumber == 1) {
        set = &eazyMazes, setName = "easy", after = 2;
    } else if (roundNumber == 2) {
        set = &mediumMazes, setName = "medium", after = 3;
    } else if (roundNumber == 3) {
        set = &hardMazes, setName = "hard", after = 4;
    } else {
        // The hard maze is done: the view closes, which hides it and clears this grid (its
        // counter back to 0). That ends the round start: no layout is laid on the cleared tiles
        // and no appear sound plays while the view closes.
        roundNumber = 0;
        if (auto* v = view.get()) v->TriggerClose();
        closed = true;
    }
    if (closed) return false;
    // The set pointer is null only on the closing branch, which has returned by now. The counter
    // moves on before the layout is laid, so an empty set still uses up its round.
    roundNumber = after;
    ApplyLayout(*set, setName);
    return true;
}

// Gives each tile the kind listed for its place. A null row is skipped and leaves that grid row as
// GenerateGrid made it.
void GridManager::ApplyLayout(const MazeSet& set, const char* setName) {
    if (set.empty()) {
        GDebug::LogError(fmt::format("[GridManager] {}: the {} maze set is empty", name(), setName),
                         this);
        return;
    }
    // The pick is a valid index only because the upper bound is left out: a set of three gives 0,
    // 1 or 2.
    const int pick = engine::Random::Range(0, static_cast<int>(set.size()));
    auto* layout = set[std::size_t(pick)].get();
    if (!layout) return;
    bool tooLarge = int(layout->Columns.size()) > gridRows;
    for (std::size_t i = 0; i < layout->Columns.size(); ++i) {
        auto* row = layout->Columns[i].get();
        if (!row) continue;
        if (int(row->Rows.size()) > gridColumns) tooLarge = true;
        // The bounds test in At does the clipping: with 5 columns, a sixth entry (j = 5) gets no
        // tile, and the first five are still used.
        for (std::size_t j = 0; j < row->Rows.size(); ++j)
            if (auto* tile = maze_.At(int(i), int(j))) tile->SetConfig(row->Rows[j].get());
    }
    // What lies outside the grid is left out.
    if (tooLarge)
        GDebug::LogError(fmt::format("[GridManager] {}: layout {} of the {} mazes is larger than "
                                     "the {} by {} grid",
                                     name(), layout->name(), setName, gridRows, gridColumns),
                         this);
}

// Sizes the grid in tile units, then shrinks or enlarges the whole object to fit its parent. The
// cell size and the total size come from the same tile dimension and must stay in step.
void GridManager::ScaleGrid() {
    GDebug::Log("Scale Grid", this);
    auto* prefab = tilePrefab.get();
    if (!prefab) return;
    const int d = prefab->TileDimension();
    const engine::Vector2 own{float(gridColumns * d), float(gridRows * d)};
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (rect) rect->SetSizeDelta(own);
    if (auto* layout = GetComponent<engine::GridLayoutGroup>())
        layout->SetCellSize({float(d), float(d)});
    auto* parent = transform()->parent();
    auto* parentRect = dynamic_cast<engine::RectTransform*>(parent);
    // Without a parent rectangle the scale stays as it was. The size test also keeps the divisions
    // below from dividing by zero when there are no rows or columns.
    if (!parentRect || own.x <= 0 || own.y <= 0) return;
    const auto size = parentRect->rect();
    // The smaller factor wins, so the grid fits both ways without distortion. For 5 columns and 4
    // rows of 100-unit tiles, a parent of 1050 by 650 and padding 50, the factors are 1000 / 500 =
    // 2 and 600 / 400 = 1.5, and the scale is 1.5.
    const float s = std::min((size.width - padding) / own.x, (size.height - padding) / own.y);
    transform()->SetLocalScale({s, s, 1});
}

void GridManager::OnRoundEnded() {
    if (auto* v = view.get()) v->OneLevelFinished = true;
    StartCoroutine(ShowEndRoundCelebration());
}

engine::Routine GridManager::ShowEndRoundCelebration() {
    if (auto* celebration = endRoungCelebration.get()) {
        celebration->SetActive(true);
        if (auto* config = _woodlandMazeConfig.get())
            if (auto* sound = config->MazeCelebrationConfig.get())
                sound->PlaySoundAtTransformAndForget(celebration->transform());
    }
    co_await engine::WaitForSeconds{kCelebrationSeconds};
    // The celebration object is looked up again after the wait instead of trusting the pointer
    // from before it.
    if (auto* celebration = endRoungCelebration.get()) celebration->SetActive(false);
    // The old tiles must go before the new round, because GenerateGrid replaces only the table and
    // would leave the old objects under the grid.
    ClearTiles();
    OnStartRound();
}

// Registers a repeating hint on the token every kPlayerHintPeriod seconds. PlayerController calls
// this from Start and pairs it with StopSignalPlayer in OnDestroy.
void GridManager::StartSignalPlayer(engine::Transform* player) {
    if (_signaling && player)
        _signaling->RegisterForSignaling(player, SignalingKind::PunchScaleUI, kPlayerHintPeriod,
                                         true);
}

void GridManager::StopSignalPlayer(engine::Transform* player) {
    if (_signaling && player) _signaling->UnregisterForSignaling(player);
}

// Quiets the hints on the view's control buttons and on the token during a drag. ResumeUISignaling
// has to cover the same objects, or some would stay quiet afterwards.
void GridManager::PauseUISignaling(engine::Transform* player) {
    if (!_signaling) return;
    if (auto* v = view.get())
        for (auto* button : v->ControlButtons()) _signaling->PauseSignaling(button->transform());
    if (player) _signaling->PauseSignaling(player);
}

void GridManager::ResumeUISignaling(engine::Transform* player) {
    if (!_signaling) return;
    if (auto* v = view.get())
        for (auto* button : v->ControlButtons())
            _signaling->ResumeSignaling(button->transform(), false, false);
    if (player) _signaling->ResumeSignaling(player, false, false);
}

// The strings are the names content uses for these fields, so their spelling, "eazyMazes" and
// "endRoungCelebration" included, has to match that content. The two injected services are
// optional, which is why the signaling methods test for null.
ENGINE_REGISTER(GridManager, engine::GameBehaviour,
                "Tamblin.Activities.Forest.WoodlandMaze.GridManager",
                t.InjectOptional("_signaling", &GridManager::_signaling);
                t.InjectOptional("_container", &GridManager::_container);
                t.Field("view", &GridManager::view);
                t.Field("_woodlandMazeConfig", &GridManager::_woodlandMazeConfig);
                t.Field("gridColumns", &GridManager::gridColumns);
                t.Field("gridRows", &GridManager::gridRows);
                t.Field("mazeGrid", &GridManager::mazeGrid);
                t.Field("endRoungCelebration", &GridManager::endRoungCelebration);
                t.Field("tilePrefab", &GridManager::tilePrefab);
                t.Field("tutorialMazes", &GridManager::tutorialMazes);
                t.Field("eazyMazes", &GridManager::eazyMazes);
                t.Field("mediumMazes", &GridManager::mediumMazes);
                t.Field("hardMazes", &GridManager::hardMazes);
                t.Field("controllsButtonUp", &GridManager::controllsButtonUp);
                t.Field("controllsButtonLeft", &GridManager::controllsButtonLeft);
                t.Field("controllsButtonRight", &GridManager::controllsButtonRight);
                t.Field("controllsButtonDown", &GridManager::controllsButtonDown);
                t.Field("padding", &GridManager::padding))

}  // namespace Tamblin::Activities::Forest::WoodlandMaze
