/*
 * Runs the physics API against a live test world: tests place colliders and bodies, the last one
 * from a scene file, then step time or run queries and check the outcome. The fixture's step
 * helper ties one frame to one fixed step, so a check can say in which step an event must arrive.
 * Callback tests attach a recording behaviour that turns each trigger or collision message into
 * text, and drain it between steps so that each check sees only new lines. Expected distances
 * follow from default shapes: a box is one unit wide and a ball has radius 0.5, so a box centred
 * at z 5 is hit at 4.5.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/content/content_library.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_material.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/transform.h"
#include "tests/kit/temp_path.h"
#include "tests/kit/world_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

// Compares the length of the difference, not each component, so errors on several axes add up
// against one tolerance. It returns an AssertionResult rather than a bool so that a failing
// EXPECT_TRUE prints both vectors.
testing::AssertionResult Near(const Vector3& a, const Vector3& b, float tol = 1e-2f) {
    if ((a - b).magnitude() <= tol) return testing::AssertionSuccess();
    return testing::AssertionFailure() << a.ToString() << " vs " << b.ToString();
}

// Writes what reaches its object as "Kind:Other" lines.
class Recorder : public GameBehaviour {
public:
    std::vector<std::string> lines;
    std::vector<Collision> collisions;  // of every OnCollisionEnter

    void OnTriggerEnter(Collider* other) override { Line("TriggerEnter", other); }
    void OnTriggerStay(Collider* other) override { Line("TriggerStay", other); }
    void OnTriggerExit(Collider* other) override { Line("TriggerExit", other); }
    void OnCollisionEnter(const Collision& c) override {
        Line("CollisionEnter", c.collider());
        // Keeps a copy, because tests read contacts and velocities long after the callback has
        // returned.
        collisions.push_back(c);
    }
    void OnCollisionStay(const Collision& c) override { Line("CollisionStay", c.collider()); }
    void OnCollisionExit(const Collision& c) override { Line("CollisionExit", c.collider()); }
    // Hands over the lines gathered since the last call and leaves the list empty. The collisions
    // list is not cleared, so its first element stays the first contact the object ever had.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

private:
    // Stores the other object's name as text at the moment of the call, so a line can still be
    // compared after that object is destroyed.
    void Line(const char* kind, Collider* other) {
        lines.push_back(std::string(kind) + ":" + other->sceneObject()->name());
    }
};

class PhysicsTest : public testkit::WorldTest {
protected:
    // One fixed step a frame.
    static constexpr float kStep = 0.02f;
    void Steps(int n = 1) { Frames(n, kStep); }

    // Sets layer and position before adding the collider, so the shape starts out where the test
    // wants it. The collider is returned rather than the object; tests reach the object through
    // sceneObject().
    template <class T = BoxCollider>
    T* Make(const std::string& name, const Vector3& position, int layer = 0) {
        auto* go = SceneObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(position);
        return go->AddComponent<T>();
    }
    SphereCollider* Ball(const std::string& name, const Vector3& position, float radius = 0.5f) {
        auto* s = Make<SphereCollider>(name, position);
        s->SetRadius(radius);
        return s;
    }
    // Sorts by name so that a test can list exact results without relying on the order of the
    // hits. Duplicates are kept, so a collider reported twice fails the comparison.
    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (auto& h : hits) out.push_back(h.collider()->sceneObject()->name());
        std::sort(out.begin(), out.end());
        return out;
    }
};

// --- queries ---------------------------------------------------------------------------------

TEST_F(PhysicsTest, RaycastTakesTheNearestHitWithinMaskDistanceAndTriggerChoice) {
    // Three boxes in a row along +z, with front faces at 2.5, 4.5 and 9.5. Only the last is on
    // layer 8, so a mask of 1 << 8 looks past the two nearer ones.
    Make("Trigger", {0, 0, 3})->SetIsTrigger(true);
    Make("Near", {0, 0, 5});
    Make("Far", {0, 0, 10}, 8);
    struct Case {
        Vector3 direction;
        float maxDistance;
        int mask;
        QueryTriggerInteraction q;
        const char* expected;  // nullptr: no hit
        float distance;
    } cases[] = {
        {{0, 0, 1},
         Mathf::Infinity,
         Physics::DefaultRaycastLayers,
         QueryTriggerInteraction::UseGlobal,
         "Trigger",
         2.5f},
        {{0, 0, 1},
         Mathf::Infinity,
         Physics::DefaultRaycastLayers,
         QueryTriggerInteraction::Ignore,
         "Near",
         4.5f},
        {{0, 0, 1}, Mathf::Infinity, 1 << 8, QueryTriggerInteraction::UseGlobal, "Far", 9.5f},
        {{0, 0, 1},
         4.0f,
         Physics::DefaultRaycastLayers,
         QueryTriggerInteraction::Ignore,
         nullptr,
         0},
        {{0, 0, 1}, 100.0f, 1 << 3, QueryTriggerInteraction::UseGlobal, nullptr, 0},
        {{0, 0, -1},
         Mathf::Infinity,
         Physics::AllLayers,
         QueryTriggerInteraction::UseGlobal,
         nullptr,
         0},
    };
    // The case limited to 4.0 ignores triggers, which leaves the face at 4.5 as the first
    // candidate, just out of reach. The mask 1 << 3 matches no object, and the ray along -z has
    // nothing in front of it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected ? c.expected : "no hit");
        RaycastHit hit;
        bool got = Physics::Raycast({0, 0, 0}, c.direction, hit, c.maxDistance, c.mask, c.q);
        ASSERT_EQ(got, c.expected != nullptr);
        if (!got) continue;
        EXPECT_EQ(hit.collider()->sceneObject()->name(), c.expected);
        EXPECT_NEAR(hit.distance(), c.distance, 1e-3f);
        EXPECT_TRUE(Near(hit.point(), {0, 0, c.distance}));
        // The ray runs along +z, so the face it meets looks back along -z.
        EXPECT_TRUE(Near(hit.normal(), {0, 0, -1}));
        EXPECT_EQ(hit.transform(), hit.collider()->transform());
    }
    // Triggers are left out everywhere once the world says so.
    Physics::SetQueriesHitTriggers(false);
    RaycastHit hit;
    // This overload passes no trigger choice and so follows the world setting just changed: the
    // trigger at 2.5 is skipped and the box behind it is found.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider()->sceneObject()->name(), "Near");
}

TEST_F(PhysicsTest, RaycastAllMeetsEachLiveColliderOnceAndNotTheOneItStartsIn) {
    Make("Start", {0, 0, 0});  // the ray begins inside it
    Make("A", {0, 0, 4});
    Make("B", {0, 0, 8});
    auto* ball = Ball("Ball", {0, 0, 12});
    Make("Off", {0, 0, 16})->SetEnabled(false);
    Make("Hidden", {0, 0, 20})->sceneObject()->SetActive(false);
    Make<CapsuleCollider>("Capsule", {0, 0, 24});
    // Disabled colliders and inactive objects are as absent as the box the ray starts in, which
    // leaves four of the seven shapes.
    EXPECT_THAT(Names(Physics::RaycastAll({0, 0, 0}, {0, 0, 1})),
                ElementsAre("A", "B", "Ball", "Capsule"));
    // B begins at 7.5 and is within 10; the ball begins at 11.5 and is not.
    EXPECT_THAT(Names(Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}), 10.0f)),
                ElementsAre("A", "B"));
    // Destroy is deferred, so a frame has to pass before the query can be expected to miss the
    // ball.
    Object::Destroy(ball->sceneObject());
    Frames(1);
    EXPECT_THAT(Names(Physics::RaycastAll({0, 0, 0}, {0, 0, 1})), ElementsAre("A", "B", "Capsule"));
}

TEST_F(PhysicsTest, SphereCastWritesAtMostTheBufferAndReportsStartingOverlapsAtZero) {
    Make("Start", {0, 0.4f, 0});  // overlapping the sphere where it starts
    // Boxes at z 3, 6, 9 and 12. A sphere of radius 0.8 touches them after travelling 3i - 0.5 -
    // 0.8, which is 1.7, 4.7, 7.7 and 10.7.
    for (int i = 1; i <= 4; ++i) Make("Box" + std::to_string(i), {0, 0, 3.0f * i});
    // The box spans x 0.7 to 1.7, so its near edge lies 0.1 inside the sphere's path.
    Make("Beside", {1.2f, 0, 6});  // reached by a sphere of radius 0.8, missed by a ray
    std::array<RaycastHit, 8> big;
    std::array<RaycastHit, 2> small;
    // Start, the four numbered boxes and Beside make six, which fits the buffer of eight.
    EXPECT_EQ(Physics::SphereCastNonAlloc({0, 0, 0}, 0.8f, {0, 0, 1}, big), 6);
    // The return value is the number of hits written, not the number that exist: six shapes are in
    // the way, but the buffer takes two.
    EXPECT_EQ(Physics::SphereCastNonAlloc({0, 0, 0}, 0.8f, {0, 0, 1}, small), 2);
    // Within 7.0 the sphere meets Start, Box1 at 1.7, Box2 at 4.7 and Beside a little past 5. Box3
    // would need 7.7.
    EXPECT_EQ(Physics::SphereCastNonAlloc(Ray({0, 0, 0}, {0, 0, 1}), 0.8f, big, 7.0f), 4);

    int n = Physics::SphereCastNonAlloc({0, 0, 0}, 0.8f, {0, 0, 1}, big, 4.0f);
    ASSERT_EQ(n, 2);
    // Sorts only the n entries just written; the rest of the buffer still holds hits from the
    // earlier casts.
    std::sort(big.begin(), big.begin() + n,
              [](auto& a, auto& b) { return a.distance() < b.distance(); });
    EXPECT_EQ(big[0].collider()->sceneObject()->name(), "Start");
    // A shape already overlapped at the start has no real point of impact. It is reported with
    // distance zero, a zero point and a normal opposite to the cast direction, so callers must not
    // read the point as a contact.
    EXPECT_EQ(big[0].distance(), 0.0f);
    EXPECT_EQ(big[0].point(), Vector3::zero());
    EXPECT_EQ(big[0].normal(), Vector3(0, 0, -1));
    EXPECT_EQ(big[1].collider()->sceneObject()->name(), "Box1");
    EXPECT_NEAR(big[1].distance(), 3.0f - 0.5f - 0.8f, 0.02f);
    EXPECT_TRUE(Near(big[1].point(), {0, 0, 2.5f}, 0.02f));
    EXPECT_TRUE(Near(big[1].normal(), {0, 0, -1}));
}

TEST_F(PhysicsTest, OverlapSphereFindsWhatTouchesItByMaskAndTriggerChoice) {
    Make("Inside", {0, 0, 0});
    Make("Touching", {1.5f, 0, 0});  // its face at 1.0, the sphere's radius
    // The ball reaches down to y 0.7, inside the query sphere of radius 1, so only the trigger
    // choice can leave it out.
    Ball("Trigger", {0, 1.2f, 0})->SetIsTrigger(true);
    Make("Apart", {3, 0, 0});
    Make("OtherLayer", {0, 0, 1}, 5);
    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (auto* c : cs) out.push_back(c->sceneObject()->name());
        return out;
    };
    EXPECT_THAT(names(Physics::OverlapSphere({0, 0, 0}, 1.0f)),
                UnorderedElementsAre("Inside", "Touching", "Trigger", "OtherLayer"));
    // The mask ~(1 << 5) drops OtherLayer and Ignore drops the trigger, so each filter removes
    // exactly one of the four.
    EXPECT_THAT(
        names(Physics::OverlapSphere({0, 0, 0}, 1.0f, ~(1 << 5), QueryTriggerInteraction::Ignore)),
        UnorderedElementsAre("Inside", "Touching"));
    std::array<Collider*, 2> buffer{};
    // Four colliders match, but the count stops at the buffer's size. Which two are written is
    // left open, so only the count is checked.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 1.0f, buffer), 2);
    EXPECT_THAT(names(Physics::OverlapSphere({10, 0, 0}, 1.0f)), IsEmpty());
}

TEST_F(PhysicsTest, QueriesSeeTransformsMovedEarlierInTheFrame) {
    auto* box = Make("Box", {0, 0, 5});
    auto* body = Ball("Body", {5, 0, 0});
    body->sceneObject()->AddComponent<Rigidbody>()->SetUseGravity(false);
    // Lets the world run once with the old positions, so the query below has to pick up the later
    // moves without another step.
    Steps(1);
    box->transform()->SetPosition({0, 0, 9});
    body->transform()->SetPosition({0, 0, 3});
    box->transform()->SetLocalScale({1, 1, 4});  // now reaches from z 7 to 11
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Mathf::Infinity, Physics::AllLayers));
    // The ball at z 3 is now nearest, its front at 2.5, ahead of the stretched box that begins at
    // 7.
    EXPECT_EQ(hit.collider(), body);
    EXPECT_NEAR(hit.distance(), 2.5f, 1e-3f);
    EXPECT_EQ(hit.rigidbody(), body->GetComponent<Rigidbody>());
    // Deactivation counts at the very next query as well, so the box behind is hit with no step in
    // between.
    body->sceneObject()->SetActive(false);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider(), box);
    EXPECT_NEAR(hit.distance(), 7.0f, 1e-3f);
    // The box has no body of its own or above it. The same hit object was filled by the ball
    // before, so this also shows that the body is reset.
    EXPECT_EQ(hit.rigidbody(), nullptr);
}

// Queries sync only what moved since the last one: each change below, made between two queries
// and through an object that carries no collider where it can be, is seen by the next one.
TEST_F(PhysicsTest, EachQuerySeesWhatChangedSinceTheLastOne) {
    auto* group = SceneObject::Create("Group");
    auto* box = Make("Box", {0, 0, 5});
    // Parents the box while the group sits at the origin with unit scale, so its local position
    // stays z 5. The sums below start from that value.
    box->transform()->SetParent(group->transform());
    auto* body = SceneObject::Create("Body");
    body->transform()->SetPosition({30, 0, 0});
    body->AddComponent<Rigidbody>()->SetUseGravity(false);
    auto* part = Ball("Part", {30, 0, 5});
    // The part keeps its world position, which makes its local offset from the body z 5.
    part->transform()->SetParent(body->transform());
    auto* other = SceneObject::Create("Other");
    other->transform()->SetPosition({0, 0, 20});
    // The distance of the nearest hit along +z from the origin, -1 for none.
    auto ahead = [](const Vector3& from = Vector3::zero()) {
        RaycastHit hit;
        return Physics::Raycast(from, {0, 0, 1}, hit) ? hit.distance() : -1.0f;
    };
    EXPECT_NEAR(ahead(), 4.5f, 1e-3f);
    Steps(1);
    // Moves only the parent: the box goes to z 7 and its face to 6.5.
    group->transform()->SetPosition({0, 0, 2});
    EXPECT_NEAR(ahead(), 6.5f, 1e-3f);
    // Scale acts on the local offset as well as on the size: 2 + 5 * 2 = 12, with a half depth of
    // 1, gives 11.
    group->transform()->SetLocalScale({1, 1, 2});  // the box now at z 12, one unit deep each way
    EXPECT_NEAR(ahead(), 11.0f, 1e-3f);
    // The collider's own size is multiplied by the inherited scale: 4 * 2 = 8 deep around z 12, so
    // the face is at 8.
    box->SetSize({1, 1, 4});
    EXPECT_NEAR(ahead(), 8.0f, 1e-3f);
    // With false the local position is kept instead of the world position, so the box lands at 20
    // + 5 = 25. The group's scale no longer applies, and the face is at 25 - 2 = 23.
    box->transform()->SetParent(other->transform(), false);  // at z 25, two units deep each way
    EXPECT_NEAR(ahead(), 23.0f, 1e-3f);
    // Switching off the parent hides the child's collider too.
    other->SetActive(false);
    EXPECT_EQ(ahead(), -1.0f);
    other->SetActive(true);
    box->sceneObject()->SetLayer(2);  // out of the default mask
    EXPECT_EQ(ahead(), -1.0f);
    box->sceneObject()->SetLayer(0);
    box->SetEnabled(false);
    EXPECT_EQ(ahead(), -1.0f);
    box->SetEnabled(true);
    // The box's local offset of z 5 turns towards x, so it spans x 3 to 7 and clears the ray at x
    // 0.
    other->transform()->Rotate({0, 90, 0});  // the box off to the side now
    EXPECT_EQ(ahead(), -1.0f);
    other->transform()->Rotate({0, -90, 0});
    EXPECT_NEAR(ahead(), 23.0f, 1e-3f);
    // A body's own move carries its parts; a part moved inside it changes the body's shape.
    EXPECT_NEAR(ahead({30, 0, 0}), 4.5f, 1e-3f);
    // The part follows its body: 3 + 5 - 0.5 = 7.5.
    body->transform()->SetPosition({30, 0, 3});
    EXPECT_NEAR(ahead({30, 0, 0}), 7.5f, 1e-3f);
    // The body stays at z 3 while the part's offset shrinks to 1, so its front is at 3 + 1 - 0.5 =
    // 3.5.
    part->transform()->SetLocalPosition({0, 0, 1});
    EXPECT_NEAR(ahead({30, 0, 0}), 3.5f, 1e-3f);
    // Unlike Destroy, this takes effect at once, so no frame is needed before the query.
    Object::DestroyImmediate(box->sceneObject());
    EXPECT_EQ(ahead(), -1.0f);
}

// --- triggers and collisions -------------------------------------------------------------------

TEST_F(PhysicsTest, TriggerEnterStayExitOncePerStepOnBothObjects) {
    auto* zone = Make("Zone", {0, 0, 0});
    zone->SetIsTrigger(true);
    auto* zoneLog = zone->sceneObject()->AddComponent<Recorder>();
    auto* mover = Ball("Mover", {5, 0, 0});
    auto* moverLog = mover->sceneObject()->AddComponent<Recorder>();
    moverLog->SetEnabled(false);  // disabled behaviours hear too
    // A trigger pair needs a body on one side. A kinematic one supplies it without gravity or
    // contacts moving the ball, so only the table's actions change its place.
    mover->sceneObject()->AddComponent<Rigidbody>()->SetIsKinematic(true);
    // The rows run in order on the same two objects, and each depends on the state the previous
    // one left. Adding or moving a row changes what the later ones should expect.
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> zone, mover;
    } steps[] = {
        {"apart", [] {}, {}, {}},
        {"moved in",
         [&] {
             mover->transform()->SetPosition({0.5f, 0, 0});
         },
         {"TriggerEnter:Mover"},
         {"TriggerEnter:Zone"}},
        {"staying", [] {}, {"TriggerStay:Mover"}, {"TriggerStay:Zone"}},
        // Switched off, deactivated or destroyed while inside: the pair ends without an Exit.
        {"collider off", [&] { mover->SetEnabled(false); }, {}, {}},
        {"off", [] {}, {}, {}},
        {"on again",
         [&] { mover->SetEnabled(true); },
         {"TriggerEnter:Mover"},
         {"TriggerEnter:Zone"}},
        // Off and on again between two steps: the same, so the zone hears it arrive afresh.
        {"off and on in one go",
         [&] {
             zone->SetEnabled(false);
             zone->SetEnabled(true);
         },
         {"TriggerEnter:Mover"},
         {"TriggerEnter:Zone"}},
        {"object inactive", [&] { mover->sceneObject()->SetActive(false); }, {}, {}},
        {"active again",
         [&] { mover->sceneObject()->SetActive(true); },
         {"TriggerEnter:Mover"},
         {"TriggerEnter:Zone"}},
        {"moved out",
         [&] {
             mover->transform()->SetPosition({5, 0, 0});
         },
         {"TriggerExit:Mover"},
         {"TriggerExit:Zone"}},
    };
    for (auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        Steps(1);
        // Draining both logs in each round keeps one row's messages out of the next row's check.
        EXPECT_EQ(zoneLog->Take(), s.zone);
        EXPECT_EQ(moverLog->Take(), s.mover);
    }
    // Three steps in one frame: three stays.
    mover->transform()->SetPosition({0, 0, 0});
    // Uses up the Enter of the renewed overlap, so the long frame that follows can only bring Stay
    // messages.
    Steps(1);
    zoneLog->Take();
    Frames(1, 3 * kStep);
    EXPECT_EQ(zoneLog->Take().size(), 3u);
}

TEST_F(PhysicsTest, ATriggerNeedsARigidBodyOnOneSideAndLayersCanIgnoreEachOther) {
    // Zone and Static get layers of their own, so ignoring the pair 9 and 10 touches nothing else.
    auto* zone = Make("Zone", {0, 0, 0}, 9);
    zone->SetIsTrigger(true);
    auto* log = zone->sceneObject()->AddComponent<Recorder>();
    auto* still = Make("Static", {0.5f, 0, 0}, 10);
    Steps(1);
    EXPECT_THAT(log->Take(), IsEmpty());  // two static colliders

    Physics::IgnoreLayerCollision(9, 10);
    // Asked with the layers swapped: the setting belongs to the pair, not to an order. Layer 9
    // against itself is unaffected.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(10, 9));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(9, 9));
    // The body would make the overlapping pair report, so silence in the next step comes from the
    // ignored layers alone.
    still->sceneObject()->AddComponent<Rigidbody>()->SetIsKinematic(true);
    Steps(1);
    EXPECT_THAT(log->Take(), IsEmpty());  // ignored layers

    // Nothing has moved, yet lifting the rule starts the pair afresh with an Enter at the next
    // step.
    Physics::IgnoreLayerCollision(9, 10, false);
    Steps(1);
    EXPECT_THAT(log->Take(), ElementsAre("TriggerEnter:Static"));
    // Ignoring the layers of a pair that is already inside ends it with an Exit, whereas disabling
    // or destroying a collider ends it silently.
    Physics::IgnoreLayerCollision(10, 9);
    Steps(1);
    EXPECT_THAT(log->Take(), ElementsAre("TriggerExit:Static"));
}

TEST_F(PhysicsTest, TwoIgnoredCollidersNeitherTouchNorReportWhileOthersStillDo) {
    auto* zone = Make("Zone", {0, 0, 0});
    zone->SetIsTrigger(true);
    auto* log = zone->sceneObject()->AddComponent<Recorder>();
    // Both balls overlap the zone from the start, so B acts as the control: its messages show that
    // only the pair with A is silenced.
    auto* a = Ball("A", {0.3f, 0, 0});
    a->sceneObject()->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* b = Ball("B", {-0.3f, 0, 0});
    b->sceneObject()->AddComponent<Rigidbody>()->SetIsKinematic(true);

    Physics::IgnoreCollision(zone, a);
    Physics::IgnoreCollision(a, a);  // itself: nothing
    EXPECT_TRUE(Physics::GetIgnoreCollision(a, zone));
    EXPECT_FALSE(Physics::GetIgnoreCollision(a, a));
    EXPECT_FALSE(Physics::GetIgnoreCollision(zone, b));
    Steps(1);
    EXPECT_THAT(log->Take(), ElementsAre("TriggerEnter:B"));

    // The colliders are passed in the other order and still release the same pair. A now enters
    // while B, inside since the first step, already stays.
    Physics::IgnoreCollision(a, zone, false);
    Steps(1);
    EXPECT_THAT(log->Take(), UnorderedElementsAre("TriggerEnter:A", "TriggerStay:B"));
}

TEST_F(PhysicsTest, ALinecastHitsTheNearestColliderOnTheSegmentOnly) {
    Make("Wall", {0, 0, 5});
    Make("Behind", {0, 0, 9});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 10}, hit));
    EXPECT_EQ(hit.collider()->sceneObject()->name(), "Wall");
    EXPECT_TRUE(Near(hit.point(), {0, 0, 4.5f}));
    // The distance is in world units, not a fraction of the segment: 4.5 along a length of 10.
    EXPECT_NEAR(hit.distance(), 4.5f, 1e-3f);
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 4}));  // stops short of the wall
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 0}));  // no segment
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 10}, 1 << 3));
}

TEST_F(PhysicsTest, ADestroyedColliderLeavesItsTriggerWithoutAnExit) {
    auto* zone = Make("Zone", {0, 0, 0});
    zone->SetIsTrigger(true);
    auto* log = zone->sceneObject()->AddComponent<Recorder>();
    auto* a = Ball("A", {0.2f, 0, 0});
    a->sceneObject()->AddComponent<Rigidbody>()->SetIsKinematic(true);
    // The child has a collider but no body, and relies on the one of its parent A. It is still
    // reported under its own name, not as A.
    auto* child = Ball("Child", {0, 0, 0});
    child->transform()->SetParent(a->transform());
    Steps(1);
    EXPECT_THAT(log->Take(), UnorderedElementsAre("TriggerEnter:A", "TriggerEnter:Child"));
    // The object goes away only after the coming step, so both colliders send one last Stay. The
    // step after that is silent.
    Object::Destroy(a->sceneObject());
    Steps(1);
    EXPECT_THAT(log->Take(), UnorderedElementsAre("TriggerStay:A", "TriggerStay:Child"));
    Steps(1);
    EXPECT_THAT(log->Take(), IsEmpty());
}

TEST_F(PhysicsTest, AFallingBodyHitsTheFloorWithContactsOnBothSides) {
    // Centre -0.5 and height 1 put the top of the floor at y 0, which is where the contact point
    // is expected.
    auto* floor = Make("Floor", {0, -0.5f, 0});
    floor->SetSize({10, 1, 10});
    auto* floorLog = floor->sceneObject()->AddComponent<Recorder>();
    auto* ball = Ball("Ball", {0, 2, 0});
    auto* body = ball->sceneObject()->AddComponent<Rigidbody>();
    auto* ballLog = ball->sceneObject()->AddComponent<Recorder>();
    // Stops as soon as the first contact is logged, so neither log holds a Stay line yet when it
    // is read below.
    ASSERT_TRUE(RunUntil([&] { return !ballLog->collisions.empty(); }, 3.0));
    EXPECT_THAT(ballLog->Take(), ElementsAre("CollisionEnter:Floor"));
    EXPECT_THAT(floorLog->Take(), ElementsAre("CollisionEnter:Ball"));

    const Collision& seenByBall = ballLog->collisions[0];
    ASSERT_GE(seenByBall.contactCount(), 1);
    const ContactPoint& c = seenByBall.GetContact(0);
    // The normal points from the other collider towards the object that receives the message: up
    // for the ball, down for the floor.
    EXPECT_TRUE(Near(c.normal, {0, 1, 0}));
    EXPECT_TRUE(Near(c.point, {0, 0, 0}, 0.05f));
    EXPECT_EQ(c.thisCollider.get(), ball);
    EXPECT_EQ(c.otherCollider.get(), floor);
    // The ball's centre falls from 2 to 0.5. A drop of 1.5 gives sqrt(2 * 9.81 * 1.5), about 5.4
    // m/s, just above the limit of 5.
    EXPECT_GT(seenByBall.relativeVelocity().y, 5.0f);  // the floor rises at it, seen from the ball
    // rigidbody() is that of the other side, so the ball sees none for the static floor, while the
    // floor sees the ball's.
    EXPECT_EQ(seenByBall.rigidbody(), nullptr);
    const Collision& seenByFloor = floorLog->collisions[0];
    EXPECT_EQ(seenByFloor.rigidbody(), body);
    EXPECT_EQ(seenByFloor.sceneObject(), ball->sceneObject());
    EXPECT_TRUE(Near(seenByFloor.GetContact(0).normal, {0, -1, 0}));
    EXPECT_LT(seenByFloor.relativeVelocity().y, -5.0f);

    Steps(1);
    EXPECT_THAT(ballLog->Take(), ElementsAre("CollisionStay:Floor"));
    floorLog->Take();
    body->SetVelocity({0, 5, 0});
    Steps(5);  // still touching at the step the velocity is set, apart at the next
    EXPECT_THAT(ballLog->Take(), ElementsAre("CollisionStay:Floor", "CollisionExit:Floor"));
}

TEST_F(PhysicsTest, BodiesFallRestOrHoldAsTheirFlagsSay) {
    Physics::IgnoreLayerCollision(3, 4);
    auto* floor = Make("Floor", {0, -0.5f, 0});
    floor->SetSize({40, 1, 10});
    floor->sceneObject()->SetLayer(4);
    struct Case {
        const char* name;
        bool kinematic, gravity;
        int layer;
        float expectedY, tolerance;  // after two seconds
    } cases[] = {
        {"Dynamic", false, true, 0, 0.5f, 0.05f},      // rests on the floor
        {"Kinematic", true, true, 0, 3.0f, 1e-4f},     // holds
        {"Weightless", false, false, 0, 3.0f, 1e-4f},  // no gravity, no velocity
        {"Ignored", false, true, 3, -16.6f, 0.5f},     // falls through: 3 - g t^2 / 2, roughly
    };
    std::vector<Transform*> ts;
    for (int i = 0; i < 4; ++i) {
        // Places the balls at x -6, -2, 2 and 6, far enough apart not to touch and all above the
        // floor, so only the flags and layers tell them apart.
        auto* c = Ball(cases[i].name, {i * 4.0f - 6, 3, 0});
        c->sceneObject()->SetLayer(cases[i].layer);
        auto* rb = c->sceneObject()->AddComponent<Rigidbody>();
        rb->SetIsKinematic(cases[i].kinematic);
        rb->SetUseGravity(cases[i].gravity);
        ts.push_back(c->transform());
    }
    // A body at rest has its centre one radius above the floor's top at 0, hence 0.5. The falling
    // one gets a wide tolerance because motion advances in steps rather than by the exact formula.
    Seconds(2.0);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(ts[i]->position().y, cases[i].expectedY, cases[i].tolerance) << cases[i].name;
    EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
}

TEST_F(PhysicsTest, ABallBouncesAsItsBounciestSideSays) {
    auto* floor = Make("Floor", {0, -0.5f, 0});
    floor->SetSize({40, 1, 10});
    struct Case {
        const char* name;
        float ball, floor;  // bounciness; a negative one: no material
    } cases[] = {{"None", -1, -1}, {"Ball", 0.8f, -1}, {"Floor", -1, 0.8f}};
    std::vector<Transform*> balls;
    for (int i = 0; i < 3; ++i) {
        auto* c = Ball(cases[i].name, {i * 4.0f - 4, 3, 0});
        c->sceneObject()->AddComponent<Rigidbody>();
        // A negative value leaves the collider without a material, so the first ball shows the
        // default behaviour.
        if (cases[i].ball >= 0) {
            auto* m = ConfigAsset::CreateInstance<PhysicsMaterial>();
            m->SetBounciness(cases[i].ball);
            c->SetSharedMaterial(m);
        }
        balls.push_back(c->transform());
    }
    // The third ball lands on a pad of its own, half a unit above the floor.
    auto* pad = Make("Pad", {4, 0.25f, 0});
    pad->SetSize({2, 0.5f, 2});
    auto* padMaterial = ConfigAsset::CreateInstance<PhysicsMaterial>();
    padMaterial->SetBounciness(cases[2].floor);
    pad->SetSharedMaterial(padMaterial);
    // The free fall of 2.5 units to the floor takes about 0.71 s, and the 2 units to the pad less.
    // Recording the peaks only after this keeps the starting height of 3 out of them.
    Seconds(0.9, kStep);  // every ball has hit the ground by now
    std::array<float, 3> highest{};
    for (int s = 0; s < 40; ++s) {
        Steps(1);
        for (int i = 0; i < 3; ++i) highest[i] = std::max(highest[i], balls[i]->position().y);
    }
    EXPECT_LT(highest[0], 0.6f) << "no material: no bounce";
    // The limits are 0.7 above the resting centres, which are 0.5 on the floor and 1.0 on the pad.
    // With bounciness 0.8 a rebound reaches about 0.64 of the drop, so both should clear them
    // well, and a material on one side is enough.
    EXPECT_GT(highest[1], 1.2f) << "a bouncy ball";
    EXPECT_GT(highest[2], 1.7f) << "a bouncy pad";
    auto* bouncy = ConfigAsset::CreateInstance<PhysicsMaterial>();
    // Values above 1 are clamped to 1 when set.
    bouncy->SetBounciness(2);
    EXPECT_EQ(bouncy->bounciness(), 1.0f);
}

TEST_F(PhysicsTest, KinematicMovesAndForcesTakeEffectAtTheNextStep) {
    auto* kin = Ball("Kinematic", {0, 0, 0});
    auto* k = kin->sceneObject()->AddComponent<Rigidbody>();
    k->SetIsKinematic(true);
    auto* dyn = Ball("Dynamic", {10, 0, 0});
    auto* d = dyn->sceneObject()->AddComponent<Rigidbody>();
    d->SetUseGravity(false);
    d->SetMass(2.0f);
    Steps(1);
    // Both moves are only requests until the next step carries them out, which is why the
    // transform still reads the origin below.
    k->MovePosition({0, 1, 0});
    k->MoveRotation(Quaternion::Euler(0, 90, 0));
    d->AddForce({2, 0, 0}, ForceMode::Impulse);                 // 1 m/s for a mass of 2
    EXPECT_EQ(kin->transform()->position(), Vector3(0, 0, 0));  // not before the step
    Steps(1);
    EXPECT_TRUE(Near(kin->transform()->position(), {0, 1, 0}, 1e-4f));
    EXPECT_TRUE(Near(kin->transform()->eulerAngles(), {0, 90, 0}, 1e-2f));
    EXPECT_TRUE(Near(d->velocity(), {1, 0, 0}, 1e-4f));
    // The impulse changes the velocity before the same step moves the body: 10 + 1 * 0.02 = 10.02.
    EXPECT_TRUE(Near(dyn->transform()->position(), {10.02f, 0, 0}, 1e-4f));
    d->AddForce({0, 0, 100});  // a force over one step of 0.02 s: 1 m/s more
    Steps(1);
    EXPECT_TRUE(Near(d->velocity(), {1, 0, 1}, 1e-4f));
    // With world gravity at zero, a body that uses gravity must keep its velocity, so the setting
    // is read while running and not only at start.
    Physics::SetGravity({0, 0, 0});
    d->SetUseGravity(true);
    Steps(1);
    EXPECT_TRUE(Near(d->velocity(), {1, 0, 1}, 1e-4f));
}

TEST_F(PhysicsTest, AFrozenAxisKeepsItsPlaceThroughGravityForcesAndContacts) {
    Make("Floor", {0, -1, 0})->SetSize({10, 1, 10});
    auto* held = Ball("Held", {0, 2, 0});
    auto* body = held->sceneObject()->AddComponent<Rigidbody>();
    body->SetConstraints(RigidbodyConstraints::FreezePositionY |
                         RigidbodyConstraints::FreezePositionZ);
    // Pushes hard along both frozen axes; neither position nor velocity may show any of it.
    body->AddForce({0, 50, 50}, ForceMode::Impulse);
    // VelocityChange disregards mass: 1 m/s over ten steps of 0.02 s moves the ball 0.2 along x.
    body->AddForce({1, 0, 0}, ForceMode::VelocityChange);
    Steps(10);
    EXPECT_NEAR(held->transform()->position().y, 2, 1e-4f);
    EXPECT_NEAR(held->transform()->position().z, 0, 1e-4f);
    EXPECT_NEAR(held->transform()->position().x, 0.2f, 1e-3f);  // the free axis moves
    EXPECT_TRUE(Near(body->velocity(), {1, 0, 0}, 1e-4f));
    held->transform()->SetPosition({0, 5, 0});  // code still places it
    Steps(1);
    EXPECT_NEAR(held->transform()->position().y, 5, 1e-4f);
    // Lifting the constraints gives the body back to gravity, so a few steps are enough to bring
    // it below 5.
    body->SetConstraints(RigidbodyConstraints::None);
    Steps(5);
    EXPECT_LT(held->transform()->position().y, 5);
}

// --- content ---------------------------------------------------------------------------------

TEST_F(PhysicsTest, CollidersAndBodiesComeFromSceneContent) {
    auto root = testkit::TestTempPath("physics_");
    std::filesystem::create_directories(root / "Scenes");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the folder is mounted and read.
    std::ofstream(root / "Scenes/Yard.json") << R"({"objects": [
        {"name": "Ball", "layer": 6, "position": [0, 0, 5], "components": [
            {"type": "Engine.SphereCollider", "fields": {"center": [0, 1, 0], "radius": 2}},
            {"type": "Engine.Rigidbody",
             "fields": {"m_Mass": 3, "m_IsKinematic": true, "m_UseGravity": false}}]},
        {"name": "Pole", "position": [0, 0, 20], "components": [
            {"type": "Engine.CapsuleCollider", "fields": {"center": [0, 0, 0], "radius": 1,
             "height": 6, "direction": 2, "m_IsTrigger": true}}]}]})";
    Content::Mount(root);
    ASSERT_TRUE(LoadContentScene("Yard").IsValid()) << log.Dump();
    auto* ball = SceneObject::Find("Ball")->GetComponent<SphereCollider>();
    auto* body = SceneObject::Find("Ball")->GetComponent<Rigidbody>();
    auto* pole = SceneObject::Find("Pole")->GetComponent<CapsuleCollider>();
    ASSERT_TRUE(ball && body && pole);
    EXPECT_EQ(body->mass(), 3.0f);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(body->useGravity());
    EXPECT_TRUE(pole->isTrigger());
    // Direction 2 lays the capsule along z. Height 6 is the full length including the round ends,
    // and radius 1 gives a width of 2 on the other axes.
    EXPECT_EQ(pole->bounds(), Bounds({0, 0, 20}, {2, 2, 6}));
    RaycastHit hit;
    // The ray runs at y 1 because the collider's centre is offset by that much from the object.
    // The sphere of radius 2 around z 5 is met at 3.
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, Mathf::Infinity, 1 << 6));
    EXPECT_EQ(hit.collider(), ball);
    EXPECT_NEAR(hit.distance(), 3.0f, 1e-3f);
    // Starts beyond the ball. The pole reaches from z 17 to 23, so its tip is 7 away, and it is
    // found although it is a trigger.
    ASSERT_TRUE(Physics::Raycast({0, 0, 10}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider(), pole);
    EXPECT_NEAR(hit.distance(), 7.0f, 1e-3f);
    std::filesystem::remove_all(root);
}

}  // namespace
