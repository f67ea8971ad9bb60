// The sort-it-out round data: rounds advancing and repeating, colours drawn per round and given
// to the round's rockets, distractor counts, and the truck's load with the rounds that cannot
// start.
#include "activities/rocket/sort_it_out/sort_it_out_rounds.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/content/config_asset.h"
#include "tests/kit/world_test.h"

namespace RocketTests {
namespace {

namespace SortItOut = Tamblin::Activities::Rocket::SortItOut;
using SortItOut::SortableColor;
using SortItOut::SortItOutRounds;

// The total includes the distractors: Round({0}, 5, 1, 3) means five objects, one to three of them
// distractors and the rest to sort. With the defaults there are no distractors.
SortItOut::SortItOutRoundConfig Round(std::vector<int> rockets, int total, int min = 0,
                                      int max = 0) {
    SortItOut::SortItOutRoundConfig r;
    r.activeRocketIndexes = std::move(rockets);
    r.totalObjectsNumber = total;
    r.distractorObjectsNumberMin = min;
    r.distractorObjectsNumberMax = max;
    return r;
}

class SortItOutRoundsTest : public testkit::WorldTest {
protected:
    SortItOut::SortItOutActivityRoundsConfig* Config(
        std::vector<SortItOut::SortItOutRoundConfig> rounds) {
        auto* c = engine::ConfigAsset::CreateInstance<SortItOut::SortItOutActivityRoundsConfig>();
        c->Rounds = std::move(rounds);
        return c;
    }
    SortItOutRounds rounds;
};

TEST_F(SortItOutRoundsTest, RoundsAdvanceAndTheLastRepeats) {
    rounds.Reset(Config({Round({0}, 2), Round({0, 1}, 3)}), 2);
    EXPECT_EQ(rounds.CurrentRound(), 0);
    EXPECT_FALSE(rounds.IsLastConfiguredRound());
    EXPECT_EQ(rounds.CurrentRoundSortableColors().size(), 1u);
    // Two rounds are configured, so the first advance reaches index 1 and the next two must stay
    // there instead of running past the end.
    for (int i = 0; i < 3; ++i) {
        rounds.SetUpNextRoundData();
        EXPECT_EQ(rounds.CurrentRound(), 1);
        EXPECT_TRUE(rounds.IsLastConfiguredRound());
        EXPECT_EQ(rounds.CurrentRoundSortableColors().size(), 2u);
    }
    // One round only: every round is the last configured one.
    rounds.Reset(Config({Round({0}, 1)}), 1);
    EXPECT_TRUE(rounds.IsLastConfiguredRound());
    rounds.Reset(Config({}), 2);
    EXPECT_FALSE(rounds.HasRound());
    // An empty config can be set without an error; it is Load that throws.
    EXPECT_THROW(rounds.Load({SortableColor::Orange}), SortItOutRounds::InvalidRound);
}

TEST_F(SortItOutRoundsTest, ARoundsRocketsTakeTheSlotColoursInSlotOrder) {
    rounds.Reset(Config({Round({1, 0}, 2)}), 2);
    const auto slots = rounds.GetPredecidedSortableColorsForRound(0);
    // One slot for each of the two rockets, and two slots are few enough that their colours must
    // differ.
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_NE(slots[0], slots[1]);
    // Rocket 1 comes first and takes slot 0's colour; rocket 0 takes slot 1's.
    EXPECT_EQ(rounds.CurrentRoundRocketIndexes(), (std::vector<int>{1, 0}));
    EXPECT_EQ(rounds.CurrentRoundSortableColors(), slots);
    // An index past the rockets is left out.
    rounds.Reset(Config({Round({0, 7, -1}, 2)}), 2);
    // With two rockets only indexes 0 and 1 exist, so 7 and the negative index are both dropped
    // and the valid one keeps its place.
    EXPECT_EQ(rounds.CurrentRoundRocketIndexes(), std::vector<int>{0});
}

TEST_F(SortItOutRoundsTest, ColoursAreDistinctUpToFourRocketsThenRepeatInTheirOrder) {
    // The draw is random, so it is repeated; the checks hold for every draw, whichever colours
    // come up.
    for (int i = 0; i < 20; ++i) {
        const auto four = rounds.GetRandomSortableColors(4);
        EXPECT_EQ(std::set<SortableColor>(four.begin(), four.end()).size(), 4u);
        const auto five = rounds.GetRandomSortableColors(5);
        // The fifth colour wraps round to the first one drawn, position 4 becoming position 0.
        EXPECT_EQ(five[4], five[0]);
    }
    EXPECT_TRUE(rounds.GetRandomSortableColors(0).empty());
    // Redrawing after the last round gives a round its colours afresh.
    rounds.Reset(Config({Round({0, 1, 2, 3}, 4)}), 4);
    std::set<std::vector<SortableColor>> draws;
    for (int i = 0; i < 20; ++i) {
        rounds.DecideColorsForAllRounds();
        draws.insert(rounds.GetPredecidedSortableColorsForRound(0));
    }
    // Two different draws are enough. Four distinct colours can be ordered in 24 ways, so twenty
    // equal draws in a row are next to impossible if the orders are equally likely.
    EXPECT_GT(draws.size(), 1u);
}

TEST_F(SortItOutRoundsTest, DistractorCountsCoverTheirRangeBothEndsIncluded) {
    rounds.Reset(Config({Round({0}, 5, 1, 3)}), 1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        // The only round is also the last, so each advance repeats it and draws its distractor
        // count again.
        rounds.SetUpNextRoundData();
        seen.insert(rounds.DistractorsNumber());
        EXPECT_EQ(rounds.ObjectsToBeSortedNumber(), 5 - rounds.DistractorsNumber());
    }
    // Comparing whole sets checks both sides: no count falls outside 1 to 3, and each of the three
    // turned up in the 200 draws.
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

TEST_F(SortItOutRoundsTest, TheLoadTakesTemplatesCyclicallyToSortFirstThenDistractors) {
    // Five objects with exactly two distractors leave three to sort. Only template 1 has the
    // round's colour, so it is used three times; the distractors then take templates 0 and 2 in
    // turn, giving {1, 1, 1, 0, 2}.
    rounds.Reset(Config({Round({0}, 5, 2, 2)}), 1);
    const SortableColor round = rounds.CurrentRoundSortableColors()[0];
    // The round's colour is random, so the two others are picked around it: Purple gives Orange
    // and Yellow, Orange gives Green and Purple.
    const SortableColor other =
        round == SortableColor::Orange ? SortableColor::Green : SortableColor::Orange;
    const SortableColor third = round == SortableColor::Purple || other == SortableColor::Purple
                                    ? SortableColor::Yellow
                                    : SortableColor::Purple;
    // Templates: 0 other, 1 the round's, 2 third.
    EXPECT_EQ(rounds.Load({other, round, third}), (std::vector<int>{1, 1, 1, 0, 2}));

    struct Case {
        std::vector<SortableColor> templates;
        int total, distractors;
        const char* why;
    };
    // In turn: no template matches the round's colour, the single template matches it and leaves
    // none for the distractor, and two distractors out of two objects leave nothing to sort.
    const Case cases[] = {{{other, third}, 3, 0, "no toy template of its colours"},
                          {{round}, 3, 1, "no toy template for its distractors"},
                          {{round, other}, 2, 2, "no toy to sort"}};
    for (const auto& c : cases) {
        rounds.Reset(Config({Round({0}, c.total, c.distractors, c.distractors)}), 1);
        std::vector<SortableColor> templates;
        const SortableColor now = rounds.CurrentRoundSortableColors()[0];
        // Reset may have drawn another colour than the one the cases were written for, so the two
        // are swapped. With `round` Orange and `now` Green, {Green, Purple} becomes {Orange,
        // Purple}, which still lacks the round's colour.
        for (auto t : c.templates) templates.push_back(t == round ? now : (t == now ? round : t));
        try {
            rounds.Load(templates);
            // Reached only when Load did not throw; the failure is recorded and the remaining
            // cases still run.
            ADD_FAILURE() << c.why;
        } catch (const SortItOutRounds::InvalidRound& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Sort it out round 0: ") + c.why);
        }
    }
}

}  // namespace
}  // namespace RocketTests
