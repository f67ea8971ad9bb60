// Background characters: the pool handed to routes, the route orders, taps, celebrations and
// the interaction requests the active activities get.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_middleware.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/box_collider.h"
#include "engine/render/renderer.h"
#include "hub/characters/background_npc.h"
#include "hub/characters/background_npc_manager.h"
#include "hub/characters/npc_way_point_manager.h"
#include "hub/characters/npc_waypoint.h"
#include "interaction/actors/actor.h"
#include "levels/activities/activity_base.h"
#include "levels/heroes/voice/sound_config.h"
#include "tests/kit/world_test.h"

namespace {

using namespace engine;
using Tamblin::Audio::SoundConfig;
using Tamblin::Hub::BackgroundNPC;
using Tamblin::Hub::BackgroundNPCManager;
using Tamblin::Hub::NPCWaypoint;
using Tamblin::Hub::NPCWayPointManager;
using Tamblin::Levels::Activities::ActivityBase;
using Tamblin::Levels::Activities::CelebrationKind;
using Tamblin::Levels::Activities::INPCWayPointManager;

// An activity whose active flag and celebrations the test sets, recording the requests.
class WatchingActivity : public ActivityBase {
    ENGINE_OBJECT(WatchingActivity, ActivityBase)
public:
    std::vector<INPCWayPointManager*> requests;
    // Sets the flag directly, with none of the steps of a real activity's start. An activity on
    // which this is not called counts as inactive.
    void SetActive(bool value) { _isActive = value; }
    void Cheer() { RaiseCelebrationEvent(CelebrationKind::Large); }
    // Only records the route, so a test can check which routes asked and how often.
    void NotifyNPCInteractionRequest(INPCWayPointManager* route) override {
        requests.push_back(route);
    }
};
ENGINE_REGISTER(WatchingActivity, ActivityBase, "HubTests.WatchingActivity")

class BackgroundCharactersTest : public testkit::WorldTest {
protected:
    // Shared by all routes of a test. It holds one key for each voice, and the gender of the
    // character decides which is played.
    SoundConfig* voice = nullptr;

    void SetUp() override {
        auto* floor = SceneObject::Create("Floor");
        // The box is 1 high and centred at -0.5, so its top is at y = 0, the height of the
        // waypoints. At 40 across it reaches 20 to each side, which takes in the farthest waypoint
        // at x = 15 and the characters' first place at z = -10.
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->SetSize({40, 1, 40});
        auto* surface = SceneObject::Create("Surface")->AddComponent<NavMeshSurface>();
        surface->SetBuildOnEnable(false);
        // Built only now that the floor exists, since without a mesh no agent could walk. A
        // failure here ends the set-up, and gtest then leaves out the test body.
        ASSERT_TRUE(surface->BuildNavMesh());
        voice = ConfigAsset::CreateInstance<SoundConfig>();
        voice->SetSoundKey("vo_npc_male");
        voice->SetSoundKeyFemale("vo_npc_female");
    }

