// The throw sampler's interval, speed and cap, and the portions of drinks and food.
#include "sandbox/props/prop_kinds.h"

#include <gtest/gtest.h>

#include "tests/kit/world_test.h"

namespace {

using Tamblin::QMPhysics::Toss;

TEST(TossTest, SamplesWithinTheIntervalAreIgnoredTheSpeedIsOverTheTimePassedAndTheThrowCapped) {
    Toss toss;
    toss.Stamp({0, 0, 0}, 1.0f, true);
    EXPECT_EQ(toss.Velocity(), engine::Vector3(0, 0, 0));
    toss.Stamp({0.1f, 0, 0}, 1.05f, false);  // not past the interval
    EXPECT_EQ(toss.Velocity(), engine::Vector3(0, 0, 0));
    toss.Stamp({0.1f, 0, 0}, 1.1f, false);  // 0.1 over the 0.1 s that passed
    EXPECT_NEAR(toss.Velocity().x, 1.0f, 1e-3f);
    EXPECT_FALSE(toss.IsPastTrigger());
    toss.Stamp({1.1f, 0, 0}, 1.3f, false);  // 1 unit in 0.2 s: 5, under the cap and the trigger
    EXPECT_NEAR(toss.Speed(), 5.0f, 1e-3f);
    EXPECT_FALSE(toss.IsPastTrigger());
    toss.Stamp({2.1f, 0, 0}, 1.36f, false);  // a flick: 1 unit in 0.06 s, past the trigger
    EXPECT_NEAR(toss.Speed(), 1.0f / 0.06f, 1e-2f);
    EXPECT_TRUE(toss.IsPastTrigger());
    EXPECT_NEAR(toss.Velocity().magnitude(), 10.0f, 1e-4f);  // thrown at the cap
    toss.Stamp({5, 5, 5}, 1.37f, true);                      // a new drag starts still
    EXPECT_EQ(toss.Velocity(), engine::Vector3(0, 0, 0));
    EXPECT_FALSE(toss.IsPastTrigger());
}

class ConsumablesTest : public testkit::WorldTest {};

TEST_F(ConsumablesTest, ADrinkOrFoodIsConsumedOnceItsPortionsAreTaken) {
    auto* drink = Spawn<Tamblin::Props::Drink>("Juice");
    drink->numDrinksRequiredToConsume = 2;
    EXPECT_FALSE(drink->IsConsumed());
    drink->NumDrinksTakenn = 2;
    EXPECT_TRUE(drink->IsConsumed());
    auto* food = Spawn<Tamblin::Props::Food>("Apple");
    EXPECT_EQ(food->color2, engine::Color::black());
    ++food->NumBitesTaken;
    EXPECT_TRUE(food->IsConsumed());
}

}  // namespace
