// The debug window over a small template written per test: the factory's install, tabs from
// factories and providers, the badge, the windowed form, the providers' groups, dragging,
// resizing and the safe area.
#include "tools/debug_window/debug_overlay.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/app/application.h"
#include "engine/app/screen.h"
#include "engine/content/content_library.h"
#include "engine/content/field_codec.h"
#include "engine/ui/pointer_event_data.h"
#include "tests/kit/temp_path.h"
#include "tests/kit/world_test.h"
#include "tools/debug_window/data_providers.h"
#include "tools/debug_window/debug_service_factory.h"

namespace fs = std::filesystem;
using namespace Quillmoth::DebugWindow;
using namespace Quillmoth::DebugWindow::UI;
using Quillmoth::DebugUtility::DebugServiceFactory;
using ::testing::ElementsAre;

namespace {

// Rows as plain labels: "label:<text>" and "row:<member>" objects under the content view.
class LabelRows : public engine::ConfigAsset, public IMemberUIFactory {
    ENGINE_OBJECT(LabelRows, engine::ConfigAsset)
public:
    // The text goes into the object's name, so a test can read the rows back from names alone,
    // with no text component.
    void CreateLabel(engine::RectTransform* parent, const std::string& text) override {
        engine::SceneObject::Create("label:" + text)->transform()->SetParent(parent, false);
    }
    void CreateDebugUIComponent(engine::RectTransform* parent,
                                const Models::InstancePtr& member) override {
        engine::SceneObject::Create("row:" + member->MemberDescriptor()->Name())
            ->transform()
            ->SetParent(parent, false);
    }
};

// Its members are registered in the order lives, speed, Jump, and the tabs test expects the rows
// in that order within their groups.
struct Shown {
    ENGINE_STRUCT(Shown)
    int lives = 3;
    float speed = 1.5f;
    void Jump() {}
};

}  // namespace

// The quoted names are what the JSON assets use as "type"; Rows.asset.json has to spell this one
// exactly the same.
ENGINE_REGISTER(LabelRows, engine::ConfigAsset, "Tests.DebugOverlay.LabelRows")
ENGINE_REGISTER(Shown, void, "Tests.DebugOverlay.Shown", t.Field("lives", &Shown::lives);
                t.Field("speed", &Shown::speed); t.Method("Jump", &Shown::Jump))

namespace {

// The smallest window the overlay can work with. Each "ref" is a path from the root, "." being the
// root itself, and the empty "rect" entries give the objects the RectTransform that the fields ask
// for. ConsoleViews stands in both factory lists: as a custom factory it supplies the Console tab,
// while as a member view factory it is of the wrong kind, and the tabs test expects the error for
// it. Full and Compact start inactive, so the window is hidden until Show.
constexpr const char* kWindow = R"({
  "components": [
    {"type": "Engine.Canvas"},
    {"type": "Quillmoth.DebugWindow.UI.DebugOverlay", "fields": {
      "tabButtonTemplate": {"asset": "Quillmoth/TabButton"},
      "defaultViewFactories": [{"asset": "Quillmoth/MemberViews"},
                               {"asset": "Quillmoth/ConsoleViews"}],
      "defaultCustomViewFactories": [{"asset": "Quillmoth/ConsoleViews"}],
      "rootCanvas": {"ref": ".", "component": "Engine.Canvas"},
      "notificationCountLabel": {"ref": "Icon/Badge/Count", "component": "Engine.UI.Text"},
      "notificationRoot": {"ref": "Icon/Badge"},
      "overlayRoot": {"ref": "Full"},
      "compactOverlayRoot": {"ref": "Compact"},
      "tabContent": {"ref": "Full/Tabs", "component": "Engine.RectTransform"},
      "viewRoot": {"ref": "Full/View", "component": "Engine.RectTransform"},
      "compactViewRoot": {"ref": "Compact/View", "component": "Engine.RectTransform"},
      "consoleButtonLayoutGroup": {"ref": "Icon", "component": "Engine.UI.VerticalLayoutGroup"}
    }}
  ],
  "children": [
    {"name": "Icon", "components": [{"type": "Engine.UI.VerticalLayoutGroup"}], "children": [
      {"name": "Badge", "children": [{"name": "Count", "components": [{"type": "Engine.UI.Text"}]}]}
    ]},
    {"name": "Full", "active": false, "children": [
      {"name": "Tabs", "rect": {}}, {"name": "View", "rect": {}}]},
    {"name": "Compact", "active": false, "children": [{"name": "View", "rect": {}}]}
  ]
})";

