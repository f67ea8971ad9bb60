// A finger held on a maze direction button against a wall, over a large maze: the token's hit
// test and move check of each frame, against a bare ray cast of its canvas at the same point
// (goal: within 2x).
#include <benchmark/benchmark.h>

#include <vector>

#include "activities/forest/woodland_maze/grid_manager.h"
#include "activities/forest/woodland_maze/maze_configs.h"
#include "activities/forest/woodland_maze/player_controller.h"
#include "activities/forest/woodland_maze/tile.h"
#include "activities/forest/woodland_maze/woodland_maze_activity_view.h"
#include "engine/content/config_asset.h"
#include "engine/loop/world.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace {

using namespace engine;
namespace Maze = Tamblin::Activities::Forest::WoodlandMaze;

constexpr int kRows = 10;
constexpr int kColumns = 14;
const Vector2 kButtonPoint{1500, 100};

SceneObject* UiObject(const char* name, Transform* parent) {
    auto* object = SceneObject::CreateWith<RectTransform>(name);
    if (parent) object->transform()->SetParent(parent, false);
    return object;
}

// Canvas > view > board > grid > tiles > token; the token on the bottom-left tile, a wall to its
// left (the grid's edge), the Left button under the finger.
struct MazeScene {
    Canvas* canvas = nullptr;
    Maze::PlayerController* token = nullptr;

    MazeScene() {
        canvas = UiObject("Canvas", nullptr)->AddComponent<Canvas>();
        canvas->PlaceOnScreen();
        auto* viewObject = UiObject("View", canvas->transform());
        viewObject->SetActive(false);
        auto* view = viewObject->AddComponent<Maze::WoodlandMazeActivityView>();
        auto* board = UiObject("Board", viewObject->transform());
        auto* grid = UiObject("Grid", board->transform())->AddComponent<Maze::GridManager>();
        auto* left = UiObject("Left", viewObject->transform())->AddComponent<Button>();
        auto* graphic = UiObject("Graphic", left->transform());
        graphic->AddComponent<Image>();
        dynamic_cast<RectTransform*>(graphic->transform())->SetSizeDelta({80, 80});
        graphic->transform()->SetPosition({kButtonPoint.x, kButtonPoint.y, 0});

        auto* templates = UiObject("Templates", nullptr);
        templates->SetActive(false);
        auto* tileObject = UiObject("Tile", templates->transform());
        tileObject->AddComponent<Image>();
        auto* tilePrefab = tileObject->AddComponent<Maze::Tile>();
        auto* tokenObject = UiObject("Token", templates->transform());
        tokenObject->AddComponent<Image>();
        tokenObject->AddComponent<Maze::PlayerController>();
        auto* player = ConfigAsset::CreateInstance<Maze::TileConfig>();
        player->tileSprites.emplace_back(ConfigAsset::CreateInstance<Sprite>());
        player->TilePrefab = tokenObject;
        auto* row = ConfigAsset::CreateInstance<Maze::RowConfig>();
        row->Rows.emplace_back(player);
        auto* layout = ConfigAsset::CreateInstance<Maze::MazeConfig>();
        layout->Columns.emplace_back(row);

        Maze::GridManager::Parts parts;
        parts.view = view;
        parts.rows = kRows;
        parts.columns = kColumns;
        parts.tilePrefab = tilePrefab;
        parts.tutorial = {layout};
        parts.left = left;
        grid->SetParts(parts);
        view->Show();
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c)
                grid->Maze().At(r, c)->transform()->SetPosition(
                    {100.0f + 100.0f * float(c), 100.0f + 100.0f * float(r), 0});
        World::Current().RunFrames(2, 1.0f / 60.0f);
        token = grid->Maze().At(0, 0)->Item()->GetComponent<Maze::PlayerController>();
    }
};

void BM_MazeTokenHeldButton(benchmark::State& state) {
    World world;
    MazeScene scene;
    for (auto _ : state) {
        auto* button = scene.token->GetButtonClicked(kButtonPoint);
        benchmark::DoNotOptimize(button);
        scene.token->OnButtonPressed(Maze::DirectionEnum::Left, false);
    }
}
BENCHMARK(BM_MazeTokenHeldButton)->Unit(benchmark::kMicrosecond);

void BM_MazeCanvasRaycast(benchmark::State& state) {
    World world;
    MazeScene scene;
    std::vector<RaycastResult> results;
    results.reserve(16);
    for (auto _ : state) {
        results.clear();
        GraphicRaycaster::Raycast(*scene.canvas, kButtonPoint, results);
        benchmark::DoNotOptimize(results.data());
    }
}
BENCHMARK(BM_MazeCanvasRaycast)->Unit(benchmark::kMicrosecond);

}  // namespace
