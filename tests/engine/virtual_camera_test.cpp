/*
 * Checks the virtual camera rig by running simulated frames and reading the pose that reaches the
 * real camera. A brain on that camera picks the live virtual camera by priority and stamp, and
 * cuts or blends to it when the choice changes. Body and aim components on a virtual camera
 * compute its position and rotation from targets or a path, and extensions may alter the state
 * between stages. Changes made by a test show up in the output after the next frame, so most
 * checks follow a Frames call. Blend lookups, path evaluation and field reading are queried
 * directly.
 */
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_target_group.h"
#include "engine/camera/composer.h"
#include "engine/camera/framing_transposer.h"
#include "engine/camera/tracked_dolly.h"
#include "engine/camera/transposer.h"
#include "engine/content/field_codec.h"
#include "tests/kit/world_test.h"

using namespace engine;

namespace {

// Compares by distance, not per axis, and returns an AssertionResult so that a failed EXPECT_TRUE
// prints both vectors.
testing::AssertionResult Near(const Vector3& a, const Vector3& b, float tol = 1e-3f) {
    if ((a - b).magnitude() <= tol) return testing::AssertionSuccess();
    return testing::AssertionFailure() << a.ToString() << " vs " << b.ToString();
}

// Sets up one real camera with a brain; tests add virtual cameras and targets around it.
class VirtualCameraTest : public testkit::WorldTest {
protected:
    // Frames of a quarter second (below the longest frame), blends of a second or two.
    static constexpr float kStep = 0.25f;
    SceneObject* camObject = SceneObject::Create("Main Camera");
    Camera* cam = camObject->AddComponent<Camera>();
    CameraBrain* brain = camObject->AddComponent<CameraBrain>();

    // Stamps the camera explicitly, so among equal priorities the one created last wins until
    // another is moved to the top.
    VirtualCamera* Vcam(const std::string& name, int priority, const Vector3& position = {}) {
        auto* v = SceneObject::Create(name)->AddComponent<VirtualCamera>();
        v->SetPriority(priority);
        v->MoveToTopOfPrioritySubqueue();
        v->transform()->SetPosition(position);
        return v;
    }
    Transform* Target(const Vector3& position, const std::string& name = "Target") {
        auto* t = SceneObject::Create(name)->transform();
        t->SetPosition(position);
        return t;
    }
    // Reads the real camera's transform, which the brain drives, and not that of a virtual camera.
    Vector3 Output() const { return camObject->transform()->position(); }
    // Returns "none" when no camera is live, so that state can be compared like a name.
    std::string Active() const {
        VirtualCamera* v = brain->ActiveVirtualCamera();
        return v ? v->sceneObject()->name() : "none";
    }
};

TEST_F(VirtualCameraTest, PriorityThenLatestStampWithinTheCullingMask) {
    VirtualCamera* a = Vcam("A", 10);
    VirtualCamera* b = Vcam("B", 10);
    VirtualCamera* c = Vcam("C", 30);
    c->sceneObject()->SetLayer(5);
    // Clears bit 5, which hides C. It has the highest priority, 30, but cannot win until the mask
    // is opened.
    cam->SetCullingMask(~(1 << 5));
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* live;
    } steps[] = {
        {"ties go to the latest enabled", [] {}, "B"},
        {"moved to the top of its subqueue", [&] { a->MoveToTopOfPrioritySubqueue(); }, "A"},
        {"a raised priority is seen in its Update", [&] { b->SetPriority(11); }, "B"},
        {"re-enabling stamps again", [&] { a->SetPriority(11); }, "A"},
        {"the mask lets the higher one in", [&] { cam->SetCullingMask(-1); }, "C"},
        {"disabling gives way", [&] { c->SetEnabled(false); }, "A"},
    };
    // The steps build on one another and cannot be reordered: in the fourth, for example, A and B
    // tie at 11 and A wins with the later stamp. The frame after each action lets the brain choose
    // again.
    for (auto& s : steps) {
        s.act();
        Frames(1);
        EXPECT_EQ(Active(), s.live) << s.what;
    }
    // C was disabled by the last step, so switching off A and B leaves no candidate.
    a->sceneObject()->SetActive(false);
    b->sceneObject()->SetActive(false);
    Frames(1);
    EXPECT_EQ(Active(), "none");
}

