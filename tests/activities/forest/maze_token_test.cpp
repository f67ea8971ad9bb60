// The woodland maze's token: direction buttons with hold repeat, taps along its row or column
// stopping at walls, drags that drop at the first wall, and the contacts with the goal and the
// pick-ups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/forest/woodland_maze/grid_manager.h"
#include "activities/forest/woodland_maze/maze_configs.h"
#include "activities/forest/woodland_maze/player_controller.h"
#include "activities/forest/woodland_maze/tile.h"
#include "activities/forest/woodland_maze/woodland_maze_activity_view.h"
#include "engine/content/config_asset.h"
#include "engine/di/di_container.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/interaction/fake_touch_service.h"
#include "tests/kit/screen_canvas.h"
#include "tests/kit/world_test.h"

namespace ForestTests {
namespace {

namespace Maze = Tamblin::Activities::Forest::WoodlandMaze;
using Maze::DirectionEnum;
using Maze::GridManager;
using Maze::MazeConfig;
using Maze::PlayerController;
using Maze::RowConfig;
using Maze::Tile;
using Maze::TileConfig;
using Maze::WoodlandMazeActivityView;
using ITouchInputService = Game::Interaction::Touch::ITouchInputService;

// A null parent leaves the object at the root of the scene, as the templates' holder needs.
engine::SceneObject* UiObject(const std::string& name, engine::Transform* parent) {
    auto* object = engine::SceneObject::CreateWith<engine::RectTransform>(name);
    if (parent) object->transform()->SetParent(parent, false);
    return object;
}

// Screen centre of tile [row, column]: 100 px squares from (100, 100), row 0 at the bottom.
engine::Vector2 At(int row, int column) {
    // The column drives x and the row drives y, so At(1, 4), the goal's tile, is (500, 200).
    return {100.0f + 100.0f * float(column), 100.0f + 100.0f * float(row)};
}

// Row 0: . . . W .
// Row 1: . W . . G
// Row 2: P . . . .   (P the token, W walls, G the goal; [0,1] a pick-up)
class MazeTokenTest : public testkit::WorldTest {
protected:
    // Builds the maze in an order that matters: the view stays inactive while the grid gets its
    // parts and its container, Show comes after that, and only then are the tiles placed and the
    // token looked up.
    MazeTokenTest() {
        auto* canvas = testkit::ScreenCanvas("MazeCanvas");
        auto* viewObject = UiObject("View", canvas->transform());
        viewObject->SetActive(false);
        view = viewObject->AddComponent<WoodlandMazeActivityView>();
        auto* board = UiObject("Board", viewObject->transform());
        dynamic_cast<engine::RectTransform*>(board->transform())->SetSizeDelta({500, 300});
        auto* gridObject = UiObject("Grid", board->transform());
        grid = gridObject->AddComponent<GridManager>();
        // The index fixes both a button's place on the screen and its direction: 0 is up, 1 left,
        // 2 right and 3 down, as the parts below assign them.
        for (int i = 0; i < 4; ++i) buttons[std::size_t(i)] = MakeButton(i, viewObject);

        // The templates hang under an inactive root of their own, apart from the view, so that
        // they take no part in the maze themselves.
        templates = UiObject("Templates", nullptr);
        templates->SetActive(false);
        auto* tileObject = UiObject("Tile", templates->transform());
        tileObject->AddComponent<engine::Image>();
        auto* tilePrefab = tileObject->AddComponent<Tile>();
        auto* item = UiObject("Item", templates->transform());
        item->AddComponent<engine::Image>();
        auto* itemCollider = item->AddComponent<engine::BoxCollider2D>();
        // Item and token both get trigger boxes of 80 on tiles 100 apart. Centred on neighbouring
        // tiles they keep a gap of 20, so a contact needs the token to move toward the item's own
        // tile.
        itemCollider->SetIsTrigger(true);
        itemCollider->SetSize({80, 80});
        auto* token = UiObject("Token", templates->transform());
        token->AddComponent<engine::Image>();
        token->AddComponent<PlayerController>();
        auto* tokenCollider = token->AddComponent<engine::BoxCollider2D>();
        tokenCollider->SetIsTrigger(true);
        tokenCollider->SetSize({80, 80});
        // The item template has no body, so the token's is the only one in a contact between the
        // two.
        token->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);

