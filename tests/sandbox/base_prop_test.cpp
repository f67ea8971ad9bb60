// The draggable prop: free drags on its plane held above the ground, the pull onto a point and
// the attach, detaching when dragged off, the return jump and a grab that stops it, and a ray
// that misses the plane; a thrown prop.
#include "sandbox/props/base_prop.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/app/screen.h"
#include "engine/camera/camera.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/pointer_event_data.h"
#include "sandbox/props/prop_physics.h"
#include "tests/kit/world_test.h"
#include "tests/sandbox/main_camera.h"

namespace {

using namespace engine;
using Tamblin::AttachPoints::AttachPoint;
using Tamblin::Props::BaseProp;

// Drives props through pointer data aimed at world points, so the main camera must exist before a
// prop or a pointer is used.
class BasePropTest : public testkit::WorldTest {
protected:
    void SetUp() override { cam = sandboxtest::MakeMainCamera(); }
    BaseProp* Prop(const Vector3& at) {
        auto* prop = SpawnInactive<BaseProp>("Ball");
        prop->transform()->SetPosition(at);
        // Without the offset the prop goes to the pointer's own point, so the expected positions
        // are simply those given to At.
        prop->useDragOffset = false;
        prop->groundLevel = -1.0f;
        prop->sceneObject()->SetActive(true);
        Frames(1);
        return prop;
    }
    AttachPoint* Shelf(const Vector3& at) {
        auto* point = Spawn<AttachPoint>("Shelf");
        point->transform()->SetPosition(at);
        return point;
    }
    // Returns the same pointer data each time, changed in place. A reference kept from an earlier
    // call therefore moves along with the later ones.
    PointerEventData& At(const Vector3& world) { return sandboxtest::PointAt(cam, data, world); }
    Camera* cam = nullptr;
    std::shared_ptr<PointerEventData> pointer = std::make_shared<PointerEventData>();
    // Bound to the object behind `pointer`, so it must stay declared after it: members are
    // initialised in the order of declaration.
    PointerEventData& data = *pointer;
};

TEST_F(BasePropTest, AFreeDragFollowsThePlaneAboveTheGroundAndJumpsBackWhenLetGo) {
    auto* prop = Prop({0, 0, 0});
    int returned = 0;
    prop->OnReturnedToOriginalPosition.Add([&](BaseProp*) { ++returned; });
    prop->HandleDragBegin(&At({0, 0, 0}));
    prop->HandleDragUpdate(&At({2, 1, 0}));
    EXPECT_NEAR(prop->transform()->position().x, 2.0f, 1e-3f);
    // The pointer asks for y = -3, but the ground level of this prop is -1, so the height stops
    // there.
    prop->HandleDragUpdate(&At({2, -3, 0}));
    EXPECT_NEAR(prop->transform()->position().y, -1.0f, 1e-3f);  // held at the ground
    prop->HandleDragEnd(&At({2, -3, 0}));
    Seconds(0.3);
    EXPECT_NEAR((prop->transform()->position() - Vector3(0, 0, 0)).magnitude(), 0.0f, 1e-3f);
    EXPECT_EQ(returned, 1);
}

TEST_F(BasePropTest, APropIsPulledOntoANearbyPointAttachesAndDetachesWhenDraggedOff) {
    auto* prop = Prop({-3, 0, 0});
    auto* shelf = Shelf({1, 0, 0});
    prop->AddAttachPoint(shelf);
    prop->HandleDragBegin(&At({-3, 0, 0}));
    // The pull takes several frames. The drag is repeated with the pointer 0.05 units beside the
    // shelf until the prop attaches, for 60 frames at the most.
    for (int i = 0; i < 60 && !prop->IsAttached(); ++i) {
        prop->HandleDragUpdate(&At({1.05f, 0, 0}));
        Frames(1);
    }
    ASSERT_TRUE(prop->IsAttached());
    EXPECT_EQ(prop->CurrentAttachPoint(), shelf);
    EXPECT_EQ(prop->transform()->parent(), shelf->transform());
    prop->HandleDragEnd(&At({1.05f, 0, 0}));
    Seconds(0.5);
    EXPECT_TRUE(prop->IsAttached());  // attached: no return

    prop->HandleDragBegin(&At({1, 0, 0}));
    // Far enough from the shelf for the prop to come off, which also frees the point for others.
    prop->HandleDragUpdate(&At({-4, 2, 0}));
    EXPECT_FALSE(prop->IsAttached());
    EXPECT_TRUE(shelf->IsAvailable());
    prop->HandleDragEnd(&At({-4, 2, 0}));
    Seconds(0.3);
    // It started free, so it jumps back to where it first stood, not to the shelf.
    EXPECT_NEAR((prop->transform()->position() - Vector3(-3, 0, 0)).magnitude(), 0.0f, 1e-3f);
}

TEST_F(BasePropTest, AGrabStopsTheReturnJumpWhereItIs) {
    auto* prop = Prop({0, 0, 0});
    int returned = 0;
    prop->OnReturnedToOriginalPosition.Add([&](BaseProp*) { ++returned; });
    prop->HandleDragBegin(&At({0, 0, 0}));
    prop->HandleDragUpdate(&At({4, 0, 0}));
    prop->HandleDragEnd(&At({4, 0, 0}));
    // Five frames leave the prop in the middle of its jump, which otherwise ends within 0.3 s.
    Frames(5);
    auto& press = At(prop->transform()->position());
    // The grab goes through the touch input, press first and then drag, as a player's would.
    prop->touchInput()->OnPointerDown(press);
    prop->touchInput()->OnBeginDrag(press);
    ASSERT_TRUE(prop->IsDragging());
    Frames(2);
    const Vector3 held = prop->transform()->position();
    // Longer than the whole jump, so one that had gone on would show as a changed position and a
    // raised event.
    Seconds(0.5);
    EXPECT_EQ(prop->transform()->position(), held);
    EXPECT_EQ(returned, 0);
    // Well away from 0, which proves that the prop was caught on its way and not after it had
    // arrived.
    EXPECT_GT(held.x, 0.5f);
}

TEST_F(BasePropTest, ARayThatMissesThePlaneKeepsTheLastPosition) {
    auto* prop = Prop({1, 1, 0});
    prop->SetDraggingPlane(Plane(Vector3(0, 0, -1), Vector3(0, 0, -20)));  // behind the camera
    prop->HandleDragBegin(&At({1, 1, 0}));
    prop->HandleDragUpdate(&At({3, 1, 0}));
    // Compared exactly: the update is dropped, and no position is made up for it.
    EXPECT_EQ(prop->transform()->position(), Vector3(1, 1, 0));
}

}  // namespace

