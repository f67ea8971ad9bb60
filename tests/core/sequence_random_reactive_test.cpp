/*
 * Covers helpers that add to sequences, random picks, tweens and reactive collections. Timed
 * behaviour is driven by running the simulated loop for some seconds or frames, and the callbacks
 * record what arrived and when. Random results are checked by properties that hold for any draw,
 * such as being distinct or staying inside a range, and several of those checks are repeated over
 * many rounds. The tween tests tell three endings apart: running to the end, being killed
 * directly, and being killed by a disposed subscription or a failed condition.
 */
#include <gmock/gmock.h>

#include <array>
#include <list>
#include <set>

#include "core/extensions/random_extension.h"
#include "core/extensions/reactive_collection_extensions.h"
#include "core/extensions/tamblin_enumerable_extensions.h"
#include "core/tweens/tween_reactive_extensions.h"
#include "engine/loop/time.h"
#include "tests/core/core_test.h"

using namespace engine;
using namespace Tamblin;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

namespace {

class SequenceExtensionsTest : public coretest::CoreTest {};

TEST_F(SequenceExtensionsTest, ElementPicksFallBackOnEmptySequences) {
    std::list<int> seq{7, 8, 9};  // not random-access: walked to the index
    std::list<int> empty;
    EXPECT_EQ(IEnumerableExtensions::FirstElement(seq, -1), 7);
    EXPECT_EQ(IEnumerableExtensions::LastElement(seq, -1), 9);
    EXPECT_EQ(IEnumerableExtensions::FirstElement(empty, -1), -1);
    EXPECT_EQ(IEnumerableExtensions::LastElement(empty, -1), -1);
    EXPECT_EQ(IEnumerableExtensions::RandomElement(empty, -1), -1);
    std::set<int> drawn;
    // With even draws, the chance of missing one of three values in 200 tries is about 3 *
    // (2/3)^200, which is negligible.
    for (int i = 0; i < 200; ++i) drawn.insert(IEnumerableExtensions::RandomElement(seq, -1));
    EXPECT_EQ(drawn, (std::set<int>{7, 8, 9}));
    EXPECT_EQ(IEnumerableExtensions::Join(std::vector<std::string>{"a", "b", "c"}, ", "),
              "a, b, c");
}

TEST_F(SequenceExtensionsTest, SetIntervalWalksTheSequenceOnATimer) {
    std::vector<std::pair<std::string, float>> got;
    bool completed = false;
    // The arguments act as a period of 1 s, a first delay of 0.5 s and 2 passes. The first element
    // is sent once after the delay, and the full passes follow from 1.5 s on, which gives five
    // values: a, then a, b, a, b.
    IEnumerableExtensions::SetInterval(std::vector<std::string>{"a", "b"}, 1.0f, 0.5f, 2)
        ->Subscribe(
            [&](const std::string& s) { got.emplace_back(s, static_cast<float>(Time::time())); },
            [&] { completed = true; });
    // The last value is due at 4.5 s, so running to 6 s would also catch an unwanted sixth one at
    // 5.5 s.
    Seconds(6);
    ASSERT_EQ(got.size(), 5u);
    const std::pair<const char*, float> expected[] = {
        {"a", 0.5f}, {"a", 1.5f}, {"b", 2.5f}, {"a", 3.5f}, {"b", 4.5f}};
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].first, expected[i].first);
        // Values are delivered on frames and not at exact times, so a small deviation is allowed.
        EXPECT_NEAR(got[i].second, expected[i].second, 1.0f / 30.0f);
    }
    EXPECT_TRUE(completed);

    // A single value still arrives for an empty sequence, and it does so during Subscribe, since
    // no time is run before the check.
    std::vector<std::string> fromEmpty;
    IEnumerableExtensions::SetInterval(std::vector<std::string>{}, 1.0f)
        ->Subscribe([&](const std::string& s) { fromEmpty.push_back(s); });
    EXPECT_THAT(fromEmpty, ElementsAre(""));
}