TEST_F(VirtualCameraTest, FirstActivationCutsAndSetsTheLens) {
    VirtualCamera* a = Vcam("A", 10, {1, 2, 3});
    // Only the field of view is set, so the clip planes checked below are the lens defaults.
    a->Lens().FieldOfView = 50;
    Frames(1);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_TRUE(Near(Output(), {1, 2, 3}));
    EXPECT_FLOAT_EQ(cam->fieldOfView(), 50.0f);
    EXPECT_FLOAT_EQ(cam->nearClipPlane(), 0.1f);
    EXPECT_FLOAT_EQ(cam->farClipPlane(), 5000.0f);
}

TEST_F(VirtualCameraTest, BlendTimeAndWeightFollowTheCurve) {
    // The values follow from a step of 0.25 s. At t = 0.25, EaseInOut gives 3t² - 2t³ = 0.15625,
    // so x = 1.5625; HardIn gives t³ = 0.015625, so x = 0.15625. A 1 s blend needs four steps, a
    // 0.5 s blend two.
    struct Case {
        CameraBlendStyle style;
        float time;
        float xAfterOneStep;  // from 0 to 10
        int framesToFinish;   // after the frame of the change
    } cases[] = {
        {CameraBlendStyle::Linear, 1, 2.5f, 4},     {CameraBlendStyle::EaseInOut, 1, 1.5625f, 4},
        {CameraBlendStyle::HardIn, 1, 0.15625f, 4}, {CameraBlendStyle::Linear, 0.5f, 5.0f, 2},
        {CameraBlendStyle::Cut, 1, 10, 0},          {CameraBlendStyle::Linear, 0, 10, 0},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(n);
        VirtualCamera* from = Vcam("From" + std::to_string(n), 100 + 2 * n, {0, 0, 0});
        // Makes the starting camera live before the subscriptions exist, so its own activation
        // does not enter the expected events.
        Frames(1, kStep);
        brain->DefaultBlend().m_Style = c.style;
        brain->DefaultBlend().m_Time = c.time;
        // Declared before the two subscription handles whose callbacks capture it, so it is
        // destroyed after them.
        std::vector<std::string> events;
        auto activated =
            brain->cameraActivated.Subscribe([&](VirtualCamera* in, VirtualCamera* out) {
                events.push_back(in->sceneObject()->name() + "<" + out->sceneObject()->name());
            });
        auto finished = brain->blendFinished.Subscribe(
            [&](VirtualCamera* to) { events.push_back("done " + to->sceneObject()->name()); });
        VirtualCamera* to = Vcam("To" + std::to_string(n), 101 + 2 * n, {10, 0, 0});
        // The frame of the change only begins the blend at weight 0, so x is still 0. A cut, or a
        // blend time of 0, is at 10 already.
        Frames(1, kStep);
        EXPECT_EQ(brain->IsBlending(), c.framesToFinish > 0);
        EXPECT_NEAR(Output().x, c.framesToFinish > 0 ? 0.0f : 10.0f, 1e-4f);
        Frames(1, kStep);
        EXPECT_NEAR(Output().x, c.framesToFinish > 1 ? c.xAfterOneStep : 10.0f, 1e-4f);
        // Stops one step short of the end. With four steps to finish, one has run and two run
        // here, so the blend is still active; the next step completes it. The conditional keeps
        // the count from going negative for short blends and cuts.
        Frames(c.framesToFinish - 2 > 0 ? c.framesToFinish - 2 : 0, kStep);
        EXPECT_EQ(brain->IsBlending(), c.framesToFinish > 1);
        Frames(1, kStep);
        EXPECT_FALSE(brain->IsBlending());
        EXPECT_NEAR(Output().x, 10.0f, 1e-4f);
        std::vector<std::string> expected{to->sceneObject()->name() + "<" +
                                          from->sceneObject()->name()};
        // A cut reports the activation but no finished blend.
        if (c.framesToFinish > 0) expected.push_back("done " + to->sceneObject()->name());
        EXPECT_EQ(events, expected);
        // With both cameras gone the next case has no outgoing camera to blend from, so its
        // starting camera is cut to.
        Object::DestroyImmediate(from->sceneObject());
        Object::DestroyImmediate(to->sceneObject());
        ++n;
    }
}

