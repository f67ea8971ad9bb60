// Parallax layers drift by depth and recycle their three tiles, only in the current sub-scene;
// confetti is placed once at the screen's edges and plays for its duration.
#include "hub/effects/parallax_and_confetti.h"

#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "hub/carousel/i_active_scene_check.h"
#include "tests/kit/world_test.h"

namespace {

using namespace engine;
using Tamblin::Effects::ConfettiCelebration;
using Tamblin::Effects::ParallaxingController;
using Tamblin::Effects::ParallaxingElement;

// Tests two effects that run only while a scene check says that their sub-scene is current. The
// check here is a plain flag, handed to each effect through its activeSceneCheckObject field and
// flipped by the tests to freeze or allow it. The parallax tests build a row of tiles and follow
// their local x over time; the confetti tests place a camera and three emitters and follow when
// these play. Objects are wired while inactive, so activation sees the finished setup.
class SwitchableCheck : public GameBehaviour, public Tamblin::IActiveSceneCheck {
    ENGINE_OBJECT(SwitchableCheck, GameBehaviour)
public:
    bool IsActiveScene() const override { return active; }
    bool active = true;
};

}  // namespace

// Registered with GameBehaviour as its base. The scene-check interface is a second C++ base that
// this line does not mention.
ENGINE_REGISTER(SwitchableCheck, engine::GameBehaviour, "HubTests.SwitchableCheck")

namespace {

class ParallaxTest : public testkit::WorldTest {
protected:
    // Builds one layer of tiles and activates it. The tiles all start at local x 0, and the
    // controller spreads them out. A further call replaces the check member, so it refers to the
    // latest controller's.
    ParallaxingController* Controller(ParallaxingController::Direction direction, int tiles = 3) {
        auto* go = SceneObject::Create("Parallax");
        go->SetActive(false);
        auto* controller = go->AddComponent<ParallaxingController>();
        check = SceneObject::Create("Check")->AddComponent<SwitchableCheck>();
        controller->activeSceneCheckObject = check;
        controller->direction = direction;
        controller->SceneMultiplier = -2.0f;  // its size counts
        controller->zDepthMultiplier = 0.5f;
        ParallaxingController::ParallaxingLayer layer;
        layer.name = "Hills";
        // Emptied first so that the tiles added below take the indexes from 0 up, whatever a new
        // layer starts with.
        layer.ParallaxingElements.clear();
        auto* row = SceneObject::Create("Row");
        // The tiles inherit this depth from their parent, which is where the expected MaxZDepth of
        // 10 comes from.
        row->transform()->SetPosition({0, 0, 10});
        for (int i = 0; i < tiles; ++i) {
            auto* tile = SceneObject::Create("Tile" + std::to_string(i));
            tile->transform()->SetParent(row->transform(), false);
            auto* element = tile->AddComponent<ParallaxingElement>();
            element->randomElements.emplace_back(SceneObject::Create("Bush")->transform());
            layer.ParallaxingElements.emplace_back(element);
        }
        // The layer is copied into the controller, so tests read and change it through the
        // controller from here on.
        controller->ParallaxingLayers.push_back(layer);
        go->SetActive(true);
        return controller;
    }
    // The index is a tile's place in the list, which stays the same when the tile jumps to the
    // other end of the row.
    static float X(ParallaxingController* c, int tile) {
        return c->ParallaxingLayers[0].ParallaxingElements[tile]->transform()->localPosition().x;
    }
    SwitchableCheck* check = nullptr;
};

TEST_F(ParallaxTest, TilesDriftByDepthAndTheLeftmostJumpsToTheFarRight) {
    auto* controller = Controller(ParallaxingController::Direction::Left);
    Frames(1);
    const auto& layer = controller->ParallaxingLayers[0];
    EXPECT_FLOAT_EQ(controller->MaxZDepth, 10.0f);
    // With tiles 15 wide centred at -15, 0 and 15, the row reaches one and a half widths, 22.5, to
    // either side.
    EXPECT_FLOAT_EQ(layer.MinPoint, -22.5f);
    EXPECT_FLOAT_EQ(layer.MaxPoint, 22.5f);
    // The first tile's depth is the reference depth: a layer that far stands still.
    EXPECT_FLOAT_EQ(layer.ElementMultiplier, 0.0f);

    // A nearer reference makes it move: depth 30 against z 10, 0.5 a unit, left.
    controller->MaxZDepth = 30.0f;
    // The value follows from (10 - 30) x 0.5 = -10. Times the multiplier's size of 2, that makes
    // 20 units a second to the left.
    controller->ParallaxingLayers[0].ElementMultiplier = -10.0f;
    Seconds(0.25);  // 20 units a second with |SceneMultiplier| 2
    // A quarter of a second covers 5 units, from -15 to -20. The tolerance of 0.4 is 0.02 seconds
    // of movement at this speed.
    EXPECT_NEAR(X(controller, 0), -15.0f - 5.0f, 0.4f);
    // After 0.4 seconds in all, tile 0 would be near -23, past the limit of -22.5. Tile 2 is near
    // 7 by then, so tile 0 reappears near 22.
    Seconds(0.15);  // tile 0 passes -22.5 and lands one width beyond tile 2
    EXPECT_NEAR(X(controller, 0), X(controller, 2) + 15.0f, 1e-4f);

    check->active = false;  // not the current sub-scene: frozen
    const float still = X(controller, 1);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(X(controller, 1), still);
}

TEST_F(ParallaxTest, ANullDirectionNeverMovesAndALayerWithoutThreeTilesIsNamed) {
    auto* still = Controller(ParallaxingController::Direction::Null);
    Seconds(1.0);
    // The tiles are still spread to their starting places. Only the drift is absent.
    EXPECT_FLOAT_EQ(X(still, 0), -15.0f);
    EXPECT_FLOAT_EQ(X(still, 2), 15.0f);

    Controller(ParallaxingController::Direction::Left, 2);
    // Gives the controller time to update with the incomplete layer. The exception count below
    // shows that it does not stumble over the absent third tile.
    Frames(2);
    EXPECT_TRUE(log.Has(LogType::Error,
                        "ParallaxingController on 'Parallax': layer 'Hills' needs three tiles; it "
                        "stays still"));
    EXPECT_EQ(log.Count(LogType::Exception), 0);
}

TEST_F(ParallaxTest, ACheckObjectThatIsNoCheckIsNamedAndTheEffectStaysStill) {
    auto* go = SceneObject::Create("Confetti");
    go->SetActive(false);
    auto* confetti = go->AddComponent<ConfettiCelebration>();
    // A Camera fits the field as a component but does not implement the check, which is the case
    // being reported.
    confetti->activeSceneCheckObject = SceneObject::Create("Plain")->AddComponent<Camera>();
    confetti->confettiLeft = SceneObject::Create("Left")->AddComponent<ParticleSystem>();
    go->SetActive(true);
    EXPECT_TRUE(log.Has(LogType::Error,
                        "ConfettiCelebration on 'Confetti': activeSceneCheckObject 'Plain' is no "
                        "IActiveSceneCheck; it stays still"));
    // With no usable check the call has to be ignored, even though the left emitter is there to be
    // played.
    confetti->PlayAllConfetti(2.0f);
    EXPECT_FALSE(confetti->confettiLeft->isPlaying());
}

// Gives each test a confetti effect with all three emitters, a scene check that allows it and a
// main camera from which the screen's edges follow.
class ConfettiTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        auto* camera = SceneObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        // A fixed aspect keeps the edges independent of any window. The camera is centred on x 0
        // and y 0, so left and right differ by sign.
        camera->AddComponent<Camera>()->SetAspect(2.0f);
        camera->transform()->SetPosition({0, 0, -10});
        auto* go = SceneObject::Create("Confetti");
        go->SetActive(false);
        confetti = go->AddComponent<ConfettiCelebration>();
        check = SceneObject::Create("Check")->AddComponent<SwitchableCheck>();
        confetti->activeSceneCheckObject = check;
        // Walks over the addresses of the three fields, so each one receives its own emitter.
        for (auto* field :
             {&confetti->confettiLeft, &confetti->confettiCenter, &confetti->confettiRight}) {
            auto* emitter = SceneObject::Create("Emitter")->AddComponent<ParticleSystem>();
            // Started before the effect is activated, so the first check of the test can prove
            // that activation stops it.
            emitter->Play();
            *field = emitter;
        }
        go->SetActive(true);
    }
    ConfettiCelebration* confetti = nullptr;
    SwitchableCheck* check = nullptr;
};