        auto* open = Kind(nullptr, true);
        // Wall, goal and pick-up share one item template; only the flags set here tell them apart.
        auto* wall = Kind(item, false);
        auto* goal = Kind(item, true);
        goal->IsFinishDistractor = true;
        auto* pickUp = Kind(item, true);
        pickUp->IsDistractor = true;
        auto* player = Kind(token, true);
        auto* layout = engine::ConfigAsset::CreateInstance<MazeConfig>();
        for (const std::vector<TileConfig*>& row :
             {std::vector<TileConfig*>{open, pickUp, open, wall, open},
              std::vector<TileConfig*>{open, wall, open, open, goal},
              std::vector<TileConfig*>{player, open, open, open, open}}) {
            // One RowConfig is made for each maze row, bottom row first. Columns therefore
            // collects the rows, and Rows collects one row's cells from column 0 on.
            auto* r = engine::ConfigAsset::CreateInstance<RowConfig>();
            for (auto* kind : row) r->Rows.emplace_back(kind);
            layout->Columns.emplace_back(r);
        }

        GridManager::Parts parts;
        parts.view = view;
        // Both sizes must agree with the layout above: three lists of five kinds.
        parts.rows = 3;
        parts.columns = 5;
        parts.tilePrefab = tilePrefab;
        parts.tutorial = {layout};
        parts.up = buttons[0];
        parts.left = buttons[1];
        parts.right = buttons[2];
        parts.down = buttons[3];
        grid->SetParts(parts);
        container = std::make_shared<engine::DiContainer>();
        // The container hands out the same fake that the tests press, tap and drag with.
        container->Bind<ITouchInputService>().FromInstance(touch).AsSingle();
        grid->SetContainer(container);

        view->Show();
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 5; ++c) {
                // Puts each tile where At says it is, so that a touch at At(r, c) lands on tile
                // [r, c]. Tile [2, 0], for one, goes to (100, 300).
                const auto p = At(r, c);
                grid->Maze().At(r, c)->transform()->SetPosition({p.x, p.y, 0});
            }
        Frames(2);
        // The token is not placed by the fixture: it is the item the grid made on the tile of the
        // player kind, so it can be fetched only after Show.
        tokenController = grid->Maze().At(2, 0)->Item()->GetComponent<PlayerController>();
    }

    // The image sits on a child, and it is the child that gets the size and the place. At x 900 it
    // lies well clear of the last column at x 500, so a press on a button never falls on a tile.
    engine::Button* MakeButton(int index, engine::SceneObject* parent) {
        auto* object = UiObject("Button" + std::to_string(index), parent->transform());
        auto* button = object->AddComponent<engine::Button>();
        auto* graphic = UiObject("Graphic", object->transform());
        graphic->AddComponent<engine::Image>();
        dynamic_cast<engine::RectTransform*>(graphic->transform())->SetSizeDelta({80, 80});
        graphic->transform()->SetPosition({900, 100.0f + 100.0f * float(index), 0});
        return button;
    }
    // Relies on the enum's values following the order of the buttons array: Left is 1, which gives
    // (900, 200), the place MakeButton gave button 1.
    engine::Vector2 ButtonAt(DirectionEnum d) const {
        return {900, 100.0f + 100.0f * float(int(d))};
    }

    // A null prefab makes a bare tile kind with no item and no sprite; a kind with a prefab gets
    // one blank sprite.
    TileConfig* Kind(engine::SceneObject* prefab, bool walkable) {
        auto* kind = engine::ConfigAsset::CreateInstance<TileConfig>();
        if (prefab)
            kind->tileSprites.emplace_back(engine::ConfigAsset::CreateInstance<engine::Sprite>());
        kind->IsWalkable = walkable;
        kind->TilePrefab = prefab;
        return kind;
    }

