/*
 * Runs the scene helpers against a live world: hierarchy paths, child walks, hit ordering, rect
 * stretching, deferred destruction, and the components that drive a three-point line and a scroll
 * view's content. Objects are built in code, and where a component reacts over time a frame is run
 * before the result is read. Components that need references at creation are added to an inactive
 * object, wired, and then activated.
 */
#include <gmock/gmock.h>

#include "core/extensions/raycast_hit_extensions.h"
#include "core/extensions/rect_transform_extensions.h"
#include "core/extensions/transform_extensions.h"
#include "core/hierarchy/safe_destroy_utils.h"
#include "core/services/engine_time_controls.h"
#include "core/views/fps_display.h"
#include "core/views/match_content_to_viewport.h"
#include "core/views/ui_line_renderer_3point_anim.h"
#include "engine/app/application.h"
#include "tests/core/core_test.h"

using namespace engine;
using namespace Core::Engine::Extensions;
using Core::Engine::Animation::UILineRendered3PointAnim;
using Core::Engine::Destroy::SafeDestroyUtils;
using ::testing::ElementsAre;

namespace {

class EngineExtensionsTest : public coretest::CoreTest {
protected:
    // New children go to the end of the parent's list, so the order of the calls is the order in
    // which a walk meets them.
    static SceneObject* Child(const std::string& name, SceneObject* parent) {
        SceneObject* go = SceneObject::Create(name);
        go->transform()->SetParent(parent->transform());
        return go;
    }
    static std::vector<std::string> Names(ChildrenSequence<Transform> children) {
        std::vector<std::string> out;
        for (Transform* t : children) out.push_back(t->sceneObject()->name());
        return out;
    }
};

TEST_F(EngineExtensionsTest, HierarchyPathStartsAtTheRoot) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* button = Child("Button", Child("Panel", root));
    EXPECT_EQ(SceneObjectExtensions::GetHierarchyPath(button), "Root/Panel/Button");
    EXPECT_EQ(ComponentExtensions::GetHierarchyPath(button->transform()), "Root/Panel/Button");
    // A root gives its bare name, with no separator in front.
    EXPECT_EQ(TransformExtensions::GetHierarchyPath(root->transform()), "Root");
}

TEST_F(EngineExtensionsTest, ChildWalkRereadsTheCountAtEveryStep) {
    SceneObject* parent = SceneObject::Create("P");
    SceneObject* a = Child("A", parent);
    Child("B", parent);
    Child("C", parent);
    auto children = TransformExtensions::GetChildren(parent->transform());

    std::vector<std::string> seen;
    // The walk goes by index. A is seen at 0 and D is appended; B is seen at 1 and A is destroyed,
    // leaving B, C, D. Index 2 is then D, and C has slipped to 1 behind the walk. Code that
    // removes children while walking must expect such gaps.
    for (Transform* t : children) {
        seen.push_back(t->sceneObject()->name());
        if (seen.size() == 1) Child("D", parent);           // reached later in this walk
        if (seen.size() == 2) Object::DestroyImmediate(a);  // B moves to index 0: C is skipped
    }
    EXPECT_THAT(seen, ElementsAre("A", "B", "D"));
    EXPECT_THAT(Names(children), ElementsAre("B", "C", "D"));  // a new walk starts at 0

    auto e = children.GetEnumerator();
    EXPECT_TRUE(e.MoveNext());
    // An enumerator cannot be rewound; a second pass needs a new one from the sequence.
    EXPECT_THROW(e.Reset(), std::logic_error);
}

// The time controls serve here merely as a component that A and C have and B lacks. B must be left
// out, not returned as null.
TEST_F(EngineExtensionsTest, TypedChildWalkSkipsChildrenWithoutTheComponent) {
    SceneObject* parent = SceneObject::Create("P");
    auto* first = Child("A", parent)->AddComponent<Core::Engine::Times::EngineTimeControls>();
    Child("B", parent);
    auto* third = Child("C", parent)->AddComponent<Core::Engine::Times::EngineTimeControls>();
    std::vector<Core::Engine::Times::EngineTimeControls*> found;
    for (auto* c : TransformExtensions::GetChildren<Core::Engine::Times::EngineTimeControls>(
             parent->transform()))
        found.push_back(c);
    EXPECT_THAT(found, ElementsAre(first, third));
}

