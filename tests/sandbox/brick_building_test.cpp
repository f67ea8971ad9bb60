// Brick building: the area's two lists, the footprint, the candidate points by footprint class,
// the overlap refusal, the riders' nearest point, click and unclick, lifting a stack with its
// riders, off-screen removal of bricks and figures, the clear sweep, the clear control's delay,
// and whether the area counts as in view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/extensions/tamblin_utils.h"
#include "engine/audio/audio_middleware.h"
#include "engine/random/random.h"
#include "hub/carousel/i_active_scene_check.h"
#include "hub/carousel/transition_system.h"
#include "sandbox/attach_points/attach_point.h"
#include "sandbox/props/prop_kinds.h"
#include "tests/sandbox/brick_fixture.h"

namespace {

using namespace engine;
using sandboxtest::BrickTest;
using Tamblin::AttachPoints::AttachPoint;
using Tamblin::Props::BaseProp;

template <class T>
bool Has(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Lists the points the prop may snap to, in their stored order, so that tests can check the order
// as well.
std::vector<AttachPoint*> Candidates(Tamblin::BrickBuilding::BuildComponent* brick) {
    std::vector<AttachPoint*> out;
    for (const auto& point : brick->GetComponent<BaseProp>()->attachPoints)
        out.push_back(point.get());
    return out;
}

// A sub-scene's answer, set by the test.
class FakeSceneCheck : public GameBehaviour, public Tamblin::IActiveSceneCheck {
    ENGINE_OBJECT(FakeSceneCheck, GameBehaviour)
public:
    bool IsActiveScene() const override { return active; }
    // An area with this check begins out of view until a test sets the flag.
    bool active = false;
};

// Answers whether the object was thrown, so a test can have the same figure treated as walking or
// as tossed.
class Thrown : public GameBehaviour, public Tamblin::QMPhysics::ITossable {
    ENGINE_OBJECT(Thrown, GameBehaviour)
public:
    bool IsTossed() const override { return tossed; }
    bool tossed = true;
};

// Where its object stood when it was destroyed.
class LastPlace : public GameBehaviour {
    ENGINE_OBJECT(LastPlace, GameBehaviour)
public:
    // Writes through `at`, which must be set before the object goes and must outlive it.
    void OnDestroy() override { *at = transform()->position(); }
    Vector3* at = nullptr;
};

TEST_F(BrickTest, ListsHoldEachBrickOnceAndABrickMayBeInBoth) {
    MakeArea();
    // The plate counts as anchored from the start.
    EXPECT_EQ(area->AnchoredBricks(), (std::vector<BuildComponent*>{plate}));
    auto* brick = Brick("Brick", {4, 3, 0});
    area->AddAnchoredBrick(brick);
    area->AddAnchoredBrick(brick);
    area->AddLooseBrick(brick);
    // Twice in one call and once already present: still a single entry.
    area->AddLooseBricks({brick, brick});
    EXPECT_EQ(area->AnchoredBricks().size(), 2u);
    EXPECT_EQ(area->LooseBricks(), (std::vector<BuildComponent*>{brick}));
    // IsAnchored holds although the brick is in the loose list too; neither list rules out the
    // other.
    EXPECT_TRUE(brick->IsAnchored());
    area->RemoveLooseBrick(brick);
    area->RemoveLooseBrick(brick);  // absent: ignored
    EXPECT_TRUE(area->LooseBricks().empty());

    auto* figure = SceneObject::Create("Figurine")->AddComponent<BuildComponentTokkel>();
    area->AddTokkels({figure, figure});
    EXPECT_EQ(area->ActiveTokkels().size(), 1u);
    // A reset goes back to what the area itself knows: the plate is anchored, the added brick is
    // dropped, and the figure turns up among the loose ones although it was only added as a
    // figure.
    area->ResetBrickLists();
    EXPECT_EQ(area->AnchoredBricks(), (std::vector<BuildComponent*>{plate}));
    EXPECT_EQ(area->LooseBricks(), (std::vector<BuildComponent*>{figure}));
}

TEST_F(BrickTest, TheFootprintIsTheColliderPulledInAndClosed) {
    MakeArea();
    auto* brick = Brick("Brick", {0, 3, 0});
    // Each side moves in by 0.035: half the width, 0.5, becomes 0.465 and the height of 1 becomes
    // 0.965. This keeps neighbours that merely touch from counting as overlapping.
    brick->polygonCollider2D->SetPath(0, Box(1, 1));
    brick->OverridePolygonOutline();
    brick->SetWorldOutline();
    const std::vector<Vector2> path{{-0.465f, 0.035f},
                                    {0.465f, 0.035f},
                                    {0.465f, 0.965f},
                                    {-0.465f, 0.965f},
                                    {-0.465f, 0.035f}};
    EXPECT_EQ(brick->polygonCollider2D->GetPath(0), path);
    // The local outline appends its first corner once more, although the path already ends on it,
    // so it has six entries.
    auto local = path;
    local.push_back(path.front());
    EXPECT_EQ(brick->LocalOutline(), local);
    // Moves the outline to where the brick stands: at y = 3 the lower edge of 0.035 becomes 3.035.
    brick->UpdateWorldOutline();
    EXPECT_EQ(brick->WorldOutline()[1], Vector2(0.465f, 3.035f));

    // The last argument leaves out the collider, and without one there is no footprint.
    auto* bare = Brick("Bare", {3, 3, 0}, BaseType::One, 1, false);
    EXPECT_TRUE(bare->LocalOutline().empty());
}

// The list follows a fixed order: the plate's points for the class, then those of anchored bricks,
// then the brick's own base points.
TEST_F(BrickTest, CandidatesAreThePointsOfOtherAnchoredBricksForTheSameFootprintClass) {
    MakeArea();
    auto* below = Brick("Below", {0, 3, 0});
    ASSERT_TRUE(Place(below, PlatePoint(BaseType::One, 0)));
    auto* wide = Brick("Wide", {3, 3, 0}, BaseType::Two, 2);
    auto* lifted = Brick("Lifted", {-3, 3, 0});
    auto* extra = Spawn<AttachPoint>("Extra");
    lifted->SetBaseAttachPoints({extra});

    area->SetComponentAttachPoints(lifted);
    std::vector<AttachPoint*> expected;
    // Point 0 is expected as well, although a brick already stands on it: being taken does not
    // remove a point from the list.
    for (const auto& p : plate->AttachPointVariations()[0].BuildAttachPoints)
        expected.push_back(p.get());
    expected.push_back(Top(below));
    expected.push_back(extra);
    EXPECT_EQ(Candidates(lifted), expected);

    // The wide brick gets the plate's two points for its class and not the top of the narrow one.
    area->SetComponentAttachPoints(wide);
    EXPECT_EQ(Candidates(wide), (std::vector<AttachPoint*>{PlatePoint(BaseType::Two, 0),
                                                           PlatePoint(BaseType::Two, 1)}));

    // Never its own points, nor those of the bricks riding on it.
    area->AddAnchoredBrick(lifted);
    below->AddModuleBrick(lifted);
    area->SetComponentAttachPoints(below);
    EXPECT_FALSE(Has(Candidates(below), static_cast<AttachPoint*>(Top(below))));
    EXPECT_FALSE(Has(Candidates(below), static_cast<AttachPoint*>(Top(lifted))));

    // A brick without an attach-point collection is passed over.
    auto* loneObject = SceneObject::Create("Lone");
    auto* lone = loneObject->AddComponent<BuildComponent>();
    lone->baseTypeID = BaseType::One;
    area->SetComponentAttachPoints(lone);
    area->AddLooseBrick(lone);
    // Goes through both lists, so the brick without a collection is met here a second time.
    area->UpdateAllBuildComponentAttachPoints();
    EXPECT_EQ(log.Count(LogType::Exception), 0);
}

TEST_F(BrickTest, APointRefusesABrickWhoseFootprintWouldOverlapTheBuild) {
    MakeArea();
    ASSERT_TRUE(Place(Brick("Left", {0, 3, 0}), PlatePoint(BaseType::One, 2)));   // x 0
    ASSERT_TRUE(Place(Brick("Right", {0, 3, 0}), PlatePoint(BaseType::One, 3)));  // x 1
    // Two units wide, so at x = 0.5 it would cover -0.5 to 1.5 and run into both bricks. At x = -2
    // it covers -3 to -1 and is free.
    auto* wide = Brick("Wide", {4, 3, 0}, BaseType::Two, 2);
    EXPECT_FALSE(PlatePoint(BaseType::Two, 1)->CanAttach(wide->Attachable()));  // x 0.5
    // Attach itself refuses too, so a caller that did not ask first cannot force the brick in.
    EXPECT_FALSE(PlatePoint(BaseType::Two, 1)->Attach(wide->Attachable()));
    EXPECT_TRUE(PlatePoint(BaseType::Two, 0)->CanAttach(wide->Attachable()));  // x -2: free
    // Side by side on neighbouring points the footprints keep apart.
    EXPECT_TRUE(PlatePoint(BaseType::One, 4)->CanAttach(Brick("Third", {4, 3, 0})->Attachable()));

    // Without a footprint there is nothing to compare, so the point that refused the wide brick
    // takes this one.
    auto* bare = Brick("Bare", {4, 3, 0}, BaseType::Two, 2, false);
    EXPECT_TRUE(PlatePoint(BaseType::Two, 1)->CanAttach(bare->Attachable()));
    // No brick means no collision.
    EXPECT_FALSE(area->OutlineCollidesAnchoredBricks(nullptr, PlatePoint(BaseType::Two, 1)));
}

// The limit is kept as a square, 32.4 x 32.4 = 1049.76, and so must be compared with squared pixel
// distances.
TEST_F(BrickTest, TheRidersPointIsTheNearestOnScreenWithinTheSnappingDistanceEarlierOnTies) {
    MakeArea();
    // 0.03 of 1080 pixels: about 0.35 units at the origin's depth.
    EXPECT_FLOAT_EQ(area->ModuleBricksSnappingDistance(), (0.03f * 1080) * (0.03f * 1080));
    auto* holder = Brick("Holder", {0, 3, 0});
    // The first two lie 0.1 units to either side of the target, an exact tie. The third is 0.05
    // away and wins from the last place in the list, and the fourth at 0.5 is beyond about 0.35.
    auto* left = Offer(holder, BaseType::One, {-0.1f, 0, 0});
    auto* right = Offer(holder, BaseType::One, {0.1f, 0, 0});
    auto* nearer = Offer(holder, BaseType::One, {0, 0.05f, 0});
    auto* far = Offer(holder, BaseType::One, {0.5f, 0, 0});
    const Vector3 target{0, 3, 0};
    EXPECT_EQ(area->GetModuleBrickNearestAttachPoint(target, {right, left}, camera), right);
    EXPECT_EQ(area->GetModuleBrickNearestAttachPoint(target, {left, right, nearer}, camera),
              nearer);
    EXPECT_EQ(area->GetModuleBrickNearestAttachPoint(target, {far}, camera), nullptr);
}

TEST_F(BrickTest, BrickPointsClickAndAnchorUnclickAndLoosenOtherPointsDoNeither) {
    MakeArea();
    auto* brick = Brick("Brick", {4, 3, 0});
    auto* shelf = Spawn<AttachPoint>("Shelf");
    // An ordinary point holds the brick but is no part of the build, so there is neither a sound
    // nor a change in the lists.
    ASSERT_TRUE(shelf->Attach(brick->Attachable()));
    shelf->Detach(brick->Attachable());
    EXPECT_EQ(Clicks() + Unclicks(), 0);
    EXPECT_FALSE(brick->IsAnchored());

    area->AddLooseBrick(brick);
    ASSERT_TRUE(Place(brick, PlatePoint(BaseType::One, 0)));
    EXPECT_EQ(Clicks(), 1);
    EXPECT_TRUE(brick->IsAnchored());
    EXPECT_FALSE(area->IsLoose(brick));
    // The sound belongs to the brick's own object, not to the area or the point.
    EXPECT_EQ(engine::AudioMiddleware::plays().back().transformName, "Brick");
    EXPECT_EQ(brick->transform()->localScale(), Vector3::one());

    // Taking the brick off its point moves it from the anchored list back to the loose one.
    PlatePoint(BaseType::One, 0)->Detach(brick->Attachable());
    EXPECT_EQ(Unclicks(), 1);
    EXPECT_FALSE(brick->IsAnchored());
    EXPECT_TRUE(area->IsLoose(brick));

    area->ToggleIsActiveScene();  // out of view: silent, the lists still follow
    ASSERT_TRUE(Place(brick, PlatePoint(BaseType::One, 1)));
    EXPECT_TRUE(brick->IsAnchored());
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(BrickTest, LiftingTheMiddleOfAStackTakesTheTopAlongAndPuttingItDownAnchorsBoth) {
    MakeArea();
    auto* bottom = Brick("Bottom", {4, 3, 0});
    auto* middle = Brick("Middle", {4, 3, 0});
    auto* top = Brick("Top", {4, 3, 0});
    ASSERT_TRUE(Place(bottom, PlatePoint(BaseType::One, 0)));
    ASSERT_TRUE(Place(middle, Top(bottom)));
    ASSERT_TRUE(Place(top, Top(middle)));
    ASSERT_EQ(Clicks(), 3);

    // Touching the brick gathers the bricks above it as riders at once, before it has moved.
    Grab(middle);
    EXPECT_EQ(middle->ModuleBricks(), (std::vector<BuildComponent*>{top}));
    EXPECT_EQ(top->ParentModuleBrick(), middle);
    EXPECT_EQ(Unclicks(), 1);  // the top, as it is taken
    // Between the touch and the pull it is in both lists, so code must not treat loose as the
    // opposite of anchored.
    EXPECT_TRUE(area->IsLoose(middle));
    EXPECT_TRUE(middle->IsAnchored());  // touched, not yet off its point

    // Far enough to come off its point. The second unclick is the middle brick's own, as the top
    // had its turn at the touch.
    HoldAt({2.5f, 3, 0}, 0.2);
    EXPECT_EQ(Unclicks(), 2);
    EXPECT_FALSE(middle->IsAnchored());
    EXPECT_FALSE(top->IsAnchored());
    EXPECT_TRUE(bottom->IsAnchored());
    EXPECT_EQ(bottom->transform()->position(), Vector3(-2, kPlateHeight, 0));

    // Just above the plate at x = 2. The plate's narrow points start at x = -2 and lie 1 apart, so
    // this is number 4.
    HoldAt({2, kPlateHeight + 0.1f, 0});
    ASSERT_TRUE(middle->IsAttached());
    EXPECT_EQ(middle->Attachable()->CurrentAttachPoint(), PlatePoint(BaseType::One, 4));
    Drop();
    // Only one more than the three from building: the rider is anchored along with its carrier but
    // makes no click of its own.
    EXPECT_EQ(Clicks(), 4);
    EXPECT_TRUE(middle->IsAnchored());
    EXPECT_TRUE(top->IsAnchored());
    EXPECT_FALSE(area->IsLoose(top));
    EXPECT_NEAR(
        (top->transform()->position() - Vector3(2, kPlateHeight + kBrickHeight, 0)).magnitude(),
        0.0f, 1e-4f);
}

// Riders are kept as one flat list on the brick that was lifted, however high the stack, while
// each stays attached to the top of the one below it.
TEST_F(BrickTest, ALiftedBrickCarriesItsRidersAtAnyDepth) {
    MakeArea();
    std::vector<BuildComponent*> stack;
    for (const char* name : {"B1", "B2", "B3", "B4"}) stack.push_back(Brick(name, {4, 3, 0}));
    ASSERT_TRUE(Place(stack[0], PlatePoint(BaseType::One, 0)));
    for (int i = 1; i < 4; ++i) ASSERT_TRUE(Place(stack[i], Top(stack[i - 1])));

    Grab(stack[1]);
    EXPECT_EQ(stack[1]->ModuleBricks(), (std::vector<BuildComponent*>{stack[2], stack[3]}));
    EXPECT_EQ(stack[2]->ParentModuleBrick(), stack[1]);
    // Its carrier is the lifted brick and not the one it stands on.
    EXPECT_EQ(stack[3]->ParentModuleBrick(), stack[1]);
    EXPECT_EQ(stack[3]->Attachable()->CurrentAttachPoint(), Top(stack[2]));
    HoldAt({2, 4, 0}, 0.3);
    EXPECT_NEAR(stack[3]->transform()->position().x, stack[1]->transform()->position().x, 1e-4f);
    EXPECT_TRUE(stack[0]->IsAnchored());

    // Lifting a rider later takes it off its carrier.
    HoldAt({2, kPlateHeight + 0.1f, 0});
    Drop();
    // The third brick leaves the second's list and takes the fourth along, so that no brick has
    // two carriers.
    Grab(stack[2]);
    EXPECT_TRUE(stack[1]->ModuleBricks().empty());
    EXPECT_EQ(stack[2]->ParentModuleBrick(), nullptr);
    EXPECT_EQ(stack[2]->ModuleBricks(), (std::vector<BuildComponent*>{stack[3]}));
}

TEST_F(BrickTest, ACarriedStacksFootprintJoinsItsRidersWhereTheyAreNotWhereTheyWerePickedUp) {
    MakeArea();
    // A tall tower in the middle, a stack of two on the left carried over it to the right.
    BuildComponent* below = nullptr;
    for (int i = 0; i < 4; ++i) {
        auto* brick = Brick("Tower" + std::to_string(i), {4, 3, 0});
        // The first brick of the tower has none below it and goes on the plate at x = 0, between
        // the stack at -2 and the goal at 2.
        ASSERT_TRUE(Place(brick, below ? Top(below) : PlatePoint(BaseType::One, 2)));
        below = brick;
    }
    auto* base = Brick("Base", {4, 3, 0});
    auto* carried = Brick("Carried", {4, 3, 0});
    auto* rider = Brick("Rider", {4, 3, 0});
    ASSERT_TRUE(Place(base, PlatePoint(BaseType::One, 0)));
    ASSERT_TRUE(Place(carried, Top(base)));
    ASSERT_TRUE(Place(rider, Top(carried)));
    Grab(carried);
    // Carried above the tower first and then lowered beyond it.
    HoldAt({2, 3.5f, 0}, 0.2);
    HoldAt({2, kPlateHeight + 0.1f, 0});
    // A rider's outline left at x = -2 and joined to the carrier's at x = 2 would span the tower
    // at 0, and the point would refuse the stack.
    EXPECT_TRUE(carried->IsAttached());
    EXPECT_EQ(carried->Attachable()->CurrentAttachPoint(), PlatePoint(BaseType::One, 4));
}

TEST_F(BrickTest, ALooseBrickOutOfViewIsRemovedUnlessAnchoredDraggedOrTheAreaIsAway) {
    MakeArea();
    auto* loose = Brick("Loose", {4, 3, 0});
    auto* anchored = Brick("Anchored", {4, 3, 0});
    auto* dragged = Brick("Dragged", {4, 3, 0});
    area->AddLooseBrick(loose);
    ASSERT_TRUE(Place(anchored, PlatePoint(BaseType::One, 0)));
    Grab(dragged);
    // All three leave the view in the same way, so what saves two of them is being anchored or
    // being dragged.
    for (auto* brick : {loose, anchored, dragged}) RendererOf(brick)->SetIsVisible(false);
    Frames(1);
    EXPECT_FALSE(Alive(loose));
    EXPECT_TRUE(Alive(anchored));
    EXPECT_TRUE(Alive(dragged));
    // The grab put the dragged brick in the loose list; the removed one has left it.
    EXPECT_TRUE(area->LooseBricks() == (std::vector<BuildComponent*>{dragged}));

    // With the area itself out of view, bricks are hidden for that reason and must not be cleaned
    // up.
    area->ToggleIsActiveScene();
    auto* away = Brick("Away", {4, 3, 0});
    area->AddLooseBrick(away);
    RendererOf(away)->SetIsVisible(false);
    Frames(1);
    EXPECT_TRUE(Alive(away));
}

TEST_F(BrickTest, ALooseBrickWithRidersGoesOnlyOnceNoRiderIsInViewItsFiguresAreSuckedUp) {
    MakeArea();
    auto* carrier = Brick("Carrier", {4, 3, 0});
    auto* rider = Brick("Rider", {4, 3.5f, 0});
    auto* figure = Brick<BuildComponentTokkel>("Figurine", {4, 4, 0}, BaseType::Tokkel);
    area->AddLooseBricks({carrier, rider});
    // Riders are added directly, without placing them on points, so the carrier and its rider stay
    // loose.
    carrier->AddModuleBrick(rider);
    carrier->AddModuleBrick(figure);
    // Hiding the carrier starts the figure's removal at once, while the carrier waits for its
    // riders.
    RendererOf(carrier)->SetIsVisible(false);
    EXPECT_TRUE(figure->IsSuckingUp());
    Frames(1);
    EXPECT_TRUE(Alive(carrier));  // the rider is still in view
    Seconds(0.6);
    EXPECT_FALSE(Alive(figure));

    RendererOf(rider)->SetIsVisible(false);  // the rider goes by itself: it is loose
    Frames(1);
    EXPECT_FALSE(Alive(rider));
    // Called directly, because the carrier has been hidden all along and no further change of view
    // would make it check again.
    carrier->HandleOffScreen();
    Frames(1);
    EXPECT_FALSE(Alive(carrier));
}

TEST_F(BrickTest, AFreeFigureOutOfViewWalksBackAndFacesTheCameraAThrownOneIsRemoved) {
    MakeArea();
    auto* tokkel = Figure({12, 0, 0}, "Walker");
    tokkel->SetDraggingPlane(Plane(Vector3(0, 0, -1), 2.0f));  // z = 2
    tokkel->sceneObject()->SetActive(false);
    auto* thrown = tokkel->sceneObject()->AddComponent<Thrown>();
    // Set before the object becomes active again, as the default says tossed and the figure would
    // be removed instead of walking.
    thrown->tossed = false;
    auto* figure = tokkel->sceneObject()->AddComponent<BuildComponentTokkel>();
    figure->visibilityRenderer = tokkel->GetComponent<Renderer>();
    tokkel->sceneObject()->SetActive(true);
    Track(figure);
    area->AddTokkel(figure);
    figure->SetBuildController(area);
    Frames(1);
    // The place to walk to is drawn at random; a fixed seed makes each run the same.
    Random::InitState(7);
    // Shown first, so that hiding it is a real change and is reported.
    RendererOf(figure)->SetIsVisible(true);
    RendererOf(figure)->SetIsVisible(false);
    Transform* target = figure->SeekTarget();
    EXPECT_EQ(target->sceneObject()->name(), "Walker_seek_target");
    const Vector3 left = Tamblin::Utils::ScreenLeftPosition(camera, tokkel->transform());
    const Vector3 right = Tamblin::Utils::ScreenRightPosition(camera, tokkel->transform());
    // The target's share of the way from the left screen edge to the right: 0 is the left edge and
    // 1 the right. It must lie between 0.3 and 0.6, clearly in view.
    const float r = (target->position().x - left.x) / (right.x - left.x);
    EXPECT_GE(r, 0.3f);
    EXPECT_LE(r, 0.6f);
    EXPECT_FLOAT_EQ(target->position().y, tokkel->GroundLevel());
    // The depth comes from the dragging plane: with normal (0, 0, -1) and distance 2 its points
    // satisfy -z + 2 = 0.
    EXPECT_FLOAT_EQ(target->position().z, 2.0f);
    ASSERT_TRUE(RunUntil(
        [&] { return (tokkel->transform()->position() - target->position()).magnitude() < 0.6f; }));
    ASSERT_TRUE(RunUntil([&] {
        // The height is left out of the comparison, so only the figure's heading counts and not
        // how high the camera stands.
        const Vector3 toCamera = camera->transform()->position() - tokkel->transform()->position();
        return Vector3::Angle(tokkel->transform()->forward(), Vector3(toCamera.x, 0, toCamera.z)) <
               30.0f;  // within the turn state's reach
    }));
    EXPECT_TRUE(Alive(figure));

    // The same figure leaves the view again, now as a thrown one, and is removed together with the
    // target made for it.
    thrown->tossed = true;
    RendererOf(figure)->SetIsVisible(true);
    RendererOf(figure)->SetIsVisible(false);
    Frames(1);
    EXPECT_FALSE(Alive(figure));
    EXPECT_TRUE(area->ActiveTokkels().empty());
    EXPECT_EQ(SceneObject::Find("Walker_seek_target"), nullptr);
}

TEST_F(BrickTest, AClearSweepsTheHighestFirstAPauseApartAndLeavesThePlatesAndFigures) {
    MakeArea();
    auto* figure = Brick<BuildComponentTokkel>("Figurine", {-4, 0, 0}, BaseType::Tokkel);
    area->AddTokkel(figure);
    // Also in the loose list, which the sweep goes through, so it is spared for being a figure.
    area->AddLooseBrick(figure);
    std::vector<BuildComponent*> bricks;
    for (int i = 0; i < 4; ++i) {
        bricks.push_back(Brick("Brick" + std::to_string(i), {4, 0, 0}));
        ASSERT_TRUE(Place(bricks[i], i ? Top(bricks[i - 1]) : PlatePoint(BaseType::One, 0)));
    }
    // Sized in advance, because each brick keeps a pointer to its entry and growing the vector
    // would move them.
    std::vector<Vector3> lastPlaces(4);
    for (int i = 0; i < 4; ++i)
        bricks[i]->sceneObject()->AddComponent<LastPlace>()->at = &lastPlaces[i];
    // Read now, since the brick is gone by the time its last place is checked.
    const float rise = bricks[3]->OffScreenHeight();
    const Vector3 topStart = bricks[3]->transform()->position();
    int cleared = 0;
    area->OnClearBricks.Add([&] { ++cleared; });

    std::vector<int> startFrame(4, -1);
    area->ClearBricks();
    EXPECT_EQ(Plays(BrickBuildingController::AudioID::ClearBricks), 1);
    EXPECT_EQ(cleared, 1);
    for (int frame = 0; frame < 60; ++frame) {
        // Looked at before the frame runs, so 0 means that the brick was taken within ClearBricks
        // itself.
        for (int i = 0; i < 4; ++i)
            if (startFrame[i] < 0 && Alive(bricks[i]) && bricks[i]->IsSuckingUp())
                startFrame[i] = frame;
        Frames(1);
    }
    // 0.4 s over four bricks: 6 frames apart at 60 per second, the top one first.
    EXPECT_EQ(startFrame, (std::vector<int>{18, 12, 6, 0}));
    for (auto* brick : bricks) EXPECT_FALSE(Alive(brick));
    // The brick is destroyed only after rising by its full off-screen height, so it is not seen to
    // vanish.
    EXPECT_NEAR(lastPlaces[3].y, topStart.y + rise, 1e-4f);
    EXPECT_EQ(area->AnchoredBricks(), (std::vector<BuildComponent*>{plate}));
    EXPECT_EQ(area->LooseBricks(), (std::vector<BuildComponent*>{figure}));
    EXPECT_TRUE(Alive(figure));
    EXPECT_FALSE(area->AnchoredBricks().front()->IsSuckingUp());
}

TEST_F(BrickTest, SweepsRunTogetherAndPassOverDraggedHiddenRemovedAndAlreadyTakenBricks) {
    MakeArea();
    // In both lists, so both sweeps come across it; the second must pass over a brick already on
    // its way.
    auto* both = Brick("Both", {4, 0, 0});
    ASSERT_TRUE(Place(both, PlatePoint(BaseType::One, 0)));
    area->AddLooseBrick(both);
    auto* hidden = Brick("Hidden", {4, 0, 0});
    ASSERT_TRUE(Place(hidden, PlatePoint(BaseType::One, 1)));
    RendererOf(hidden)->SetIsVisible(false);
    // Lower than the first loose brick, so it is still waiting for its turn when it is destroyed
    // below.
    auto* doomed = Brick("Doomed", {4, -1, 0});
    area->AddLooseBrick(doomed);
    auto* loose = Brick("Loose", {4, -2, 0});
    area->AddLooseBrick(loose);
    auto* dragged = Brick("Dragged", {4, 0, 0});
    auto* rider = Brick("Rider", {4, 0, 0});
    ASSERT_TRUE(Place(dragged, PlatePoint(BaseType::One, 3)));
    ASSERT_TRUE(Place(rider, Top(dragged)));
    Grab(dragged);
    ASSERT_EQ(rider->ParentModuleBrick(), dragged);

    area->ClearBricks();
    EXPECT_TRUE(both->IsSuckingUp());  // the first of both sweeps, at once
    // Destroyed in the middle of the sweep: the waiting entry has to be checked again when its
    // turn comes.
    Object::Destroy(doomed->sceneObject());
    Seconds(1.0);
    EXPECT_FALSE(Alive(both));
    EXPECT_FALSE(Alive(loose));
    EXPECT_TRUE(Alive(hidden));
    // Passed over and not forgotten: the hidden brick keeps its place in the build.
    EXPECT_TRUE(area->IsAnchored(hidden));
    EXPECT_TRUE(Alive(dragged));
    // The rider is spared through its carrier, as taking it would pull it out of the player's
    // hand.
    EXPECT_TRUE(Alive(rider));
    EXPECT_EQ(log.Count(LogType::Exception), 0) << log.Dump();
    EXPECT_EQ(log.Count(LogType::Error), 0) << log.Dump();
}

TEST_F(BrickTest, LeavingMidSweepAndMidDragLeavesNothingRunning) {
    LoadScene("Bricks", [](Scene) {});
    camera = sandboxtest::MakeMainCamera();  // the first scene's went with it
    MakeArea();
    auto* brick = Brick("Brick", {4, 0, 0});
    ASSERT_TRUE(Place(brick, PlatePoint(BaseType::One, 0)));
    auto* other = Brick("Other", {4, 0, 0});
    ASSERT_TRUE(Place(other, PlatePoint(BaseType::One, 2)));
    Grab(Brick("Held", {4, 1, 0}));
    area->ClearBricks();
    // Enough for the sweep to have begun but not to have ended, with the drag still held.
    Frames(2);
    LoadScene("Elsewhere", [](Scene) {});
    // Longer than the sweep, so one that had outlived its scene would meet destroyed objects and
    // leave an error in the log.
    Seconds(1.0);
    EXPECT_EQ(log.Count(LogType::Exception), 0) << log.Dump();
    EXPECT_EQ(log.Count(LogType::Error), 0) << log.Dump();
}

TEST_F(BrickTest, TheClearControlTurnsInteractableFiveAndAHalfSecondsAfterTheStart) {
    MakeArea();
    // At 5.5 s the control must still be off and at 5.7 s on, which holds the delay between the
    // two.
    Seconds(5.5);
    EXPECT_FALSE(clearUI->IsInteractable());
    Seconds(0.2);
    EXPECT_TRUE(clearUI->IsInteractable());
}

TEST_F(BrickTest, TheAreaFollowsItsSubScenesCheckAndItsOwnFlagOnlyWithoutOne) {
    // No carousel, no check: in view from the first frame, and the flag flips.
    MakeArea();
    EXPECT_TRUE(area->IsActiveScene());
    area->ToggleIsActiveScene();
    EXPECT_FALSE(area->IsActiveScene());
}

TEST_F(BrickTest, WithASubScenesCheckTogglingCannotInvertTheArea) {
    // Spawned before the area, which has to find the check when it starts.
    auto* check = Spawn<FakeSceneCheck>("SubScene");
    MakeArea();
    EXPECT_FALSE(area->IsActiveScene());
    // The answer changes with no frame in between, so the area asks the check each time and keeps
    // no copy.
    check->active = true;
    EXPECT_TRUE(area->IsActiveScene());
    area->ToggleIsActiveScene();  // a transition binding: no effect with a check
    EXPECT_TRUE(area->IsActiveScene());
    auto* brick = Brick("Brick", {4, 0, 0});
    check->active = false;
    // The brick is still placed; being out of view takes away the sound and not the building.
    ASSERT_TRUE(Place(brick, PlatePoint(BaseType::One, 0)));
    EXPECT_EQ(Clicks(), 0);  // silent outside its sub-scene
}

TEST_F(BrickTest, WithACarouselAndNoCheckTheAreaWaitsForContentToToggleIt) {
    auto* go = SceneObject::Create("Carousel");
    // Inactive until its camera rig is set, so that the system starts with it.
    go->SetActive(false);
    go->AddComponent<Tamblin::Hub::TransitionSystem>()->cameraWraperTransform =
        SceneObject::Create("Rig")->transform();
    go->SetActive(true);
    // The rest depends on the area finding a carousel, so stop here if there is none.
    ASSERT_NE(Tamblin::Hub::TransitionSystem::Instance(), nullptr);
    MakeArea();
    Frames(1);
    // With a carousel the flag starts out false, the opposite of an area that stands alone, so one
    // toggle brings the area into view.
    EXPECT_FALSE(area->IsActiveScene());
    area->ToggleIsActiveScene();
    EXPECT_TRUE(area->IsActiveScene());
}

}  // namespace

// The registered names carry the prefix Bricks, which keeps them apart from like-named helpers in
// other tests.
ENGINE_REGISTER(FakeSceneCheck, engine::GameBehaviour, "SandboxTests.BricksFakeSceneCheck")
ENGINE_REGISTER(Thrown, engine::GameBehaviour, "SandboxTests.BricksThrown")
ENGINE_REGISTER(LastPlace, engine::GameBehaviour, "SandboxTests.BricksLastPlace")