    SceneObject* Character(const std::string& name, const std::string& gender = "Female",
                           bool withRenderer = true) {
        auto* go = SceneObject::Create(name);
        // The character stays inactive while it is put together. Being handed to a route is what
        // switches it on, so activeSelf later tells whether the pool entry was used.
        go->SetActive(false);
        go->transform()->SetPosition({0, 0, -10});
        auto* agent = go->AddComponent<NavMeshAgent>();
        // Fast enough to cover the 3 units between neighbouring waypoints in a fraction of a
        // second. Avoidance is off because several characters share the same waypoints and would
        // otherwise steer round each other.
        agent->SetSpeed(20);
        agent->SetAcceleration(200);
        agent->SetObstacleAvoidanceType(ObstacleAvoidanceType::NoObstacleAvoidance);
        go->AddComponent<Game::Interaction::Actors::Actor>();
        go->AddComponent<BackgroundNPC>()->SetGender(gender);
        auto* body = SceneObject::Create(name + "Body");
        body->transform()->SetParent(go->transform(), false);
        body->AddComponent<Animator>();
        // Goes on the child and not on the character itself, so it has to be looked for among the
        // children, as RendererOf does. Leaving it out gives a pool entry that no route can use.
        if (withRenderer) body->AddComponent<Renderer>();
        return go;
    }
    NPCWaypoint* Waypoint(const std::string& name, const Vector3& at) {
        auto* w = SceneObject::Create(name)->AddComponent<NPCWaypoint>();
        w->transform()->SetPosition(at);
        return w;
    }
    NPCWayPointManager* Route(std::vector<NPCWaypoint*> waypoints, bool looping = false) {
        auto* go = SceneObject::Create("Route");
        // Inactive until Manager switches it on, so that it does not start before it has been
        // given a character.
        go->SetActive(false);
        auto* route = go->AddComponent<NPCWayPointManager>();
        route->SetWaypoints(std::move(waypoints));
        route->SetLooping(looping);
        route->SetSFX(voice);
        return route;
    }
    BackgroundNPCManager* Manager(std::vector<SceneObject*> pool,
                                  std::vector<NPCWayPointManager*> routes,
                                  std::vector<ActivityBase*> activities = {}) {
        auto* go = SceneObject::Create("Manager");
        // The manager gets its pool, routes and activities while inactive and is switched on after
        // that; the routes follow last. By the time this returns the characters are handed out,
        // and tests can ask HasCharacter without running a frame.
        go->SetActive(false);
        auto* manager = go->AddComponent<BackgroundNPCManager>();
        manager->SetPool(std::move(pool));
        // Passed without a move, unlike the other two lists, because the loop below still needs
        // the routes.
        manager->SetRoutes(routes);
        manager->SetActivities(std::move(activities));
        go->SetActive(true);
        for (auto* r : routes) r->sceneObject()->SetActive(true);
        return manager;
    }
    static Renderer* RendererOf(NPCWayPointManager* route) {
        // Needs a route that has a character: an empty one has no agent to start from.
        return route->AgentTransform()->sceneObject()->GetComponentInChildren<Renderer>();
    }
    // The voice keys played so far.
    static std::vector<std::string> Voices() {
        std::vector<std::string> out;
        // The list grows over the whole test, so later expectations repeat the keys heard earlier.
        for (auto& p : AudioMiddleware::plays()) out.push_back(p.key);
        return out;
    }
    // The waypoints arrived at, in order, over `seconds`.
    std::vector<std::string> Arrivals(NPCWayPointManager* route, double seconds) {
        std::vector<std::string> out;
        // An arrival is a change from false to true between two frames. Starting from the present
        // state keeps a stop already under way out of the list.
        bool was = route->ArrivedAtWayPoint();
        for (double t = 0; t < seconds; t += kFrame) {
            Frames(1);
            bool now = route->ArrivedAtWayPoint();
            if (now && !was) out.push_back(route->CurrentWaypoint()->sceneObject()->name());
            was = now;
        }
        return out;
    }
};

TEST_F(BackgroundCharactersTest, RoutesGetDistinctCharactersAndALackingEntryLeavesItsRouteEmpty) {
    auto* a = Character("A");
    auto* b = Character("B");
    auto* w = Waypoint("W", {0, 0, 0});
    auto* r0 = Route({w});
    auto* r1 = Route({w});
    auto* r2 = Route({w});
    Manager({a, b}, {r0, r1, r2});
    ASSERT_TRUE(r0->HasCharacter());
    ASSERT_TRUE(r1->HasCharacter());
    // Only that the two differ is checked, not which character goes to which route.
    EXPECT_NE(r0->AgentTransform(), r1->AgentTransform());
    EXPECT_FALSE(r2->HasCharacter());
    EXPECT_TRUE(a->activeSelf() && b->activeSelf());
    EXPECT_EQ(r0->AgentTransform()->position(), Vector3(0, 0, 0));  // starts on its waypoint

    // Has everything but a Renderer. It comes with a manager and a pool of its own, so the route
    // has no other character to fall back on.
    auto* bare = Character("Bare", "Female", false);
    auto* r3 = Route({w});
    Manager({bare}, {r3});
    EXPECT_FALSE(r3->HasCharacter());
    EXPECT_FALSE(bare->activeSelf());
    EXPECT_TRUE(log.Has(LogType::Error,
                        "BackgroundNPCManager: pool entry 'Bare' has no a Renderer; its route "
                        "stays empty"));
    Frames(3);  // an empty route does nothing
}

TEST_F(BackgroundCharactersTest, ARouteTurnsAtItsEndsOrLoops) {
    auto* a = Waypoint("A", {0, 0, 0});
    auto* b = Waypoint("B", {3, 0, 0});
    auto* c = Waypoint("C", {6, 0, 0});
    auto* back = Route({a, b, c});
    auto* loop = Route({a, b, c}, true);
    Manager({Character("X"), Character("Y")}, {back, loop});
    auto walked = Arrivals(back, 6);
    // Without this check, the begin() + 9 below could run past the end of the list. The nine
    // arrivals show the turn: the far end C is arrived at twice running, the near end A once, and
    // then the walk repeats.
    ASSERT_GE(walked.size(), 9u);
    EXPECT_EQ(std::vector<std::string>(walked.begin(), walked.begin() + 9),
              (std::vector<std::string>{"A", "B", "C", "C", "B", "A", "B", "C", "C"}));
    // This route has been walking during the six seconds above, so the list may begin at any
    // waypoint. That is why each arrival is compared only with the one before it.
    auto seen = Arrivals(loop, 3);
    ASSERT_GE(seen.size(), 4u);
    // Indexed by the letter of the previous waypoint: after "C" the index is 'C' - 'A' = 2, which
    // gives "A".
    const std::string next[] = {"B", "C", "A"};  // after A, B, C
    for (std::size_t i = 1; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], next[seen[i - 1][0] - 'A']) << i;
}

