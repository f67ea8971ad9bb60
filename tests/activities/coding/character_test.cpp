// The coding hero's moves, its gear and the point it looks at while waiting.
#include "activities/coding/character/character.h"

#include <gmock/gmock.h>

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "tests/kit/world_test.h"

namespace {

namespace vcc = Game::Levels::Activities::VorboCoding::Coding;
using vcc::Character::CharacterAnimationSettings;
using vcc::Character::CharacterMovement;

class CodingHeroTest : public testkit::WorldTest {
protected:
    // The waits in the tests are worked out from these durations, so a change here means changing
    // them too. The settings are handed over before any move is asked for.
    void SetUp() override {
        auto* go = engine::SceneObject::Create("Hero");
        settings = go->AddComponent<CharacterAnimationSettings>();
        settings->move.duration = 1;
        settings->bump.duration = 0.25f;
        settings->teleport.duration = 0.5f;
        settings->teleport.depth = 2;
        settings->teleport.delayBeforeMoving = 0.5f;
        movement = go->AddComponent<CharacterMovement>();
        movement->SetSettings(settings);
        hero = go->transform();
    }
    CharacterAnimationSettings* settings = nullptr;
    CharacterMovement* movement = nullptr;
    engine::Transform* hero = nullptr;
};

TEST_F(CodingHeroTest, AWalkTakesAMoveATileAndAHalfMoveHalfWhateverTheDistance) {
    int tiles = 0;
    // The callback runs as each tile's move begins, not as it ends: the first within a frame, the
    // second after 1 s, the third after 2 s. The hero is therefore still short of z = 6 just
    // before 3 s, although all three calls have been made.
    movement->Walk({{0, 0, 2}, {0, 0, 4}, {0, 0, 6}}, [&] { ++tiles; });
    Frames(1);
    EXPECT_EQ(tiles, 1);
    Seconds(1.05);
    EXPECT_EQ(tiles, 2);
    Seconds(1.9);
    EXPECT_EQ(tiles, 3);
    EXPECT_LT(hero->position().z, 6);
    Seconds(0.1);
    EXPECT_NEAR(hero->position().z, 6, 1e-4);

    bool arrived = false;
    // The target is 54 units away, yet the move takes half of the 1 s duration, so the speed
    // depends on the distance.
    movement->HalfwayMove({0, 0, 60}, [&] { arrived = true; });
    Seconds(0.45);
    EXPECT_FALSE(arrived);
    Seconds(0.1);
    EXPECT_TRUE(arrived);
}

TEST_F(CodingHeroTest, ABumpPlaysFourLegsAndCallsBackAtBothArrivals) {
    std::vector<float> arrivals;
    bool done = false;
    // Four legs of 0.25 s make 1 s, hence the checks at 0.9 s and 1.1 s. The hero goes from x = 0
    // to 1 and back twice; the callback fires at each arrival at 1, and completion is reported
    // apart, by the returned animation.
    movement->Bump({1, 0, 0}, [&] { arrivals.push_back(hero->position().x); })->OnComplete([&] {
        done = true;
    });
    Seconds(0.9);
    EXPECT_FALSE(done);
    Seconds(0.2);
    EXPECT_TRUE(done);
    ASSERT_EQ(arrivals.size(), 2u);
    for (float x : arrivals) EXPECT_NEAR(x, 1, 1e-4);
    EXPECT_NEAR(hero->position().x, 0, 1e-4);
}

TEST_F(CodingHeroTest, ASpinSinksAndRisesAtTheEnd) {
    bool rising = false, done = false;
    float yAtRise = 0;
    // The delay, the sinking and the rising take 0.5 s each. The checks at 0.45 s, 1.05 s and 1.55
    // s fall just before the first ends and just after the other two. The sideways jump to x = 4
    // happens at depth 2, before the rise.
    movement->Spin(
        {4, 0, 0},
        [&] {
            rising = true;
            yAtRise = hero->position().y;
        },
        [&] { done = true; });
    Seconds(0.45);
    EXPECT_EQ(hero->position(), engine::Vector3::zero());  // the delay
    Seconds(0.6);
    EXPECT_TRUE(rising);
    EXPECT_NEAR(hero->position().x, 4, 1e-4);  // placed under the end
    EXPECT_NEAR(yAtRise, -2, 0.1);
    Seconds(0.5);
    EXPECT_TRUE(done);
    EXPECT_NEAR(hero->position().y, 0, 1e-4);
}

TEST_F(CodingHeroTest, AnInactiveGearNeverTurnsAndAnActiveOneTurnsBySpeedPlusFrame) {
    for (bool active : {false, true}) {
        auto* go = engine::SceneObject::Create("Gear");
        // The object stays inactive while it is put together, so the gear has its renderer and its
        // flag before it first wakes.
        go->SetActive(false);
        auto* gearObject = engine::SceneObject::Create("Cog");
        gearObject->transform()->SetParent(go->transform());
        auto* renderer = gearObject->AddComponent<engine::Renderer>();
        renderer->SetMaterial(engine::Material::Create("Gear"));
        // Starting half transparent makes a fade in either direction visible on the inactive gear.
        renderer->material()->SetColor(engine::Color{1, 1, 1, 0.5f});
        auto* gear = go->AddComponent<vcc::Character::CharacterGearController>();
        gear->SetGear(active, renderer, nullptr);
        go->SetActive(true);
        gear->SetAvailability(true);
        Frames(10);
        if (!active) {
            EXPECT_EQ(gear->GearAngle(), 0);
            EXPECT_EQ(renderer->material()->color().a, 0.5f);  // no fade either
            continue;
        }
        // Each frame adds a fixed 0.2 plus the frame's time, so ten frames give 2 plus ten frame
        // times.
        EXPECT_NEAR(gear->GearAngle(), 10 * (0.2f + kFrame), 1e-3);
        EXPECT_NEAR(gearObject->transform()->eulerAngles().y, gear->GearAngle(), 1e-2);
        gear->SetAvailability(false);
        Seconds(1.1);
        EXPECT_NEAR(renderer->material()->color().a, 0, 1e-3);
        // The angle is taken once the fade-out is over; from then on it must not change at all.
        const float angle = gear->GearAngle();
        Frames(5);
        EXPECT_EQ(gear->GearAngle(), angle);
    }
}

TEST_F(CodingHeroTest, ThePointOfInterestReturnsExactlyToWhereItWasMade) {
    auto* go = engine::SceneObject::Create("Point");
    go->transform()->SetPosition({1, 2, 3});
    auto* point = go->AddComponent<vcc::MovingObjectOfInterest>();
    point->Move(false);
    Seconds(1.1);
    EXPECT_NEAR(go->transform()->position().y, 12, 1e-3);
    // The second move is cut short at 0.5 s by the return. The comparison is exact, so the point
    // has to go back to its remembered start; undoing an offset from wherever it had got to would
    // miss it.
    point->Move(false);
    Seconds(0.5);
    point->Move(true);
    Seconds(1.1);
    EXPECT_EQ(go->transform()->position(), (engine::Vector3{1, 2, 3}));
}

}  // namespace
