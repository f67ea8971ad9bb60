/*
 * Follows views and their controllers through showing, hiding and disposal, mostly by comparing an
 * ordered trace that the test classes write from their hooks. Showing runs the view's hook, then
 * the controllers on its own object, and only then activates the object; hiding deactivates first
 * and ends with the view's hook. Cancellation tokens and disposable groups are tied to these
 * steps. The later tests cover hiding a whole object tree and the token a component cancels when
 * it is destroyed.
 */
#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/views/component_base.h"
#include "core/views/component_view.h"
#include "core/views/component_view_utils.h"
#include "core/views/view_controller.h"
#include "engine/content/field_codec.h"
#include "engine/di/context.h"
#include "tests/core/core_test.h"

using namespace engine;
using Core::UI::ComponentView;
using Core::UI::ComponentViewExtensions;
using Core::UI::ComponentViewUtils;
using Core::UI::ViewController;
using Core::UI::ViewControllerExtensions;
using Core::UI::ViewControllerOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

namespace ViewTests {

// Shared by the hooks of all views and controllers below, so SetUp empties it before each test.
std::vector<std::string> trace;

class TracedView : public ComponentView {
    ENGINE_OBJECT(TracedView, ComponentView)
protected:
    void OnBeforeShow() override {
        // Noting the active flag inside the hook shows on which side of the activation it ran.
        trace.push_back(std::string("before show, active ") +
                        (sceneObject()->activeSelf() ? "yes" : "no"));
    }
    void OnAfterHide() override { trace.push_back("after hide"); }
};

class TracedController : public ViewControllerOf<TracedView> {
    ENGINE_OBJECT(TracedController, ViewControllerOf<TracedView>)
public:
    // Kept so that a test can still inspect it after the controller has been deactivated.
    CancellationToken token;
    TracedView* SeenView() { return View(); }

protected:
    void Initialize() override {
        trace.push_back(name() + " init, active " + (sceneObject()->activeSelf() ? "yes" : "no"));
        // The token callback and the group entry write different words, which makes the order of
        // cancellation and disposal visible in the trace.
        token = CancelOnDeactivateToken();
        token.Register([this] { trace.push_back(name() + " cancelled"); });
        ViewControllerExtensions::AddTo(
            Disposable::Create([this] { trace.push_back(name() + " group"); }), *this);
    }
    void PrepareDeactivate() override {
        trace.push_back(name() + " prepare, active " +
                        (sceneObject()->activeSelf() ? "yes" : "no"));
    }
};

ENGINE_REGISTER(TracedView, ComponentView, "ViewTests.TracedView")
ENGINE_REGISTER(TracedController, ViewControllerOf<TracedView>, "ViewTests.TracedController")

class ComponentViewTest : public coretest::CoreTest {
protected:
    void SetUp() override { trace.clear(); }

