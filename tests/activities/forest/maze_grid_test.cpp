// The woodland maze's grid: the round counter's choice of layouts across showings, the tiles'
// names and positions, the fit into the parent, the dressing of tiles by their kinds, and the
// errors for layouts the grid cannot use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/forest/woodland_maze/grid_manager.h"
#include "activities/forest/woodland_maze/maze_configs.h"
#include "activities/forest/woodland_maze/tile.h"
#include "activities/forest/woodland_maze/woodland_maze_activity_view.h"
#include "engine/content/config_asset.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "tests/kit/levels/signaling.h"
#include "tests/kit/screen_canvas.h"
#include "tests/kit/world_test.h"

namespace ForestTests {
namespace {

namespace Maze = Tamblin::Activities::Forest::WoodlandMaze;
using Maze::GridManager;
using Maze::MazeConfig;
using Maze::RowConfig;
using Maze::Tile;
using Maze::TileConfig;
using Maze::WoodlandMazeActivityView;

// Makes the object with a RectTransform from the start, which the later casts to RectTransform
// depend on. A null parent leaves it at the top of the scene.
engine::SceneObject* UiObject(const std::string& name, engine::Transform* parent) {
    auto* object = engine::SceneObject::CreateWith<engine::RectTransform>(name);
    if (parent) object->transform()->SetParent(parent, false);
    return object;
}

// Builds a hidden view holding a board with the grid on it, then lets each test fill in the maze
// sets. Showing the view lays out a maze, and raising the grid's finish event leads through the
// celebration to the next one.
class MazeGridTest : public testkit::WorldTest {
protected:
    MazeGridTest() {
        canvas = testkit::ScreenCanvas("MazeCanvas");
        auto* viewObject = UiObject("View", canvas->transform());
        viewObject->SetActive(false);
        view = viewObject->AddComponent<WoodlandMazeActivityView>();
        viewObject->AddComponent<Maze::WoodlandMazeActivityViewController>();
        // In these tests it is this handler that hides the view on a close, and it counts the
        // closes too. The subscription is kept in a member so that it lasts as long as the
        // fixture.
        closeSub = view->OnClosed.Subscribe([this] {
            ++closes;
            view->Hide();
        });
        auto* board = UiObject("Board", viewObject->transform());
        boardRect = dynamic_cast<engine::RectTransform*>(board->transform());
        // Less the padding of 100 that UseMarkedSets gives, this leaves 900 by 400 for the grid.
        boardRect->SetSizeDelta({1000, 500});
        auto* gridObject = UiObject("Grid", board->transform());
        layout = gridObject->AddComponent<engine::GridLayoutGroup>();
        grid = gridObject->AddComponent<GridManager>();
        celebration = UiObject("Celebration", viewObject->transform());

        templates = UiObject("Templates", nullptr);
        // The templates hang under their own inactive root, so they neither show nor count among
        // the grid's children.
        templates->SetActive(false);
        auto* tileObject = UiObject("Tile", templates->transform());
        tilePrefab = tileObject->AddComponent<Tile>();
        tilePrefab->SetTileDimension(100);
        itemPrefab = UiObject("Item", templates->transform());
        itemPrefab->AddComponent<engine::Image>();
    }

    // With zero pictures the kind still gets its item prefab, so a tile without an item can be
    // traced to the missing pictures alone.
    TileConfig* Kind(int pictures, bool walkable = true, bool goal = false, bool pickUp = false) {
        auto* kind = engine::ConfigAsset::CreateInstance<TileConfig>();
        for (int i = 0; i < pictures; ++i)
            kind->tileSprites.emplace_back(engine::ConfigAsset::CreateInstance<engine::Sprite>());
        kind->IsWalkable = walkable;
        kind->IsFinishDistractor = goal;
        kind->IsDistractor = pickUp;
        kind->TilePrefab = itemPrefab;
        return kind;
    }

    // A layout of `rows` rows, each of the given kinds.
    MazeConfig* Layout(const std::string& name, int rows, const std::vector<TileConfig*>& row) {
        auto* layout = engine::ConfigAsset::CreateInstance<MazeConfig>();
        layout->SetName(name);
        for (int i = 0; i < rows; ++i) {
            // The config's names run crosswise: Columns lists the rows, and each entry's Rows
            // lists the cells of that row. The kinds are shared between rows, not copied.
            auto* r = engine::ConfigAsset::CreateInstance<RowConfig>();
            for (auto* kind : row) r->Rows.emplace_back(kind);
            layout->Columns.emplace_back(r);
        }
        return layout;
    }

