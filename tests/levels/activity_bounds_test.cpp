/*
 * Steers heroes in and out of a box-shaped area and reads the result from
 * level.activationRequests, which holds the ids the level was asked to activate. A request can
 * arise in two ways: as frames pass while the leader is in the area, or at once when the party's
 * leader changes. The constructor wires the area to the fakes through the container, so the tests
 * only move heroes, change the leader or mute the area. Each test clears or checks the request
 * list before the step it is about, because old entries would count as new ones.
 */
#include <gtest/gtest.h>

#include "engine/di/di_container.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "interaction/actors/actor.h"
#include "levels/activities/activity_bounds_component.h"
#include "levels/contracts/i_character_party_system.h"
#include "tests/kit/levels/level_kit.h"

namespace LevelsTests {

using namespace testkit::levels;
using Game::Levels::Activities::Interfaces::IActivity;
using Game::Levels::Internal::Interfaces::ILevel;
using Game::Levels::Internal::Systems::Cameras::Interfaces::ICameraSystem;
namespace {

using Game::Levels::Activities::Bounds::ActivityBoundsComponent;
using Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem;

// An area of 4 units around the origin and two unit-sized heroes on kinematic bodies.
class ActivityBoundsTest : public testkit::WorldTest {
protected:
    ActivityBoundsTest() {
        level.Add(&activity);
        container.Bind<ILevel>().FromInstance(static_cast<ILevel*>(&level));
        container.Bind<ICharacterPartySystem>().FromInstance(
            static_cast<ICharacterPartySystem*>(&party));
        container.Bind<IActivity>().FromInstance(static_cast<IActivity*>(&activity));
        auto* go = engine::SceneObject::Create("Area");
        // The object stays inactive until its collider is set and its dependencies are injected,
        // so the area does not start with either missing.
        go->SetActive(false);
        collider = go->AddComponent<engine::BoxCollider>();
        collider->SetIsTrigger(true);
        // Centred on the origin, the box reaches from -2 to 2 on each axis.
        collider->SetSize({4, 4, 4});
        area = go->AddComponent<ActivityBoundsComponent>();
        area->SetBoundsCollider(collider);
        container.Inject(*area);
        go->SetActive(true);
        // Both heroes start at x = 10, well outside the box, so no test begins with a hero in the
        // area.
        pibbo = MakeHero("actor_character_pibbo", {10, 0, 0});
        zinni = MakeHero("actor_character_zinni", {10, 0, 5});
    }

    // The area listens to the party, which goes before the world.
    ~ActivityBoundsTest() override { engine::Object::DestroyImmediate(area->sceneObject()); }

    Game::Interaction::Actors::Actor* MakeHero(const std::string& name, engine::Vector3 at) {
        auto* go = engine::SceneObject::Create(name);
        go->transform()->SetPosition(at);
        // A kinematic body is not moved by gravity or contacts, so a hero stays where Place puts
        // it.
        go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        go->AddComponent<engine::BoxCollider>();
        auto* actor = go->AddComponent<Game::Interaction::Actors::Actor>();
        actor->SetName(name);
        level.RegisterActor(actor);
        return actor;
    }
    static void Place(Game::Interaction::Actors::Actor* hero, engine::Vector3 at) {
        hero->transform()->SetPosition(at);
    }

    // Declared before the fakes that take a reference to it, since members are built in this
    // order.
    Trace trace;
    FakeLevel level{trace};
    FakeParty party;
    FakeActivity activity{trace, "A"};
    engine::DiContainer container;
    engine::BoxCollider* collider = nullptr;
    ActivityBoundsComponent* area = nullptr;
    Game::Interaction::Actors::Actor* pibbo = nullptr;
    Game::Interaction::Actors::Actor* zinni = nullptr;
};

TEST_F(ActivityBoundsTest, TheLeaderWhollyInsideAsksForTheActivity) {
    party.leader = pibbo->Name();
    const struct {
        engine::Vector3 at;
        bool asks;
    } cases[] = {
        {{1.8f, 0, 0}, false},  // half outside
        {{1.4f, 0, 0}, true},   // wholly inside
    };
    // A unit hero at 1.8 spans 1.3 to 2.3 and crosses the face at 2; at 1.4 it spans 0.9 to 1.9
    // and fits. The first position already overlaps the trigger, so the second case also shows
    // that moving further in is enough, without a new entry.
    for (const auto& c : cases) {
        level.activationRequests.clear();
        Place(pibbo, c.at);
        Frames(3);
        EXPECT_EQ(!level.activationRequests.empty(), c.asks) << c.at.ToString();
        if (c.asks) {
            // Looks at the first request only, as the hero stays inside for several frames and the
            // number of requests is not part of the rule.
            EXPECT_EQ(level.activationRequests.front(), "A");
        }
    }
}

TEST_F(ActivityBoundsTest, OthersAreIgnoredUntilMadeLeaderInside) {
    party.leader = pibbo->Name();
    Place(zinni, {0, 0, 0});
    // The crate has a body and a collider but no Actor component.
    auto* stranger = engine::SceneObject::Create("Crate");
    stranger->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    stranger->AddComponent<engine::BoxCollider>();
    Frames(3);
    EXPECT_TRUE(level.activationRequests.empty());
    party.SetLeader(zinni->Name());
    // No frame runs between the leader change and this check, so the area has to answer the change
    // itself, and with exactly one request.
    EXPECT_EQ(level.activationRequests, (std::vector<std::string>{"A"}));
    level.activationRequests.clear();
    party.SetLeader(pibbo->Name());  // outside: its position is not in the box
    EXPECT_TRUE(level.activationRequests.empty());
}

TEST_F(ActivityBoundsTest, NothingIsAskedWhileActiveOrMuted) {
    party.leader = pibbo->Name();
    Place(pibbo, {0, 0, 0});
    activity.Activate();
    Frames(3);
    // Naming the same leader again covers the second way to a request, after the frames covered
    // the first.
    party.SetLeader(pibbo->Name());
    EXPECT_TRUE(level.activationRequests.empty());
    // With the activity inactive again, the mute is the only thing left that can hold requests
    // back.
    activity.Deactivate();

    // The first wait alone would end at 1.0 s. The second call at 0.5 s moves the end to 1.5 s, so
    // the collider is still off at 1.4 s and on again at 1.6 s.
    area->DeactivateForTime(1.0f);
    Seconds(0.5);
    area->DeactivateForTime(1.0f);  // restarts the wait
    Seconds(0.9);
    EXPECT_FALSE(collider->enabled());
    // The hero is still at the origin, so a mute must also silence leader changes, not just the
    // trigger.
    party.SetLeader(pibbo->Name());
    EXPECT_TRUE(level.activationRequests.empty());
    Seconds(0.2);
    EXPECT_TRUE(collider->enabled());
    // The hero has not moved since before the mute; switching the collider back on is enough for a
    // new request.
    Frames(3);
    EXPECT_FALSE(level.activationRequests.empty());
}

}  // namespace
}  // namespace LevelsTests
