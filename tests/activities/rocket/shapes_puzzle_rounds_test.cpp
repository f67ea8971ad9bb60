// The shapes puzzle's catalogue, round advance and box packing.
#include "activities/rocket/shapes_puzzle/shapes_puzzle_rounds.h"

#include <gmock/gmock.h>

#include <set>
#include <vector>

#include "activities/rocket/shapes_puzzle/shapes_puzzle_activity_data.h"
#include "engine/random/random.h"
#include "tests/kit/world_test.h"

namespace ActivitiesTests {

namespace sp = Tamblin::Activities::Rocket::ShapesPuzzle;
using testing::ElementsAre;
using testing::ElementsAreArray;

// Tests fill `data` through Puzzle(), hand it to rounds.Reset(), then alternate BeginRound() and
// Solve(). Reset() comes after the catalogue and PuzzlePiecesPerRound are filled.
class ShapesPuzzleRoundsTest : public testkit::WorldTest {
protected:
    // The pieces stay default-built because these tests depend on how many there are, not on their
    // contents. The returned pointer is what tests compare to tell which puzzle a round picked.
    sp::PuzzleData* Puzzle(int pieces, int maxErrors = 1) {
        auto* puzzle = engine::ConfigAsset::CreateInstance<sp::PuzzleData>();
        puzzle->Pieces.resize(static_cast<size_t>(pieces));
        puzzle->MaxNumberOfErrors = maxErrors;
        data->AvailablePuzzles.emplace_back(puzzle);
        return puzzle;
    }
    // Solves the current round with `errors` wrong drops.
    void Solve(int errors = 0) {
        // Errors go in before the placements: the last placement completes the round, and by then
        // the error total must be known to choose between advancing and repeating.
        for (int i = 0; i < errors; ++i) rounds.CountError();
        const int pieces = rounds.PieceCount();
        // Completion is reported by the final piece alone, so three pieces must give false, false,
        // true.
        for (int i = 0; i < pieces; ++i) EXPECT_EQ(rounds.CountCorrectPlacement(), i == pieces - 1);
    }

    engine::Ref<sp::ShapesPuzzleActivityData> data =
        engine::ConfigAsset::CreateInstance<sp::ShapesPuzzleActivityData>();
    sp::ShapesPuzzleRounds rounds;
};

TEST_F(ShapesPuzzleRoundsTest, EveryPuzzleOnceInRandomOrderThenTheirFirstPlayOrderOnTheLastRound) {
    auto* a = Puzzle(3);
    auto* b = Puzzle(3);
    auto* c = Puzzle(3);
    // A decoy with another piece count; the filter must leave it out.
    Puzzle(4);
    data->PuzzlePiecesPerRound = {3};
    EXPECT_THAT(data->FilterPuzzlesByNumberOfPieces(3), ElementsAre(a, b, c));
    rounds.Reset(data.get());
    std::vector<sp::PuzzleData*> played;
    // Seven rounds are 3 shuffled, 3 replayed and 1 more, so the wrap back to played[0] shows.
    for (int i = 0; i < 7; ++i) {
        played.push_back(rounds.BeginRound());
        Solve();
        EXPECT_TRUE(rounds.RepeatRound()) << "the last round repeats";
    }
    // The first order is random, so distinctness is checked here rather than a sequence.
    EXPECT_EQ(std::set<sp::PuzzleData*>(played.begin(), played.begin() + 3).size(), 3u);
    EXPECT_THAT(std::vector(played.begin() + 3, played.end()),
                ElementsAre(played[0], played[1], played[2], played[0]));
}

TEST_F(ShapesPuzzleRoundsTest, ErrorsUpToTheAllowanceAdvanceOneMoreRepeatsWithANewPuzzle) {
    auto* two = Puzzle(2, 1);
    auto* threeA = Puzzle(3, 1);
    auto* threeB = Puzzle(3, 1);
    data->PuzzlePiecesPerRound = {2, 3, 4};
    rounds.Reset(data.get());

    EXPECT_EQ(rounds.BeginRound(), two);
    Solve(1);
    EXPECT_EQ(rounds.CurrentRound(), 1) << "errors equal to the allowance still advance";
    EXPECT_TRUE(rounds.PreviousPuzzles().empty());

    sp::PuzzleData* first = rounds.BeginRound();
    // Two errors against an allowance of 1, so the round index stays at 1.
    Solve(2);
    EXPECT_EQ(rounds.CurrentRound(), 1) << "one error more repeats the piece count";
    // Which three-piece puzzle came first is random; the repeat must bring the other one.
    EXPECT_EQ(rounds.BeginRound(), first == threeA ? threeB : threeA);
    Solve();
    EXPECT_EQ(rounds.CurrentRound(), 2);

    // Round index 2 asks for 4 pieces and the catalogue has none. The inner catch checks the
    // message and rethrows, so the outer macro still sees the exception type.
    EXPECT_THROW(
        {
            try {
                rounds.BeginRound();
            } catch (const sp::ShapesPuzzleActivityData::NoPuzzles& e) {
                EXPECT_STREQ(e.what(), "No 4 pieces puzzles found");
                throw;
            }
        },
        sp::ShapesPuzzleActivityData::NoPuzzles);
}

TEST_F(ShapesPuzzleRoundsTest, ASinglePuzzleOfAPieceCountReplaysEveryTime) {
    auto* only = Puzzle(2, 0);
    data->PuzzlePiecesPerRound = {2, 2};
    rounds.Reset(data.get());
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rounds.BeginRound(), only);
        // The allowance is 0 and errors run 0, 1, 0, 1, so the same puzzle has to come back after
        // both a solved and a failed round.
        Solve(i % 2);
    }
}

TEST_F(ShapesPuzzleRoundsTest, PackingSharesRowsWithin150AndFillsTheFirstColumnTo400) {
    using S = sp::ShapesPuzzleRounds::PieceSize;
    // cells[i] is the cell expected for sizes[i], a width and height pair. The first column owns
    // cells 0 to 4, which is why the second starts at 5.
    struct Case {
        std::vector<S> sizes;
        std::vector<int> cells;
    };
    // In the last case 250 + 200 passes 400, so the second piece moves to cell 5. The third goes
    // to cell 6 although 200 + 300 also passes 400: the height limit does not apply to the second
    // column.
    const Case cases[] = {
        // Two narrow pieces share a row; a third would pass 150.
        {{{70, 100}, {80, 100}, {90, 100}}, {0, 0, 1}},
        // 4 x 100 fill the first column; the fifth starts the second at cell 5.
        {{{100, 100}, {100, 100}, {100, 100}, {100, 100}, {100, 100}, {120, 50}},
         {0, 1, 2, 3, 5, 6}},
        // Tall pieces leave first-column cells empty.
        {{{100, 250}, {100, 200}, {100, 300}}, {0, 5, 6}},
    };
    for (const Case& c : cases) {
        EXPECT_THAT(sp::ShapesPuzzleRounds::PackIntoCells(c.sizes), ElementsAreArray(c.cells));
    }
}

}  // namespace ActivitiesTests