    // Each set's one layout marks its first tile with its own kind.
    void UseMarkedSets(int rows = 4, int columns = 6) {
        // A new kind for each set, so comparing pointers is enough to tell which set a tile came
        // from.
        for (auto*& marker : markers) marker = Kind(1);
        GridManager::Parts parts;
        parts.view = view;
        parts.rows = rows;
        parts.columns = columns;
        parts.endRoundCelebration = celebration;
        parts.tilePrefab = tilePrefab;
        parts.padding = 100;
        // With one layout in each set, the random pick within a set has a single possible result.
        parts.tutorial = {Layout("tutorial", 1, {markers[0]})};
        parts.easy = {Layout("easy", 1, {markers[1]})};
        parts.medium = {Layout("medium", 1, {markers[2]})};
        parts.hard = {Layout("hard", 1, {markers[3]})};
        grid->SetParts(parts);
    }

    // Which set laid out the current maze: 0 tutorial .. 3 hard; -1 none.
    int CurrentSet() const {
        // There is no first tile before a maze is laid, and a tile laid without a kind matches no
        // marker. Both give -1.
        auto* first = grid->Maze().At(0, 0);
        if (!first) return -1;
        for (int i = 0; i < 4; ++i)
            if (first->Config() == markers[std::size_t(i)]) return i;
        return -1;
    }

    // Raises the finish event directly instead of walking the maze, then waits just past the
    // celebration, so on return the next round has started or the view has closed.
    void FinishMaze() {
        grid->OnFinishedRound.Invoke();
        Seconds(GridManager::kCelebrationSeconds + 0.1);
    }

    engine::Canvas* canvas = nullptr;
    WoodlandMazeActivityView* view = nullptr;
    engine::RectTransform* boardRect = nullptr;
    engine::GridLayoutGroup* layout = nullptr;
    GridManager* grid = nullptr;
    engine::SceneObject* celebration = nullptr;
    engine::SceneObject* templates = nullptr;
    Tile* tilePrefab = nullptr;
    engine::SceneObject* itemPrefab = nullptr;
    std::array<TileConfig*, 4> markers{};
    engine::Subscription closeSub;
    int closes = 0;
};

TEST_F(MazeGridTest, RoundsRunTutorialEasyMediumHardThenCloseAndLaterShowingsStartEasy) {
    UseMarkedSets();
    view->Show();
    EXPECT_EQ(CurrentSet(), 0);
    // The counters have already moved on while the tutorial lies on the board: the flag is off and
    // the round reads 1. In the same way it reads 4 during the hard maze, the fourth.
    EXPECT_FALSE(grid->IsTutorial());
    EXPECT_EQ(grid->RoundNumber(), 1);
    FinishMaze();
    EXPECT_TRUE(view->OneLevelFinished);
    EXPECT_FALSE(celebration->activeSelf());
    EXPECT_EQ(CurrentSet(), 1);
    FinishMaze();
    EXPECT_EQ(CurrentSet(), 2);
    FinishMaze();
    EXPECT_EQ(CurrentSet(), 3);
    EXPECT_EQ(grid->RoundNumber(), 4);

    // Cleared so that the message count below covers only the fifth round's start.
    log.Clear();
    FinishMaze();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(view->IsShown());
    // The close ends that round start: no hard layout on the cleared tiles, no fitting.
    EXPECT_EQ(log.Messages().size(), 1u) << log.Dump();
    EXPECT_TRUE(log.Has("Picking random Maze"));
    EXPECT_EQ(grid->RoundNumber(), 0);

    view->Show();
    // The flag belongs to one showing: set when a maze is finished, cleared by the next Show.
    EXPECT_FALSE(view->OneLevelFinished);
    EXPECT_EQ(CurrentSet(), 1);
}

TEST_F(MazeGridTest, ClosingByHandResetsTheCounterButNeverRepeatsTheTutorial) {
    UseMarkedSets();
    view->Show();
    FinishMaze();
    FinishMaze();
    ASSERT_EQ(CurrentSet(), 2);
    view->TriggerClose();
    Frames();
    EXPECT_EQ(grid->RoundNumber(), 0);
    view->Show();
    EXPECT_EQ(CurrentSet(), 1);
    // Easy leaves the counter at 2, just as in a first showing where the tutorial came before it.
    // The skipped tutorial still counts as a round.
    EXPECT_EQ(grid->RoundNumber(), 2);
}

TEST_F(MazeGridTest, HidingDuringTheCelebrationStopsIt) {
    UseMarkedSets();
    view->Show();
    // Raised without FinishMaze, which would wait until the celebration is over; the view has to
    // be hidden while it still runs.
    grid->OnFinishedRound.Invoke();
    EXPECT_TRUE(celebration->activeSelf());
    view->Hide();
    Seconds(3);
    // An empty grid shows both that hiding removed the tiles and that no next maze was laid behind
    // the hidden view.
    EXPECT_EQ(grid->transform()->childCount(), 0u);
    view->Show();
    EXPECT_FALSE(celebration->activeSelf());
    EXPECT_EQ(CurrentSet(), 1);
}

TEST_F(MazeGridTest, TilesAreNamedColumnFirstAndTheGridFitsItsParent) {
    UseMarkedSets(4, 6);
    view->Show();
    const auto& maze = grid->Maze();
    ASSERT_EQ(grid->transform()->childCount(), 24u);
    // Children run row by row, but names put the column first: child 1 is "Tile 1,0", and child 6
    // opens the second row as "Tile 0,1". At takes the row first, and PositionX holds that row.
    EXPECT_EQ(grid->transform()->GetChild(0)->sceneObject()->name(), "Tile 0,0");
    EXPECT_EQ(grid->transform()->GetChild(1)->sceneObject()->name(), "Tile 1,0");
    EXPECT_EQ(grid->transform()->GetChild(6)->sceneObject()->name(), "Tile 0,1");
    auto* tile = maze.At(2, 5);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->PositionX, 2);
    EXPECT_EQ(tile->PositionY, 5);
    // One step past the last row or column gives null, not a wrapped or clamped tile. Valid
    // indexes here are 0 to 3 and 0 to 5.
    EXPECT_EQ(maze.At(4, 0), nullptr);
    EXPECT_EQ(maze.At(0, 6), nullptr);
    auto* rect = dynamic_cast<engine::RectTransform*>(tile->transform());
    EXPECT_EQ(rect->sizeDelta(), engine::Vector2(100, 100));