TEST_F(EngineExtensionsTest, HitsAreOrderedNearestFirst) {
    auto* collider = SceneObject::Create("Hit")->AddComponent<Collider>();
    // Both input orders are tried, because a sort that did nothing would pass with the nearer hit
    // already in front.
    for (bool farFirst : {true, false}) {
        RaycastHit nearHit({0, 0, 2}, {}, 1, collider), farHit({0, 0, 3}, {}, 2, collider);
        std::vector<RaycastHit> hits =
            farFirst ? std::vector{farHit, nearHit} : std::vector{nearHit, farHit};
        // Seen from (0, 0, 1) the hits are 1 and 2 away.
        RaycastHitExtensions::OrderHitsByCameraDistance(hits, {0, 0, 1});
        EXPECT_EQ(hits[0].point(), Vector3(0, 0, 2));
        EXPECT_EQ(hits[1].point(), Vector3(0, 0, 3));
    }
}

TEST_F(EngineExtensionsTest, StretchToParentFillsTheParent) {
    auto* parent =
        dynamic_cast<RectTransform*>(SceneObject::CreateWith<RectTransform>("P")->transform());
    parent->SetSizeDelta({300, 200});
    auto* rect =
        dynamic_cast<RectTransform*>(SceneObject::CreateWith<RectTransform>("C")->transform());
    rect->SetParent(parent, false);
    // An off-centre pivot and a stray offset are set first, so that the stretch has to overcome
    // them and not just start from defaults.
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition({12, -7});
    RectTransformExtensions::StretchToParent(rect);
    EXPECT_EQ(rect->rect().size(), Vector2(300, 200));
    EXPECT_EQ(rect->offsetMin(), Vector2::zero());
    EXPECT_EQ(rect->offsetMax(), Vector2::zero());
    auto corners = rect->GetWorldCorners();
    // The 300 by 200 parent is centred on the origin, which puts the lower left corner at half its
    // size below zero and the opposite one, index 2, at half above.
    EXPECT_EQ(corners[0], Vector3(-150, -100, 0));
    EXPECT_EQ(corners[2], Vector3(150, 100, 0));
}

TEST_F(EngineExtensionsTest, SafeDestroyIsDeferredUntilTheApplicationQuits) {
    // Initialised before the test adds its own quitting handler, since that handler already relies
    // on the switch to immediate destruction.
    SafeDestroyUtils::Initialize();
    Ref<SceneObject> early = SceneObject::Create("Early");
    SafeDestroyUtils::Destroy(early.get());
    EXPECT_TRUE(early);  // until the end of the frame
    Frames(1);
    EXPECT_FALSE(early);

    Ref<SceneObject> late = SceneObject::Create("Late");
    bool goneAtOnce = false;
    Application::AddQuitting([&] {
        SafeDestroyUtils::Destroy(late.get());
        // Recorded inside the handler: after the shutdown the handle would be empty either way and
        // would prove nothing.
        goneAtOnce = !late;
    });
    // The handler runs during this call, while the locals it captures by reference are still in
    // scope.
    world.Shutdown();
    EXPECT_TRUE(SafeDestroyUtils::isQuitting());
    EXPECT_TRUE(goneAtOnce);
}

class UILineAnimTest : public coretest::CoreTest {
protected:
    // Members are initialised after the base class, so the fixture's world already exists when
    // this object is created.
    SceneObject* go = SceneObject::CreateWith<RectTransform>("Line");
};

TEST_F(UILineAnimTest, ShortLineGetsThreePointsThatFollowTheComponent) {
    auto* line = go->AddComponent<UILineRenderer>();
    line->SetPoints({{5, 5}});
    // Adding the component to an active object runs its creation at once. It finds the line on the
    // same object and, as one point is too few, replaces the points with three zeros.
    auto* anim = go->AddComponent<UILineRendered3PointAnim>();
    EXPECT_EQ(anim->LineRenderer.get(), line);
    ASSERT_EQ(line->Points().size(), 3u);
    EXPECT_EQ(line->Points()[0], Vector2::zero());

    anim->Point0 = {1, 2};
    (*anim)[1] = {3, 4};
    anim->Point2 = {5, 6};
    // Rebuilt before the frame so that the dirty flags read afterwards reflect the component's
    // write in that frame and not the setup above.
    line->Rebuild();
    Frames(1);
    EXPECT_THAT(line->Points(), ElementsAre(Vector2(1, 2), Vector2(3, 4), Vector2(5, 6)));
    EXPECT_TRUE(line->verticesDirty());
    EXPECT_TRUE(line->materialDirty());

    // The reference leads to the component's own array. A caller that wants to keep the values
    // must copy them, because a later call refills the same storage.
    const auto& points = anim->Points();
    EXPECT_EQ(&points, &anim->Points());  // one array, refilled
    EXPECT_EQ(points[2], Vector2(5, 6));
}