TEST_F(VirtualCameraTest, CustomBlendsAreLookedUpByNamesMostSpecificFirst) {
    VirtualCamera* a = Vcam("A", 10);
    VirtualCamera* b = Vcam("B", 10);
    auto* settings = ConfigAsset::CreateInstance<CameraBlendSettings>();
    brain->SetCustomBlends(settings);
    const std::string any(CameraBlendSettings::kAnyCamera);
    auto entry = [](std::string from, std::string to, float time) {
        CameraCustomBlend e;
        e.m_From = std::move(from);
        e.m_To = std::move(to);
        e.m_Blend.m_Time = time;
        return e;
    };
    // The general entries mostly come first, so table order cannot explain the results. An exact
    // pair beats a match on the destination, that beats a match on the source, and any-to-any
    // comes last. In the second case the entry to B (2) therefore wins over the one from A (3).
    struct Case {
        std::vector<CameraCustomBlend> table;
        float time;
    } cases[] = {
        {{entry(any, any, 4), entry("A", any, 3), entry(any, "B", 2), entry("A", "B", 1)}, 1},
        {{entry(any, any, 4), entry("A", any, 3), entry(any, "B", 2), entry("B", "A", 9)}, 2},
        {{entry(any, any, 4), entry("A", any, 3), entry(any, "A", 9)}, 3},
        {{entry("B", any, 9), entry(any, any, 4)}, 4},
        {{entry("B", "A", 9)}, 2.0f},  // the default
    };
    for (auto& c : cases) {
        // Replaces the table inside the asset the brain already holds; the lookup must see the new
        // entries with no frame in between.
        settings->m_CustomBlends = c.table;
        EXPECT_FLOAT_EQ(brain->LookupBlend(a, b).m_Time, c.time);
    }
}

TEST_F(VirtualCameraTest, DisablingTheLiveCameraBlendsOutOfItWhileItStillUpdates) {
    brain->DefaultBlend().m_Style = CameraBlendStyle::Linear;
    brain->DefaultBlend().m_Time = 1;
    VirtualCamera* b = Vcam("B", 10, {10, 0, 0});
    VirtualCamera* a = Vcam("A", 20, {0, 0, 0});
    Frames(1, kStep);
    a->SetEnabled(false);
    // Starts the blend at weight 0 with the disabled camera as its outgoing side.
    Frames(1, kStep);
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    ASSERT_TRUE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveBlend()->CamA(), a);
    a->transform()->SetPosition({4, 0, 0});  // the outgoing camera is still followed
    Frames(1, kStep);
    // One step into a 1 s linear blend the weight is 0.25, so x = 4 + 6 × 0.25 = 5.5. Had A been
    // frozen at its old place, x would be 2.5.
    EXPECT_TRUE(Near(Output(), {4 + (10 - 4) * 0.25f, 0, 0}));

    // An outgoing camera that no longer exists gives a cut.
    a->SetEnabled(true);
    Frames(1, kStep);
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    // B takes over again, this time by a cut, although the default blend is still linear over 1 s.
    Object::DestroyImmediate(a->sceneObject());
    Frames(1, kStep);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_TRUE(Near(Output(), {10, 0, 0}));
}