// The title is the text that TabTitles reads, and the button is what the tests press or check for
// being interactable.
constexpr const char* kTabButton = R"({
  "components": [
    {"type": "Engine.UI.Button"},
    {"type": "Quillmoth.DebugWindow.UI.TabButton", "fields": {
      "titleUi": {"ref": "Title", "component": "Engine.UI.Text"},
      "button": {"ref": ".", "component": "Engine.UI.Button"}}}
  ],
  "children": [{"name": "Title", "components": [{"type": "Engine.UI.Text"}]}]
})";

// Builds a content folder on disk for each test, so a test can take a template away or rely on
// exact object names without touching the real assets.
class DebugOverlayTest : public testkit::WorldTest {
protected:
    fs::path root;

    void SetUp() override {
        // A run that was cut short may have left files at this path, so it is emptied before
        // anything is written.
        root = testkit::TestTempPath("debug_overlay_");
        fs::remove_all(root);
        Write("Resources/Quillmoth/DebugWindowView.prefab.json", kWindow);
        Write("Resources/Quillmoth/TabButton.prefab.json", kTabButton);
        // The list's rows go under Content, which is where Rows() finds them.
        Write("Resources/Quillmoth/MemberView.prefab.json", R"({"components": [
            {"type": "Quillmoth.DebugWindow.UI.ScrollViewList",
             "fields": {"contentTransform": {"ref": "Content", "component": "Engine.RectTransform"}}}],
            "children": [{"name": "Content", "rect": {}}]})");
        // A bare named object is enough: the test recognises the console view by its name,
        // "LogTab(Clone)".
        Write("Resources/Quillmoth/LogTab.prefab.json", R"({"name": "LogTab"})");
        Write("Resources/Quillmoth/Rows.asset.json", R"({"type": "Tests.DebugOverlay.LabelRows"})");
        // Ties the chain together: the factory copies MemberView for the tab and has the LabelRows
        // asset fill it.
        Write("Resources/Quillmoth/MemberViews.asset.json",
              R"({"type": "Quillmoth.DebugWindow.UI.MemberViewFactory", "fields": {
                  "uiFactory": {"asset": "Quillmoth/Rows"},
                  "viewTemplate": {"asset": "Quillmoth/MemberView"}}})");
        Write("Resources/Quillmoth/ConsoleViews.asset.json",
              R"({"type": "Quillmoth.DebugWindow.UI.ConsoleViewFactory", "fields": {
                  "consoleTemplate": {"asset": "Quillmoth/LogTab"}}})");
        // Mounted last, when all the files are in place.
        engine::Content::Mount(root);
    }
    void TearDown() override { fs::remove_all(root); }

    // Creates the missing folders first, because an ofstream does not. The stream is a temporary
    // that closes at the end of the statement, so the text is on disk before the next call.
    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel) << text;
    }

    // Goes through the factory as the game would. The cast gives null when the service holds some
    // other overlay, for instance after the template failed to load, so callers assert the result
    // and print the log and the content errors.
    DebugOverlay* Install() {
        DebugServiceFactory::Create(200, 100);
        Frames(1);  // the window starts
        return dynamic_cast<DebugOverlay*>(&DebugServiceContainer::Instance()->DebugOverlay());
    }

    // Reads the titles from the button labels, in tab order, so it checks what the user sees and
    // not what the providers report.
    static std::vector<std::string> TabTitles(DebugOverlay& overlay) {
        std::vector<std::string> titles;
        for (auto& tab : overlay.tabs()) titles.push_back(tab->Button()->titleUi->text());
        return titles;
    }
    // An object marked for destruction can still be a child for a while, so those are skipped;
    // otherwise rows of a replaced view would be counted.
    static std::vector<std::string> Children(engine::Transform* parent) {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < parent->childCount(); ++i)
            if (!parent->GetChild(i)->sceneObject()->destroyRequested())
                names.push_back(parent->GetChild(i)->sceneObject()->name());
        return names;
    }
    // The rows of the active tab's member view.
    static std::vector<std::string> Rows(DebugOverlay& overlay) {
        // Searches from the last child backwards, because a newly built view comes after the one
        // it replaces, and passes over lists that are being destroyed. Gives an empty list when
        // the active tab has no member view, as with the Console tab.
        engine::Transform* view = overlay.ActiveViewRoot();
        for (std::size_t i = view->childCount(); i-- > 0;) {
            auto* list = view->GetChild(i)->sceneObject()->GetComponent<ScrollViewList>();
            if (list && !list->sceneObject()->destroyRequested())
                return Children(list->Transform());
        }
        return {};
    }
};

