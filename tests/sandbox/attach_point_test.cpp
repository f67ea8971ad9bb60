/*
 * Puts attach points, their groups and the prop variants into a test world and checks reach,
 * choice of the nearest point, attaching, reserving and word to the owner. An item asks a point to
 * take it or let it go; the point decides, then calls the item back, and the item records its
 * point and raises its own event there. TestItem and TestOwner play the two sides, and the owner
 * adds one word per callback to the list behind gHeard. That pointer is set in SetUp and cleared
 * in TearDown of AttachingTest, so words are gathered while one of its tests runs.
 */
#include "sandbox/attach_points/attach_point.h"

#include <string>
#include <vector>

#include "core/geometry/distance_utils.h"
#include "engine/app/screen.h"
#include "engine/camera/camera.h"
#include "engine/log/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "tests/core/view_geometry.h"
#include "tests/kit/world_test.h"

using Tamblin::AttachPoints::AttachPoint;

namespace {

class AttachPointTest : public testkit::WorldTest {};

// The point keeps its reach in pixels, worked out from the screen height when the fraction is set;
// the width plays no part.
TEST_F(AttachPointTest, SnapDistanceIsAFractionOfTheScreenHeightInPixels) {
    engine::Screen::SetResolution(1920, 1080, true);
    auto* point = Spawn<AttachPoint>();
    EXPECT_FLOAT_EQ(point->SnapDistance(), 91.8f);  // 0.085 x 1080, set when created

    // A later resolution change is not seen until the fraction is set again.
    engine::Screen::SetResolution(1000, 500, true);
    EXPECT_FLOAT_EQ(point->SnapDistance(), 91.8f);
    point->SetSnapDistance(0.1f);
    EXPECT_FLOAT_EQ(point->SnapDistance(), 50.0f);  // 0.1 x 500
    // The static form converts with the height of the moment, 0.5 x 500, and leaves the point's
    // own 50 px alone.
    EXPECT_FLOAT_EQ(AttachPoint::CalculateScreenSnapDistance(0.5f), 250.0f);
}

}  // namespace

namespace {

class NearestAttachPointTest : public testkit::WorldTest {
protected:
    AttachPoint* PointAt(const engine::Vector3& p) {
        auto* point = Spawn<AttachPoint>("Point");
        point->transform()->SetPosition(p);
        return point;
    }
};

TEST_F(NearestAttachPointTest, EachPointSnapsWithinItsOwnReach) {
    engine::Screen::SetResolution(1920, 1080, true);
    auto* camera = Spawn<engine::Camera>("Cam");
    // The default reach is 0.085 x 1080 = 91.8 px.
    const float pixel = coretest::kPixelAt10;
    // At depth 10 these offsets are 90 and 93 pixels from the target, just inside and just outside
    // a reach of 91.8.
    auto* within = PointAt({90 * pixel, 0, 10});
    auto* beyond = PointAt({-93 * pixel, 0, 10});
    auto* twin = PointAt({90 * pixel, 0, 10});  // exactly as near as `within`
    engine::Vector3 target{0, 0, 10};
    using Tamblin::DistanceUtils;

    // The point out of reach comes first, so taking the first entry would fail. Of the two at
    // equal distance the earlier in the list must win.
    std::vector<AttachPoint*> points = {beyond, within, twin};
    EXPECT_EQ(DistanceUtils::GetNearestAttachPointByScreenDistance(target, points, camera), within);
    EXPECT_EQ(
        DistanceUtils::GetNearestAttachPointByScreenDistance(target, std::vector{beyond}, camera),
        nullptr);
    // The point has not moved: 93 px is now within its own reach of 108, so it is the point that
    // sets the limit and not the search.
    beyond->SetSnapDistance(0.1f);  // 108 px
    EXPECT_EQ(
        DistanceUtils::GetNearestAttachPointByScreenDistance(target, std::vector{beyond}, camera),
        beyond);
    within->SetSnapDistance(0.05f);  // 54 px: now only its twin qualifies at 90 px
    EXPECT_EQ(DistanceUtils::GetNearestAttachPointByScreenDistance(target, points, camera), twin);
}

}  // namespace