TEST_F(BackgroundCharactersTest, ATapWhileWalkingWavesWithTheVoiceOfItsGender) {
    // At the speed of 4 set below, the 15 units take almost four seconds. That leaves the woman
    // still walking when her tap comes, about 1.8 seconds after the man's.
    auto* far = Waypoint("Far", {15, 0, 0});
    auto* near = Waypoint("Near", {0, 0, 0});
    auto* male = Route({near, far});
    auto* female = Route({near, far});
    // Each manager has one character and one route, so it is certain which gender walks which
    // route.
    Manager({Character("Man", "Male")}, {male});
    Manager({Character("Woman")}, {female});
    for (auto* r : {male, female})
        r->AgentTransform()->sceneObject()->GetComponent<NavMeshAgent>()->SetSpeed(4);
    ASSERT_TRUE(RunUntil([&] { return male->ArrivedAtWayPoint() && female->ArrivedAtWayPoint(); }));
    // The characters must first reach the starting waypoint and then leave it, since a tap during
    // a wait is refused.
    RunUntil([&] { return !male->ArrivedAtWayPoint() && !female->ArrivedAtWayPoint(); });

    auto* actor =
        male->AgentTransform()->sceneObject()->GetComponent<Game::Interaction::Actors::Actor>();
    // Goes in through the actor, as a player's tap would, so the link from the actor to the route
    // is tested as well.
    actor->NotifyOnTapped();
    EXPECT_TRUE(male->IsTapped());
    // The voice comes with a delay: nothing yet after 0.7 seconds, one key after 0.8.
    Seconds(0.7);
    EXPECT_TRUE(Voices().empty());
    Seconds(0.1);
    EXPECT_EQ(Voices(), (std::vector<std::string>{"vo_npc_male"}));
    actor->NotifyOnTapped();  // tapped already: refused
    Seconds(1.0);
    EXPECT_FALSE(male->IsTapped());

    female->AgentTransform()
        ->sceneObject()
        ->GetComponent<Game::Interaction::Actors::Actor>()
        ->NotifyOnTapped();
    Seconds(0.8);
    // The man's key appears once although he was tapped twice, so the refused tap did not start a
    // second voice either.
    EXPECT_EQ(Voices(), (std::vector<std::string>{"vo_npc_male", "vo_npc_female"}));
}