TEST_F(SequenceExtensionsTest, SortWorksOnResizableAndFixedSizeLists) {
    // The comparator returns a signed number, negative when a goes first; b - a therefore sorts
    // from high to low. The subtraction suits small values like these, as large ones could
    // overflow.
    auto descending = [](int a, int b) { return b - a; };
    std::vector<int> v{3, 1, 2};
    IEnumerableExtensions::Sort(v, descending);
    EXPECT_THAT(v, ElementsAre(3, 2, 1));
    std::array<int, 4> a{4, 9, 1, 7};  // through the copy and write-back
    IEnumerableExtensions::Sort(a, descending);
    EXPECT_THAT(a, ElementsAre(9, 7, 4, 1));
}

class RandomExtensionTest : public coretest::CoreTest {};

TEST_F(RandomExtensionTest, NumbersWithoutRepeatsAreDistinctUpToTheRange) {
    for (int round = 0; round < 20; ++round) {
        EXPECT_THAT(RandomExtension::GetRandomNumbers(3, 3, false), UnorderedElementsAre(0, 1, 2));
        // Five numbers from a range of two cannot all be distinct. Just the first two must differ,
        // and the rest may repeat but stay 0 or 1.
        auto five = RandomExtension::GetRandomNumbers(5, 2, false);
        ASSERT_EQ(five.size(), 5u);
        EXPECT_NE(five[0], five[1]);
        for (int n : five) EXPECT_TRUE(n == 0 || n == 1);
    }
    // An empty range gives an empty result even though three numbers were asked for.
    EXPECT_TRUE(RandomExtension::GetRandomNumbers(3, 0, true).empty());
    EXPECT_TRUE(RandomExtension::GetRandomNumbers(0, 3, true).empty());
}

TEST_F(RandomExtensionTest, PickedItemsRepeatTheShuffledOrder) {
    std::vector<std::string> items{"x", "y", "z"};
    // Seven picks from three items go through one shuffled order again and again: y, z, x would
    // give y, z, x, y, z, x, y. That is why each pick from index 3 on equals the one three places
    // before it.
    auto picked = RandomExtension::PickRandomItems(items, 7, false);
    ASSERT_EQ(picked.size(), 7u);
    EXPECT_THAT((std::vector<std::string>(picked.begin(), picked.begin() + 3)),
                UnorderedElementsAre("x", "y", "z"));
    for (std::size_t i = 3; i < 7; ++i) EXPECT_EQ(picked[i], picked[i - 3]);
    EXPECT_TRUE(RandomExtension::PickRandomItems(items, 0, true).empty());

    // An empty input list cannot supply the two items asked for, so the result is empty and an
    // error is logged.
    EXPECT_TRUE(RandomExtension::PickRandomItems(std::vector<std::string>{}, 2, true).empty());
    EXPECT_TRUE(log.Has(LogType::Error, "PickRandomItems --> Input list.Count = 0 !!!"));
}

TEST_F(RandomExtensionTest, ShuffleRangeStaysInsideTheRange) {
    for (int round = 0; round < 20; ++round) {
        std::vector<int> v{0, 1, 2, 3, 4, 5};
        // Both bounds are inclusive: 2 to 4 covers three elements, while indexes 0, 1 and 5 must
        // keep their values in every round.
        RandomExtension::ShuffleRange(v, 2, 4);
        EXPECT_EQ(v[0], 0);
        EXPECT_EQ(v[1], 1);
        EXPECT_EQ(v[5], 5);
        EXPECT_THAT((std::vector<int>(v.begin() + 2, v.begin() + 5)),
                    UnorderedElementsAre(2, 3, 4));
    }
    std::vector<int> v{0, 1, 2};
    // A range whose end lies before its start is accepted and does nothing.
    RandomExtension::ShuffleRange(v, 2, 1);
    EXPECT_THAT(v, ElementsAre(0, 1, 2));
    // Index 3 is one past the last element. The check comes before any swap, so the list is
    // unchanged after the throw.
    EXPECT_THROW(RandomExtension::ShuffleRange(v, 1, 3), std::out_of_range);
    EXPECT_THAT(v, ElementsAre(0, 1, 2));
}