namespace {

using namespace Tamblin::AttachPoints;
using Tamblin::Props::HoldPosition;

// A global because the engine creates the owner through AddComponent, which leaves no place to
// hand it a list.
std::vector<std::string>* gHeard = nullptr;

// An item that keeps its point and little else. Its requests go to the point, and point_ changes
// only in the two Handle callbacks, so a refused attach leaves the item as it was.
class TestItem : public engine::GameBehaviour, public IAttachable, public IHoldable {
    ENGINE_OBJECT(TestItem, engine::GameBehaviour)
public:
    engine::Component* AttachableComponent() override { return this; }
    AttachPoint* CurrentAttachPoint() const override { return point_.get(); }
    void AttachToPoint(AttachPoint* point) override {
        if (point) point->Attach(this);
    }
    // The point calls HandleDetachedFromPoint during this call, which empties point_, so nothing
    // here may use point_ afterwards.
    void Detach() override {
        if (point_) point_->Detach(this);
    }
    // The point is stored before the event is raised, so a listener that asks IsAttached already
    // gets true.
    void HandleAttachedToPoint(AttachPoint* point) override {
        point_ = point;
        onAttached_.Invoke(this, point);
    }
    // The reference is cleared first, so listeners see a free item; the point it left reaches them
    // as the argument.
    void HandleDetachedFromPoint(AttachPoint* point) override {
        point_ = nullptr;
        onDetached_.Invoke(this, point);
    }
    bool IsAttached() const override { return static_cast<bool>(point_); }
    engine::Event<IAttachable*, AttachPoint*>& OnAttached() override { return onAttached_; }
    engine::Event<IAttachable*, AttachPoint*>& OnDetached() override { return onDetached_; }
    // Positions are tested as bits of the mask. BothHands is a bit of its own and not the union of
    // the two hands: a mask of BothHands alone does not fit LeftHand.
    bool CanHoldInPosition(HoldPosition position) const override {
        return (static_cast<int>(position) & holdMask) != 0;
    }

    // Zero shares no bit with a position, so an item fits no hand until a test sets this.
    int holdMask = 0;

private:
    engine::Ref<AttachPoint> point_;
    engine::Event<IAttachable*, AttachPoint*> onAttached_, onDetached_;
};

// One owner for both kinds of prop point. The two reserved-for-hold callbacks are empty, so such a
// reservation leaves no word in the list.
class TestOwner : public engine::GameBehaviour, public IAttachTarget, public IHoldTarget {
    ENGINE_OBJECT(TestOwner, engine::GameBehaviour)
public:
    void HandlePropAttached(IAttachable*, PropAttachPoint*) override { Heard("attached"); }
    void HandlePropDetached(IAttachable*, PropAttachPoint*) override { Heard("detached"); }
    void HandlePropReserved(IAttachable*, PropAttachPoint*) override { Heard("reserved"); }
    void HandlePropUnreserved(IAttachable*, PropAttachPoint*) override { Heard("unreserved"); }
    // Agrees each time, so a refusal seen in a test comes from the hold point's own check; the
    // word shows whether the owner was consulted at all.
    bool CanHoldProp(IAttachable*) override {
        Heard("asked");
        return true;
    }
    bool IsAvailableToHoldProp() const override { return true; }
    void HandlePropHeld(IAttachable*, PropHoldPoint*) override { Heard("held"); }
    void HandlePropReleased(IAttachable*, PropHoldPoint*) override { Heard("released"); }
    void HandlePropReservedForHold(IAttachable*, PropHoldPoint*) override {}
    void HandlePropUnreservedForHold(IAttachable*, PropHoldPoint*) override {}

private:
    // Without a list the word is dropped, which covers callbacks that come outside SetUp and
    // TearDown.
    static void Heard(const std::string& what) {
        if (gHeard) gHeard->push_back(what);
    }
};

}  // namespace

ENGINE_REGISTER(TestItem, engine::GameBehaviour, "SandboxTests.TestItem")
ENGINE_REGISTER(TestOwner, engine::GameBehaviour, "SandboxTests.TestOwner")