    auto* own = dynamic_cast<engine::RectTransform*>(grid->transform());
    EXPECT_EQ(own->sizeDelta(), engine::Vector2(600, 400));
    EXPECT_EQ(layout->cellSize(), engine::Vector2(100, 100));
    EXPECT_FLOAT_EQ(grid->transform()->localScale().x, 1.0f);  // min(900/600, 400/400)

    // 700 less 100 is exactly the grid's 600, so width and height both give 1. This is the
    // narrowest board that needs no shrinking.
    boardRect->SetSizeDelta({700, 500});
    grid->ScaleGrid();
    EXPECT_FLOAT_EQ(grid->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(grid->transform()->localScale().y, 1.0f);
    boardRect->SetSizeDelta({400, 500});
    grid->ScaleGrid();
    EXPECT_FLOAT_EQ(grid->transform()->localScale().x, 0.5f);  // min(300/600, 400/400)
    EXPECT_FLOAT_EQ(grid->transform()->localScale().z, 1.0f);
}

TEST_F(MazeGridTest, TilesAreDressedByTheirKinds) {
    auto* wall = Kind(3, false);
    auto* goal = Kind(1, true, true);
    auto* pickUp = Kind(1, true, false, true);
    auto* bare = Kind(0, false);  // no pictures: open path whatever it says
    GridManager::Parts parts;
    parts.view = view;
    parts.rows = 2;
    parts.columns = 3;
    parts.tilePrefab = tilePrefab;
    parts.tutorial = {Layout("one", 1, {wall, goal, pickUp})};
    // A row shorter than the first, with one cell of three, which leaves tile 1,1 with no kind to
    // dress it.
    auto* secondRow = engine::ConfigAsset::CreateInstance<RowConfig>();
    secondRow->Rows.emplace_back(bare);
    parts.tutorial[0]->Columns.emplace_back(secondRow);
    grid->SetParts(parts);
    view->Show();
    Frames();

    const auto& maze = grid->Maze();
    // The first two numbers pick the tile and the flags are what it should end up with. Tile 1,0
    // was configured as not walkable but is expected to be walkable, because its kind has no
    // pictures.
    struct Case {
        int row, column;
        bool walkable, goal, pickUp, item;
    };
    for (const Case c : {Case{0, 0, false, false, false, true}, Case{0, 1, true, true, false, true},
                         Case{0, 2, true, false, true, true}, Case{1, 0, true, false, false, false},
                         Case{1, 1, true, false, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.column);
        auto* tile = maze.At(c.row, c.column);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->IsWalkable, c.walkable);
        EXPECT_EQ(tile->IsFinishDistractor, c.goal);
        EXPECT_EQ(tile->IsDistractor, c.pickUp);
        ASSERT_EQ(tile->Item() != nullptr, c.item);
        if (!c.item) continue;
        auto* rect = dynamic_cast<engine::RectTransform*>(tile->Item()->transform());
        // The item is 10 smaller than its tile of 100 in both directions.
        EXPECT_EQ(rect->sizeDelta(), engine::Vector2(90, 90));
        EXPECT_EQ(rect->parent(), tile->transform());
        // The wall has three pictures and the test does not fix which one is used, so any of the
        // kind's own is accepted.
        auto* sprite = tile->Item()->GetComponent<engine::Image>()->sprite();
        const auto& kindSprites = tile->Config()->tileSprites;
        EXPECT_TRUE(std::any_of(kindSprites.begin(), kindSprites.end(),
                                [&](const auto& s) { return s.get() == sprite; }));
    }
}

TEST_F(MazeGridTest, AnEmptySetOrAnOversizedLayoutIsAnErrorNamingIt) {
    // Called for its markers, which CurrentSet compares against; the parts it sets are replaced
    // below.
    UseMarkedSets(2, 2);
    GridManager::Parts parts;
    parts.view = view;
    parts.rows = 2;
    parts.columns = 2;
    parts.tilePrefab = tilePrefab;
    // Three rows of three on a 2 by 2 grid, too large in both directions. The other sets stay
    // empty, which the second round then runs into.
    parts.tutorial = {Layout("wide", 3, {markers[0], markers[0], markers[0]})};
    grid->SetParts(parts);
    view->Show();
    EXPECT_TRUE(log.Matches("layout wide of the tutorial mazes is larger than the 2 by 2 grid"))
        << log.Dump();
    EXPECT_EQ(CurrentSet(), 0);  // what fits is laid
    FinishMaze();
    EXPECT_TRUE(log.Matches("the easy maze set is empty")) << log.Dump();
    // An empty set still leaves tiles on the board, only without a kind, and the view stays open.
    EXPECT_EQ(grid->Maze().At(0, 0)->Config(), nullptr);
    EXPECT_TRUE(view->IsShown());
}

TEST_F(MazeGridTest, EachShowingHintsTheButtonsAndTheCloseButtonActsOnlyWhileShown) {
    auto signaling = std::make_shared<testkit::levels::RecordingSignaling>();
    view->SetSignaling(signaling);
    auto* close = UiObject("Close", view->transform())->AddComponent<engine::Button>();
    std::vector<engine::Button*> controls;
    for (int i = 0; i < 4; ++i)
        controls.push_back(UiObject("Control" + std::to_string(i), view->transform())
                               ->AddComponent<engine::Button>());
    // The buttons are handed over before the first Show, since it is the showing that turns their
    // hints on.
    view->SetButtons(close, controls);
    UseMarkedSets();
    view->Show();
    for (auto* button : controls) EXPECT_TRUE(signaling->IsActive(button->transform()));

    close->onClick().Invoke();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(view->IsShown());
    // Hiding takes the hints off the register altogether instead of just switching them off.
    for (auto* button : controls) EXPECT_FALSE(signaling->IsRegistered(button->transform()));
    close->onClick().Invoke();  // hidden: nothing
    EXPECT_EQ(closes, 1);

    view->Show();
    EXPECT_TRUE(signaling->IsActive(controls[0]->transform()));
    close->onClick().Invoke();
    // Exactly one more close after a second showing, so the close button's handler does not pile
    // up from one showing to the next.
    EXPECT_EQ(closes, 2);
}

}  // namespace
}  // namespace ForestTests