TEST_F(DebugOverlayTest, WithoutItsTemplateTheNullServiceStays) {
    // SetUp has already written and mounted the template, so it has to go before the factory looks
    // for it.
    fs::remove(root / "Resources/Quillmoth/DebugWindowView.prefab.json");
    DebugServiceFactory::Create(200, 100);
    // The container still counts as initialised: callers get a service that answers with a null
    // canvas and no mapping, so they need no check for a missing service.
    ASSERT_TRUE(DebugServiceContainer::IsInitialized());
    auto* service = DebugServiceContainer::Instance();
    EXPECT_EQ(service->DebugOverlay().GetRootDebugCanvas(), nullptr);
    std::shared_ptr<IDebugAttributeMapping> mapping;
    EXPECT_FALSE(service->TryGetAttributeMapping(mapping));
    EXPECT_TRUE(
        log.Has(engine::LogType::Error, "No debug window template 'Quillmoth/DebugWindowView'"));

    // A second Create leaves the installed service in place and just warns, even though that
    // service has no window.
    DebugServiceFactory::Create(10, 1);
    EXPECT_EQ(DebugServiceContainer::Instance(), service);
    EXPECT_TRUE(log.Has(
        engine::LogType::Warning,
        "Attempted to create an instance of DebugServiceContainer when one already exists!"));
}