TEST_F(UILineAnimTest, WithoutALineGraphicItAddsOne) {
    auto* anim = go->AddComponent<UILineRendered3PointAnim>();
    // The component cannot work without a line, so it creates one on its own object, already sized
    // to three points.
    ASSERT_TRUE(anim->LineRenderer);
    EXPECT_EQ(anim->LineRenderer->Points().size(), 3u);
}

TEST_F(UILineAnimTest, DesignerSetShortLineIsNeverWrittenPastItsEnd) {
    SceneObject* other = SceneObject::CreateWith<RectTransform>("Other");
    auto* line = other->AddComponent<UILineRenderer>();
    line->SetPoints({{9, 9}, {9, 9}});
    go->SetActive(false);  // so the designer's reference is in place before creation runs
    auto* anim = go->AddComponent<UILineRendered3PointAnim>();
    anim->LineRenderer = line;
    anim->Point0 = {1, 1};
    anim->Point1 = {2, 2};
    anim->Point2 = {3, 3};
    go->SetActive(true);
    Frames(1);
    // A line assigned beforehand keeps its length, unlike the short one found on the component's
    // own object. Two points are written and Point2 is dropped, since a third write would run past
    // the end of the list.
    EXPECT_THAT(line->Points(), ElementsAre(Vector2(1, 1), Vector2(2, 2)));
}

TEST_F(UILineAnimTest, IndexOutsideTheThreePointsThrowsAndChangesNothing) {
    auto* anim = go->AddComponent<UILineRendered3PointAnim>();
    anim->Point2 = {7, 7};
    for (int bad : {3, -1}) {
        // Indexing yields a reference to assign through, so the range check has to throw before a
        // point is picked. Both sides of the range 0 to 2 are tried.
        EXPECT_THROW((*anim)[bad] = Vector2(1, 1), std::out_of_range);
    }
    EXPECT_EQ((*anim)[2], Vector2(7, 7));
    EXPECT_EQ(anim->Point0, Vector2::zero());
}

TEST_F(EngineExtensionsTest, ContentIsKeptAsTallAsTheViewport) {
    auto* viewport = dynamic_cast<RectTransform*>(
        SceneObject::CreateWith<RectTransform>("Viewport")->transform());
    viewport->SetSizeDelta({300, 420});
    auto* content = dynamic_cast<RectTransform*>(
        SceneObject::CreateWith<RectTransform>("Content")->transform());
    content->SetSizeDelta({800, 10});
    SceneObject* view = SceneObject::CreateWith<RectTransform>("Scroll");
    // Kept inactive until the viewport and content are set, so the matching component finds them
    // when it starts.
    view->SetActive(false);
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    view->AddComponent<Core::Engine::UI::ScrollView::MatchContentToViewport>();
    view->SetActive(true);
    Frames(1);
    // The height is copied from the viewport, while the content's own width of 800 stays.
    EXPECT_EQ(content->sizeDelta(), Vector2(800, 420));
    // A later change of the viewport is followed as well, and the content may shrink.
    viewport->SetSizeDelta({300, 100});
    Frames(1);
    EXPECT_EQ(content->sizeDelta(), Vector2(800, 100));

    // A scroll view without a viewport or without a scroll rect is left alone.
    SceneObject* bare = SceneObject::CreateWith<RectTransform>("Bare");
    bare->AddComponent<Core::Engine::UI::ScrollView::MatchContentToViewport>();
    Frames(1);
    // An exception thrown by the component during the frame would show up in the log, so a count
    // of zero means the missing scroll rect was tolerated.
    EXPECT_EQ(log.Count(LogType::Exception), 0) << log.Dump();
}

}  // namespace
