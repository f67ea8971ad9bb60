/*
 * Checks the random list helpers against a fixed seed or against results that hold for whatever is
 * drawn. Picks return the caller's fallback when nothing qualifies, and the removing form also
 * edits the list it is given. Shuffling is tested both for keeping the elements and for a fair
 * spread.
 */
#include "activities/shapes_counting/kit/extensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/random/random.h"
#include "tests/kit/world_test.h"

namespace kit = Tamblin::Activities::ShapesCounting::Kit;

namespace {

class ExtensionsTest : public testkit::WorldTest {};

TEST_F(ExtensionsTest, RandomPicksFallBackWithoutDrawingOnEmptyOrAbsentLists) {
    engine::Random::InitState(7);
    auto before = engine::Random::GetState();
    std::vector<int> empty;
    // Each call has a different fallback, so a result can only come from its own arguments. The
    // unchanged generator state shows that no number was drawn.
    EXPECT_EQ(kit::Extensions::GetRandom<int>(nullptr, -1), -1);
    EXPECT_EQ(kit::Extensions::GetRandom(&empty, -2), -2);
    EXPECT_EQ(kit::Extensions::GetRandom(
                  &empty, [](int) { return true; }, -3),
              -3);
    EXPECT_EQ(kit::Extensions::GetRandom<int>(&empty, true, {}, -4), -4);
    EXPECT_EQ(engine::Random::GetState(), before);
}

TEST_F(ExtensionsTest, RemovingPickTakesOnlyPassingElementsAndLeavesTheListWhenNonePass) {
    std::vector<int> list{1, 2, 3, 4};
    std::function<bool(const int&)> none = [](const int&) { return false; };
    EXPECT_EQ(kit::Extensions::GetRandom(&list, true, none, 0), 0);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4}));

    std::function<bool(const int&)> even = [](const int& v) { return v % 2 == 0; };
    // There are exactly two even numbers, so two rounds remove both in either order and leave 1
    // and 3.
    for (int round = 0; round < 2; ++round) {
        int picked = kit::Extensions::GetRandom(&list, true, even, 0);
        EXPECT_EQ(picked % 2, 0);
    }
    EXPECT_EQ(list, (std::vector<int>{1, 3}));

    std::vector<int> one{9};
    // An empty filter lets any element be taken.
    EXPECT_EQ(kit::Extensions::GetRandom<int>(&one, true, {}, 0), 9);
    EXPECT_TRUE(one.empty());
}

TEST_F(ExtensionsTest, ShuffleKeepsTheElementsAndSwapsAPairAboutHalfTheTime) {
    engine::Random::InitState(3);
    std::vector<int> list{5, 1, 4, 1, 3, 9};
    auto sorted = list;
    kit::Extensions::Shuffle(list);
    std::sort(list.begin(), list.end());
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(list, sorted);

    int swapped = 0;
    for (int i = 0; i < 1000; ++i) {
        std::vector<char> pair{'a', 'b'};
        kit::Extensions::Shuffle(pair);
        swapped += pair[0] == 'b';
    }
    // For 1000 fair swaps the standard deviation is about 16, so 80 leaves roughly five of them on
    // either side.
    EXPECT_NEAR(swapped, 500, 80);

    std::vector<int> single{1};
    kit::Extensions::Shuffle(single);
    EXPECT_EQ(single, std::vector<int>{1});
}

}  // namespace