TEST_F(DebugOverlayTest, TheWindowShowsCustomTabsThenProvidersAndSelectsTheFirst) {
    DebugOverlay* overlay = Install();
    ASSERT_NE(overlay, nullptr) << log.Dump() << ::testing::PrintToString(world.contentErrors());
    // The second argument of Create becomes the canvas's sorting order.
    EXPECT_EQ(overlay->GetRootDebugCanvas()->sortingOrder(), 100);
    // A member view factory is no custom factory: named in an error, left out.
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "ConsoleViews does not implement "
                        "IEngineMemberViewFactory"));
    EXPECT_FALSE(overlay->overlayRoot->activeSelf());

    Shown shown;
    // The overlay is given the address of a local, so the tab is removed again before `shown` goes
    // out of scope.
    overlay->AddObjectInstanceAsTab(&shown, "Shown things");
    overlay->Show();
    EXPECT_TRUE(overlay->overlayRoot->activeSelf());
    EXPECT_FALSE(overlay->compactOverlayRoot->activeSelf());
    // The custom factory's tab comes first, then the three built-in providers, then the object
    // added by the test.
    EXPECT_THAT(TabTitles(*overlay),
                ElementsAre("Console", "App Info", "Scene Items", "Static Items", "Shown things"));
    // The first tab is built and its button cannot be pressed again.
    EXPECT_THAT(Children(overlay->viewRoot.get()), ElementsAre("LogTab(Clone)"));
    // The active tab's button is disabled and the others are enabled, so these two checks also
    // tell which tab is selected.
    EXPECT_FALSE(overlay->tabs()[0]->Button()->Interactable());

    // The instance tab lists its object's fields, then its methods.
    overlay->tabs()[4]->Button()->button->onClick().Invoke();
    Frames(1);
    EXPECT_TRUE(overlay->tabs()[0]->Button()->Interactable());
    EXPECT_FALSE(overlay->tabs()[4]->Button()->Interactable());
    EXPECT_THAT(Rows(*overlay),
                ElementsAre("label:Fields", "row:lives", "row:speed", "label:Methods", "row:Jump"));

    // App info reads the mapping of the installed service.
    overlay->SelectTab(*overlay->tabs()[1]);
    Frames(1);
    auto rows = Rows(*overlay);
    EXPECT_THAT(rows, ::testing::Contains("label:Timing"));
    EXPECT_THAT(rows, ::testing::Contains("row:TargetFrameRate"));

    // The windowed form rebuilds the active tab in its own root.
    overlay->SetIsWindowed(true);
    Frames(1);
    EXPECT_FALSE(overlay->overlayRoot->activeSelf());
    EXPECT_TRUE(overlay->compactOverlayRoot->activeSelf());
    EXPECT_TRUE(overlay->tabs()[1]->IsActive());
    EXPECT_THAT(Rows(*overlay), ::testing::Contains("label:Timing"));

    // Hide drops all the tabs and Show builds them again from the providers still registered, so
    // the five tabs become four.
    overlay->RemoveObjectInstanceTab(&shown);
    overlay->Hide();
    EXPECT_TRUE(overlay->tabs().empty());
    overlay->Show();
    EXPECT_EQ(TabTitles(*overlay).size(), 4u);
}

// Errors are counted as they are logged, with the window closed; warnings and plain lines are not.
TEST_F(DebugOverlayTest, TheBadgeCountsErrorsUpToPlusNinetyNineAndHidingClearsIt) {
    DebugOverlay* overlay = Install();
    ASSERT_NE(overlay, nullptr) << log.Dump() << ::testing::PrintToString(world.contentErrors());
    log.Clear();
    engine::Debug::LogWarning("not counted");
    engine::Debug::Log("nor this");
    EXPECT_EQ(overlay->notificationCount(), 0);
    EXPECT_FALSE(overlay->notificationRoot->activeSelf());
    // 98 is the last count shown as a plain number. The next error makes it 99 and the label turns
    // to "+99".
    for (int i = 0; i < 98; ++i) engine::Debug::LogError("bad");
    EXPECT_EQ(overlay->notificationCountLabel->text(), "98");
    EXPECT_TRUE(overlay->notificationRoot->activeSelf());
    engine::Debug::LogError("bad");
    EXPECT_EQ(overlay->notificationCountLabel->text(), "+99");
    overlay->Show();
    EXPECT_EQ(overlay->notificationCount(), 99);  // showing keeps it
    // The errors count as seen once the window is closed again, not when it opens.
    overlay->Hide();
    EXPECT_EQ(overlay->notificationCount(), 0);
    EXPECT_FALSE(overlay->notificationRoot->activeSelf());
}

TEST_F(DebugOverlayTest, IconAlignmentsSkipTheMiddleCentre) {
    DebugOverlay* overlay = Install();
    ASSERT_NE(overlay, nullptr) << log.Dump() << ::testing::PrintToString(world.contentErrors());
    overlay->SetIconAlignment(IconAlignment::LowerCentre);
    // The layout group numbers nine positions row by row, three to a row, so lower centre is 6 + 1
    // = 7 and middle right is 3 + 2 = 5. Position 4, the middle centre, has no IconAlignment, so
    // the two enums cannot simply be cast into each other.
    EXPECT_EQ(static_cast<int>(overlay->consoleButtonLayoutGroup->childAlignment()), 7);
    overlay->SetIconAlignment(IconAlignment::MiddleRight);
    EXPECT_EQ(static_cast<int>(overlay->consoleButtonLayoutGroup->childAlignment()), 5);
    // The eight alignments take the values 0 to 7, so 8 is the first one outside and is refused
    // with an exception.
    EXPECT_THROW(overlay->SetIconAlignment(static_cast<IconAlignment>(8)), std::out_of_range);
}

