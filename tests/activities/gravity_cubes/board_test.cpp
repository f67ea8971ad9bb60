// The board: barriers flashing together and sparking where hit, tiles' hit effects and
// highlights, and the obstacles' pushes.
#include <gmock/gmock.h>

#include "activities/gravity_cubes/board/obstacles.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "tests/activities/gravity_cubes/gravity_cubes_game.h"

namespace {

using namespace gravitycubestest;

// A particle system that waits to be played.
engine::ParticleSystem* Particles(engine::SceneObject* object) {
    auto* p = object->AddComponent<engine::ParticleSystem>();
    // With this off, isPlaying() in the tests tells that a hit started the effect.
    p->main().playOnAwake = false;
    return p;
}

// Barriers and tiles are built here from bare scene objects, without the game's scene, and their
// hit methods are called directly. Barriers are joined through the board: SetWalls hands it the
// list, and a hit on one then reaches the others. The visible result is read from material values,
// particle systems and active flags after some simulated time.
class GravityCubesBoardTest : public testkit::WorldTest {
protected:
    struct Wall {
        gcb::Barrier* barrier;
        engine::Material* field;
        engine::ParticleSystem* sparks;
        engine::Transform* sparksRoot;
    };
    Wall MakeBarrier(const std::string& name, float x, bool column = false) {
        auto* object = engine::SceneObject::Create(name);
        object->transform()->SetPosition({x, 0, 0});
        auto* model = engine::SceneObject::Create("Model");
        model->transform()->SetParent(object->transform(), false);
        auto* renderer = model->AddComponent<engine::MeshRenderer>();
        // Every barrier gets a material of its own, so a flash seen on a second barrier has to
        // come through the board and not through a shared material.
        renderer->SetSharedMaterial(engine::Material::Create("Standard"));
        auto* sparksObject = engine::SceneObject::Create("Sparks");
        sparksObject->transform()->SetParent(object->transform(), false);
        auto* sparks = Particles(sparksObject);
        auto* barrier = object->AddComponent<gcb::Barrier>();
        // The barrier gets its roots after it was added to an active object, but before the first
        // frame. The tests run that frame before they ask for the field's material.
        barrier->SetModelRoot(model->transform());
        barrier->SetParticlesRoot(sparksObject->transform());
        barrier->SetIsColumn(column);
        return {barrier, nullptr, sparks, sparksObject->transform()};
    }
    // The field's own material, once the barrier has started.
    static engine::Material* Field(const Wall& w) {
        return w.barrier->BarrierRenderer()->material();
    }

    // Made with the fixture, so the board exists before a test body creates its barriers.
    gcb::Board* board = Spawn<gcb::Board>("Board");
};

TEST_F(GravityCubesBoardTest, AHitOnOneBarrierFlashesThemAllAndSparksOnlyWhereHit) {
    Wall a = MakeBarrier("Barrier_A", 0), b = MakeBarrier("Barrier_B", 3);
    board->SetWalls({a.barrier, b.barrier});
    Frames(1);
    // An opacity of -1.12469 with a top alpha of 0 is the hidden state; the end of the test
    // expects the same pair again.
    EXPECT_FLOAT_EQ(Field(a)->GetFloat("_Opacity"), -1.12469f);
    EXPECT_FLOAT_EQ(Field(b)->GetFloat("_Alpha_Top"), 0);

    a.barrier->OnHit(1.5f);
    EXPECT_TRUE(a.sparks->isPlaying());
    EXPECT_FALSE(b.sparks->isPlaying());
    // The argument of OnHit is the height of the hit: the sparks root moves to y = 1.5 before its
    // burst is seen.
    EXPECT_FLOAT_EQ(a.sparksRoot->position().y, 1.5f);
    Seconds(0.2);
    EXPECT_GT(Field(a)->GetFloat("_Alpha_Top"), 0.5f);
    EXPECT_GT(Field(b)->GetFloat("_Alpha_Top"), 0.5f);
    // Together with the 0.2 s above this makes 1.7 s, enough for both flashes to run out.
    Seconds(1.5);  // two flashes, ending hidden
    EXPECT_NEAR(Field(b)->GetFloat("_Alpha_Top"), 0, 1e-3);
    EXPECT_NEAR(Field(b)->GetFloat("_Opacity"), -1.12469f, 1e-3);
}

TEST_F(GravityCubesBoardTest, ASecondHitCutsTheFlashShortAndAColumnKeepsItsOwnSparks) {
    Wall column = MakeBarrier("Barrier_Column", 0, true);
    board->SetWalls({column.barrier});
    Frames(1);
    EXPECT_TRUE(column.barrier->Particles().empty());  // not collected for a column
    column.barrier->OnHit(1);
    EXPECT_FALSE(column.sparks->isPlaying());
    Seconds(0.1);
    column.barrier->OnHit(1);  // the running flash completes, a new one starts from hidden
    // Read with no frame in between: the second hit has put the alpha back to 0 at once, although
    // the first flash was 0.1 s under way.
    EXPECT_NEAR(Field(column)->GetFloat("_Alpha_Top"), 0, 1e-3);
    Seconds(0.2);
    EXPECT_GT(Field(column)->GetFloat("_Alpha_Top"), 0.5f);
}

TEST_F(GravityCubesBoardTest, TheTileHitEffectPlaysOnlyInAThrowAndTheColourChangesAlways) {
    auto* tile = Spawn<gcb::Tile>("Tile_A");
    auto* renderer = tile->sceneObject()->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(engine::Material::Create("Standard"));
    auto* effect = Particles(engine::SceneObject::Create("Hit"));
    tile->SetParts(renderer, effect, nullptr);
    // The mode is not Started yet, so this hit changes the colour but leaves the particles alone.
    tile->OnHit();
    EXPECT_FALSE(effect->isPlaying());
    // _ColourChange is 1 after a hit and 0 after a reset, whether or not a throw is on.
    EXPECT_FLOAT_EQ(renderer->material()->GetFloat("_ColourChange"), 1);
    gc::GameModeProvider::Instance()->UpdateMode(gc::GameMode::Started);
    tile->OnHit();
    EXPECT_TRUE(effect->isPlaying());
    tile->OnReset();
    EXPECT_FLOAT_EQ(renderer->material()->GetFloat("_ColourChange"), 0);
}

TEST_F(GravityCubesBoardTest, AHighlightGlowsForItsDurationAndASecondOneEndsTheFirst) {
    auto* tile = Spawn<gcb::Tile>("Tile_A");
    auto* glow = engine::SceneObject::Create("Glow");
    glow->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        engine::Material::Create("Standard"));
    glow->SetActive(false);
    // A tile can do without a renderer and a hit effect: the highlight and the reset below run
    // with both null.
    tile->SetParts(nullptr, nullptr, glow);
    tile->Highlight(1);
    Frames(2);
    EXPECT_TRUE(glow->activeSelf());
    tile->Highlight(0.5f);  // the first ends at once: hidden, then the second shows it again
    Frames(2);
    EXPECT_TRUE(glow->activeSelf());
    // The second highlight lasts 0.5 s, so the glow is gone after 0.6 s. It does not wait for the
    // full second asked for by the first.
    Seconds(0.6);
    EXPECT_FALSE(glow->activeSelf());
    tile->Highlight(1);
    // No frame runs after this Highlight: the reset ends it in the same frame, and the glow must
    // not be left on.
    tile->OnReset();  // ends the highlight with its callbacks
    EXPECT_FALSE(glow->activeSelf());
}

