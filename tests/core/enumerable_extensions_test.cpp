/*
 * Checks the sequence helpers: walking with an action, converting on access, seeded shuffling, and
 * taking with wrap-around. Several of them work lazily, so the tests look at when an element is
 * touched or an error raised, and not just at the final list. Null sources are passed as pointers
 * to reach the argument checks.
 */
#include "core/extensions/enumerable_extensions.h"

#include <gmock/gmock.h>

#include <list>

using Core::Util::Extensions::EnumerableExtensions;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

TEST(EnumerableExtensionsTest, ForEachWalksInOrderWithPositions) {
    std::vector<std::string> seen;
    std::list<std::string> words{"a", "b", "c"};
    // An action with a second parameter also receives the position, counted from 0.
    EnumerableExtensions::ForEach(
        words, [&](const std::string& w, int i) { seen.push_back(w + std::to_string(i)); });
    EXPECT_THAT(seen, ElementsAre("a0", "b1", "c2"));

    // Elements are handed over by reference.
    std::vector<int> values{1, 2};
    EnumerableExtensions::ForEach(values, [](int& v) { v *= 10; });
    EXPECT_THAT(values, ElementsAre(10, 20));
}

TEST(EnumerableExtensionsTest, ForEachWithoutAnActionTouchesNothing) {
    std::vector<int>* absent = nullptr;
    // A missing action is accepted even when the source is missing too. With a real action, as
    // below, the missing source is an error.
    EXPECT_NO_THROW(EnumerableExtensions::ForEach(absent, std::function<void(int&)>{}));
    EXPECT_THROW(EnumerableExtensions::ForEach(absent, std::function<void(int&)>([](int&) {})),
                 std::invalid_argument);

    // An exception from the action stops the walk.
    std::vector<int> values{1, 2, 3};
    int reached = 0;
    EXPECT_THROW(EnumerableExtensions::ForEach(values,
                                               [&](int v) {
                                                   // Stored before the throw, so a final value of 2
                                                   // shows that the third element was not visited.
                                                   reached = v;
                                                   if (v == 2) throw std::runtime_error("stop");
                                               }),
                 std::runtime_error);
    EXPECT_EQ(reached, 2);
}

TEST(EnumerableExtensionsTest, ToEnumerableConvertsEachElementWhenReached) {
    std::vector<std::any> mixed{1, 2, std::string("three")};
    auto typed = EnumerableExtensions::ToEnumerable<int>(mixed);
    auto it = typed.begin();
    EXPECT_EQ(*it, 1);
    ++it;
    EXPECT_EQ(*it, 2);
    // Stepping onto the string is fine; the failed conversion appears when the element is read.
    ++it;
    EXPECT_THROW(*it, std::bad_any_cast);
}

TEST(EnumerableExtensionsTest, SeededShufflesRepeatAndEachEnumerationDrawsAgain) {
    std::vector<int> source{1, 2, 3, 4, 5, 6, 7, 8};
    // Both sequences seed their own generator with 7, so their first enumerations agree. The first
    // list from a must be saved, because enumerating a again continues its generator and gives
    // another order.
    auto a = EnumerableExtensions::Shuffle(source, 7);
    auto b = EnumerableExtensions::Shuffle(source, 7);
    auto first = a.ToList();
    EXPECT_EQ(first, b.ToList());
    EXPECT_THAT(first, ::testing::UnorderedElementsAreArray(source));
    EXPECT_NE(first, a.ToList());  // the same generator moves on
}

TEST(EnumerableExtensionsTest, TakeWrapAroundRestartsFromTheFirstElement) {
    struct Case {
        std::vector<char> source;
        int count;
        std::vector<char> expected;
    };
    const Case cases[] = {
        {{'A', 'B'}, 5, {'A', 'B', 'A', 'B', 'A'}},
        {{'A', 'B', 'C'}, 2, {'A', 'B'}},
        {{'A'}, 0, {}},
        {{'A'}, -1, {}},
        {{}, 0, {}},
    };
    // Taking 5 from A, B starts over after B and ends on the third A. A count of 0 or below gives
    // an empty list.
    for (const auto& c : cases)
        EXPECT_EQ(EnumerableExtensions::TakeWrapAround(c.source, c.count), c.expected)
            << "count " << c.count;

    std::vector<char>* absent = nullptr;
    EXPECT_THROW(EnumerableExtensions::TakeWrapAround(absent, 1), std::invalid_argument);
    // An empty source is an error once something is asked of it, as there is nothing to repeat;
    // with count 0 it passes above.
    EXPECT_THROW(EnumerableExtensions::TakeWrapAround(std::vector<char>{}, 1),
                 std::invalid_argument);
}

}  // namespace