TEST_F(BackgroundCharactersTest, CelebrationsReachEveryRouteAndCutAWaitShort) {
    auto* a = Waypoint("A", {0, 0, 0});
    // Far longer than the test runs, so leaving A can only be due to the celebration.
    a->delayBeforeNextPoint = 100;  // a long wait
    auto* b = Waypoint("B", {3, 0, 0});
    auto* seen = Route({a, b});
    auto* hidden = Route({a, b});
    auto* activity = SceneObject::Create("Activity")->AddComponent<WatchingActivity>();
    // Both characters are female by default, so the voice expected below does not depend on which
    // of them gets which route.
    Manager({Character("Seen"), Character("Hidden")}, {seen, hidden}, {activity});
    // The routes start in this frame and begin to watch their renderers. Visibility set earlier
    // could go unnoticed.
    Frames(1);
    RendererOf(seen)->SetIsVisible(true);
    RunUntil([&] { return seen->ArrivedAtWayPoint() && hidden->ArrivedAtWayPoint(); });
    // A tap while waiting is refused.
    seen->OnTapped();
    EXPECT_FALSE(seen->IsTapped());

    // One event from the activity passes through the manager to both routes, and each decides by
    // its own visibility whether to cheer or to walk on.
    activity->Cheer();
    EXPECT_TRUE(seen->IsCelebrating());
    EXPECT_FALSE(hidden->IsCelebrating());  // off screen: walks on at once
    EXPECT_FALSE(hidden->ArrivedAtWayPoint());
    EXPECT_EQ(hidden->CurrentWaypoint(), b);
    seen->OnTapped();  // cheering: refused
    EXPECT_FALSE(seen->IsTapped());
    Seconds(0.8);
    // One key for two routes: the one off screen goes on without a voice.
    EXPECT_EQ(Voices(), (std::vector<std::string>{"vo_npc_female"}));
    // Three seconds after the event the cheer is over, and the route makes for B although most of
    // its 100 seconds of waiting are left.
    Seconds(2.2);
    EXPECT_FALSE(seen->IsCelebrating());
    EXPECT_EQ(seen->CurrentWaypoint(), b);
}

TEST_F(BackgroundCharactersTest, AnOnScreenArrivalAnimationAsksOnlyTheActiveActivities) {
    auto* a = Waypoint("A", {0, 0, 0});
    a->PlayAnimationOnArrival = true;
    a->AnimationState = NPCWaypoint::NPCAnims::Wave;
    // Holds the routes at their only waypoint, so there is one arrival each and a repeated request
    // would show in the list.
    a->delayBeforeNextPoint = 100;
    auto* onScreen = Route({a});
    auto* offScreen = Route({a});
    auto* active = SceneObject::Create("Active")->AddComponent<WatchingActivity>();
    auto* idle = SceneObject::Create("Idle")->AddComponent<WatchingActivity>();
    active->SetActive(true);
    // Both activities are known to the manager and differ only in the active flag, so the flag
    // alone decides who is asked.
    Manager({Character("On"), Character("Off")}, {onScreen, offScreen}, {active, idle});
    Frames(1);  // the routes start: they watch their renderers
    // Has to come before the arrival, because whether the animation leads to a request depends on
    // the character being seen at that moment.
    RendererOf(onScreen)->SetIsVisible(true);
    EXPECT_TRUE(onScreen->IsVisible());
    Seconds(0.5);
    EXPECT_EQ(active->requests, (std::vector<INPCWayPointManager*>{onScreen}));
    EXPECT_TRUE(idle->requests.empty());
    // The request carries the route, and the activity gets to the character through it.
    EXPECT_EQ(active->requests.front()->Character()->Gender(), "Female");
}

}  // namespace
