/*
 * Checks navigation end to end: colliders are placed, a surface builds a mesh from them, and
 * paths, sampled points and agents are then compared with positions worked out from the geometry.
 * Colliders have to exist before the surface builds, since the mesh keeps the state it was built
 * from. Path queries answer at once, while agents and carving obstacles act during frames, so
 * tests step the world before judging those. Tests that loop over cases destroy their floors and
 * agents after each pass, because one world serves the whole test.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/transform.h"
#include "tests/kit/world_test.h"

using namespace engine;

namespace {

// Starting at index 1 pairs each corner with the one before it, so an empty path or a single
// corner gives 0 without size() - 1 wrapping round.
float PathLength(const NavMeshPath& path) {
    float sum = 0;
    for (std::size_t i = 1; i < path.corners().size(); ++i)
        sum += (path.corners()[i] - path.corners()[i - 1]).magnitude();
    return sum;
}

float FlatDistance(const Vector3& a, const Vector3& b) {
    return Vector3(a.x - b.x, 0.0f, a.z - b.z).magnitude();
}

// Whether a point lies over the box's footprint (x and z), grown by `margin`.
bool OverFootprint(const Vector3& p, const Vector3& center, const Vector3& size, float margin) {
    // The bounds are strict and take the box as unturned: size (2, 1, 8) at the origin with margin
    // 0.4 covers |x| < 1.4 and |z| < 4.4.
    return std::abs(p.x - center.x) < size.x * 0.5f + margin &&
           std::abs(p.z - center.z) < size.z * 0.5f + margin;
}

class NavTest : public testkit::WorldTest {
protected:
    // A box collider whose top face is at `top`.
    BoxCollider* Box(const std::string& name, const Vector3& center, const Vector3& size,
                     int layer = 0) {
        SceneObject* o = SceneObject::Create(name);
        o->SetLayer(layer);
        o->transform()->SetPosition(center);
        auto* box = o->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }
    // A floor of the given extent with its top at y = 0.
    BoxCollider* Floor(const Vector3& center = {}, float sizeX = 20, float sizeZ = 20) {
        return Box("Floor", center + Vector3(0, -0.5f, 0), {sizeX, 1, sizeZ});
    }
    NavMeshSurface* Surface(int layerMask = ~0) {
        SceneObject* o = SceneObject::Create("Surface");
        auto* s = o->AddComponent<NavMeshSurface>();
        s->SetBuildOnEnable(false);
        s->SetLayerMask(layerMask);
        // EXPECT and not ASSERT, because ASSERT macros return without a value and cannot be used
        // in a function that returns a pointer.
        EXPECT_TRUE(s->BuildNavMesh());
        return s;
    }
    NavMeshAgent* Agent(const Vector3& at, const std::string& name = "Agent") {
        SceneObject* o = SceneObject::Create(name);
        // Positioned before the component is added, so the agent looks for the mesh from `at` and
        // not from the origin.
        o->transform()->SetPosition(at);
        return o->AddComponent<NavMeshAgent>();
    }
    NavMeshObstacle* Obstacle(const Vector3& at, const Vector3& size) {
        SceneObject* o = SceneObject::Create("Obstacle");
        o->transform()->SetPosition(at);
        auto* ob = o->AddComponent<NavMeshObstacle>();
        ob->SetShape(NavMeshObstacleShape::Box);
        ob->SetSize(size);
        ob->SetCarving(true);
        return ob;
    }
    bool Arrive(NavMeshAgent* a, double seconds = 15) {
        // Both conditions are needed: just after SetDestination the path is still pending, and
        // hasPath() alone could end the wait before the agent has taken a step. An agent without a
        // destination counts as arrived at once.
        return RunUntil([a] { return !a->pathPending() && !a->hasPath(); }, seconds);
    }
};

TEST_F(NavTest, AgentWalksOverBoxesToItsDestinationAndStops) {
    struct Case {
        float stoppingDistance;
        float endDistance;  // from the destination where it stands at the end
    };
    for (Case c : {Case{0.0f, 0.0f}, Case{1.5f, 1.5f}}) {
        SCOPED_TRACE(c.stoppingDistance);
        // Two boxes side by side make one walkable floor.
        BoxCollider* left = Floor({-5, 0, 0}, 10, 10);
        BoxCollider* right = Floor({5, 0, 0}, 10, 10);
        Surface();
        NavMeshAgent* a = Agent({-7, 0, -2});
        a->SetStoppingDistance(c.stoppingDistance);
        ASSERT_TRUE(a->isOnNavMesh());
        Vector3 target(7, 0, 2);
        ASSERT_TRUE(a->SetDestination(target));
        // The path is worked out in the navigation step, so a new destination stays pending until
        // a frame has run.
        EXPECT_TRUE(a->pathPending());
        Frames(1);
        EXPECT_FALSE(a->pathPending());
        EXPECT_TRUE(a->hasPath());
        EXPECT_EQ(a->pathStatus(), NavMeshPathStatus::PathComplete);
        EXPECT_NEAR(FlatDistance(a->pathEndPosition(), target), 0.0f, 0.05f);
        // From (-7, -2) to (7, 2) is sqrt(14 * 14 + 4 * 4), about 14.56, so 13 leaves room for
        // what was walked in the first frame.
        EXPECT_GT(a->remainingDistance(), 13.0f);

        ASSERT_TRUE(Arrive(a));
        Transform* t = a->transform();
        EXPECT_NEAR(FlatDistance(t->position(), target), c.endDistance, 0.05f);
        EXPECT_NEAR(t->position().y, 0.0f, 0.1f);
        EXPECT_EQ(a->remainingDistance(), 0.0f);
        // Turned toward its way (+x, +z) as it walked.
        EXPECT_GT(Vector3::Dot(t->forward(), Vector3(14, 0, 4).normalized()), 0.8f);
        // Braked at the end, and stands still once there.
        EXPECT_LT(a->velocity().magnitude(), 0.5f);
        Seconds(0.5);
        EXPECT_LT(a->velocity().magnitude(), 1e-3f);
        EXPECT_NEAR(FlatDistance(t->position(), target), c.endDistance, 0.05f);
        // Destroyed at once and not at the frame's end, so that the next case's build does not
        // pick up these boxes and its agent meets no other.
        Object::DestroyImmediate(left->sceneObject());
        Object::DestroyImmediate(right->sceneObject());
        Object::DestroyImmediate(a->sceneObject());
    }
}

TEST_F(NavTest, SamplingFindsTheNearestMeshPointOnlyWithinReachAndMask) {
    Floor();
    Box("Platform", {0, 1.5f, 8}, {4, 1, 3}, 3);  // top at y 2, on layer 3
    NavMeshSurface* s = Surface(~(1 << 3));
    struct Case {
        Vector3 at;
        float maxDistance;
        // Bit n stands for area n: 1 << 0 accepts the floor's area, 1 << 1 one that nothing here
        // has.
        int areaMask;
        bool found;
        Vector3 expected;
    };
    // The floor ends at z = 10 and its mesh an agent radius of 0.5 before that, so z = 11 snaps
    // back by 1.5 to 9.5, within the reach of 2. A point 0.5 above the floor is found with reach 1
    // but not with 0.3.
    const Case cases[] = {
        {{1, 0.5f, 1}, 1.0f, NavMesh::AllAreas, true, {1, 0, 1}},
        {{1, 0.5f, 1}, 1.0f, 1 << 0, true, {1, 0, 1}},
        {{1, 0.5f, 1}, 1.0f, 1 << 1, false, {}},                    // no mesh of that area
        {{1, 0.5f, 1}, 0.3f, NavMesh::AllAreas, false, {}},         // too far above
        {{0, 0, 30}, 2.0f, NavMesh::AllAreas, false, {}},           // off the floor
        {{0, 0, 11}, 2.0f, NavMesh::AllAreas, true, {0, 0, 9.5f}},  // the edge, the radius in
        {{0, 2.2f, 8}, 0.5f, NavMesh::AllAreas, false, {}},  // the platform's layer is left out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.ToString());
        auto hit = NavMesh::SamplePosition(c.at, c.maxDistance, c.areaMask);
        ASSERT_EQ(hit.has_value(), c.found);
        if (!hit) continue;
        EXPECT_TRUE(hit->hit);
        EXPECT_LT((hit->position - c.expected).magnitude(), 0.12f) << hit->position.ToString();
        EXPECT_NEAR(hit->distance, (hit->position - c.at).magnitude(), 1e-4f);
        EXPECT_EQ(hit->mask, 1);
    }
    // Taken in, the platform's top is walkable.
    s->SetLayerMask(~0);
    ASSERT_TRUE(s->BuildNavMesh());
    auto top = NavMesh::SamplePosition({0, 2.2f, 8}, 0.5f, NavMesh::AllAreas);
    ASSERT_TRUE(top.has_value());
    EXPECT_NEAR(top->position.y, 2.0f, 0.1f);
    // Without a mesh nothing is found.
    s->RemoveData();
    EXPECT_FALSE(NavMesh::SamplePosition({1, 0, 1}, 1.0f, NavMesh::AllAreas));
}

TEST_F(NavTest, PathsArePartialToAnUnreachableFloorAndInvalidOffTheMesh) {
    // Centre -5 with width 10 covers x -10 to 0, and centre 8 with width 4 covers x 6 to 10, so no
    // walkable strip joins the two floors.
    Floor({-5, 0, 0}, 10, 10);
    Floor({8, 0, 0}, 4, 10);  // a gap of 3 between x 0 and x 6
    Surface();
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-8, 0, 0}, {-2, 0, 3}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    ASSERT_EQ(path.corners().size(), 2u);
    EXPECT_LT(FlatDistance(path.corners().back(), {-2, 0, 3}), 0.05f);

    ASSERT_TRUE(NavMesh::CalculatePath({-8, 0, 0}, {8, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    // The path ends at the reachable point nearest the goal: the left floor stops at x = 0 and its
    // mesh about 0.5 earlier, so x should be close to -0.5.
    EXPECT_LT(path.corners().back().x, 0.0f);
    EXPECT_GT(path.corners().back().x, -1.0f);

    // The start lies off the mesh. `path` still holds corners from the query before, and the
    // failed one has to empty it.
    EXPECT_FALSE(NavMesh::CalculatePath({-8, 0, 40}, {-2, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners().empty());
}

TEST_F(NavTest, CarvedObstacleSendsPathsAndAgentsRoundIt) {
    Floor();
    Surface();
    Vector3 from(-6, 0, 0), to(6, 0, 0);
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path));
    EXPECT_EQ(path.corners().size(), 2u);

    Vector3 at(0, 0.5f, 0), size(2, 1, 8);
    // The box covers x -1 to 1 and z -4 to 4; with the agent's radius of 0.5 the hole reaches
    // about 1.5 and 4.5.
    NavMeshObstacle* ob = Obstacle(at, size);
    // Carving waits for the navigation step.
    ASSERT_TRUE(NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path));
    EXPECT_EQ(path.corners().size(), 2u);
    Frames(1);
    ASSERT_TRUE(NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    EXPECT_GT(path.corners().size(), 2u);
    // The straight way is 12. Round the hole's corners at x -1.5 and 1.5, z 4.5, it is 6.36 + 3 +
    // 6.36, about 15.7.
    EXPECT_GT(PathLength(path), 12.5f);
    // Points along the segments are tested too, since a line between two clear corners can still
    // cut through the box. The margin of 0.4 stays a little under the agent's radius to leave room
    // for the mesh's precision.
    for (std::size_t i = 1; i < path.corners().size(); ++i)
        for (float k = 0; k <= 1.0f; k += 0.05f) {
            Vector3 p = Vector3::Lerp(path.corners()[i - 1], path.corners()[i], k);
            EXPECT_FALSE(OverFootprint(p, at, size, 0.4f)) << p.ToString();
        }
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 0.5f, NavMesh::AllAreas));

    NavMeshAgent* a = Agent(from);
    ASSERT_TRUE(a->SetDestination(to));
    bool entered = false;
    ASSERT_TRUE(RunUntil([&] {
        // Once set, the flag stays set, so a single moment inside the footprint is enough to fail
        // the check after the walk.
        entered = entered || OverFootprint(a->transform()->position(), at, size, 0.4f);
        return !a->pathPending() && !a->hasPath();
    }));
    EXPECT_FALSE(entered);
    EXPECT_LT(FlatDistance(a->transform()->position(), to), 0.05f);

    // Switched off, the hole closes at the next step.
    ob->SetCarving(false);
    Frames(1);
    ASSERT_TRUE(NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path));
    EXPECT_EQ(path.corners().size(), 2u);
    // Moved, it carves where it went.
    ob->SetCarving(true);
    ob->transform()->SetPosition({-6, 0.5f, 0});
    Frames(1);
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, 0.5f, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::SamplePosition({-6, 0, 0}, 0.5f, NavMesh::AllAreas));
    // Carving only when stationary, the hole is lifted as it moves and comes back once it has
    // stood still long enough.
    ob->SetCarveOnlyStationary(true);
    // The two waits of 0.3 s below fall on either side of this limit: about 0.3 s of standing
    // still is too short, about 0.6 s is enough.
    ob->SetCarvingTimeToStationary(0.5f);
    ob->transform()->SetPosition({-3, 0.5f, 0});
    Frames(1);
    EXPECT_TRUE(NavMesh::SamplePosition({-6, 0, 0}, 0.5f, NavMesh::AllAreas));
    EXPECT_TRUE(NavMesh::SamplePosition({-3, 0, 0}, 0.5f, NavMesh::AllAreas));
    Seconds(0.3);
    EXPECT_TRUE(NavMesh::SamplePosition({-3, 0, 0}, 0.5f, NavMesh::AllAreas));
    Seconds(0.3);
    EXPECT_FALSE(NavMesh::SamplePosition({-3, 0, 0}, 0.5f, NavMesh::AllAreas));
}

TEST_F(NavTest, TheLessImportantAgentGivesWay) {
    struct Case {
        int first, second;  // avoidance priorities
    };
    for (Case c : {Case{10, 90}, Case{90, 10}}) {
        SCOPED_TRACE(c.first);
        Floor();
        Surface();
        NavMeshAgent* a = Agent({-6, 0, 0}, "A");
        NavMeshAgent* b = Agent({6, 0, 0}, "B");
        a->SetAvoidancePriority(c.first);
        b->SetAvoidancePriority(c.second);
        ASSERT_TRUE(a->SetDestination({6, 0, 0}));
        ASSERT_TRUE(b->SetDestination({-6, 0, 0}));
        float aside[2] = {0, 0};
        // Starts above any distance possible on the 20 by 20 floor, whose diagonal is about 28.3,
        // so the first sample replaces it.
        float closest = 100;
        ASSERT_TRUE(RunUntil([&] {
            Vector3 pa = a->transform()->position(), pb = b->transform()->position();
            aside[0] = std::max(aside[0], std::abs(pa.z));
            aside[1] = std::max(aside[1], std::abs(pb.z));
            closest = std::min(closest, FlatDistance(pa, pb));
            return !a->pathPending() && !a->hasPath() && !b->hasPath();
        }));
        // The lower number marks the more important agent.
        float important = c.first < c.second ? aside[0] : aside[1];
        float yielding = c.first < c.second ? aside[1] : aside[0];
        EXPECT_LT(important, 0.15f);
        EXPECT_GT(yielding, 0.5f);
        // With a radius of 0.5 each, two agents touch when their centres are 1.0 apart; 0.9 allows
        // some slack.
        EXPECT_GT(closest, 0.9f);  // they never overlapped
        Object::DestroyImmediate(SceneObject::Find("Floor"));
        Object::DestroyImmediate(a->sceneObject());
        Object::DestroyImmediate(b->sceneObject());
    }
}

TEST_F(NavTest, SpheresAndCapsulesBlockTheFloorTheyStandOn) {
    Floor();
    // A ball on the floor, and a capsule lying along z as a low wall from z -5 to 5.
    SceneObject* ball = SceneObject::Create("Ball");
    ball->transform()->SetPosition({0, 1.5f, -6});
    ball->AddComponent<SphereCollider>()->SetRadius(1.5f);
    SceneObject* log = SceneObject::Create("Log");
    log->transform()->SetPosition({0, 0.5f, 0});
    auto* capsule = log->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.5f);
    capsule->SetHeight(10);
    // Direction 2 is the z axis. The log's end at z -5 reaches in beside the ball, which spans z
    // -7.5 to -4.5, so no way leads between them and only the end at z 5 is free.
    capsule->SetDirection(2);
    Surface();
    struct Case {
        Vector3 from, to;
        float longerThan;
    };
    // Both straight ways are 8 long. Passing the log's end at z = 5.5 takes 2 * sqrt(4 * 4 + 5.5 *
    // 5.5), about 13.6, hence the bound of 13.
    const Case cases[] = {
        {{-4, 0, -6}, {4, 0, -6}, 8.5f},  // round the ball
        {{-4, 0, 0}, {4, 0, 0}, 13.0f},   // round the log's end
    };
    for (const Case& c : cases) {
        NavMeshPath path;
        ASSERT_TRUE(NavMesh::CalculatePath(c.from, c.to, NavMesh::AllAreas, path));
        EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
        EXPECT_GT(PathLength(path), c.longerThan) << c.from.ToString();
    }
    // The log's top is too narrow to stand on once the agent's radius is taken off; the
    // ball's flat enough crown is an island of its own.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 1, 0}, 0.3f, NavMesh::AllAreas));
    auto crown = NavMesh::SamplePosition({0, 3.1f, -6}, 0.3f, NavMesh::AllAreas);
    ASSERT_TRUE(crown.has_value());
    EXPECT_NEAR(crown->position.y, 3.0f, 0.1f);
    NavMeshPath path;
    // Starting from the sampled position puts the path on the crown's island; nothing links it to
    // the floor, so the path stays partial.
    ASSERT_TRUE(NavMesh::CalculatePath(crown->position, {4, 0, -6}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
}

TEST_F(NavTest, AStandingAgentIsPushedAsideOnlyByAMoreImportantOne) {
    struct Case {
        int walker, stander;  // avoidance priorities
        bool standerMoves;
    };
    for (Case c : {Case{10, 90, true}, Case{90, 10, false}}) {
        SCOPED_TRACE(c.walker);
        Floor();
        Surface();
        NavMeshAgent* walker = Agent({-5, 0, 0}, "Walker");
        // Stands 0.3 beside the walker's line and gets no destination, so whatever movement it
        // shows comes from being pushed.
        NavMeshAgent* stander = Agent({0, 0, 0.3f}, "Stander");
        walker->SetAvoidancePriority(c.walker);
        stander->SetAvoidancePriority(c.stander);
        ASSERT_TRUE(walker->SetDestination({5, 0, 0}));
        float walkerAside = 0, standerMoved = 0, standerSpeed = 0;
        ASSERT_TRUE(RunUntil([&] {
            walkerAside = std::max(walkerAside, std::abs(walker->transform()->position().z));
            standerMoved = std::max(standerMoved,
                                    FlatDistance(stander->transform()->position(), {0, 0, 0.3f}));
            standerSpeed = std::max(standerSpeed, stander->velocity().magnitude());
            return !walker->pathPending() && !walker->hasPath();
        }));
        // Passing needs 1.0 between the centres, the sum of two radii of 0.5. When the stander at
        // z = 0.3 holds its place, the walker has to swing out to z = -0.7 or 1.3. When the walker
        // keeps to its line, the stander has to make up the missing 0.7 itself.
        if (c.standerMoves) {
            EXPECT_LT(walkerAside, 0.05f);
            EXPECT_GT(standerMoved, 0.5f);
            EXPECT_GT(standerSpeed, 0.5f);  // a pushed agent reads as moving
        } else {
            EXPECT_GT(walkerAside, 0.7f);
            EXPECT_LT(standerMoved, 0.05f);
        }
        Object::DestroyImmediate(SceneObject::Find("Floor"));
        Object::DestroyImmediate(walker->sceneObject());
        Object::DestroyImmediate(stander->sceneObject());
    }
}

TEST_F(NavTest, RebuildFollowsAMovedColliderAndKeepsAgentsOnTheMesh) {
    Floor();
    BoxCollider* wall = Box("Wall", {0, 1, -2}, {1, 2, 16});  // from z -10 to 6
    NavMeshSurface* s = Surface();
    Vector3 from(-5, 0, 0), to(5, 0, 0);
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path));
    // Touching the wall's corners at x -0.5 and 0.5, z 6, the way would be 7.5 + 1 + 7.5 = 16;
    // keeping the agent's radius clear of them makes it longer.
    EXPECT_GT(PathLength(path), 16.0f);  // round the wall's end
    NavMeshAgent* a = Agent(from);

    wall->transform()->SetPosition({0, 1, 20});  // off the floor
    ASSERT_TRUE(NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path));
    EXPECT_GT(PathLength(path), 16.0f);  // the mesh is as it was built
    ASSERT_TRUE(s->BuildNavMesh());
    ASSERT_TRUE(NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path));
    EXPECT_EQ(path.corners().size(), 2u);
    EXPECT_NEAR(PathLength(path), 10.0f, 0.1f);
    EXPECT_TRUE(a->isOnNavMesh());
    ASSERT_TRUE(a->SetDestination(to));
    ASSERT_TRUE(Arrive(a));
    EXPECT_LT(FlatDistance(a->transform()->position(), to), 0.05f);

    // A surface that is switched off takes its mesh with it.
    s->SetEnabled(false);
    EXPECT_FALSE(a->isOnNavMesh());
    EXPECT_FALSE(NavMesh::SamplePosition(to, 1.0f, NavMesh::AllAreas));
}

TEST_F(NavTest, PlacementWarpAndDirectPaths) {
    // An agent enabled before any mesh is placed once one is built.
    NavMeshAgent* early = Agent({2, 0.3f, 2}, "Early");
    EXPECT_FALSE(early->isOnNavMesh());
    Floor();
    Surface();
    // The build itself places the waiting agent and brings its transform from 0.3 down to the
    // floor, with no frame run in between.
    EXPECT_TRUE(early->isOnNavMesh());
    EXPECT_NEAR(early->transform()->position().y, 0.0f, 0.1f);

    NavMeshAgent* a = Agent({0, 0, 40});
    EXPECT_FALSE(a->isOnNavMesh());
    EXPECT_FALSE(a->SetDestination({1, 0, 1}));
    EXPECT_TRUE(log.Matches("SetDestination needs an enabled agent on the navigation mesh"));
    // Warp needs mesh near its target: z = 30 is 20 past the floor's edge, while 0.2 above the
    // floor is near enough. It also works for an agent that is not on the mesh yet.
    EXPECT_FALSE(a->Warp({0, 0, 30}));
    ASSERT_TRUE(a->Warp({-3, 0.2f, -3}));
    EXPECT_TRUE(a->isOnNavMesh());
    EXPECT_LT((a->transform()->position() - Vector3(-3, 0, -3)).magnitude(), 0.1f);

    NavMeshPath path;
    ASSERT_TRUE(a->CalculatePath({4, 0, 4}, path));
    // A path handed over is already worked out, so it is never pending, and the remaining distance
    // is the full length until a frame runs.
    ASSERT_TRUE(a->SetPath(path));
    EXPECT_TRUE(a->hasPath());
    EXPECT_FALSE(a->pathPending());
    EXPECT_LT((a->pathEndPosition() - path.corners().back()).magnitude(), 1e-3f);
    EXPECT_NEAR(a->remainingDistance(), PathLength(path), 0.05f);
    Frames(30);
    EXPECT_GT(a->velocity().magnitude(), 1.0f);
    a->ResetPath();
    EXPECT_FALSE(a->hasPath());
    EXPECT_EQ(a->remainingDistance(), 0.0f);
    Seconds(1);
    EXPECT_LT(a->velocity().magnitude(), 1e-3f);  // braked with no path to follow
    EXPECT_FALSE(a->SetPath(NavMeshPath{}));

    // A transform moved by code takes the agent along at the next step.
    a->transform()->SetPosition({5, 0, -5});
    Frames(1);
    EXPECT_LT(FlatDistance(a->nextPosition(), {5, 0, -5}), 0.05f);
    // Without updatePosition the agent walks and its transform stays.
    a->SetUpdatePosition(false);
    ASSERT_TRUE(a->SetDestination({5, 0, 0}));
    Seconds(1);
    EXPECT_GT(a->nextPosition().z, -4.0f);
    EXPECT_LT(FlatDistance(a->transform()->position(), {5, 0, -5}), 1e-4f);

    a->SetEnabled(false);
    EXPECT_FALSE(a->isOnNavMesh());
    EXPECT_FALSE(a->hasPath());
}

TEST_F(NavTest, VolumeSurfaceBuildsOnlyInsideItsBox) {
    Floor();
    SceneObject* o = SceneObject::Create("Surface");
    o->transform()->SetPosition({-5, 0, 0});
    auto* s = o->AddComponent<NavMeshSurface>();
    s->SetBuildOnEnable(false);
    s->SetCollectObjects(CollectObjects::Volume);
    s->SetCenter({0, 0, 0});
    s->SetSize({8, 4, 8});  // x -9..-1, z -4..4
    ASSERT_TRUE(s->BuildNavMesh());
    EXPECT_TRUE(NavMesh::SamplePosition({-5, 0, 0}, 0.5f, NavMesh::AllAreas));
    // The floor reaches 10 on each side, so it is the volume and not a missing floor that leaves
    // out these two points, one by its x and one by its z.
    EXPECT_FALSE(NavMesh::SamplePosition({5, 0, 0}, 0.5f, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::SamplePosition({-5, 0, 7}, 0.5f, NavMesh::AllAreas));
}

TEST_F(NavTest, SurfaceBuildsWhenFirstEnabledByDefault) {
    // The floor has to come first, since spawning the surface is what triggers the build here.
    Floor();
    auto* s = Spawn<NavMeshSurface>("Surface");
    EXPECT_TRUE(s->hasData());
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, 0.5f, NavMesh::AllAreas));
    Object::DestroyImmediate(s->sceneObject());
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 0.5f, NavMesh::AllAreas));
}

TEST_F(NavTest, TurnedBoxesAndCapsulesCarveWhereTheyStand) {
    Floor();
    Surface();
    NavMeshObstacle* box = Obstacle({0, 0.5f, 0}, {0.4f, 1, 6});
    // Turning the end (0, 0, 3) by 30 degrees about y puts it at x = 3 * sin 30 = 1.5 and z = 3 *
    // cos 30 = 2.6, the first case below. A turn taken with the wrong sign would carve at x =
    // -1.5.
    box->transform()->SetEulerAngles({0, 30, 0});  // its far end toward +x
    NavMeshObstacle* capsule = Obstacle({5, 1, 5}, {});
    capsule->SetShape(NavMeshObstacleShape::Capsule);
    capsule->SetRadius(1);
    capsule->SetHeight(2);
    Frames(1);
    struct Case {
        Vector3 at;
        bool carved;
    };
    // The capsule's hole reaches 1 + 0.5 = 1.5 from x = 5, so 6.2 lies inside it even with the
    // sample's reach of 0.2, and 7 lies outside.
    const Case cases[] = {
        {{1.5f, 0, 2.6f}, true},    // along the turned box
        {{-1.5f, 0, 2.6f}, false},  // where it would lie turned the other way
        {{0, 0, 0}, true},         {{5, 0, 5}, true},
        {{6.2f, 0, 5}, true},  // within the capsule's radius and the agent's
        {{7, 0, 5}, false},
    };
    // Carved means that no mesh is found within 0.2; a longer reach could find ground beyond the
    // hole's edge.
    for (const Case& c : cases)
        EXPECT_EQ(!NavMesh::SamplePosition(c.at, 0.2f, NavMesh::AllAreas), c.carved)
            << c.at.ToString();
}

}  // namespace
