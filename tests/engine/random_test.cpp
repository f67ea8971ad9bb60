/*
 * Tests two generators: the engine's process-wide random source and the separately seeded
 * SystemRandom objects. For the shared source, tests save, set and rewind its state to replay
 * sequences, force extreme draws and count how many raw draws a sampler uses. SystemRandom is
 * checked for repeatable sequences, its bounds and its exceptions.
 */
#include "engine/random/random.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <type_traits>
#include <vector>

namespace engine {
namespace {

// The engine source is process-wide: each test starts from its own seed and restores the state.
class RandomTest : public testing::Test {
protected:
    void SetUp() override {
        saved_ = Random::GetState();
        Random::InitState(1234);
    }
    void TearDown() override { Random::SetState(saved_); }

    // Puts the generator where its next raw draw is `bits` (low 23 bits: 0 or all ones).
    static void NextDrawIs(std::uint32_t bits) {
        // With s0 = 0 the next output is s3 ^ (s3 >> 19); 0x7FFFF0 gives 0x7FFFFF.
        Random::SetState({0, 0, 0, static_cast<std::int32_t>(bits == 0 ? 0u : 0x7FFFF0u)});
    }

private:
    Random::State saved_;
};

TEST_F(RandomTest, SameSeedSameSequenceAndStateRestores) {
    std::vector<float> first;
    for (int i = 0; i < 5; ++i) first.push_back(Random::value());
    Random::InitState(1234);
    // Taken right after seeding, so restoring it must replay the sequence from its first value.
    Random::State mid = Random::GetState();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Random::value(), first[i]);
    Random::SetState(mid);
    EXPECT_EQ(Random::value(), first[0]);
    Random::InitState(1235);
    EXPECT_NE(Random::value(), first[0]);
}

TEST_F(RandomTest, FloatRangeReachesBothEndsAndSwapsBounds) {
    // Every draw moves the state on, so the wanted draw is set up again before each check.
    NextDrawIs(0);
    EXPECT_EQ(Random::value(), 0.0f);
    NextDrawIs(1);
    EXPECT_EQ(Random::value(), 1.0f);
    NextDrawIs(1);
    EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.7f);
    NextDrawIs(1);
    // Reversing the bounds does not mirror the result: an all-ones draw still gives the larger
    // bound and a zero draw the smaller.
    EXPECT_EQ(Random::Range(0.7f, 0.1f), 0.7f);
    NextDrawIs(0);
    EXPECT_EQ(Random::Range(0.7f, 0.1f), 0.1f);
    for (int i = 0; i < 1000; ++i) {
        float v = Random::Range(-2.0f, 3.0f);
        ASSERT_GE(v, -2.0f);
        ASSERT_LE(v, 3.0f);
    }
}

TEST_F(RandomTest, IntRangeExcludesMaxAndHandlesReversedBounds) {
    struct Case {
        int min, max;
        std::set<int> values;
    };
    // The first bound is included and the second excluded in either direction, so (5, 2) gives 5,
    // 4 and 3 but not 2. Equal bounds return that bound.
    for (const Case& c :
         {Case{0, 3, {0, 1, 2}}, Case{-2, 0, {-2, -1}}, Case{5, 5, {5}}, Case{5, 2, {3, 4, 5}}}) {
        std::set<int> seen;
        // With at most three possible values, 300 draws miss one with negligible probability, and
        // the fixed seed makes the outcome repeatable.
        for (int i = 0; i < 300; ++i) seen.insert(Random::Range(c.min, c.max));
        EXPECT_EQ(seen, c.values) << c.min << ".." << c.max;
    }
    // One float argument is enough to select the float overload, even beside an int.
    static_assert(std::is_same_v<decltype(Random::Range(0, 2.5f)), float>);
}

TEST_F(RandomTest, SamplersStayInShapeAndUseFixedDrawCounts) {
    struct Case {
        const char* name;
        std::function<void()> sample;
        // Raw draws one call uses, whatever values come up; a sampler that retried rejected points
        // would not have a fixed count.
        int draws;
    };
    const Case cases[] = {
        {"insideUnitCircle", [] { EXPECT_LE(Random::insideUnitCircle().magnitude(), 1.0001f); }, 2},
        {"onUnitSphere", [] { EXPECT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f); }, 2},
        {"insideUnitSphere", [] { EXPECT_LE(Random::insideUnitSphere().magnitude(), 1.0001f); }, 3},
        {"rotation",
         [] {
             Quaternion q = Random::rotation();
             EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
         },
         4},
        {"rotationUniform",
         [] {
             Quaternion q = Random::rotationUniform();
             EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
         },
         3},
        {"ColorHSV",
         [] { EXPECT_FLOAT_EQ(Random::ColorHSV(0, 1, 1, 1, 1, 1, 0.5f, 0.5f).a, 0.5f); }, 4},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 50; ++i) {
            // The state after sampling is recorded, the generator is rewound, and the stated
            // number of raw draws must lead to the same state.
            Random::State before = Random::GetState();
            c.sample();
            Random::State after = Random::GetState();
            Random::SetState(before);
            for (int d = 0; d < c.draws; ++d) Random::NextUInt();
            EXPECT_EQ(Random::GetState(), after) << c.name;
            // Continues from the sampler's own end state, so a wrong count in one round does not
            // shift the next.
            Random::SetState(after);
        }
    }
}

// Needs no fixture, since each object is seeded on its own.
TEST(SystemRandomTest, SeededSequencesAndBounds) {
    SystemRandom a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 20; ++i) {
        int x = a.Next(1000);
        EXPECT_EQ(x, b.Next(1000));
        // c is drawn from on every pass, keeping it in step with a and b. One difference in 20 is
        // enough, as single values may coincide.
        differs |= x != c.Next(1000);
    }
    EXPECT_TRUE(differs);

    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        seen.insert(a.Next(-1, 2));
        double d = a.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
    EXPECT_EQ(seen, (std::set<int>{-1, 0, 1}));
    // An empty range returns its lower bound instead of throwing.
    EXPECT_EQ(a.Next(7, 7), 7);
    EXPECT_EQ(a.Next(0), 0);
    // Unlike Random::Range, reversed bounds are an error here, and so is a negative maximum.
    EXPECT_THROW(a.Next(3, 2), std::invalid_argument);
    EXPECT_THROW(a.Next(-1), std::invalid_argument);
}

}  // namespace
}  // namespace engine
