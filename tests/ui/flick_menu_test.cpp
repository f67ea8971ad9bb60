// The flick menu: peeking panels, drags, flicks, taps, arrows and the panels' own controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/app/screen.h"
#include "engine/content/field_codec.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/toggle.h"
#include "tests/ui/widgets_test.h"
#include "ui/widgets/flick_menu_panel.h"
#include "ui/widgets/flick_navigation.h"
#include "ui/widgets/non_drawing_graphic.h"

namespace FlickTests {

// Records the strip's messages to a panel.
class PanelProbe : public engine::GameBehaviour {
    ENGINE_OBJECT(PanelProbe, engine::GameBehaviour)
public:
    std::vector<std::string> messages;
    void BoxFingerDown(engine::Vector2) { messages.push_back("down"); }
    void BoxFingerUp(engine::Vector2) { messages.push_back("up"); }
    void BoxTapped(engine::Vector2) { messages.push_back("tapped"); }
};

}  // namespace FlickTests

ENGINE_REGISTER(FlickTests::PanelProbe, engine::GameBehaviour, "FlickTests.PanelProbe",
                t.Method("BoxFingerDown", &FlickTests::PanelProbe::BoxFingerDown);
                t.Method("BoxFingerUp", &FlickTests::PanelProbe::BoxFingerUp);
                t.Method("BoxTapped", &FlickTests::PanelProbe::BoxTapped))

namespace {

using engine::Vector2;
using FlickTests::PanelProbe;
using Tamblin::UI::FlickNavigation;

constexpr float kPanelWidth = 1000;
const Vector2 kCentre{960, 540};
const Vector2 kLeftArrow{60, 540};
const Vector2 kRightArrow{1860, 540};
const Vector2 kCrumbRow{960, 100};

class FlickMenuTest : public uitest::WidgetsTest {
protected:
    engine::Canvas* canvas = nullptr;
    FlickNavigation* nav = nullptr;
    std::vector<PanelProbe*> probes;
    std::vector<int> settled, focused;