TEST_F(VirtualCameraTest, ChangesDuringABlendChainAndGoingBackScalesTheTime) {
    brain->DefaultBlend().m_Style = CameraBlendStyle::Linear;
    brain->DefaultBlend().m_Time = 1;
    VirtualCamera* a = Vcam("A", 10, {0, 0, 0});
    Frames(1, kStep);
    VirtualCamera* b = Vcam("B", 20, {10, 0, 0});
    // The first of these frames starts the blend at 0, and the other two bring it to 0.5.
    Frames(3, kStep);  // half way: x = 5
    EXPECT_NEAR(Output().x, 5.0f, 1e-4f);

    // Back to where it came from, in the frame that takes the blend to 3/4.
    a->SetPriority(30);
    // The running blend first advances to 0.75, and the new one then starts from that pose at
    // weight 0.
    Frames(1, kStep);
    const CameraBlend* back = brain->ActiveBlend();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->CamB(), a);
    // The new blend starts from the earlier blend and not from a camera, which avoids a jump in
    // the picture.
    ASSERT_NE(back->FromBlend(), nullptr);
    EXPECT_FLOAT_EQ(back->Duration(), 0.75f);  // 1 s times the progress made
    EXPECT_NEAR(Output().x, 7.5f, 1e-4f);      // from the held blend
    // 0.25 s of 0.75 s is a weight of 1/3, so x goes from 7.5 towards 0 and reaches 5.
    Frames(1, kStep);
    EXPECT_NEAR(Output().x, 5.0f, 1e-4f);

    VirtualCamera* c = Vcam("C", 40, {0, 10, 0});  // a third camera: full time
    Frames(1, kStep);
    ASSERT_NE(brain->ActiveBlend(), nullptr);
    EXPECT_FLOAT_EQ(brain->ActiveBlend()->Duration(), 1.0f);
    // B is neither the old nor the new live camera here; it is still in use through the nested
    // blends.
    EXPECT_TRUE(brain->ActiveBlend()->Uses(b));
    EXPECT_TRUE(Near(Output(), {2.5f, 0, 0}));  // the back blend at 2/3, held
    Frames(4, kStep);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveVirtualCamera(), c);
    EXPECT_TRUE(Near(Output(), {0, 10, 0}));
}

TEST_F(VirtualCameraTest, TransposerBindingModesPlaceTheOffset) {
    // The world space case shows the default offset, (0, 0, -10). A yaw of 90 degrees swings it to
    // -x, while a pitch of 90 degrees lifts it to +y only when the mode takes over the target's
    // full rotation.
    struct Case {
        TransposerBindingMode mode;
        Vector3 targetEuler;
        Vector3 expected;
    } cases[] = {
        {TransposerBindingMode::LockToTargetWithWorldUp, {0, 90, 0}, {-10, 0, 0}},
        {TransposerBindingMode::LockToTargetWithWorldUp, {90, 0, 0}, {0, 0, -10}},
        {TransposerBindingMode::LockToTargetNoRoll, {0, 90, 45}, {-10, 0, 0}},
        {TransposerBindingMode::LockToTarget, {90, 0, 0}, {0, 10, 0}},
        {TransposerBindingMode::LockToTargetOnAssign, {0, 90, 0}, {-10, 0, 0}},
        {TransposerBindingMode::WorldSpace, {0, 90, 0}, {0, 0, -10}},
        {TransposerBindingMode::SimpleFollowWithWorldUp, {0, 0, 0}, {10, 0, 0}},
    };
    // Cutting lets each case be judged after a single frame.
    brain->DefaultBlend().m_Style = CameraBlendStyle::Cut;
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(n);
        // Earlier cameras stay alive, so the priority has to rise with each case. The start at x =
        // 5 matters for the simple follow mode, which keeps the camera on its own side of the
        // target and moves it out to 10.
        VirtualCamera* v = Vcam("V" + std::to_string(n), 100 + n, {5, 0, 0});
        Transform* target = Target({});
        target->SetEulerAngles(c.targetEuler);
        v->SetFollow(target);
        v->sceneObject()->AddComponent<Transposer>()->m_BindingMode = c.mode;
        Frames(1);
        EXPECT_TRUE(Near(Output(), c.expected));
        EXPECT_TRUE(Near(v->transform()->position(), c.expected));
        ++n;
    }
}

