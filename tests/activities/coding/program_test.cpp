// The arrow row and the path its program walks over the board.
#include "activities/coding/coding/program.h"

#include <gmock/gmock.h>

#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"
#include "tests/activities/coding/coding_game.h"

namespace {

using namespace codingtest;
using ::testing::ElementsAre;
using vc::DirectionCommand;
using vc::Coding::Tile;
using vc::Coding::TileNeighbourDirection;
using vc::Coding::TileType;
// Short names let a program be written as a row, such as {U, N, R}; N marks an empty slot, which
// Run leaves as a gap.
constexpr auto U = DirectionCommand::Up;
constexpr auto R = DirectionCommand::Right;
constexpr auto L = DirectionCommand::Left;
constexpr auto D = DirectionCommand::Down;
constexpr auto N = DirectionCommand::None;

// Puts a challenge view and its board on one object, hands the view to the game, and compares the
// row and the path fetched from it with expected lists. Grid has to come before At, Portals and
// Run, which depend on its tiles. Run fills the row, fetches the path anew and turns each step
// into text. Row and path come from the same composed game, so the path follows the arrows the
// test has placed.
class CodingProgramTest : public CodingGameTest {
protected:
    void SetUp() override {
        CodingGameTest::SetUp();
        Compose();
        row = game->Resolve<vc::DirectionCommandsHolder>();
        path = std::dynamic_pointer_cast<vc::PathProvider>(game->Resolve<vc::IPathProviderSetup>());
        auto* go = engine::SceneObject::Create("Challenge");
        view = go->AddComponent<vc::Coding::CodingChallengeView>();
        board = go->AddComponent<vc::Coding::Board>();
        view->SetBoard(board);
        game->Resolve<vc::IChallengeViewSetter>()->SetChallenge(view);
    }
    void Fields(const std::string& json) {
        engine::ReadContext ctx("Challenge");
        engine::ReadFields(
            nlohmann::json::parse(json), vc::Coding::CodingChallengeView::StaticType(),
            [this](const engine::TypeInfo&) -> void* { return view; }, ctx);
    }
    // A w × h board, tiles 2 apart, (0, 0) the start.
    void Grid(int w, int h) {
        width = w;
        for (int z = 0; z < h; ++z)
            for (int x = 0; x < w; ++x) {
                auto* go = engine::SceneObject::Create(fmt::format("T{}{}", x, z));
                go->transform()->SetPosition({2.0f * x, 0, 2.0f * z});
                grid.push_back(go->AddComponent<Tile>());
            }
        // Off the board this gives null, and a null neighbour marks the edge. The bounds must be
        // tested, because on a board 3 wide x = 3 would otherwise name the first tile of the next
        // row.
        auto at = [&](int x, int z) -> Tile* {
            return x >= 0 && x < w && z >= 0 && z < h ? grid[z * w + x] : nullptr;
        };
        // Neighbours are linked in a second pass because a tile's neighbours above and to the
        // right do not exist yet while it is being made.
        for (int z = 0; z < h; ++z)
            for (int x = 0; x < w; ++x)
                at(x, z)->SetNeighbours({{TileNeighbourDirection::Up, at(x, z + 1)},
                                         {TileNeighbourDirection::Right, at(x + 1, z)},
                                         {TileNeighbourDirection::Down, at(x, z - 1)},
                                         {TileNeighbourDirection::Left, at(x - 1, z)}});
        board->InitialPosition = grid[0];
    }
    Tile* At(int x, int z) { return grid[z * width + x]; }
    void Portals(Tile* a, Tile* b) {
        for (auto [from, to] : {std::pair{a, b}, {b, a}}) {
            from->SetType(TileType::Portal);
            auto* portal = from->sceneObject()->AddComponent<vc::Coding::BoardPortal>();
            from->InitInteraction(portal);
            portal->Connect(to);
        }
    }
    // SetSize also has to empty the row, because tests call Run more than once. An N is skipped
    // while the index moves on, which leaves the gap. A step reads like "Right T10", where T10 is
    // x = 1, z = 0, and a step without a tile ends in "-". The direction's value is an index into
    // the enum's name list, so that list must follow the values from 0.
    std::vector<std::string> Run(std::vector<DirectionCommand> program) {
        row->SetSize(static_cast<int>(program.size()));
        for (std::size_t i = 0; i < program.size(); ++i)
            if (program[i] != N) row->TryAdd(program[i], static_cast<int>(i));
        path->Clear();
        path->FetchPath();
        std::vector<std::string> steps;
        for (const auto& step : path->Path())
            steps.push_back(
                std::string(engine::EnumNames<TileNeighbourDirection>::Get()[static_cast<int>(
                                                                                 step.direction)]
                                .second) +
                " " + (step.tile ? step.tile->sceneObject()->name() : "-"));
        return steps;
    }