    // A full-screen strip of `count` panels 1000 wide, started; the arrows lie above it.
    // With crumbs, a row of bread crumbs below the strip.
    void Build(int count = 3, int initial = 0, bool arrows = false, bool crumbs = false) {
        canvas = MakeCanvas();
        const Vector2 screen{static_cast<float>(engine::Screen::width()),
                             static_cast<float>(engine::Screen::height())};
        const Vector2 centre = screen * 0.5f;
        engine::RectTransform* strip = Rectangle("Strip", canvas, centre, screen);
        strip->sceneObject()->AddComponent<Tamblin::UI::NonDrawingGraphic>();
        strip->sceneObject()->SetActive(false);
        nav = strip->sceneObject()->AddComponent<FlickNavigation>();
        nav->wraperRect = strip;
        nav->initTargetPos = initial;
        for (int i = 0; i < count; ++i) {
            engine::RectTransform* panel =
                Rectangle("Panel" + std::to_string(i), strip, centre, {kPanelWidth, 600});
            nav->panels.emplace_back(panel);
            probes.push_back(panel->sceneObject()->AddComponent<PanelProbe>());
        }
        if (arrows) {
            nav->leftArrow =
                Box("Left", canvas, kLeftArrow)->sceneObject()->AddComponent<engine::Button>();
            nav->rightArrow =
                Box("Right", canvas, kRightArrow)->sceneObject()->AddComponent<engine::Button>();
        }
        if (crumbs) {
            engine::SceneObject* crumb =
                engine::SceneObject::CreateWith<engine::RectTransform>("CrumbTemplate");
            RectOf(crumb->transform())->SetSizeDelta({40, 40});
            crumb->AddComponent<engine::Image>();
            crumb->AddComponent<engine::Toggle>();
            crumb->AddComponent<engine::EventTrigger>();
            engine::RectTransform* row = Rectangle("Crumbs", canvas, kCrumbRow, {300, 40});
            row->sceneObject()->AddComponent<engine::ToggleGroup>();
            auto* layout = row->sceneObject()->AddComponent<engine::HorizontalLayoutGroup>();
            layout->SetChildControlWidth(false);
            layout->SetChildForceExpandWidth(false);
            layout->SetSpacing(20);
            nav->breadCrumbTemplate = crumb;
            nav->breadCrumbsPanel = row;
        }
        nav->onPanelsSettle.AddListener([this](int i) { settled.push_back(i); });
        nav->onFocusChange.AddListener([this](int i) { focused.push_back(i); });
        strip->sceneObject()->SetActive(true);
        Frames(1);
    }
    int OnCrumb() const {
        int on = -1;
        for (std::size_t i = 0; i < nav->breadCrumbs.size(); ++i)
            if (nav->breadCrumbs[i]->isOn()) {
                EXPECT_EQ(on, -1) << "two crumbs on";
                on = static_cast<int>(i);
            }
        return on;
    }
    static Vector2 ScreenPointOf(const engine::Component* c) {
        const engine::Vector3 p = c->transform()->position();
        return {p.x, p.y};
    }
    float Panel0X() const { return nav->panels[0]->anchoredPosition().x; }
    // Where the strip rests with panel i centred.
    float RestX(int i) const { return -static_cast<float>(i) * nav->spacing; }
    void SettleFully() { Seconds(1.5); }
    // A finger dragged from `from` by dx in `steps` moves a frame apart, then held still for
    // `holdFrames` before it lifts.
    void Drag(Vector2 from, float dx, int steps, int holdFrames) {
        Down(from);
        for (int s = 1; s <= steps; ++s) MoveTo(from + Vector2(dx * s / steps, 0));
        Frames(holdFrames);
        Up(from + Vector2(dx, 0));
    }
};

TEST_F(FlickMenuTest, NeighboursPeekByTheScreensAspect) {
    struct Case {
        int width, height;
        float peek;
    } cases[] = {{1440, 1080, 0.2f}, {2160, 1080, 0.6f}, {2400, 1080, 0.6f}, {1920, 1080, 0.467f}};
    for (const Case& c : cases) {
        engine::Screen::SetResolution(c.width, c.height, true);
        Build();
        // The right neighbour's left edge against the wrapper's right edge.
        const float neighbourLeft = nav->spacing - kPanelWidth / 2;
        EXPECT_NEAR((c.width / 2.0f - neighbourLeft) / kPanelWidth, c.peek, 0.002f) << c.width;
        EXPECT_EQ(Panel0X(), 0.0f);
        EXPECT_EQ(nav->panels[2]->anchoredPosition().x, 2 * nav->spacing);
        engine::Object::DestroyImmediate(canvas->sceneObject());
        probes.clear();
    }
}

TEST_F(FlickMenuTest, ATapOnTheCentredPanelReachesItAndOnANeighbourBringsItIn) {
    Build();
    settled.clear();
    Down(kCentre + Vector2(100, 0));
    Up(kCentre + Vector2(110, 5));
    EXPECT_EQ(probes[0]->messages, (std::vector<std::string>{"down", "tapped", "up"}));
    SettleFully();
    EXPECT_EQ(settled, std::vector<int>{0});

    // The right neighbour peeks in at the screen's right edge.
    settled.clear();
    Down({1850, 540});
    Up({1850, 540});
    EXPECT_TRUE(probes[1]->messages.empty());
    // At 2000 units a second the panel's width takes half a second.
    Seconds(0.3);
    EXPECT_LT(Panel0X(), 0.0f);
    EXPECT_GT(Panel0X(), RestX(1));
    Seconds(0.3);
    EXPECT_EQ(Panel0X(), RestX(1));
    EXPECT_EQ(settled, std::vector<int>{1});
    EXPECT_EQ(nav->currentTargetPos, 1);
}

TEST_F(FlickMenuTest, ASlowReleaseSettlesOnTheNearestPanel) {
    struct Case {
        float share;
        int panel;
    } cases[] = {{0.4f, 0}, {0.6f, 1}};
    for (const Case& c : cases) {
        Build();
        const float dx = -c.share * nav->spacing;
        Down(kCentre);
        for (int s = 1; s <= 40; ++s) MoveTo(kCentre + Vector2(dx * s / 40, 0));
        Frames(10);  // held still: no speed left
        EXPECT_NEAR(Panel0X(), RestX(0) + dx, 0.01f);
        Up(kCentre + Vector2(dx, 0));
        SettleFully();
        EXPECT_EQ(Panel0X(), RestX(c.panel)) << c.share;
        // Up once the finger travelled far enough, and again at the release; no tap.
        EXPECT_EQ(probes[0]->messages, (std::vector<std::string>{"down", "up", "up"}));
        engine::Object::DestroyImmediate(canvas->sceneObject());
        probes.clear();
    }
}

TEST_F(FlickMenuTest, AQuickFlickMovesExactlyOnePanelItsWay) {
    Build(4, 1);
    Drag(kCentre, -100, 2, 0);  // a finger moving left brings the next panel
    SettleFully();
    EXPECT_EQ(Panel0X(), RestX(2));
    Drag(kCentre, 60, 1, 0);  // and right the previous one
    SettleFully();
    EXPECT_EQ(Panel0X(), RestX(1));
}

TEST_F(FlickMenuTest, OvershootFollowsAtHalfAndTheEndsHold) {
    Build(3, 2);
    focused.clear();
    Down(kCentre);
    MoveTo(kCentre + Vector2(-200, 0));
    MoveTo(kCentre + Vector2(-400, 0));
    // 400 past the last panel: the strip shows half of it.
    EXPECT_NEAR(Panel0X(), RestX(2) - 200, 0.5f);
    Frames(10);
    EXPECT_TRUE(focused.empty());  // still the last panel
    Up(kCentre + Vector2(-400, 0));
    SettleFully();
    EXPECT_EQ(Panel0X(), RestX(2));

    // A flick at the last panel towards the end stays there; at the first before it too.
    Drag(kCentre, -100, 2, 0);
    SettleFully();
    EXPECT_EQ(Panel0X(), RestX(2));
    nav->SetFocus(0);
    Drag(kCentre, 100, 2, 0);
    SettleFully();
    EXPECT_EQ(Panel0X(), RestX(0));
}

TEST_F(FlickMenuTest, ArrowsMoveAPanelAndASecondPressGoesOnFromTheFirstsTarget) {
    Build(4, 0, true);
    engine::SceneObject* left = nav->leftArrow->sceneObject();
    engine::SceneObject* right = nav->rightArrow->sceneObject();
    EXPECT_FALSE(left->activeSelf());
    EXPECT_TRUE(right->activeSelf());

    Down(kRightArrow);
    Up(kRightArrow);
    Frames(10);  // a panel at 1500 units a second takes about 0.66 s
    EXPECT_GT(Panel0X(), RestX(1));
    Down(kRightArrow);
    Up(kRightArrow);
    // The first move jumped to its target, the second goes one further.
    EXPECT_LE(Panel0X(), RestX(1));
    SettleFully();
    EXPECT_EQ(Panel0X(), RestX(2));
    EXPECT_EQ(settled.back(), 2);
    EXPECT_TRUE(left->activeSelf());

    Down(kRightArrow);
    Up(kRightArrow);
    SettleFully();
    EXPECT_EQ(Panel0X(), RestX(3));
    EXPECT_FALSE(right->activeSelf());
    Down(kLeftArrow);
    Up(kLeftArrow);
    SettleFully();
    EXPECT_EQ(Panel0X(), RestX(2));
    EXPECT_TRUE(right->activeSelf());
}

TEST_F(FlickMenuTest, TheCrumbOfTheNearestPanelIsOnThroughoutAMove) {
    Build(3, 0, false, true);
    ASSERT_EQ(nav->breadCrumbs.size(), 3u);
    EXPECT_EQ(OnCrumb(), 0);
    focused.clear();
    settled.clear();

    // A flick on: the crumb follows the nearest panel frame by frame.
    Drag(kCentre, -100, 2, 0);
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        EXPECT_EQ(OnCrumb(), std::clamp(nav->NearestPanel(), 0, 2));
    }
    EXPECT_EQ(Panel0X(), RestX(1));
    // A tapped crumb turns on at once and brings its panel in.
    const Vector2 third = ScreenPointOf(nav->breadCrumbs[2].get());
    Down(third);
    Up(third);
    EXPECT_EQ(OnCrumb(), 2);
    SettleFully();
    EXPECT_EQ(Panel0X(), RestX(2));
    EXPECT_EQ(OnCrumb(), 2);
    EXPECT_EQ(focused, (std::vector<int>{1, 2}));  // once per change of the nearest panel
    EXPECT_EQ(settled, (std::vector<int>{1, 2}));  // once per move
}

