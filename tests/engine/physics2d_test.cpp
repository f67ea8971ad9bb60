/*
 * Exercises 2D physics: ray and point queries, trigger and collision events, bodies, effectors and
 * loading from a scene file. Tests place colliders through a helper, add a body where one is
 * needed and advance the world in fixed steps. Queries are asked straight after a change, while
 * motion and events are checked once a step has run. Recorders turn events into text lines, and
 * taking the lines empties the record, so each check covers just the steps since the one before
 * it.
 */
#include "engine/physics2d/physics2d.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/content/content_library.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/point_effector2d.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/transform.h"
#include "tests/kit/temp_path.h"
#include "tests/kit/world_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Writes what reaches its object as "Kind:Other" lines.
class Recorder2D : public GameBehaviour {
public:
    std::vector<std::string> lines;
    std::vector<Collision2D> collisions;  // of every OnCollisionEnter2D

    void OnTriggerEnter2D(Collider2D* other) override { Line("TriggerEnter", other); }
    void OnTriggerStay2D(Collider2D* other) override { Line("TriggerStay", other); }
    void OnTriggerExit2D(Collider2D* other) override { Line("TriggerExit", other); }
    // The collision is stored so that tests can look at its contacts and velocity after the step.
    // Lasting contact has no handler here, so a box at rest writes one line however many steps it
    // lies there.
    void OnCollisionEnter2D(const Collision2D& c) override {
        Line("CollisionEnter", c.collider());
        collisions.push_back(c);
    }
    void OnCollisionExit2D(const Collision2D& c) override { Line("CollisionExit", c.collider()); }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

private:
    void Line(const char* kind, Collider2D* other) {
        lines.push_back(std::string(kind) + ":" + other->sceneObject()->name());
    }
};

class Physics2DTest : public testkit::WorldTest {
protected:
    static constexpr float kStep = 0.02f;  // one fixed step a frame
    void Steps(int n = 1) { Frames(n, kStep); }

    // Gives the object a shape but no body; gravity, forces and velocity come in only when Body()
    // adds one to the same object.
    template <class T = BoxCollider2D>
    T* Make(const std::string& name, const Vector3& position, int layer = 0) {
        auto* go = SceneObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(position);
        return go->AddComponent<T>();
    }
    Rigidbody2D* Body(Component* on, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
        auto* rb = on->sceneObject()->AddComponent<Rigidbody2D>();
        rb->SetBodyType(type);
        return rb;
    }
    // A hit converts to false when nothing was met, so a miss can be compared by name like any
    // other result.
    static std::string NameOf(const RaycastHit2D& hit) {
        return hit ? hit.collider()->sceneObject()->name() : "none";
    }
};

// --- queries ---------------------------------------------------------------------------------

TEST_F(Physics2DTest, RaycastTakesTheNearestByMaskDistanceTriggersAndStartInside) {
    // The boxes are one unit wide, so seen from the origin their near faces lie at 2.5 for Near,
    // 5.5 for Far, 1.0 for Masked and 1.5 for Trigger.
    Make("Near", {3, 0, 0});
    Make("Far", {6, 0, 0});
    Make("Masked", {1.5f, 0, 0}, 8);
    auto* trigger = Make("Trigger", {2, 0, 0});
    trigger->SetIsTrigger(true);

    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, Mathf::Infinity, ~(1 << 8));
    EXPECT_EQ(NameOf(hit), "Trigger");
    // The setting belongs to the whole world and is not put back, so the later rays in this test
    // pass through Trigger as well.
    Physics2D::SetQueriesHitTriggers(false);
    hit = Physics2D::Raycast({0, 0}, {1, 0}, Mathf::Infinity, ~(1 << 8));
    EXPECT_EQ(NameOf(hit), "Near");
    EXPECT_NEAR(hit.distance(), 2.5f, 1e-3f);
    EXPECT_NEAR(hit.point().x, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.normal().x, -1.0f, 1e-3f);
    // A length of 2 ends short of Near's face at 2.5. The ray after it has no layer mask, which
    // brings Masked back in.
    EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0}, {1, 0}, 2.0f, ~(1 << 8))), "none");
    EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0}, {1, 0})), "Masked");
    // Starting inside a collider hits it at once, unless the world says otherwise.
    hit = Physics2D::Raycast({6, 0}, {-1, 0});
    EXPECT_EQ(NameOf(hit), "Far");
    EXPECT_EQ(hit.distance(), 0.0f);
    Physics2D::SetQueriesStartInColliders(false);
    EXPECT_EQ(NameOf(Physics2D::Raycast({6, 0}, {-1, 0})), "Near");
}

