/*
 * Exercises a fixed-capacity ring that grows and shrinks at both ends. The tests look at it in two
 * ways: by logical index, counted from the front, and through the raw storage, where the head may
 * sit in any slot. Comparing the two shows that wrapping keeps the order and that vacated slots go
 * back to default values. Calls that the ring cannot satisfy throw std::out_of_range.
 */
#include "core/util/non_alloc_collection.h"

#include <gmock/gmock.h>

using Tamblin::NonAllocCollection;
using ::testing::ElementsAre;

namespace {

// Reads through the index operator, so the result is in logical order wherever the head is.
std::vector<std::string> Contents(const NonAllocCollection<std::string>& c) {
    std::vector<std::string> out;
    for (int i = 0; i < c.Count(); ++i) out.push_back(c[i]);
    return out;
}

// The default capacity of 4 fits the longest list used here; a longer one would make Push throw.
NonAllocCollection<std::string> Of(std::initializer_list<const char*> items, int capacity = 4) {
    NonAllocCollection<std::string> c(capacity);
    for (auto* s : items) c.Push(s);
    return c;
}

TEST(NonAllocCollectionTest, BothEndsWrapRoundTheRing) {
    NonAllocCollection<std::string> c(3);
    c.Push("a");
    c.Push("b");
    // Unshift at head 0 steps back to slot 2, so storage holds a, b, c while the logical order is
    // c, a, b.
    c.Unshift("c");
    EXPECT_THAT(Contents(c), ElementsAre("c", "a", "b"));
    EXPECT_EQ(c.head(), 2);
    // A full ring refuses new items at both ends instead of overwriting, and its contents stay as
    // they were.
    EXPECT_THROW(c.Push("d"), std::out_of_range);
    EXPECT_THROW(c.Unshift("d"), std::out_of_range);
    EXPECT_THAT(Contents(c), ElementsAre("c", "a", "b"));

    c.Shift();
    EXPECT_EQ(c.First(), "a");
    EXPECT_EQ(c.Count(), 2);
    // The head moves on from slot 2 and wraps: (2 + 1) % 3 = 0.
    EXPECT_EQ(c.head(), 0);
    EXPECT_EQ(c.Storage()[2], "");  // the vacated slot is reset

    c.Push("e");  // lands in the freed slot behind the tail
    EXPECT_THAT(Contents(c), ElementsAre("a", "b", "e"));
    EXPECT_THAT(std::vector<std::string>(c.Storage().begin(), c.Storage().end()),
                ElementsAre("a", "b", "e"));
}

TEST(NonAllocCollectionTest, EmptyAndOutOfRangeAccessIsRejected) {
    NonAllocCollection<int> c(2);
    EXPECT_THROW(c.Pop(), std::out_of_range);
    EXPECT_THROW(c.Shift(), std::out_of_range);
    EXPECT_THROW(c.First(), std::out_of_range);
    EXPECT_THROW(c.Last(), std::out_of_range);
    EXPECT_THROW(c.LastIndex(), std::out_of_range);
    c.Push(1);
    // Indexes are checked against the count, which is 1, and not against the capacity of 2.
    EXPECT_THROW(c[1], std::out_of_range);
    EXPECT_THROW(c[-1], std::out_of_range);
    EXPECT_EQ(c.LastIndex(), 0);
    EXPECT_EQ(c.Count(), 1);
}

TEST(NonAllocCollectionTest, PopFromKeepsTheFrontAndPopToDropsIt) {
    auto c = Of({"a", "b", "c", "d"});
    // The argument is the last index to keep, so 1 leaves a and b, and -1 further down leaves
    // nothing.
    c.PopFrom(1);
    EXPECT_THAT(Contents(c), ElementsAre("a", "b"));
    c.PopFrom(5);  // nothing beyond the end
    EXPECT_THAT(Contents(c), ElementsAre("a", "b"));
    c.PopFrom(-1);
    EXPECT_EQ(c.Count(), 0);
    EXPECT_THAT(std::vector<std::string>(c.Storage().begin(), c.Storage().end()),
                ElementsAre("", "", "", ""));

    auto d = Of({"a", "b", "c"});
    d.PopTo(0);
    EXPECT_THAT(Contents(d), ElementsAre("a", "b", "c"));
    // Here the argument is the number of items dropped from the front, which is also the old index
    // of the new first item.
    d.PopTo(1);
    EXPECT_THAT(Contents(d), ElementsAre("b", "c"));
    // Past the end: the shifts that can be done are done, then the empty one throws.
    EXPECT_THROW(d.PopTo(3), std::out_of_range);
    EXPECT_EQ(d.Count(), 0);
}

TEST(NonAllocCollectionTest, ReferencesUpdateElementsInPlace) {
    NonAllocCollection<int> c(3);
    c.Unshift(1);  // head wraps to the last slot
    c.Push(2);
    c.Push(3);
    // Logical index 1 is storage slot 0, because the head is in slot 2; the reference must reach
    // the 2 there and make it 12.
    c[1] += 10;
    c.First() = 7;
    c.Last() *= 2;
    EXPECT_EQ(c[0], 7);
    EXPECT_EQ(c[1], 12);
    EXPECT_EQ(c[2], 6);
    c.Clear();
    EXPECT_EQ(c.Count(), 0);
    EXPECT_THAT(std::vector<int>(c.Storage().begin(), c.Storage().end()), ElementsAre(0, 0, 0));
}

}  // namespace