    // PositionX holds the row and PositionY the column, so the pair reads like the indices of At.
    std::pair<int, int> TokenTile() const {
        auto* tile = tokenController->CurrentTile();
        return {tile->PositionX, tile->PositionY};
    }

    // Initialised here, so it exists before the constructor's body binds it; the fixture and the
    // container share it.
    std::shared_ptr<InteractionTests::FakeTouchService> touch =
        std::make_shared<InteractionTests::FakeTouchService>();
    std::shared_ptr<engine::DiContainer> container;
    WoodlandMazeActivityView* view = nullptr;
    GridManager* grid = nullptr;
    engine::SceneObject* templates = nullptr;
    std::array<engine::Button*, 4> buttons{};
    PlayerController* tokenController = nullptr;
};

using Cell = std::pair<int, int>;

TEST_F(MazeTokenTest, TheTokenStartsOnItsTileWithTheGridsButtons) {
    ASSERT_NE(tokenController, nullptr);
    EXPECT_EQ(TokenTile(), Cell(2, 0));
    EXPECT_EQ(tokenController->GetButtonClicked(ButtonAt(DirectionEnum::Left)), buttons[1]);
    EXPECT_EQ(tokenController->GetTileClicked(At(1, 1)), grid->Maze().At(1, 1));
    EXPECT_TRUE(log.Has("Tile Clicked --- Tile 1,1"));
    // Rows count from the bottom, so Up from row 2 leaves the grid and gives null, while Down
    // leads to row 1.
    EXPECT_EQ(tokenController->GetWalkableTile(DirectionEnum::Up, grid->Maze().At(2, 0)), nullptr);
    EXPECT_EQ(tokenController->GetWalkableTile(DirectionEnum::Down, grid->Maze().At(2, 0)),
              grid->Maze().At(1, 0));
    EXPECT_EQ(tokenController->GetWalkableTile(DirectionEnum::Right, grid->Maze().At(1, 0)),
              nullptr);  // a wall
}

TEST_F(MazeTokenTest, HoldingAButtonWaitsForTheGlideThenRepeatsEverySecondFrame) {
    touch->Press(1, ButtonAt(DirectionEnum::Right));
    // At 0.3 s the glide is still under way. The current tile changes only at its end, and the log
    // already names the target, column first: "1, 2" is tile [2, 1].
    Seconds(0.3);
    EXPECT_TRUE(tokenController->IsMoving());
    EXPECT_EQ(TokenTile(), Cell(2, 0));
    EXPECT_TRUE(log.Has("Moving -- Right: 1, 2"));
    Seconds(0.4);
    EXPECT_EQ(TokenTile(), Cell(2, 1));
    Seconds(0.6);  // past 1 s held: no more waiting for the glide
    // The hold has lasted 0.3 + 0.4 + 0.6 = 1.3 s. Column 4 is the last one, so the result does
    // not hang on the exact number of repeats.
    EXPECT_EQ(TokenTile(), Cell(2, 4));
    touch->Release(1, ButtonAt(DirectionEnum::Right));
    // The controller needs a frame to see the release. The held time is then back at zero, so the
    // next press begins with the waiting phase again.
    Frames();
    EXPECT_EQ(tokenController->TotalDownTime(), 0.0f);

    // Against the grid's edge: no move and no log.
    log.Clear();
    touch->Press(1, ButtonAt(DirectionEnum::Right));
    Seconds(0.2);
    touch->Release(1, ButtonAt(DirectionEnum::Right));
    // The log was emptied before this press; otherwise the lines of the earlier moves would match.
    EXPECT_FALSE(log.Matches("Moving --")) << log.Dump();
    EXPECT_EQ(TokenTile(), Cell(2, 4));
}