TEST_F(Physics2DTest, ShapesFollowOffsetRotationScaleAndConcaveOutlines) {
    auto* box = Make("Box", {10, 0, 0});
    box->SetSize({2, 1});
    box->SetOffset({1, 0});
    // The offset (1, 0) becomes (0, 1), and the box covers x 9.5 to 10.5 and y 0 to 2. Unturned it
    // would cover x 10 to 12 and hold the point (11, 0).
    box->transform()->SetEulerAngles({0, 0, 90});  // the offset now points up
    EXPECT_TRUE(box->OverlapPoint({10, 1.9f}));
    EXPECT_FALSE(box->OverlapPoint({11, 0}));

    auto* circle = Make<CircleCollider2D>("Circle", {0, 10, 0});
    circle->SetRadius(1);
    // Radius 1 times 3 gives 3 in every direction, so a point 2.9 away along x is inside although
    // the x scale is 1.
    circle->transform()->SetLocalScale({1, 3, 1});  // the larger scale counts
    EXPECT_TRUE(circle->OverlapPoint({2.9f, 10}));

    // An L: the notch at the top right is outside.
    auto* l = Make<PolygonCollider2D>("L", {-10, 0, 0});
    // The points are relative to the object at x = -10: (-8.5, 1.5) is (1.5, 1.5) in the outline,
    // within its bounding square but in the notch.
    l->SetPath(0, {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    EXPECT_EQ(l->pathCount(), 1);
    EXPECT_TRUE(l->OverlapPoint({-9.5f, 1.5f}));
    EXPECT_TRUE(l->OverlapPoint({-8.5f, 0.5f}));
    EXPECT_FALSE(l->OverlapPoint({-8.5f, 1.5f}));
    EXPECT_EQ(Physics2D::OverlapPoint({-8.5f, 1.5f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({-8.5f, 0.5f}), l);
    // A path without area collides nowhere.
    l->SetPath(0, {{0, 0}, {1, 1}, {2, 2}});
    EXPECT_EQ(Physics2D::OverlapPoint({-9, 1}), nullptr);
    EXPECT_TRUE(l->GetPath(5).empty());
}

TEST_F(Physics2DTest, ARayInSpaceMeetsTheNearestColliderInItsOwnPlane) {
    auto* back = Make("Back", {0, 0, 10});
    back->SetSize({4, 4});
    auto* front = Make("Front", {0, 0, 5});
    // Beside the straight ray, yet met by the slanted one at the end: at z = 1 that ray has
    // reached x = 5.
    Make("Aside", {5, 0, 1});
    Ray ray({0, 0, -10}, {0, 0, 1});
    RaycastHit2D hit = Physics2D::GetRayIntersection(ray);
    EXPECT_EQ(NameOf(hit), "Front");
    EXPECT_NEAR(hit.distance(), 15.0f, 1e-3f);
    front->sceneObject()->SetActive(false);
    EXPECT_EQ(NameOf(Physics2D::GetRayIntersection(ray)), "Back");
    // Back lies 20 along the ray, from z -10 to 10, which is beyond a reach of 10.
    EXPECT_EQ(NameOf(Physics2D::GetRayIntersection(ray, 10.0f)), "none");
    // A slanted ray meets each plane at its own point.
    EXPECT_EQ(NameOf(Physics2D::GetRayIntersection(Ray({0, 0, 0}, {5, 0, 1}))), "Aside");
}

// --- triggers --------------------------------------------------------------------------------

TEST_F(Physics2DTest, TriggersMeetWhenEitherSideHasABodyAndReportOnBothObjects) {
    auto* zone = Make("Zone", {0, 0, 0});
    zone->SetIsTrigger(true);
    auto* zoneLog = zone->sceneObject()->AddComponent<Recorder2D>();
    auto* tile = Make("Tile", {5, 0, 0});
    tile->SetIsTrigger(true);
    auto* tileLog = tile->sceneObject()->AddComponent<Recorder2D>();

    tile->transform()->SetPosition({0.5f, 0, 0});
    Steps();
    EXPECT_THAT(zoneLog->Take(), IsEmpty()) << "no body on either side";

    // A kinematic body on one side is enough for the pair to count, and both objects then hear of
    // it.
    Body(tile, RigidbodyType2D::Kinematic);
    Steps();
    EXPECT_THAT(zoneLog->Take(), ElementsAre("TriggerEnter:Tile"));
    EXPECT_THAT(tileLog->Take(), ElementsAre("TriggerEnter:Zone"));
    Steps();
    EXPECT_THAT(zoneLog->Take(), ElementsAre("TriggerStay:Tile"));
    tileLog->Take();

    // Switched off: the pair ends with an exit; back on, it enters afresh.
    tile->SetEnabled(false);
    Steps();
    EXPECT_THAT(zoneLog->Take(), ElementsAre("TriggerExit:Tile"));
    tile->SetEnabled(true);
    Steps();
    EXPECT_THAT(zoneLog->Take(), ElementsAre("TriggerEnter:Tile"));

    tile->transform()->SetPosition({5, 0, 0});
    Steps();
    EXPECT_THAT(zoneLog->Take(), ElementsAre("TriggerExit:Tile"));

    // Ignored pairs never meet.
    Physics2D::IgnoreCollision(zone, tile);
    // The ignore rule was set while the two were apart, so there is no running pair to end with an
    // exit.
    tile->transform()->SetPosition({0, 0, 0});
    Steps();
    EXPECT_THAT(zoneLog->Take(), IsEmpty());
}

TEST_F(Physics2DTest, ADestroyedColliderLeavesWithAnExitAndOneBodysCollidersNeverMeet) {
    auto* zone = Make("Zone", {0, 0, 0});
    zone->SetIsTrigger(true);
    auto* log = zone->sceneObject()->AddComponent<Recorder2D>();
    Body(zone, RigidbodyType2D::Kinematic);
    auto* child = SceneObject::Create("Child");
    // `false` keeps the local position, here the origin, so the child lies right on the zone and
    // would be reported if colliders of one body could meet.
    child->transform()->SetParent(zone->transform(), false);
    child->AddComponent<BoxCollider2D>();  // inside, but part of the same body
    auto* visitor = Make("Visitor", {0.2f, 0, 0});
    Steps();
    EXPECT_THAT(log->Take(), ElementsAre("TriggerEnter:Visitor"));
    // It is there for the frame's step, and leaves at the frame's end.
    Object::Destroy(visitor->sceneObject());
    Steps();
    EXPECT_THAT(log->Take(), ElementsAre("TriggerStay:Visitor", "TriggerExit:Visitor"));
    Steps();
    EXPECT_THAT(log->Take(), IsEmpty());
}

// --- bodies ----------------------------------------------------------------------------------

TEST_F(Physics2DTest, DynamicBodiesFallDampAndWriteBackWhileKinematicOnesHold) {
    auto* faller = Make("Faller", {0, 10, 3});
    auto* fallerBody = Body(faller);
    auto* floater = Make("Floater", {10, 10, 0});
    auto* floaterBody = Body(floater);
    floaterBody->SetGravityScale(0);
    floaterBody->SetDrag(10);
    // With drag 10 the body glides about 5 / 10 = 0.5 before it comes to rest, so it ends near x =
    // 10.5 with next to no speed.
    floaterBody->SetVelocity({5, 0});
    auto* held = Make("Held", {20, 10, 0});
    Body(held, RigidbodyType2D::Kinematic);

    Steps(50);  // one second
    Vector3 p = faller->transform()->position();
    // A second of free fall covers half of 9.81; the tolerance of 0.3 takes up the error of moving
    // in steps of 0.02 s.
    EXPECT_NEAR(p.y, 10.0f - 0.5f * 9.81f, 0.3f);
    EXPECT_EQ(p.z, 3.0f) << "depth stays";
    EXPECT_LT(fallerBody->velocity().y, -9.0f);
    EXPECT_LT(floaterBody->velocity().magnitude(), 0.01f);
    EXPECT_NEAR(floater->transform()->position().y, 10.0f, 1e-4f);
    EXPECT_GT(floater->transform()->position().x, 10.3f);
    EXPECT_EQ(held->transform()->position(), Vector3(20, 10, 0));

    // A transform moved by code places the body there.
    faller->transform()->SetPosition({0, 100, 3});
    Steps();
    EXPECT_GT(faller->transform()->position().y, 99.0f);
}

TEST_F(Physics2DTest, KinematicMovesArriveInOneStepAndPushDynamicBodies) {
    auto* pusher = Make("Pusher", {0, 0, 0});
    auto* pusherBody = Body(pusher, RigidbodyType2D::Kinematic);
    auto* box = Make("Box", {1.2f, 0, 0});
    auto* boxBody = Body(box);
    boxBody->SetGravityScale(0);
    boxBody->SetFreezeRotation(true);
    // The pusher's right face goes from 0.5 to 1.0, past the box's left face at 0.7, so the box
    // has to give way within the same step.
    pusherBody->MovePosition({0.5f, 0});
    Steps();
    EXPECT_NEAR(pusher->transform()->position().x, 0.5f, 1e-3f);
    EXPECT_EQ(pusherBody->velocity(), Vector2::zero()) << "the move's velocity lasts one step";
    EXPECT_GT(box->transform()->position().x, 1.25f);
    EXPECT_NEAR(box->transform()->eulerAngles().z, 0.0f, 1e-3f);
}

TEST_F(Physics2DTest, AHeavierBodyGainsLessFromTheSameForce) {
    std::vector<Rigidbody2D*> bodies;
    for (float mass : {1.0f, 4.0f}) {
        auto* c = Make("M" + std::to_string(static_cast<int>(mass)), {mass * 10, 0, 0});
        auto* rb = Body(c);
        rb->SetGravityScale(0);
        rb->SetMass(mass);
        // An impulse changes the velocity by impulse / mass: 2 / 1 = 2 for the light body and 2 /
        // 4 = 0.5 for the heavy one.
        rb->AddForce({0, 2}, ForceMode2D::Impulse);
        bodies.push_back(rb);
    }
    Steps();
    EXPECT_NEAR(bodies[0]->velocity().y, 2.0f, 1e-3f);
    EXPECT_NEAR(bodies[1]->velocity().y, 0.5f, 1e-3f);
}

TEST_F(Physics2DTest, AFallingBoxLandsOnTheFloorWithContactsFacingEachSide) {
    auto* floor = Make("Floor", {0, 0, 0});
    floor->SetSize({10, 1});
    auto* floorLog = floor->sceneObject()->AddComponent<Recorder2D>();
    auto* box = Make("Box", {0, 2, 0});
    auto* boxLog = box->sceneObject()->AddComponent<Recorder2D>();
    Body(box);
    // This is 1.2 s, while the fall of one unit takes about 0.45 s, so the box has come to rest:
    // the floor's top at 0.5 plus half the box's height gives y = 1.
    Steps(60);
    EXPECT_NEAR(box->transform()->position().y, 1.0f, 0.05f);
    ASSERT_THAT(floorLog->Take(), ElementsAre("CollisionEnter:Box"));
    ASSERT_THAT(boxLog->Take(), ElementsAre("CollisionEnter:Floor"));
    ASSERT_GT(boxLog->collisions[0].contactCount(), 0);
    // Each side is given the normal that points toward itself: up for the box, down for the floor.
    EXPECT_NEAR(boxLog->collisions[0].contacts()[0].normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(floorLog->collisions[0].contacts()[0].normal.y, -1.0f, 1e-3f);
    EXPECT_LT(floorLog->collisions[0].relativeVelocity().y, -1.0f);
    box->transform()->SetPosition({0, 10, 0});
    Steps();
    EXPECT_THAT(floorLog->Take(), ElementsAre("CollisionExit:Box"));
}

// --- effectors -------------------------------------------------------------------------------

TEST_F(Physics2DTest, APointEffectorPushesDynamicBodiesInItsTriggerWhileEnabled) {
    auto* source = Make<CircleCollider2D>("Source", {0, 0, 0});
    source->SetRadius(3);
    source->SetIsTrigger(true);
    source->SetUsedByEffector(true);
    // The effector works through the collider on its own object, which is why that collider is a
    // trigger and marked as used by an effector.
    auto* effector = source->sceneObject()->AddComponent<PointEffector2D>();
    effector->SetForceMode(EffectorForceMode2D::Constant);
    effector->SetForceMagnitude(50);
    auto* near = Make("Near", {1, 0, 0});
    auto* nearBody = Body(near);
    nearBody->SetGravityScale(0);
    auto* far = Make("Far", {10, 0, 0});
    Body(far)->SetGravityScale(0);

    Steps(5);
    EXPECT_GT(nearBody->velocity().x, 0.5f) << "pushed away from the source";
    EXPECT_NEAR(nearBody->velocity().y, 0.0f, 1e-4f);
    EXPECT_EQ(far->transform()->position(), Vector3(10, 0, 0));

    // Speed and place are reset along with switching the effector off, so any velocity seen
    // afterwards could only come from a further push.
    nearBody->SetVelocity(Vector2::zero());
    near->transform()->SetPosition({1, 0, 0});
    effector->SetEnabled(false);
    Steps(5);
    EXPECT_EQ(nearBody->velocity(), Vector2::zero());
}

TEST_F(Physics2DTest, EffectorForceFallsOffByItsMode) {
    struct Case {
        EffectorForceMode2D mode;
        float distance, scale, expected;
    };
    // The force is 8 divided by distance * scale to the power 0, 1 or 2: 8, 8 / 4 = 2, 8 / 16 =
    // 0.5, and with scale 0.5 it is 8 / 4 = 2. The last row is 8 / (0.01 * 0.01) = 80000, so 0.001
    // counts as 0.01.
    const Case cases[] = {
        {EffectorForceMode2D::Constant, 4, 1, 8},
        {EffectorForceMode2D::InverseLinear, 4, 1, 2},
        {EffectorForceMode2D::InverseSquared, 4, 1, 0.5f},
        {EffectorForceMode2D::InverseSquared, 4, 0.5f, 2},
        {EffectorForceMode2D::InverseSquared, 0.001f, 1, 80000},  // the distance's floor
    };
    auto* go = SceneObject::Create("E");
    auto* e = go->AddComponent<PointEffector2D>();
    e->SetForceMagnitude(8);
    for (const Case& c : cases) {
        e->SetForceMode(c.mode);
        e->SetDistanceScale(c.scale);
        Vector2 f = e->ForceAt({0, c.distance});
        EXPECT_NEAR(f.y, c.expected, c.expected * 1e-4f) << static_cast<int>(c.mode);
        EXPECT_EQ(f.x, 0.0f);
    }
    // At the source itself there is no direction to push in, so the result is zero and not a huge
    // force from the distance's floor.
    EXPECT_EQ(e->ForceAt(Vector2::zero()), Vector2::zero());
}

// --- content ---------------------------------------------------------------------------------

TEST_F(Physics2DTest, CollidersBodiesAndEffectorsComeFromSceneContent) {
    auto root = testkit::TestTempPath("physics2d_");
    std::filesystem::create_directories(root / "Scenes");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the folder is mounted.
    std::ofstream(root / "Scenes/Board.json") << R"({"objects": [
        {"name": "Piece", "layer": 4, "position": [1, 2, 0], "components": [
            {"type": "Engine.BoxCollider2D", "fields": {"m_Size": [2, 3], "m_IsTrigger": true,
             "m_UsedByEffector": true}},
            {"type": "Engine.PolygonCollider2D",
             "fields": {"m_Paths": [[[0, 0], [1, 0], [0, 1]]], "m_Offset": [5, 0]}},
            {"type": "Engine.Rigidbody2D", "fields": {"m_BodyType": 1, "m_Mass": 2,
             "m_GravityScale": 0, "m_LinearDrag": 10, "m_FreezeRotation": true}},
            {"type": "Engine.PointEffector2D", "fields": {"m_ForceMagnitude": 7,
             "m_ForceMode": 0}}]}]})";
    Content::Mount(root);
    ASSERT_TRUE(LoadContentScene("Board").IsValid()) << log.Dump();
    auto* piece = SceneObject::Find("Piece");
    auto* box = piece->GetComponent<BoxCollider2D>();
    auto* polygon = piece->GetComponent<PolygonCollider2D>();
    auto* body = piece->GetComponent<Rigidbody2D>();
    auto* effector = piece->GetComponent<PointEffector2D>();
    // Ends the test here if a component is missing, before the checks below follow a null pointer.
    ASSERT_TRUE(box && polygon && body && effector);
    EXPECT_EQ(box->size(), Vector2(2, 3));
    EXPECT_TRUE(box->isTrigger() && box->usedByEffector());
    EXPECT_THAT(polygon->GetPath(0), ElementsAre(Vector2(0, 0), Vector2(1, 0), Vector2(0, 1)));
    EXPECT_TRUE(body->isKinematic());
    EXPECT_EQ(body->mass(), 2.0f);
    EXPECT_EQ(body->drag(), 10.0f);
    EXPECT_TRUE(body->freezeRotation());
    EXPECT_EQ(effector->forceMode(), EffectorForceMode2D::Constant);
    // The offset of 5 from the object at (1, 2) puts the triangle's corners at (6, 2), (7, 2) and
    // (6, 3). The point is (0.2, 0.2) inside it, while the box ends at x = 2.
    EXPECT_EQ(Physics2D::OverlapPoint({6.2f, 2.2f}, 1 << 4), polygon);
    std::filesystem::remove_all(root);
}

}  // namespace