TEST_F(ConfettiTest, ConfettiIsPlacedOnceAndStopsADurationAfterTheLastPlay) {
    EXPECT_FALSE(confetti->confettiLeft->isPlaying());  // stopped when created
    check->active = false;
    confetti->PlayAllConfetti(2.0f);
    EXPECT_FALSE(confetti->confettiLeft->isPlaying());
    // Outside the current sub-scene nothing is placed either. The positions are left for the first
    // play that counts.
    EXPECT_FALSE(confetti->IsConfettiPositionSet());

    check->active = true;
    confetti->PlayAllConfetti(2.0f);
    ASSERT_TRUE(confetti->IsConfettiPositionSet());
    const auto left = confetti->confettiLeft->transform()->position();
    const auto top = confetti->confettiCenter->transform()->position();
    const auto right = confetti->confettiRight->transform()->position();
    // The emitters start at the origin, so these bounds show that each was moved to its own side.
    // The left one changes in x while its height stays 0.
    EXPECT_LT(left.x, -0.5f);
    EXPECT_GT(right.x, 0.5f);
    EXPECT_GT(top.y, 0.5f);
    EXPECT_FLOAT_EQ(left.y, 0.0f);
    EXPECT_FLOAT_EQ(confetti->confettiLeft->main().duration, 2.0f);

    Seconds(1.5);
    // The first play would have stopped at 2.0 seconds. Playing again at 1.5 moves the stop to
    // 3.5, so the center still emits at 2.5 and has ended by 3.6.
    confetti->PlayAllConfetti(2.0f);  // restarts; the stop moves to 2 s from now
    Seconds(1.0);
    EXPECT_TRUE(confetti->confettiCenter->isEmitting());
    Seconds(1.1);
    // Asks about emission, not playing, because particles already in the air may outlive the stop.
    EXPECT_FALSE(confetti->confettiCenter->isEmitting());
    // The second play must reuse the place found by the first.
    EXPECT_EQ(confetti->confettiLeft->transform()->position(), left);

    confetti->PlayAllConfetti(5.0f);
    // Takes effect at once, long before the 5 seconds are up, and leaves no particles behind.
    confetti->ForceStop();
    EXPECT_FALSE(confetti->confettiRight->isPlaying());
    EXPECT_EQ(confetti->confettiRight->particleCount(), 0);
}

}  // namespace