    static void SetPreventAutoHide(ComponentView* view) {
        ReadContext ctx;
        // The field is looked up by a string, so the compiler will not notice if it is renamed.
        ComponentView::StaticType().FindField("_preventAutoHide")->read(view, true, ctx);
    }
    SceneObject* Child(SceneObject* parent, const std::string& name) {
        auto* go = SceneObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
};

TEST_F(ComponentViewTest, ShowActivatesOwnControllersBeforeTheObjectAndHideRunsTheReverse) {
    auto* go = SceneObject::Create("View");
    go->SetActive(false);
    auto* view = go->AddComponent<TracedView>();
    auto* first = go->AddComponent<TracedController>();
    go->AddComponent<TracedController>();
    first->SetName("first");  // names the object: both controllers share it
    // This controller must never show up in the trace: a view runs the controllers on its own
    // object, not those on its children.
    Child(go, "Child")->AddComponent<TracedController>()->SetName("child");

    view->Show();
    // The repeated call must add nothing; the trace below holds a single round of entries. The
    // same goes for the second Hide.
    view->Show();
    EXPECT_TRUE(go->activeSelf());
    EXPECT_THAT(trace, ElementsAre("before show, active no", "first init, active no",
                                   "first init, active no"));
    EXPECT_EQ(first->SeenView(), view);

    trace.clear();
    view->Hide();
    view->Hide();
    EXPECT_FALSE(go->activeSelf());
    // Per controller: the hook, then the cancellation, then the group; the view's hook last.
    EXPECT_THAT(trace, ElementsAre("first prepare, active no", "first cancelled", "first group",
                                   "first prepare, active no", "first cancelled", "first group",
                                   "after hide"));
    EXPECT_TRUE(first->token.IsCancellationRequested());
}

TEST_F(ComponentViewTest, EachShowOwnsAGroupThatTheHideEnds) {
    auto* view = Spawn<TracedView>("View");
    // Before the first Show there is no group to join, which is an error. After a Hide there is
    // one, but already ended, and that case is handled differently below.
    EXPECT_THROW(ComponentViewExtensions::AddTo(Disposable::Empty(), *view), std::logic_error);

    int disposed = 0;
    view->Show();
    ComponentViewExtensions::AddTo(Disposable::Create([&] { ++disposed; }), *view);
    view->Hide();
    EXPECT_EQ(disposed, 1);
    ComponentViewExtensions::AddTo(Disposable::Create([&] { ++disposed; }),
                                   *view);  // hidden: at once
    EXPECT_EQ(disposed, 2);

    // Taken while the view is alive. The view may still be read right after Dispose, but once the
    // frame has run only this reference is used, and it tests false when the object is gone.
    engine::Ref<engine::SceneObject> go = view->sceneObject();
    view->Show();
    view->Dispose();
    view->Dispose();
    EXPECT_FALSE(view->IsShown());
    Frames(1);
    EXPECT_FALSE(go);
}

TEST_F(ComponentViewTest, AFailingBeforeShowLeavesTheViewShownWithNothingElseDone) {
    class Failing : public TracedView {
    protected:
        void OnBeforeShow() override { throw std::runtime_error("no"); }
    };
    auto* go = SceneObject::Create("View");
    go->SetActive(false);
    // Failing is a local class without registration, so a ready-made instance is added.
    auto* view = static_cast<Failing*>(go->AddComponentInstance(std::make_unique<Failing>()));
    go->AddComponent<TracedController>();
    EXPECT_THROW(view->Show(), std::runtime_error);
    // The view counts as shown before its hook is called, so the exception leaves that flag set
    // while the controllers and the activation are never reached.
    EXPECT_TRUE(view->IsShown());
    EXPECT_FALSE(go->activeSelf());
    EXPECT_TRUE(trace.empty());
}

TEST_F(ComponentViewTest, HideAllViewsStopsAtTheFirstInjectionContextUnlessToldToEnter) {
    // Root has the children First, Context and Third, in that order. The walk goes depth first:
    // FirstView, Kept and Shown lie under First and are visited before Context, although two of
    // them are created last. Those two therefore stay active because they are exempt, not because
    // the walk has stopped.
    auto build = [this](bool shownFirst) {
        auto* root = SceneObject::Create("Root");
        auto* first = Child(root, "First");
        auto* firstView = Child(first, "FirstView");
        firstView->AddComponent<TracedView>();
        auto* context = Child(root, "Context");
        context->SetActive(false);  // keeps the context from building while the test sets up
        context->AddComponent<SceneObjectContext>();
        auto* inside = Child(context, "Inside");
        inside->AddComponent<TracedView>();
        auto* third = Child(root, "Third");
        third->AddComponent<TracedView>();
        auto* kept = Child(first, "Kept");
        SetPreventAutoHide(kept->AddComponent<TracedView>());
        auto* shown = Child(first, "Shown");
        auto* shownView = shown->AddComponent<TracedView>();
        if (shownFirst) shownView->Show();
        // Later checks use these positions: 1 is FirstView, 2 Inside, 3 Third, 4 Kept and 5 Shown.
        return std::vector<SceneObject*>{root, firstView, inside, third, kept, shown};
    };

    auto objects = build(true);
    ComponentViewUtils::HideAllViews(objects[0], false);
    EXPECT_FALSE(objects[1]->activeSelf());
    EXPECT_TRUE(objects[2]->activeSelf());            // inside the context: untouched
    EXPECT_TRUE(objects[3]->activeSelf());            // after the context in walk order: untouched
    EXPECT_TRUE(objects[4]->activeSelf());            // PreventAutoHide
    EXPECT_TRUE(objects[5]->activeSelf());            // shown
    EXPECT_THAT(trace, Not(Contains("after hide")));  // views are not hidden, only their objects

    objects = build(false);
    // Told to enter, the walk hides the view inside the context and carries on to Third. Shown was
    // never shown in this second tree, so it loses its exemption.
    ComponentViewUtils::HideAllViews(objects[0], true);
    EXPECT_FALSE(objects[2]->activeSelf());
    EXPECT_FALSE(objects[3]->activeSelf());
    EXPECT_FALSE(objects[5]->activeSelf());
}

TEST_F(ComponentViewTest, ComponentBaseTokenIsCancelledWhenTheComponentIsDestroyed) {
    class Owner : public QXVCore::Harrowfen::Components::ComponentBase {
    public:
        CancellationToken Token() const { return OnDestroyCancelToken(); }
    };
    auto* go = SceneObject::Create("Owner");
    auto* owner = static_cast<Owner*>(go->AddComponentInstance(std::make_unique<Owner>()));
    // The token is fetched before the destruction and outlives its owner, which must not be
    // touched once the frame below has run.
    auto token = owner->Token();
    EXPECT_FALSE(token.IsCancellationRequested());
    Object::Destroy(owner);
    Frames(1);
    EXPECT_TRUE(token.IsCancellationRequested());
}

}  // namespace ViewTests