TEST_F(DebugOverlayTest, ProvidersWithoutAFactoryOrOfAnotherKindAreLeftOut) {
    // Has a title but no member collection, so no view can be made for it: it is reported in the
    // log and gets no tab.
    struct Plain : IDataProvider {
        std::string Title() const override { return "Plain"; }
    };
    DebugOverlay* overlay = Install();
    ASSERT_NE(overlay, nullptr) << log.Dump() << ::testing::PrintToString(world.contentErrors());
    overlay->AddViewForDataProvider(std::make_shared<Plain>());
    auto twice = std::make_shared<UI::StaticDebugMemberProvider>();
    // Providers are not checked for duplicates. The same pointer added twice gives two tabs, which
    // together with the built-in one makes three called "Static Items".
    overlay->AddViewForDataProvider(twice);
    overlay->AddViewForDataProvider(twice);
    overlay->Show();
    EXPECT_THAT(TabTitles(*overlay), ElementsAre("Console", "App Info", "Scene Items",
                                                 "Static Items", "Static Items", "Static Items"));
    EXPECT_TRUE(
        log.Matches("^Cannot create view for .*Plain, currently only "
                    "IMemberCollectionProvider providers are supported\\.$"))
        << log.Dump();
    // A provider added while shown waits for the next showing.
    overlay->RemoveViewForDataProvider(twice);
    // Removing the provider leaves the open window's tabs alone as well: the four standard ones
    // and the two added here are still there.
    EXPECT_EQ(overlay->tabs().size(), 6u);
}

TEST_F(DebugOverlayTest, InstanceProvidersCheckTheirMaskAndListTheMasksMembers) {
    auto* canvas = Spawn<engine::Canvas>("Board");
    // The mask has to be a type the object really is; a Canvas is not a Text, so the constructor
    // throws.
    EXPECT_THROW(DataProviders::InstanceDataProvider(canvas, &engine::Text::StaticType()),
                 std::invalid_argument);
    DataProviders::InstanceDataProvider asBehaviour(canvas, &engine::Behaviour::StaticType());
    // The title comes from the object's own type, not from the mask.
    EXPECT_EQ(asBehaviour.Title(), "Canvas");
    std::vector<DataProviders::GroupPtr> groups;
    EXPECT_TRUE(asBehaviour.TryGetMembers(groups));
    // Through the Behaviour mask, members that Canvas itself declares must not turn up.
    for (auto& group : groups)
        for (auto& member : group->MemberInstances())
            EXPECT_NE(&member->MemberDescriptor()->DeclaringType(), &engine::Canvas::StaticType());

    // The provider outlives its object. It still answers true, but `groups`, full from the call
    // before, has to come back empty.
    engine::Object::DestroyImmediate(canvas->sceneObject());
    EXPECT_TRUE(asBehaviour.TryGetMembers(groups));
    EXPECT_TRUE(groups.empty());
}

