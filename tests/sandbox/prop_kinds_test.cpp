// The throw sampler's interval and cap, and the portions of drinks and food.
#include "sandbox/props/prop_kinds.h"

#include <gtest/gtest.h>

#include "tests/kit/world_test.h"

namespace {

using Tamblin::QMPhysics::Toss;

TEST(TossTest, SamplesWithinTheIntervalAreIgnoredAndTheVelocityIsCapped) {
    Toss toss;
    toss.Stamp({0, 0, 0}, 1.0f, true);
    EXPECT_EQ(toss.Velocity(), engine::Vector3(0, 0, 0));
    toss.Stamp({0.1f, 0, 0}, 1.05f, false);  // not past the interval
    EXPECT_EQ(toss.Velocity(), engine::Vector3(0, 0, 0));
    toss.Stamp({0.1f, 0, 0}, 1.06f, false);  // 0.1 over the interval 0.05, whatever passed
    EXPECT_NEAR(toss.Velocity().x, 2.0f, 1e-4f);
    toss.Stamp({1.1f, 0, 0}, 1.26f, false);  // 1 unit: 20, capped at 10
    EXPECT_NEAR(toss.Velocity().magnitude(), 10.0f, 1e-4f);
    EXPECT_LT(toss.Velocity().magnitude(), toss.TossMagnitudeTrigger());
    toss.Stamp({5, 5, 5}, 1.27f, true);  // a new drag starts still
    EXPECT_EQ(toss.Velocity(), engine::Vector3(0, 0, 0));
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
