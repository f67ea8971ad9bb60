// The search for actors around a point: layers 6 and 7 only, one entry per collider.
#include "levels/cutscenes/level_helper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/physics/sphere_collider.h"
#include "interaction/actors/actor.h"
#include "tests/kit/world_test.h"

namespace LevelsTests {
namespace {

using Game::Interaction::Actors::Actor;
using Game::Interaction::Actors::IActor;
using Game::Levels::Internal::Systems::Cutscenes::LevelHelper;

class LevelHelperTest : public testkit::WorldTest {
protected:
    // Makes a ball that touches whatever comes within 0.5 of `at`. Without a parent it stands
    // alone, with no actor above it.
    static engine::SceneObject* Ball(engine::SceneObject* parent, engine::Vector3 at, int layer) {
        auto* go = engine::SceneObject::Create("Ball");
        if (parent) go->transform()->SetParent(parent->transform());
        // Set after parenting, so `at` is a world position wherever the parent stands.
        go->transform()->SetPosition(at);
        go->SetLayer(layer);
        go->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
        return go;
    }
    static Actor* MakeActor(const char* name) {
        auto* actor = engine::SceneObject::Create(name)->AddComponent<Actor>();
        actor->SetName(name);
        return actor;
    }
};

TEST_F(LevelHelperTest, ListsTheActorOfEachColliderOnTheActorLayers) {
    // Nothing has been created yet, and the search must return an empty list.
    EXPECT_TRUE(LevelHelper::LookForActorsAroundRadius({}, 1.0f).empty());

    // Two colliders on different layers belong to one actor. Both lie in reach, so the actor is
    // listed twice.
    Actor* twice = MakeActor("twice");
    Ball(twice->sceneObject(), {0.5f, 0, 0}, 6);
    Ball(twice->sceneObject(), {-0.5f, 0, 0}, 7);
    Actor* own = MakeActor("own");  // the collider on the actor's own object
    own->sceneObject()->SetLayer(6);
    own->sceneObject()->AddComponent<engine::SphereCollider>();
    // As close as the others but on layer 10, so only its layer keeps it out.
    Actor* wrongLayer = MakeActor("wrong layer");
    Ball(wrongLayer->sceneObject(), {0, 0.5f, 0}, 10);
    Actor* far = MakeActor("far");
    // The near side of this ball is at 5 - 0.5 = 4.5, beyond the search radius of 1.
    Ball(far->sceneObject(), {5, 0, 0}, 6);
    Ball(nullptr, {0, 0, 0.5f}, 6);  // no actor above it
    Frames(1);

    std::vector<IActor*> found = LevelHelper::LookForActorsAroundRadius({}, 1.0f);
    // Two entries for "twice" and one for "own" make up the three, which leaves no room for the
    // wrong layer, the distant actor or the ball without one.
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(std::count(found.begin(), found.end(), static_cast<IActor*>(twice)), 2);
    EXPECT_EQ(std::count(found.begin(), found.end(), static_cast<IActor*>(own)), 1);
}

}  // namespace
}  // namespace LevelsTests