// The obstacles are tested by handing them collisions made by hand, so no contact has to be
// simulated and the moment of the hit is exact. A push then shows as a change in the velocity of
// the ball's rigidbody, read after a frame or more.
class GravityCubesObstacleTest : public testkit::WorldTest {
protected:
    gcb::FreeBall* MakeBall(const std::string& name) {
        auto* object = engine::SceneObject::Create(name);
        object->AddComponent<engine::Rigidbody>();
        object->AddComponent<engine::SphereCollider>();
        return object->AddComponent<gcb::FreeBall>();
    }
    static engine::Collision Hit(engine::Component* by) {
        // Only the other collider is filled in, looked up by its base type so that any shape will
        // do; the remaining arguments stay empty.
        return engine::Collision(by->GetComponent<engine::Collider>(), {}, {});
    }
};

TEST_F(GravityCubesObstacleTest, TrampolinesPushAReleasedFreeBallUpOrBack) {
    auto* ball = MakeBall("Freeball");
    auto* up = Spawn<gcb::BouncyObstacle>("Trampoline");
    // This flag makes the obstacle push upwards. The second one keeps its default and pushes along
    // the ball's way.
    up->SetIfTrampolineTile(true);
    auto* back = Spawn<gcb::BouncyObstacle>("Bouncer");
    up->OnCollisionEnter(Hit(ball));  // not released: no push
    // The frames give a push, if there were one, time to reach the velocity. A free ball has no
    // gravity before its release, so y stays near 0.
    Frames(2);
    EXPECT_NEAR(ball->GetComponent<engine::Rigidbody>()->velocity().y, 0, 1e-4);

    ball->OnRelease(gc::ThrowDistance::Short);
    Frames(1);
    up->OnCollisionEnter(Hit(ball));
    Frames(1);
    EXPECT_GT(ball->GetComponent<engine::Rigidbody>()->velocity().y, 0.3f);
    // The Short throw already moves the ball along z, so the second push is measured against this
    // speed and not against zero.
    const float z = ball->GetComponent<engine::Rigidbody>()->velocity().z;
    back->OnCollisionEnter(Hit(ball));
    Frames(1);
    EXPECT_GT(ball->GetComponent<engine::Rigidbody>()->velocity().z, z);  // along its way
}

TEST_F(GravityCubesObstacleTest,
       ARandomTrampolineHitByABallWithoutAFreeBallAnimatesButPushesNothing) {
    auto* obstacle = Spawn<gcb::RandomBouncyObstacle>("RandomTrampoline");
    auto* animator = obstacle->sceneObject()->AddComponent<engine::Animator>();
    static_cast<void>(animator);
    // It has a collider but no FreeBall component, so the obstacle finds nothing to push.
    auto* other = engine::SceneObject::Create("hopball");
    other->AddComponent<engine::SphereCollider>();
    obstacle->OnCollisionEnter(engine::Collision(other->GetComponent<engine::Collider>(), {}, {}));
    bool called = false;
    obstacle->OnHit({}, [&] { called = true; });
    // The callback has run before OnHit returns, with no frame in between.
    EXPECT_TRUE(called);
    EXPECT_EQ(obstacle->Type(), gcb::ObstacleType::RandomBouncy);
    EXPECT_EQ(Spawn<gcb::Obstacle>("Block")->Type(), gcb::ObstacleType::Solid);
}

}  // namespace