    std::shared_ptr<vc::DirectionCommandsHolder> row;
    std::shared_ptr<vc::PathProvider> path;
    vc::Coding::CodingChallengeView* view = nullptr;
    vc::Coding::Board* board = nullptr;
    std::vector<Tile*> grid;
    int width = 0;
};

TEST_F(CodingProgramTest, GapsAreKeptAndTheProgramSkipsThem) {
    row->SetSize(3);
    std::vector<std::string> heard;
    auto added = row->OnCommandAdded.Subscribe(
        [&](DirectionCommand c, int i) { heard.push_back(fmt::format("+{}@{}", int(c), i)); });
    auto removed =
        row->OnCommandRemoved.Subscribe([&](int i) { heard.push_back(fmt::format("-{}", i)); });
    auto updated = row->OnCommandsUpdated.Subscribe([&] { heard.push_back("u"); });
    row->TryAdd(U);
    EXPECT_EQ(row->GetEmptySlot(), 1);
    row->TryAdd(L);
    row->TryAdd(R);
    // Removing leaves slot 1 empty instead of moving Right down. Slots keeps the gap and Commands
    // closes it.
    row->Remove(1);
    EXPECT_THAT(row->Slots(), ElementsAre(U, N, R));
    EXPECT_THAT(row->Commands(), ElementsAre(U, R));
    EXPECT_THAT(heard, ElementsAre("+1@0", "u", "+3@1", "u", "+2@2", "u", "-1", "u"));
    row->TryAdd(D, 3);  // past the row
    row->TryAdd(D);
    EXPECT_EQ(row->GetEmptySlot(), -1);
    heard.clear();
    row->TryAdd(U);  // full: nothing
    EXPECT_TRUE(heard.empty());
    EXPECT_THAT(row->Slots(), ElementsAre(U, D, R));
    // Clear tells the listeners nothing, unlike TryAdd and Remove, and the row keeps its three
    // slots.
    row->Clear();
    EXPECT_TRUE(row->IsEmpty());
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(row->Slots().size(), 3u);
}

TEST_F(CodingProgramTest, EnoughArrowsIsTheHintMinimumOrAFullRow) {
    // With a minimum of 3, three arrows are enough and two are not. A minimum of 0 does not mean
    // that no arrows are needed: the row must then be full, so 3 of 5 fail and 5 of 5 pass.
    for (auto [minimum, placed, enough] :
         {std::tuple{3, 3, true}, {3, 2, false}, {0, 3, false}, {0, 5, true}}) {
        Fields(fmt::format(R"({{"MinArrowsAmountForHint": {}}})", minimum));
        row->SetSize(5);
        for (int i = 0; i < placed; ++i) row->TryAdd(U);
        EXPECT_EQ(row->HasEnoughArrowsToCompleteChallenge(), enough) << minimum << " " << placed;
    }
}

TEST_F(CodingProgramTest, AStepOffTheBoardEndsThePath) {
    Grid(3, 3);
    // The path opens with the start tile, given the direction Down. Right reaches T10, Down leaves
    // the board and is kept as a step without a tile, and the two Up arrows after it are dropped.
    EXPECT_THAT(Run({R, D, U, U}), ElementsAre("Down T00", "Right T10", "Down -"));
    // One step of 2 from T00 to T10; the step off the board adds no length.
    EXPECT_FLOAT_EQ(path->Distance(), 2);
    EXPECT_THAT(Run({U, N, R}), ElementsAre("Down T00", "Up T01", "Right T11"));
}

TEST_F(CodingProgramTest, PortalsJumpAtTheNextArrowAndOnceMoreAtTheEnd) {
    Grid(4, 4);
    Portals(At(1, 0), At(3, 2));
    // The jump takes the direction of the next arrow: after T10 comes Up T32, and then Up itself
    // leads to T33. With no arrow left the jump still happens and repeats the last direction, as
    // Right T32.
    EXPECT_THAT(Run({R, U}), ElementsAre("Down T00", "Right T10", "Up T32", "Up T33"));
    EXPECT_THAT(Run({R}), ElementsAre("Down T00", "Right T10", "Right T32"));
    // A portal tile whose part is no portal jumps nowhere, which ends the path.
    At(1, 1)->SetType(TileType::Portal);
    EXPECT_THAT(Run({U, R, U}), ElementsAre("Down T00", "Up T01", "Right T11", "Up -"));
}

TEST_F(CodingProgramTest, OffsetsAndTheFacingTestFollowTheNextStep) {
    Grid(3, 1);
    board->InitialPosition = At(2, 0);
    Run({L});
    ASSERT_FALSE(path->PathEnded());
    EXPECT_EQ(path->GetNextTilePositionDirection(), TileNeighbourDirection::Left);
    const auto c = path->GetCurrentPosition();
    // The path runs from x = 4 to x = 2. The halfway point lies 0.8 along that gap of 2, and the
    // offset point lies one tile and another 0.5 along x, with 0.2 to the side along z.
    EXPECT_NEAR(path->GetNextHalfwayPosition().x, c.x - 0.8f, 1e-4);
    const auto o = path->GetNextPositionWithOffset(0.2f, 0.5f, true);
    EXPECT_NEAR(o.x, c.x - 2.5f, 1e-4);
    EXPECT_NEAR(o.z, c.z + 0.2f, 1e-4);
    auto* hero = engine::SceneObject::Create("Hero")->transform();
    hero->SetForward({-1, 0, 0});
    EXPECT_TRUE(path->NextTileIsForwardToCharacter(hero));
    hero->SetForward({0, 0, 1});
    EXPECT_FALSE(path->NextTileIsForwardToCharacter(hero));
    // The path has two entries, the start and one step, so moving the index once reaches its end.
    path->UpdateIndex();
    EXPECT_TRUE(path->PathEnded());
    EXPECT_FALSE(path->HasNextTile());
    EXPECT_EQ(path->GetNextTile(), nullptr);
}

TEST_F(CodingProgramTest, AWalkStopsBeforeTheFirstTileThatCannotBeWalked) {
    Grid(4, 1);
    auto block = [&](Tile* tile, TileType type, bool blocked) {
        tile->SetType(type);
        auto* part = tile->sceneObject()->AddComponent<vc::Coding::BoardObstacle>();
        part->SetIsBlocked(blocked);
        tile->InitInteraction(part);
    };
    // The start tile is not among the walk positions: T10 and T20 can be walked and the closed T30
    // cannot, which gives two.
    block(At(3, 0), TileType::Obstacle, true);
    Run({R, R, R});
    EXPECT_EQ(path->GetWalkPositions().size(), 2u);
    // An open switch does not stop the walk, so T20 still counts and the walk again ends before
    // T30.
    block(At(2, 0), TileType::Switch, false);
    At(3, 0)->SetType(TileType::Destination);
    Run({R, R, R});
    EXPECT_EQ(path->GetWalkPositions().size(), 2u);
    EXPECT_FALSE(path->NextTileIsBlocked());
}

}  // namespace