TEST_F(MazeTokenTest, ATapGlidesAlongTheRowOrColumnAndStopsBeforeAWall) {
    touch->Tap(At(0, 0));  // two rows down, both open: one glide
    Seconds(0.6);
    EXPECT_EQ(TokenTile(), Cell(0, 0));
    touch->Tap(At(0, 4));  // the wall at column 3 stops it on column 2
    Seconds(0.6);
    EXPECT_EQ(TokenTile(), Cell(0, 2));
    // Each of these taps must leave the token on [0, 2], so the next one starts from the same
    // tile.
    for (const auto& tap : {At(1, 3), At(0, 2), At(0, 3)}) {  // diagonal, own tile, wall
        touch->Tap(tap);
        Seconds(0.6);
        EXPECT_EQ(TokenTile(), Cell(0, 2));
    }
    // The glide ends exactly on the tile's anchor.
    auto* rect = dynamic_cast<engine::RectTransform*>(tokenController->transform());
    // The token hangs under the tile it stands on, so zero here means the tile's own anchor and
    // not a place on the screen.
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(0, 0));
    EXPECT_EQ(tokenController->transform()->parent(), grid->Maze().At(0, 2)->transform());
}

TEST_F(MazeTokenTest, ADragFollowsTheFingerAndDropsAtTheFirstWall) {
    touch->DragStart(At(2, 0), At(2, 0));
    // The token follows over [2, 1], [2, 2] and [1, 2]. The wall at [1, 1] ends the drag, so the
    // last point, although open, no longer moves it.
    for (const auto& p : {At(2, 1), At(2, 2), At(1, 2), At(1, 1), At(0, 0)}) {
        touch->DragMove(2, p);
        Frames(2);
    }
    EXPECT_EQ(TokenTile(), Cell(1, 2));
    touch->DragEnd(2);

    // A drag that starts over a wall moves nothing.
    touch->DragStart(At(1, 1), At(1, 1));
    // [0, 2] and [2, 2] are open neighbours of the token's tile [1, 2], so a drag that was still
    // live would show as a move.
    for (const auto& p : {At(1, 1), At(0, 2), At(2, 2)}) {
        touch->DragMove(2, p);
        Frames(2);
    }
    touch->DragEnd(2);
    EXPECT_EQ(TokenTile(), Cell(1, 2));
}

TEST_F(MazeTokenTest, TouchingTheGoalEndsTheMazeOnceAndAPickUpIsReported) {
    // No one listening for pick-ups: the item stays.
    auto* pickUp = grid->Maze().At(0, 1)->Item();
    // The contact is handed over directly, without the token moving, so this test covers the
    // handler alone.
    tokenController->OnTriggerEnter2D(pickUp->GetComponent<engine::Collider2D>());
    Frames();
    EXPECT_FALSE(pickUp->destroyRequested());

    std::vector<engine::SceneObject*> picked;
    // The callback writes to picked by reference, so picked is declared first and outlives sub.
    auto sub =
        grid->OnDistractorCaptured.Subscribe([&](engine::SceneObject* o) { picked.push_back(o); });
    tokenController->OnTriggerEnter2D(pickUp->GetComponent<engine::Collider2D>());
    EXPECT_EQ(picked, std::vector<engine::SceneObject*>{pickUp});

    auto* goal = grid->Maze().At(1, 4)->Item();
    tokenController->OnTriggerEnter2D(goal->GetComponent<engine::Collider2D>());
    // The flag is set within the call itself; the goal's removal is checked a frame later.
    EXPECT_TRUE(view->OneLevelFinished);
    Frames();
    EXPECT_TRUE(goal->destroyRequested());
}

TEST_F(MazeTokenTest, GlidingOntoTheGoalEndsTheMazeThroughThe2DContact) {
    touch->Tap(At(2, 4));
    Seconds(0.6);
    // The token now stands right above the goal, 100 away, and the two boxes do not meet. The maze
    // must not be finished yet, or the next tap would prove nothing.
    ASSERT_EQ(TokenTile(), Cell(2, 4));
    EXPECT_FALSE(view->OneLevelFinished);
    auto* goal = grid->Maze().At(1, 4)->Item();
    // One tile down onto the goal: here the engine reports the contact, with no direct call to the
    // handler.
    touch->Tap(At(1, 4));
    Seconds(0.6);
    EXPECT_TRUE(view->OneLevelFinished);
    EXPECT_TRUE(goal->destroyRequested());
}

}  // namespace
}  // namespace ForestTests
