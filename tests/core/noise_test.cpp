// Looping value noise: keys drawn once, passed through exactly, blended with the quadratic
// in-out ease, and wrapped with period 1.
#include "core/geometry/noise.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/random/random.h"

namespace {

using Vimmet::Noise;

constexpr float kTolerance = 1e-5f;

TEST(NoiseTest, PassesThroughKeysAndBlendsNeighbours) {
    engine::Random::InitState(42);
    Noise::D1 noise;
    const auto& keys = noise.keyValues;
    ASSERT_EQ(keys.size(), 10u);
    for (float key : keys) {
        EXPECT_GE(key, 0.0f);
        EXPECT_LE(key, 1.0f);
    }
    EXPECT_NEAR(noise.Evaluate(0.3f), keys[3], kTolerance);
    EXPECT_NEAR(noise.Evaluate(0.35f), (keys[3] + keys[4]) / 2.0f, kTolerance);
    // A quarter of the way the ease has covered only an eighth.
    EXPECT_NEAR(noise.Evaluate(0.325f), keys[3] + (keys[4] - keys[3]) * 0.125f, kTolerance);
    // The last key blends back into the first.
    EXPECT_NEAR(noise.Evaluate(0.95f), (keys[9] + keys[0]) / 2.0f, kTolerance);
}

TEST(NoiseTest, RepeatsWithPeriodOneForNegativeTimesToo) {
    Noise::D1 noise;
    EXPECT_EQ(noise.Evaluate(1.0f), noise.Evaluate(0.0f));
    EXPECT_EQ(noise.Evaluate(0.0f), noise.keyValues[0]);
    for (float t : {0.13f, 0.5f, 0.87f}) {
        EXPECT_NEAR(noise.Evaluate(t - 1.0f), noise.Evaluate(t), kTolerance) << t;
        EXPECT_NEAR(noise.Evaluate(t + 3.0f), noise.Evaluate(t), kTolerance) << t;
    }
    EXPECT_NEAR(noise.Evaluate(-0.1f), noise.Evaluate(0.9f), kTolerance);
    // Just below 1 the ring is at its last blend, heading back to the first key.
    EXPECT_NEAR(noise.Evaluate(0.99999994f), noise.keyValues[0], 1e-4f);
}

TEST(NoiseTest, VectorKeysDrawComponentsInOrderAndShareTheBlend) {
    engine::Random::InitState(7);
    Noise::D3 noise(2);
    engine::Random::InitState(7);
    for (const auto& key : noise.keyValues) {
        EXPECT_EQ(key.x, engine::Random::value());
        EXPECT_EQ(key.y, engine::Random::value());
        EXPECT_EQ(key.z, engine::Random::value());
    }
    auto half = noise.Evaluate(0.25f);
    auto expected = (noise.keyValues[0] + noise.keyValues[1]) * 0.5f;
    EXPECT_NEAR(half.x, expected.x, kTolerance);
    EXPECT_NEAR(half.z, expected.z, kTolerance);

    Noise::D2 flat(4);
    auto at = flat.Evaluate(0.5f);
    EXPECT_EQ(at.x, flat.keyValues[2].x);
    EXPECT_EQ(at.y, flat.keyValues[2].y);
}

TEST(NoiseTest, OneKeyIsConstantAndNoKeysIsRefused) {
    Noise::D1 single(1);
    for (float t : {0.0f, 0.2f, 0.5f, 0.99f, -3.7f})
        EXPECT_EQ(single.Evaluate(t), single.keyValues[0]);
    EXPECT_THROW(Noise::D1(0), std::invalid_argument);
    EXPECT_THROW(Noise::D2(-1), std::invalid_argument);
}

}  // namespace