TEST_F(DebugOverlayTest, DraggingAndResizingWorkInReferenceUnits) {
    // The screen is half the reference size in both directions, so a pointer delta counts double
    // in reference units.
    engine::Screen::SetResolution(1000, 500, true);
    auto* scaler = Spawn<engine::CanvasScaler>("Scaler");
    scaler->SetReferenceResolution({2000, 1000});
    auto* target = engine::SceneObject::Create("Window")->AddComponent<engine::RectTransform>();
    // Both anchors sit on one point, so the size delta is the rectangle's actual size. Further
    // down the anchor is stretched to show that the resizer refuses it.
    target->SetAnchorMin({1, 1});
    target->SetAnchorMax({1, 1});
    target->SetSizeDelta({900, 700});
    auto* resizer = target->sceneObject()->AddComponent<CanvasResizer>();
    resizer->resizeTarget = target;
    resizer->canvasScaler = scaler;
    auto* dragger = target->sceneObject()->AddComponent<CanvasDragger>();
    dragger->dragTarget = target;
    dragger->canvasScaler = scaler;

    engine::PointerEventData drag;
    // Set by hand, since the handlers are called directly and no event system fills in the event.
    drag.dragging = true;
    drag.delta = {10, -5};  // 20, -10 in reference units
    dragger->OnDrag(drag);
    EXPECT_EQ(target->localPosition(), engine::Vector3(20, -10, 0));

    resizer->resizeOrigin = CanvasResizer::Origin::BottomLeft;
    drag.delta = {200, 0};  // width 900 - 400: held at 800, the window stays
    resizer->OnDrag(drag);
    // The pointer asked for a width of 500. Had the window followed the full drag while its width
    // stopped at 800, it would have slid sideways.
    EXPECT_EQ(target->sizeDelta(), engine::Vector2(800, 700));
    EXPECT_EQ(target->localPosition(), engine::Vector3(20, -10, 0));

    resizer->resizeOrigin = CanvasResizer::Origin::BottomRight;
    drag.delta = {50, -50};  // +100 wide, +100 high: the right edge moves with it
    resizer->OnDrag(drag);
    EXPECT_EQ(target->sizeDelta(), engine::Vector2(900, 800));
    // Pulling the bottom edge down adds height without changing the y position, while the wider
    // right side moves x from 20 to 120.
    EXPECT_EQ(target->localPosition(), engine::Vector3(120, -10, 0));
    // 900 - 200 = 700 is under the minimum of 800, so the width stops there and x stays at 120.
    drag.delta = {-100, 0};  // below the minimum: held, not moved
    resizer->OnDrag(drag);
    EXPECT_EQ(target->sizeDelta(), engine::Vector2(800, 800));
    EXPECT_EQ(target->localPosition(), engine::Vector3(120, -10, 0));

    // Another anchor: an error naming the rectangle, drags ignored.
    target->SetAnchorMin({0, 1});
    // The anchor is checked when the component is enabled, so switching it off and on makes it
    // look again.
    resizer->SetEnabled(false);
    resizer->SetEnabled(true);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Window must use a top left position anchor."));
    resizer->OnDrag(drag);
    EXPECT_EQ(target->sizeDelta(), engine::Vector2(800, 800));
}

TEST_F(DebugOverlayTest, TheSafeAreaSetsAnchorsOnlyWhenItChanges) {
    engine::Screen::SetResolution(1000, 500, true);
    engine::Screen::SetSafeArea(engine::Rect(100, 50, 800, 400));
    auto* rect = engine::SceneObject::Create("Safe")->AddComponent<engine::RectTransform>();
    auto* setter = rect->sceneObject()->AddComponent<SafeAreaBoundsSetter>();
    // Each anchor is the safe area's edge divided by the screen size: 100 / 1000 and 50 / 500 for
    // the minimum, 900 / 1000 and 450 / 500 for the maximum. They are set as soon as the component
    // is added, with no frame in between.
    EXPECT_EQ(rect->anchorMin(), engine::Vector2(0.1f, 0.1f));
    EXPECT_EQ(rect->anchorMax(), engine::Vector2(0.9f, 0.9f));
    // Overwritten by hand so that a needless second write would show, as it would bring back 0.1.
    rect->SetAnchorMin({0, 0});
    Frames(1);  // the same safe area: untouched
    EXPECT_EQ(rect->anchorMin(), engine::Vector2(0, 0));
    setter->dimension = SafeAreaBoundsSetter::AffectedDimension::Vertical;
    engine::Screen::SetSafeArea(engine::Rect(0, 0, 1000, 250));
    Frames(1);
    EXPECT_EQ(rect->anchorMin(), engine::Vector2(0, 0));
    // Only y follows the new area, 250 / 500 = 0.5. On the x axis 0.9 is left from before,
    // although the new area spans the full width and would give 1.
    EXPECT_EQ(rect->anchorMax(), engine::Vector2(0.9f, 0.5f));
}

}  // namespace