namespace {

TEST_F(BasePropTest, AThrownPropFliesOnWithItsLastMovesAndNeverJumpsBack) {
    auto* go = SceneObject::Create("Ball");
    go->SetActive(false);
    go->transform()->SetPosition({0, 0, 0});
    // A prop with a body and the physics component is thrown on release; the props above have
    // neither and jump back.
    auto* body = go->AddComponent<Rigidbody>();
    auto* prop = go->AddComponent<BaseProp>();
    prop->useDragOffset = false;
    auto* physics = go->AddComponent<Tamblin::Props::Physics>();
    go->SetActive(true);
    Frames(1);
    auto& press = At({0, 0, 0});
    prop->touchInput()->OnPointerDown(press);
    prop->touchInput()->OnBeginDrag(press);
    // While it is held the drag moves the body, so the simulation must not. The release hands it
    // back.
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(prop->ReturnToOrigin());
    // Six steps of 0.05 units in as many frames make about 3 units per second at 60 frames. Moving
    // the shared pointer data is enough, as the drag under way reads it.
    for (int i = 1; i <= 6; ++i) {
        At({0.05f * static_cast<float>(i), 0, 0});
        Frames(1);
    }
    prop->touchInput()->OnEndDrag(At({0.3f, 0, 0}));
    EXPECT_FALSE(body->isKinematic());
    EXPECT_GT(body->velocity().x, 0.5f);
    // The speed taken from the last moves is capped, here with a little room for rounding.
    EXPECT_LE(body->velocity().magnitude(), physics->GetToss().maxMagnitude + 1e-4f);
    Seconds(0.5);
    EXPECT_GT(prop->transform()->position().x, 0.2f);  // no jump back to 0
}

}  // namespace