// Writes the pointer events a control inside a panel gets.
struct ControlRecorder : engine::GameBehaviour,
                         engine::IPointerEnterHandler,
                         engine::IPointerExitHandler,
                         engine::IPointerClickHandler {
    std::vector<std::string> events;
    void OnPointerEnter(engine::PointerEventData&) override { events.push_back("enter"); }
    void OnPointerExit(engine::PointerEventData&) override { events.push_back("exit"); }
    void OnPointerClick(engine::PointerEventData&) override { events.push_back("click"); }
};

TEST_F(FlickMenuTest, APanelTurnsTheStripsFingerIntoEventsForItsControls) {
    Build();
    engine::RectTransform* panel = nav->panels[0].get();
    auto* flickPanel = panel->sceneObject()->AddComponent<Tamblin::UI::FlickMenuPanel>();
    engine::RectTransform* control = Rectangle("Control", panel, kCentre, {200, 200});
    auto* recorder = control->sceneObject()->AddComponent<ControlRecorder>();
    flickPanel->interactiveElements.emplace_back(control->sceneObject());
    Frames(1);

    Down(kCentre);
    Up(kCentre + Vector2(5, 0));
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"enter", "click", "exit"}));

    // A drag: exit once the finger travelled past the flick distance, and again at the release.
    recorder->events.clear();
    Down(kCentre);
    MoveTo(kCentre + Vector2(-15, 0));
    EXPECT_EQ(recorder->events, std::vector<std::string>{"enter"});
    MoveTo(kCentre + Vector2(-30, 0));
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"enter", "exit"}));
    Frames(10);
    Up(kCentre + Vector2(-30, 0));
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"enter", "exit", "exit"}));

    // An inactive control is passed over.
    recorder->events.clear();
    control->sceneObject()->SetActive(false);
    Down(kCentre);
    Up(kCentre);
    EXPECT_TRUE(recorder->events.empty());
}

TEST_F(FlickMenuTest, APressOnAnotherControlAboveTheStripIsNoDrag) {
    Build();
    // A button drawn above the strip, over the centred panel.
    Box("Close", canvas, {960, 900})->sceneObject()->AddComponent<engine::Button>();
    Down({960, 900});
    MoveTo({700, 900});
    MoveTo({500, 900});
    EXPECT_EQ(Panel0X(), 0.0f);
    EXPECT_FALSE(nav->dragging);
    Up({500, 900});
    EXPECT_TRUE(probes[0]->messages.empty());
}

}  // namespace