class TweenExtensionsTest : public coretest::CoreTest {
protected:
    float value = 0;
    // The tween reads and writes the fixture's value through this and heads for 10, so value shows
    // how far it got.
    TweenPtr MakeTween(float duration = 1) {
        return Tween::To<float>([this] { return value; }, [this](float v) { value = v; }, 10,
                                duration);
    }
};

TEST_F(TweenExtensionsTest, ObservableEmitsTheTweenOnceWhenItEnds) {
    // A natural end and a kill must look the same to a subscriber: one emission, then completion.
    for (bool killIt : {false, true}) {
        TweenPtr tween = MakeTween();
        int emitted = 0;
        bool completed = false;
        TweenReactiveExtensions::ToObservable(tween)->Subscribe(
            [&](const TweenPtr& t) {
                EXPECT_EQ(t, tween);
                ++emitted;
            },
            [&] { completed = true; });
        if (killIt) tween->Kill();
        Seconds(1.5);
        EXPECT_EQ(emitted, 1) << killIt;
        EXPECT_TRUE(completed) << killIt;
        // Only the tween that ran its full course reaches 10; the one killed before any time ran
        // does not.
        EXPECT_EQ(value == 10, !killIt);
        // Without this reset the second round would start at 10 and the check above would fail for
        // the killed tween.
        value = 0;
    }
}

TEST_F(TweenExtensionsTest, DisposingTheSubscriptionKillsTheTweenWithoutCompleting) {
    TweenPtr tween = MakeTween();
    int emitted = 0;
    auto sub = TweenReactiveExtensions::ToObservable(tween)->Subscribe(
        [&](const TweenPtr&) { ++emitted; });
    Seconds(0.5);
    sub->Dispose();
    EXPECT_FALSE(tween->IsActive());
    // Inactive but not complete is what marks a kill, as opposed to a tween that reached its end.
    EXPECT_FALSE(tween->IsComplete());
    EXPECT_EQ(emitted, 0);
    // Remembers the value at the moment of the kill, so that a tween still running would be
    // noticed a second later.
    float stopped = value;
    Seconds(1);
    EXPECT_EQ(value, stopped);
}

TEST_F(TweenExtensionsTest, WhileKillsTheTweenOnTheFirstFailedCheck) {
    // The condition fails from the start, so one frame is enough to end the tween, and its
    // completion callback must not run.
    TweenPtr never = TweenConditionExtensions::While(MakeTween(), [] { return false; });
    bool completedAnyway = false;
    never->onComplete.Add([&] { completedAnyway = true; });
    Frames(1);
    EXPECT_FALSE(never->IsActive());
    EXPECT_FALSE(completedAnyway);

    bool go = true;
    // The start value is taken here because the tween above shares the same field and may have
    // moved it.
    float before = value;
    TweenPtr gated = TweenConditionExtensions::While(MakeTween(), [&] { return go; });
    Seconds(0.5);
    EXPECT_TRUE(gated->IsActive());
    EXPECT_GT(value, before);
    go = false;
    Frames(1);
    EXPECT_FALSE(gated->IsActive());
}

TEST_F(SequenceExtensionsTest, AddRangeNotifiesOncePerElement) {
    rx::ReactiveCollection<int> target, source;
    target.Add(1);
    source.Add(2);
    source.Add(3);
    std::vector<int> added;
    // The subscription comes after the first Add, so the 1 already in the target is not reported.
    target.ObserveAdd()->Subscribe(
        [&](const rx::CollectionAddEvent<int>& e) { added.push_back(e.Value); });
    ReactiveCollectionExtensions::AddRange(target, source);
    EXPECT_THAT(added, ElementsAre(2, 3));
    ReactiveCollectionExtensions::AddRange(target, target);  // doubles, and ends
    // Adding the collection to itself copies the three elements present at the start, giving 1, 2,
    // 3, 1, 2, 3, and does not chase the ones being appended.
    EXPECT_EQ(target.Count(), 6);
    EXPECT_EQ(target[5], 3);
}

}  // namespace