TEST_F(VirtualCameraTest, TransposerDampingLeavesOnePercentAfterTheDampTime) {
    VirtualCamera* v = Vcam("V", 10);
    Transform* target = Target({});
    v->SetFollow(target);
    auto* body = v->sceneObject()->AddComponent<Transposer>();
    // The part of the distance left after t seconds is 0.01^(t / damping). After one second x has
    // 1 % of 10 left, so 9.9, and z has 0.01^0.5 = 10 % left. Zero damping on y arrives at once.
    body->m_XDamping = 1.0f;
    body->m_YDamping = 0.0f;
    body->m_ZDamping = 2.0f;
    Frames(1);
    EXPECT_TRUE(Near(Output(), {0, 0, -10}));  // live from standby: snapped
    target->SetPosition({10, 10, 10});
    Frames(60);  // one second
    EXPECT_NEAR(Output().x, 9.9f, 2e-3f);
    EXPECT_NEAR(Output().y, 10.0f, 1e-4f);
    EXPECT_NEAR(Output().z, -10.0f + 9.0f, 2e-3f);  // 10 % left halfway through 2 s
}

TEST_F(VirtualCameraTest, DollyPathPositionsInEachUnit) {
    auto* path = SceneObject::Create("Path")->AddComponent<DollyPath>();
    path->SetWaypoints({{{0, 0, 0}}, {{10, 0, 0}}, {{20, 0, 0}}});
    EXPECT_NEAR(path->PathLength(), 20.0f, 1e-3f);
    // Path units count waypoints, so 1.5 lies halfway along the second segment. Distance and
    // normalized positions refer to the length of 20, which makes 0.25 come out at x = 5.
    // Out-of-range values clamp to the ends of this open path.
    struct Case {
        PathPositionUnits units;
        float pos;
        float x;
    } cases[] = {
        {PathPositionUnits::PathUnits, 0.5f, 5},   {PathPositionUnits::PathUnits, 1.5f, 15},
        {PathPositionUnits::PathUnits, 7, 20},     {PathPositionUnits::PathUnits, -1, 0},
        {PathPositionUnits::Distance, 15, 15},     {PathPositionUnits::Distance, 25, 20},
        {PathPositionUnits::Normalized, 0.25f, 5}, {PathPositionUnits::Normalized, 1.5f, 20},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(path->EvaluatePositionAtUnit(c.pos, c.units), {c.x, 0, 0}))
            << static_cast<int>(c.units) << " " << c.pos;
        // Converts to native units and on to distance. The path runs straight along +x from 0, so
        // distance equals x.
        float native = path->ToNativePathUnits(c.pos, c.units);
        EXPECT_NEAR(path->FromPathNativeUnits(native, PathPositionUnits::Distance),
                    Mathf::Clamp(c.x, 0.0f, 20.0f), 1e-3f);
    }

    // Looped: a square, wrapping every way.
    path->SetWaypoints({{{0, 0, 0}}, {{10, 0, 0}}, {{10, 0, 10}}, {{0, 0, 10}}});
    path->SetLooped(true);
    // Four waypoints give 4, not 3, because the closing segment counts as well. Position 4 is
    // therefore waypoint 0 again.
    EXPECT_FLOAT_EQ(path->MaxPos(), 4.0f);
    EXPECT_TRUE(Near(path->EvaluatePosition(4.5f), path->EvaluatePosition(0.5f)));
    EXPECT_TRUE(Near(path->EvaluatePosition(-0.5f), path->EvaluatePosition(3.5f)));
    EXPECT_TRUE(Near(path->EvaluatePosition(4.0f), {0, 0, 0}));
    float length = path->PathLength();
    EXPECT_TRUE(Near(path->EvaluatePositionAtUnit(length + 1, PathPositionUnits::Distance),
                     path->EvaluatePositionAtUnit(1, PathPositionUnits::Distance)));
    // 1.25 wraps to a quarter of the way round, which on a square is the first corner, position 1.
    EXPECT_TRUE(Near(path->EvaluatePositionAtUnit(1.25f, PathPositionUnits::Normalized),
                     path->EvaluatePosition(1.0f), 0.05f));
}