namespace {

class AttachingTest : public testkit::WorldTest {
protected:
    void SetUp() override { gHeard = &heard; }
    // The list is a member of the fixture and dies with it, so the global must let go of it first.
    void TearDown() override { gHeard = nullptr; }
    // The order matters. The parent is set before the position, so `at` is a world position, and
    // the component comes last because a prop point looks for its owner as soon as it is added.
    template <class P = AttachPoint>
    P* Point(const engine::Vector3& at, engine::Transform* parent = nullptr) {
        auto* go = engine::SceneObject::Create("Point");
        if (parent) go->transform()->SetParent(parent, false);
        go->transform()->SetPosition(at);
        return go->AddComponent<P>();
    }
    TestItem* Item(const std::string& name) { return Spawn<TestItem>(name); }
    std::vector<std::string> heard;
};

TEST_F(AttachingTest, AttachParksTheItemAndDetachGivesItBackWhereItStands) {
    auto* shelf = engine::SceneObject::Create("Shelf")->transform();
    auto* point = Point({1, 2, 3});
    auto* a = Item("A");
    // A parent of its own lets the test tell being given back to the shelf from merely being
    // unparented.
    a->transform()->SetParent(shelf);
    int attached = 0;
    point->OnItemAttached.Add([&](IAttachable*, AttachPoint*) { ++attached; });
    ASSERT_TRUE(point->Attach(a));
    EXPECT_EQ(a->transform()->parent(), point->transform());
    EXPECT_EQ(a->transform()->position(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(a->CurrentAttachPoint(), point);
    EXPECT_FALSE(point->Attach(a));  // already there: refused, nothing raised
    EXPECT_EQ(attached, 1);

    // An item that is not on the point cannot free it: the call returns false and A stays.
    auto* b = Item("B");
    EXPECT_FALSE(point->Detach(b));
    EXPECT_TRUE(point->IsOccupiedBy(a));
    // The item moves along as a child of the point. Detaching returns it to the shelf but keeps
    // its world position, so it ends at (5, 5, 5) and not at (1, 2, 3).
    point->transform()->SetPosition({5, 5, 5});
    ASSERT_TRUE(point->Detach(a));
    EXPECT_EQ(a->transform()->parent(), shelf);
    EXPECT_EQ(a->transform()->position(), engine::Vector3(5, 5, 5));
    EXPECT_FALSE(a->IsAttached());
    EXPECT_TRUE(point->IsAvailable());
}

// A point has one reservation. It stops other items from attaching but not from reserving, so the
// latest reservation wins, and only the item that holds it can cancel it.
TEST_F(AttachingTest, AReservationHoldsThePointForItsItem) {
    auto* point = Point({0, 0, 0});
    auto* a = Item("A");
    auto* b = Item("B");
    ASSERT_TRUE(point->ReserveFor(a));
    // Reserving again for the same item changes nothing and returns false, unlike the replacement
    // below, which returns true.
    EXPECT_FALSE(point->ReserveFor(a));
    EXPECT_FALSE(point->CanAttach(b));
    EXPECT_TRUE(point->CanAttach(a));
    EXPECT_TRUE(point->ReserveFor(b));  // replaces A's
    EXPECT_TRUE(point->IsReservedFor(b));
    EXPECT_FALSE(point->CancelReservationFor(a));
    EXPECT_TRUE(point->CancelReservationFor(b));
    EXPECT_TRUE(point->IsAvailable());
}

TEST_F(AttachingTest, AGroupIsReservedForTheItemOnAnyMember) {
    const auto points = std::vector{Point({0, 0, 0}), Point({1, 0, 0}), Point({2, 0, 0})};
    auto* go = engine::SceneObject::Create("Group");
    // The group is inactive while its list is filled, so it wakes with its members in place.
    go->SetActive(false);
    auto* group = go->AddComponent<AttachPointGroup>();
    for (auto* p : points) group->attachPoints.emplace_back(p);
    go->SetActive(true);
    auto* a = Item("A");
    auto* b = Item("B");
    // One attach closes all three points to B, while A may still move to another member. Detaching
    // opens them all again.
    ASSERT_TRUE(points[0]->Attach(a));
    for (auto* p : points) {
        EXPECT_FALSE(p->IsAvailable());
        EXPECT_FALSE(p->CanAttach(b));
    }
    EXPECT_TRUE(points[2]->CanAttach(a));
    ASSERT_TRUE(points[0]->Detach(a));
    for (auto* p : points) EXPECT_TRUE(p->IsAvailable());
    // Clear does not touch membership: three points remain and still name their group. Remove is
    // what unlinks a point.
    group->Clear();
    EXPECT_EQ(group->GetAllAttachpoints().size(), 3u);
    EXPECT_EQ(points[1]->Group(), group);
    group->Remove(points[1]);
    EXPECT_EQ(points[1]->Group(), nullptr);
    EXPECT_EQ(group->GetAllAttachpoints().size(), 2u);
}

TEST_F(AttachingTest, AnItemSetInTheEditorStartsOnItsPointWithoutAnEvent) {
    auto* holder = engine::SceneObject::Create("Holder")->transform();
    auto* a = Item("A");
    a->transform()->SetParent(holder);
    auto* go = engine::SceneObject::Create("Seat");
    // Inactive until the item and the position are set, so the point starts up with both, as it
    // would from a saved scene.
    go->SetActive(false);
    go->transform()->SetPosition({0, 1, 0});
    auto* seat = go->AddComponent<AttachPoint>();
    seat->attachedItem = a;
    int attached = 0;
    // Added before activation, so an event raised during start-up would be counted too.
    seat->OnItemAttached.Add([&](IAttachable*, AttachPoint*) { ++attached; });
    go->SetActive(true);
    Frames(1);
    EXPECT_EQ(a->transform()->parent(), seat->transform());
    EXPECT_EQ(a->transform()->position(), engine::Vector3(0, 1, 0));
    // The parent is noted before the item is moved under the seat, or a later detach would have
    // nowhere to return it.
    EXPECT_EQ(seat->OriginalParent(), holder);
    // The item itself has been told, since its point is set only in its callback; it is the
    // point's event that stays silent.
    EXPECT_TRUE(a->IsAttached());
    EXPECT_EQ(attached, 0);
}

TEST_F(AttachingTest, PropPointsTellTheirOwnerAndHandsTakeOnlyWhatFits) {
    auto* figure = engine::SceneObject::Create("Figure");
    // The owner goes on first, so the points created under the figure find it above them.
    figure->AddComponent<TestOwner>();
    auto* spot = Point<PropAttachPoint>({0, 0, 0}, figure->transform());
    auto* hand = Point<PropHoldPoint>({1, 0, 0}, figure->transform());
    hand->holdPosition = HoldPosition::LeftHand;
    auto* a = Item("A");
    ASSERT_TRUE(spot->ReserveFor(a));
    ASSERT_TRUE(spot->Attach(a));
    ASSERT_TRUE(spot->Detach(a));
    // Attaching the item that held the reservation uses it up without an "unreserved".
    EXPECT_EQ(heard, (std::vector<std::string>{"reserved", "attached", "detached"}));

    heard.clear();
    a->holdMask = static_cast<int>(HoldPosition::BothHands);
    EXPECT_FALSE(hand->CanHoldProp(a));
    EXPECT_TRUE(heard.empty()) << "the owner is not asked when the position does not fit";
    a->holdMask =
        static_cast<int>(HoldPosition::LeftHand) | static_cast<int>(HoldPosition::RightHand);
    EXPECT_TRUE(hand->CanHoldProp(a));
    // The list was cleared before the first check, so a single "asked" shows that Attach did not
    // put the question to the owner again.
    ASSERT_TRUE(hand->Attach(a));
    EXPECT_EQ(heard, (std::vector<std::string>{"asked", "held"}));
}

// With no owner above it a prop point logs an error as it is created, naming its parent and not
// itself, and from then on refuses reservations and attaches alike.
TEST_F(AttachingTest, APropPointWithoutAnOwnerIsNamedAndInert) {
    auto* room = engine::SceneObject::Create("Playroom");
    auto* spot = Point<PropAttachPoint>({0, 0, 0}, room->transform());
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Required IAttachTarget not found in (Playroom)"));
    auto* a = Item("A");
    EXPECT_FALSE(spot->ReserveFor(a));
    EXPECT_FALSE(spot->Attach(a));
    EXPECT_FALSE(a->IsAttached());
    // The hold point looks for a different interface, so its message names that one.
    Point<PropHoldPoint>({0, 0, 0}, room->transform());
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Required IHoldTarget not found in (Playroom)"));
}

}  // namespace
