// Tolerance comparisons and remaps, the distance value, designer ranges and the time switch.
#include "core/geometry/math_utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <unordered_set>

#include "core/extensions/time_utils.h"
#include "core/geometry/distance.h"
#include "core/geometry/range.h"
#include "engine/content/content_error.h"
#include "engine/random/random.h"
#include "engine/scene/component.h"
#include "tests/kit/world_test.h"

namespace {

using Core::Util::Math::Distance;
using Core::Util::Math::MathUtils;
using Core::Util::Math::Range;
using engine::Vector2;
using engine::Vector3;

TEST(MathUtilsTest, ToleranceComparisonsIncludeTheirBound) {
    struct Case {
        float a, b, error;
        bool equal;
    };
    // Differences of 0.25 and 0.5 are exact in binary, so these cases hit the bound itself without
    // rounding. 1.0000001f is the float next above 1, which a zero tolerance must tell apart.
    const Case cases[] = {
        {1.0f, 1.25f, 0.25f, true},      {1.0f, 1.5f, 0.25f, false}, {1.0f, 1.0f, 0.0f, true},
        {1.0f, 1.0000001f, 0.0f, false}, {-2.0f, -2.5f, 0.5f, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MathUtils::Approximately(c.a, c.b, c.error), c.equal) << c.a << " " << c.b;

    // Vectors are compared component by component: both differ by exactly 0.25 here, while the
    // straight distance of about 0.35 would be over the tolerance.
    EXPECT_TRUE(MathUtils::Approximately(Vector2(1, 2), Vector2(1.25f, 1.75f), 0.25f));
    EXPECT_FALSE(MathUtils::Approximately(Vector2(1, 2), Vector2(1, 2.5f), 0.25f));
    EXPECT_TRUE(MathUtils::Approximately(Vector3(1, 2, 3), Vector3(1, 2, 3.25f), 0.25f));
    EXPECT_FALSE(MathUtils::Approximately(Vector3(1, 2, 3), Vector3(1, 2, 3.5f), 0.25f));

    // The interval from 0 to 1 is widened by the tolerance at both ends: -0.05 lies above -0.1 and
    // 1.1 below 1.125, but 1.2 exceeds 1.1.
    EXPECT_TRUE(MathUtils::IsNormalized(-0.05f, 0.1f));
    EXPECT_TRUE(MathUtils::IsNormalized(1.1f, 0.125f));
    EXPECT_FALSE(MathUtils::IsNormalized(1.2f, 0.1f));
    EXPECT_FALSE(MathUtils::IsNormalized(-0.5f, 0.1f));
}

TEST(MathUtilsTest, RemapsMirrorScaleAndNormalise) {
    // Mirrors the value as start + end - value, 0 + 10 - 2 = 8, which is why swapping the bounds
    // changes nothing.
    EXPECT_EQ(MathUtils::RemapToInvertedInterval(2, 0, 10), 8.0f);
    EXPECT_EQ(MathUtils::RemapToInvertedInterval(2, 10, 0), 8.0f);
    EXPECT_EQ(MathUtils::RemapToInvertedInterval(12, 0, 10), -2.0f);  // not clamped

    // Computes 4 + 0.25 * (8 - 4) = 5. A factor over 1 runs past the end: 4 + 1.5 * 4 = 10.
    EXPECT_EQ(MathUtils::RemapToPositiveInterval(0.25f, 4, 8), 5.0f);
    EXPECT_EQ(MathUtils::RemapToPositiveInterval(1.5f, 4, 8), 10.0f);

    // Bounds first, value last; clamped into the interval.
    EXPECT_EQ(MathUtils::RemapToNormalizedInterval(0, 10, 15), 1.0f);
    EXPECT_EQ(MathUtils::RemapToNormalizedInterval(0, 10, -5), 0.0f);
    // (3 - 2) / (6 - 2) = 0.25.
    EXPECT_EQ(MathUtils::RemapToNormalizedInterval(2, 6, 3), 0.25f);
    // A zero-width interval gives 0 / 0, and clamping does not turn the result into a finite
    // number. Callers have to rule out equal bounds themselves.
    EXPECT_FALSE(std::isfinite(MathUtils::RemapToNormalizedInterval(3, 3, 3)));
}

TEST(MathUtilsTest, RotatesAboutAnAxisAndFlipsFairCoins) {
    // The angle is in radians. A positive quarter turn about +y takes +x to -z, which fixes the
    // direction of rotation.
    Vector3 r = MathUtils::RotateVectorAroundAxis({1, 0, 0}, {0, 1, 0}, engine::Mathf::PI / 2.0f);
    EXPECT_NEAR(r.x, 0.0f, 1e-6f);
    EXPECT_NEAR(r.y, 0.0f, 1e-6f);
    EXPECT_NEAR(r.z, -1.0f, 1e-6f);
    // A vector parallel to the axis keeps its length and direction at any angle.
    Vector3 along = MathUtils::RotateVectorAroundAxis({0, 2, 0}, {0, 1, 0}, 1.0f);
    EXPECT_NEAR(along.y, 2.0f, 1e-6f);

    // The fixed seed makes the tally repeatable; the limits lie 100 either side of the expected
    // 500.
    engine::Random::InitState(3);
    int trues = 0;
    for (int i = 0; i < 1000; ++i) trues += MathUtils::GetRandomBool() ? 1 : 0;
    EXPECT_GT(trues, 400);
    EXPECT_LT(trues, 600);
}

TEST(DistanceTest, SquaresOnceAndComparesByValue) {
    Distance three(3.0f);
    Distance other(3.0f);
    EXPECT_EQ(three.ValueSqr(), 9.0f);
    EXPECT_EQ(three.ValueSqr(), 9.0f);
    EXPECT_TRUE(three == other);  // one square computed, the other not
    EXPECT_FALSE(three == Distance(4.0f));
    float nan = std::numeric_limits<float>::quiet_NaN();
    // Two NaN distances count as equal, unlike plain floats, for which NaN == NaN is false.
    EXPECT_TRUE(Distance(nan) == Distance(nan));
    // Zero and minus zero are equal floats with different bits, so a hash taken from the raw bits
    // would separate them.
    EXPECT_EQ(std::hash<Distance>{}(Distance(0.0f)), std::hash<Distance>{}(Distance(-0.0f)));
    EXPECT_EQ(Distance::MaxValue.Value(), std::numeric_limits<float>::max());
    // The minimum is the most negative float, not numeric_limits::min(), which is the smallest
    // positive normal value.
    EXPECT_EQ(Distance::MinValue.Value(), -std::numeric_limits<float>::max());
}

TEST(RangeTest, FilledFromContentAndPrinted) {
    Range<int> range;
    engine::ReadContext ctx;
    engine::FieldCodec<Range<int>>::Read(nlohmann::json{{"_start", 1}, {"_end", 5}}, range, ctx);
    EXPECT_EQ(range.Start(), 1);
    EXPECT_EQ(range.End(), 5);
    EXPECT_EQ(range.ToString(), "(Start:1, End:5)");

    engine::WriteContext out;
    EXPECT_EQ(engine::FieldCodec<Range<int>>::Write(range, out),
              (nlohmann::json{{"_start", 1}, {"_end", 5}}));
    // The underscore belongs to the key. Content with "start" raises an error instead of leaving
    // the range quietly unchanged.
    EXPECT_THROW(engine::FieldCodec<Range<int>>::Read(nlohmann::json{{"start", 1}}, range, ctx),
                 engine::ContentError);
}

using Assets::Source::Core::Util::Time::TimeScaleType;
using Assets::Source::Core::Util::Time::TimeUtils;

class Waiter : public engine::GameBehaviour {
    ENGINE_OBJECT(Waiter, engine::GameBehaviour)
public:
    // Execution pauses at co_await, so done turns true only once the chosen clock has covered the
    // wait.
    engine::Routine Wait(float seconds, TimeScaleType type) {
        co_await TimeUtils::GetWaitForSeconds(seconds, type);
        done = true;
    }
    bool done = false;
};
ENGINE_REGISTER(Waiter, engine::GameBehaviour, "Tests.TimeUtils.Waiter")

class TimeUtilsTest : public testkit::WorldTest {};

TEST_F(TimeUtilsTest, DeltaTimeFollowsTheNamedClock) {
    engine::Time::SetTimeScale(0.5f);
    Frames(2, 0.1f);
    // A frame of 0.1 at time scale 0.5 gives 0.1 * 0.5 = 0.05 scaled, while the unscaled step
    // stays 0.1.
    EXPECT_FLOAT_EQ(TimeUtils::GetDeltaTime(TimeScaleType::Scaled), 0.05f);
    EXPECT_FLOAT_EQ(TimeUtils::GetDeltaTime(TimeScaleType::Unscaled), 0.1f);
    try {
        // The cast produces a value with no named clock. Both functions throw a logic_error
        // containing the number, but their texts differ and are compared exactly.
        TimeUtils::GetDeltaTime(static_cast<TimeScaleType>(2));
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "unrecognized: timeScale:2");
    }
    try {
        TimeUtils::GetWaitForSeconds(1.0f, static_cast<TimeScaleType>(5));
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Unrecognized TimeScaleType:5");
    }
}

TEST_F(TimeUtilsTest, UnscaledWaitsRunWhileTheGameIsPaused) {
    auto* scaled = Spawn<Waiter>("Scaled");
    auto* real = Spawn<Waiter>("Real");
    engine::Time::SetTimeScale(0.0f);
    Frames();
    scaled->StartCoroutine(scaled->Wait(0.5f, TimeScaleType::Scaled));
    real->StartCoroutine(real->Wait(0.5f, TimeScaleType::Unscaled));
    Seconds(0.4);
    EXPECT_FALSE(real->done);
    // The unscaled wait is now at 0.6 of its 0.5 seconds and has ended; at scale zero the scaled
    // one has gained nothing.
    Seconds(0.2);
    EXPECT_TRUE(real->done);
    EXPECT_FALSE(scaled->done);
    engine::Time::SetTimeScale(1.0f);
    // None of the scaled wait elapsed during the pause, so it needs its full 0.5 seconds, which
    // these 0.6 cover.
    Seconds(0.6);
    EXPECT_TRUE(scaled->done);
}

}  // namespace