TEST_F(VirtualCameraTest, TrackedDollyPlacesOffsetsAndFollowsAlong) {
    auto* path = SceneObject::Create("Path")->AddComponent<DollyPath>();
    path->SetWaypoints({{{0, 0, 0}}, {{10, 0, 0}}, {{20, 0, 0}}});
    VirtualCamera* v = Vcam("V", 10);
    auto* dolly = v->sceneObject()->AddComponent<TrackedDolly>();
    dolly->m_Path = path;
    dolly->m_PositionUnits = PathPositionUnits::Normalized;
    dolly->m_PathPosition = 0.25f;
    // A quarter of 20 puts the dolly at x = 5. The offset adds 3 forward along +x, 2 up and 1 to
    // the right, giving (8, 2, -1).
    dolly->m_PathOffset = {1, 2, 3};  // right of +x is -z
    dolly->m_ZDamping = 0.0f;
    Frames(1);
    EXPECT_TRUE(Near(brain->CurrentCameraState().RawPosition, {8, 2, -1}));

    dolly->m_PathOffset = {};
    dolly->m_PositionUnits = PathPositionUnits::PathUnits;
    dolly->m_AutoDolly.m_Enabled = true;
    // The nearest path point is x = 12. Segments are 10 long, so that is 1.2 path units; the
    // target's height and sideways distance do not move the camera off the path.
    Transform* follow = Target({12, 5, 3});
    v->SetFollow(follow);
    Frames(1);
    EXPECT_NEAR(dolly->PathPosition(), 1.2f, 1e-3f);
    EXPECT_TRUE(Near(Output(), {12, 0, 0}));
    // With no damping along the path, one frame is enough to get from 1.2 to 1.9.
    follow->SetPosition({19, 0, 0});
    Frames(1);
    EXPECT_NEAR(dolly->PathPosition(), 1.9f, 1e-3f);
}

TEST_F(VirtualCameraTest, TargetGroupAverageSphereBoxAndEmptiness) {
    auto* group = SceneObject::Create("Group")->AddComponent<CameraTargetGroup>();
    Transform* left = Target({0, 0, 0}, "Left");
    Transform* right = Target({10, 0, 0}, "Right");
    group->AddMember(left, 1, 1);
    group->AddMember(right, 1, 1);
    // Must leave the first entry untouched: a weight of 5 would pull the average away from 5.
    group->AddMember(right, 5, 5);  // already a member
    Frames(1);
    EXPECT_TRUE(Near(group->WeightedAverage(), {5, 0, 0}));
    EXPECT_TRUE(Near(group->Sphere().position, {5, 0, 0}));
    // Spheres of radius 1 at x = 0 and x = 10 span -1 to 11, hence a radius of 6.
    EXPECT_NEAR(group->Sphere().radius, 6.0f, 1e-4f);
    EXPECT_TRUE(Near(group->BoundingBox().min(), {-1, -1, -1}));
    EXPECT_TRUE(Near(group->BoundingBox().max(), {11, 1, 1}));
    EXPECT_TRUE(Near(group->transform()->position(), {5, 0, 0}));

    // Weights pull the lighter member's sphere toward the average.
    group->m_Targets[1].weight = 3;
    // Needed because the middle of the sphere, about 7.83, no longer coincides with the average.
    group->m_PositionMode = CameraTargetGroup::PositionMode::GroupAverage;
    Frames(1);
    EXPECT_TRUE(Near(group->WeightedAverage(), {7.5f, 0, 0}));
    EXPECT_TRUE(Near(group->transform()->position(), {7.5f, 0, 0}));
    // Spheres (5, r 1/3) and (10, r 1): from 4.667 to 11.
    EXPECT_NEAR(group->Sphere().radius, (11.0f - (5.0f - 1.0f / 3.0f)) / 2, 1e-4f);

    BoundingSphere before = group->Sphere();
    // An inactive member does not count, so the group is empty although the left target was never
    // removed.
    left->sceneObject()->SetActive(false);
    group->RemoveMember(right);
    EXPECT_TRUE(group->IsEmpty());
    // An empty group takes its own position as the average and keeps the last radius.
    group->transform()->SetPosition({1, 2, 3});
    Frames(1);
    EXPECT_TRUE(Near(group->WeightedAverage(), {1, 2, 3}));
    EXPECT_FLOAT_EQ(group->Sphere().radius, before.radius);
}

TEST_F(VirtualCameraTest, ComposerHoldsItsTargetOnScreen) {
    VirtualCamera* v = Vcam("V", 10);
    Transform* target = Target({6, 3, 10});
    v->SetLookAt(target);
    auto* aim = v->sceneObject()->AddComponent<Composer>();
    // Projects the target afresh on each call, so a check sees the current camera and target.
    auto viewport = [&] { return cam->WorldToViewportPoint(target->position()); };
    Frames(1);  // going live centres it
    // Compares the depth with itself, leaving only the screen position to be tested.
    EXPECT_TRUE(Near(viewport(), {0.5f, 0.5f, viewport().z}));

    struct Case {
        const char* what;
        Vector3 move;
        float damping, deadZone;
        float minX, maxX;
    } cases[] = {
        {"undamped: centred at once", {2, 0, 0}, 0, 0, 0.5f, 0.5f},
        {"damped: beyond the soft zone, held near its edge", {40, 0, 0}, 0.5f, 0, 0.8f, 0.9f},
        {"in the dead zone nothing turns", {0, 0, -5}, 0, 0.4f, 0.55f, 0.62f},
    };
    for (const auto& c : cases) {
        // The new settings get two frames with the target still centred before it moves.
        aim->m_HorizontalDamping = aim->m_VerticalDamping = c.damping;
        aim->m_DeadZoneWidth = aim->m_DeadZoneHeight = c.deadZone;
        Frames(1);
        Frames(1);
        // Moves add up over the cases: x goes from 6 to 8 and then to 48. In the last case a dead
        // zone of 0.4 covers 0.3 to 0.7 of the screen, so the shifted target stays off centre.
        target->SetPosition(target->position() + c.move);
        Frames(1);
        EXPECT_GE(viewport().x + 1e-4f, c.minX) << c.what;
        EXPECT_LE(viewport().x - 1e-4f, c.maxX) << c.what;
        // Equal limits mark the case that must be exactly centred; just there the height is
        // checked too.
        if (c.minX == c.maxX) {
            EXPECT_NEAR(viewport().y, 0.5f, 1e-3f) << c.what;
        }
        // Without a dead zone the aim has to return to the centre, which also gives the next case
        // a centred start.
        aim->m_DeadZoneWidth = aim->m_DeadZoneHeight = 0;
        Seconds(3);
        EXPECT_NEAR(viewport().x, 0.5f, 1e-3f) << c.what;
    }
}

TEST_F(VirtualCameraTest, FramingTransposerSlidesWithoutTurning) {
    VirtualCamera* v = Vcam("V", 10);
    Transform* target = Target({2, 1, 0});
    v->SetFollow(target);
    v->sceneObject()->AddComponent<FramingTransposer>();
    Frames(1);
    EXPECT_TRUE(Near(Output(), {2, 1, -10}));  // snapped, at the distance
    // Too far for damping to cover in one frame, so the camera is moved far enough to keep the
    // target at the zone's edge.
    target->SetPosition({60, 1, 0});
    Frames(1);
    float x = cam->WorldToViewportPoint(target->position()).x;
    EXPECT_GT(x, 0.8f);
    EXPECT_LE(x, 0.9f + 1e-4f);  // held inside the soft zone
    Seconds(5);
    EXPECT_TRUE(Near(Output(), {60, 1, -10}, 1e-2f));
    // The camera has travelled 58 units sideways and still looks along +z.
    EXPECT_TRUE(Near(camObject->transform()->forward(), {0, 0, 1}));
}

// Logs the stages it is called for and can override z after the body stage, to show that later
// stages work from the changed state.
class RecordingExtension : public CameraExtension {
    ENGINE_OBJECT(RecordingExtension, CameraExtension)
public:
    // Not owned, and used without a null check, so a test must set it before the first frame.
    std::vector<CameraStage>* log = nullptr;
    std::optional<float> lockZ;
    void PostPipelineStageCallback(VirtualCamera&, CameraStage stage, CameraState& state,
                                   float) override {
        log->push_back(stage);
        // The state is passed by reference, so this edit carries into the aim stage.
        if (lockZ && stage == CameraStage::Body) state.RawPosition.z = *lockZ;
    }
};

TEST_F(VirtualCameraTest, ExtensionsRunAfterEachStageInOrder) {
    VirtualCamera* v = Vcam("V", 10);
    v->SetFollow(Target({3, 0, 0}));
    v->SetLookAt(Target({3, 0, 5}, "Look"));
    v->sceneObject()->AddComponent<Transposer>();
    v->sceneObject()->AddComponent<Composer>();
    // The extensions hold pointers to these, so no frame may run after they go out of scope.
    std::vector<CameraStage> first, second;
    auto* a = v->sceneObject()->AddComponent<RecordingExtension>();
    a->log = &first;
    a->lockZ = -4.0f;
    v->sceneObject()->AddComponent<RecordingExtension>()->log = &second;
    // Just one frame, as a second would append the four stages again.
    Frames(1);
    using S = CameraStage;
    // The noise stage is reported even though the test adds no noise component.
    EXPECT_EQ(first, (std::vector<S>{S::Body, S::Aim, S::Noise, S::Finalize}));
    EXPECT_EQ(second, first);
    EXPECT_TRUE(Near(Output(), {3, 0, -4}));  // the aim saw the locked z
    EXPECT_TRUE(Near(camObject->transform()->forward(), {0, 0, 1}));
}

TEST_F(VirtualCameraTest, RigComponentsReadFromContentFields) {
    VirtualCamera* v = Vcam("V", 10);
    auto* dolly = v->sceneObject()->AddComponent<TrackedDolly>();
    ReadContext ctx;
    // Fills an object's fields from JSON through its type description; the inner lambda supplies
    // the address that belongs to each described type.
    auto read = [&](Object& o, const char* json) {
        ReadFields(
            nlohmann::json::parse(json), o.GetType(),
            [&o](const TypeInfo& d) { return d.fromObject(&o); }, ctx);
    };
    read(*v, R"({"m_Priority": 7, "m_Lens": {"FieldOfView": 30, "FarClipPlane": 100}})");
    read(*dolly, R"({"m_PositionUnits": "Normalized", "m_AutoDolly": {"m_Enabled": true}})");
    // Both reads share one context, so it is resolved once, after the last of them.
    ctx.Resolve();
    EXPECT_EQ(v->Priority(), 7);
    EXPECT_FLOAT_EQ(v->Lens().FieldOfView, 30.0f);
    // Absent from the JSON, so the nested lens object must keep its default and not be reset.
    EXPECT_FLOAT_EQ(v->Lens().OrthographicSize, 10.0f);
    EXPECT_EQ(dolly->m_PositionUnits, PathPositionUnits::Normalized);
    EXPECT_TRUE(dolly->m_AutoDolly.m_Enabled);
}

}  // namespace

// Placed outside the unnamed namespace, whose names can still be used unqualified in the rest of
// this source.
ENGINE_REGISTER(RecordingExtension, engine::CameraExtension, "Tests.RecordingExtension")
