// The cloud strip: its reveal and hide swoops, the scroll-or-pull decision of a drag on an
// element, the gesture handed to the new item, the templates in turn with the pop, the idle
// wiggle, and the inputs that leave a part inert.
#include "sandbox/ui/cloud_dispenser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/tweens/easing.h"
#include "engine/audio/audio_middleware.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "hub/carousel/i_active_scene_check.h"
#include "interaction/gestures/quillmoth_touch_input.h"
#include "sandbox/props/base_prop.h"
#include "tests/kit/screen_canvas.h"
#include "tests/kit/world_test.h"
#include "tests/sandbox/main_camera.h"
#include "ui/widgets/multi_event_multi_touch_scroll_rect.h"

namespace {

// Points at the running test's `gestures`. The recorders are cloned along with the templates, so a
// test has no moment at which to hand each one its own list.
std::vector<Tamblin::Input::TouchInputType>* gGestures = nullptr;

// Records the gestures its object's input raises, from its creation on.
class GestureRecorder : public engine::GameBehaviour {
    ENGINE_OBJECT(GestureRecorder, engine::GameBehaviour)
public:
    // Finds the input only if it is already on the object, which is why Template adds the touch
    // input before the recorder.
    void Awake() override {
        if (auto* input = GetComponent<Tamblin::Input::QuillmothTouchInput>())
            subscription_ = input->OnTouch().Subscribe(
                [](engine::PointerEventData*, float, Tamblin::Input::TouchInputType type) {
                    // Recorders of several handed-out items write to the same list, in the order
                    // their gestures come.
                    if (gGestures) gGestures->push_back(type);
                });
    }

private:
    engine::Subscription subscription_;
};

// Stands in for the sub-scene check: the controller gets it as `sceneCheckObject`, and a test
// flips `active` between two prompts.
class SwitchableSceneCheck : public engine::GameBehaviour, public Tamblin::IActiveSceneCheck {
    ENGINE_OBJECT(SwitchableSceneCheck, engine::GameBehaviour)
public:
    bool IsActiveScene() const override { return active; }
    bool active = true;
};

}  // namespace

// Registered at global scope, between the two unnamed namespaces; the names still resolve because
// both blocks are the same namespace within this source file.
ENGINE_REGISTER(GestureRecorder, engine::GameBehaviour, "SandboxTests.GestureRecorder")
ENGINE_REGISTER(SwitchableSceneCheck, engine::GameBehaviour, "SandboxTests.SwitchableSceneCheck")

namespace {

using namespace engine;
using Tamblin::Props::BaseProp;
using Tamblin::UI::CloudDispenserController;
using Tamblin::UI::CloudDispenserUIElement;
using Tamblin::UI::MultiEventMultiTouchScrollRect;

using Tamblin::Input::TouchInputType;

// Screen height of the strip's centre. The band is 200 high, so it reaches from 860 to 1060 on the
// 1080-pixel screen; the tests on leaving the band rest on these two edges.
constexpr float kStripY = 960.0f;

// Strip builds the menu, Down, MoveTo, Up and Pull play one finger frame by frame, and Spawns and
// Clone tell what was handed out. `scaler` and `check` are read while Strip runs, so a test that
// wants them sets them first.
class CloudDispenserTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        gGestures = &gestures;
        cam = sandboxtest::MakeMainCamera();
        Spawn<EventSystem>("EventSystem");
        // The holder is inactive, so whatever is parented to it stays inactive in the scene while
        // it serves as a template.
        templates = SceneObject::Create("Templates");
        templates->SetActive(false);
    }
    // The list dies with the fixture, so the global pointer must not outlive it.
    void TearDown() override { gGestures = nullptr; }

    // A template under the inactive holder: a draggable prop on the spawn plane, or a plain
    // object with no gesture input.
    Transform* Template(const std::string& name, bool withInput = true) {
        auto* go = SceneObject::Create(name);
        go->transform()->SetParent(templates->transform(), false);
        if (withInput) {
            go->AddComponent<Tamblin::Input::QuillmothTouchInput>();
            auto* prop = go->AddComponent<BaseProp>();
            // The same depth as the plane OnSpawnPlane measures on, and no grab offset, so a
            // dragged prop's position can be compared with the finger's point directly. The ground
            // lies far below the places dragged to here.
            prop->draggingPlane = {0, 0, 4.5f};
            prop->useDragOffset = false;
            prop->groundLevel = -100.0f;
            go->AddComponent<GestureRecorder>();
        }
        return go->transform();
    }

    // The strip along the top of the screen: a 1000-pixel view over a 3000-pixel row of
    // elements 200 apart, inside a parent band 1920 x 200 (the scaler and check when set).
    void Strip(int elements = 3, std::vector<Transform*> items = {}) {
        // The view spans x 460 to 1460 and the row 460 to 3460, so their left edges meet and the
        // row rests at its start. Its anchored x is then 1960 - 960 = 1000.
        Canvas* canvas = testkit::ScreenCanvas("Cloud Menu");
        parent = testkit::CentredRect("Band", canvas->transform(), {960, kStripY}, {1920, 200});
        auto* view = testkit::CentredRect("View", parent, {960, kStripY}, {1000, 200});
        view->sceneObject()->AddComponent<Image>();
        content = testkit::CentredRect("Content", view, {1960, kStripY}, {3000, 200});
        auto* root = SceneObject::Create("Dispenser");
        // Kept inactive until the group, the scroll rect and the elements are all assigned;
        // activating it earlier would start the controller on half-filled fields.
        root->SetActive(false);
        controller = root->AddComponent<CloudDispenserController>();
        group = testkit::CentredRect("Group", canvas->transform(), {960, 540}, {10, 10});
        // The origin is the revealed place; the controller's start then lifts the group to its
        // hidden place, 380 above.
        group->SetAnchoredPosition({0, 0});
        controller->cloudDispenserGroup = group;
        controller->parentRect = parent;
        controller->canvasScaler = scaler;
        controller->sceneCheckObject = check;
        scroll = view->sceneObject()->AddComponent<MultiEventMultiTouchScrollRect>();
        scroll->SetContent(content);
        scroll->SetVertical(false);
        // Without inertia the row stops where the finger leaves it, so no leftover glide shifts
        // the elements under later touches.
        scroll->SetInertia(false);
        controller->scrollRect = scroll;
        // An empty list means the three default templates, not an element with none; a test that
        // wants a bare element builds it by hand.
        if (items.empty()) items = {Template("Ball"), Template("Cake"), Template("Cup")};
        for (int i = 0; i < elements; ++i) {
            auto* image = testkit::CentredRect("Element" + std::to_string(i), content, ElementAt(i),
                                               {150, 150})
                              ->sceneObject()
                              ->AddComponent<Image>();
            // Inactive while its templates are filled in: an element that wakes with an empty list
            // logs an error and hands out nothing.
            image->sceneObject()->SetActive(false);
            auto* element = image->sceneObject()->AddComponent<CloudDispenserUIElement>();
            // Each entry gets a sprite of its own, so comparing sprite pointers tells which
            // template the picture stands for.
            for (Transform* item : items)
                element->spawnTemplates.push_back({item, Sprite::Create(nullptr, {})});
            image->sceneObject()->SetActive(true);
            controller->UIElements.emplace_back(element);
        }
        root->SetActive(true);
        Frames(1);
    }
    static Vector2 ElementAt(int i) { return {660.0f + 200.0f * i, kStripY}; }
    CloudDispenserUIElement* Element(int i) const { return controller->UIElements[i].get(); }

    // Each touch phase gets a frame of its own, so that the event system sees the press, the moves
    // and the release one after another.
    void Down(Vector2 at) {
        Input::SimulateTouch(0, TouchPhase::Began, at);
        Frames(1);
    }
    void MoveTo(Vector2 at) {
        Input::SimulateTouch(0, TouchPhase::Moved, at);
        Frames(1);
    }
    void Up(Vector2 at) {
        // The second frame leaves room for what the release sets off a frame later.
        Input::SimulateTouch(0, TouchPhase::Ended, at);
        Frames(2);
    }
    // From `from`, in steps of 5 pixels along `step`'s direction, `steps` times.
    void Pull(Vector2 from, Vector2 step, int steps) {
        // Move i goes to `from + step * i`, so a step of (0, -10) taken 6 times ends 60 pixels
        // below. The finger stays down: the caller goes on moving it or ends with Up.
        Down(from);
        for (int i = 1; i <= steps; ++i) MoveTo(from + step * static_cast<float>(i));
    }
    // Counts the spawn sound over the whole test, so later checks compare with an earlier count.
    // An item without gesture input plays no sound and is not counted.
    int Spawns() const {
        int n = 0;
        for (const auto& play : AudioMiddleware::plays())
            if (play.key == "sfx_wup_item_spawn") ++n;
        return n;
    }
    // Clones of one template share a name, so a test that expects a second one renames the first.
    static SceneObject* Clone(const std::string& name) {
        return SceneObject::Find(name + "(Clone)");
    }
    // Where the camera's ray through `screen` meets the spawn plane z = 4.5.
    Vector3 OnSpawnPlane(Vector2 screen) const {
        // Whether the ray hits is not checked, so the result has a meaning only while the camera
        // stands in front of the plane and looks at it.
        const Ray ray = cam->ScreenPointToRay({screen.x, screen.y, 0});
        float enter = 0;
        controller->SpawnPlane().Raycast(ray, enter);
        return ray.GetPoint(enter);
    }

    std::vector<TouchInputType> gestures;
    // Null unless a test sets them before Strip; the controller also runs without either.
    CanvasScaler* scaler = nullptr;
    Component* check = nullptr;
    Camera* cam = nullptr;
    SceneObject* templates = nullptr;
    CloudDispenserController* controller = nullptr;
    MultiEventMultiTouchScrollRect* scroll = nullptr;
    RectTransform* parent = nullptr;
    RectTransform* content = nullptr;
    RectTransform* group = nullptr;
};

TEST_F(CloudDispenserTest, APullDownHandsOutTheItemWhichTheFingerGoesOnDragging) {
    Strip();
    EXPECT_EQ(group->anchoredPosition(), Vector2(0, 380));  // hidden at first
    const Vector2 from = ElementAt(0);
    // The drag begins 10 pixels down (the event system's threshold) and is measured from there.
    Pull(from, {0, -10}, 6);  // 50 pixels: not past the strip's threshold
    EXPECT_EQ(Clone("Ball"), nullptr);
    // Measured from the drag's start this is 60 pixels, where the 50 before were not enough.
    MoveTo(from + Vector2(0, -70));
    SceneObject* ball = Clone("Ball");
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(Spawns(), 1);
    EXPECT_FALSE(scroll->isDragged);  // the scroll gave the gesture up
    auto* input = ball->GetComponent<Tamblin::Input::QuillmothTouchInput>();
    EXPECT_TRUE(input->IsDragging());
    // The item appears in the middle of a gesture, yet it hears the opening in full: the touch,
    // the drag's start and a first update. The size is asserted first because the next line reads
    // three entries.
    ASSERT_GE(gestures.size(), 3u);
    EXPECT_EQ(std::vector(gestures.begin(), gestures.begin() + 3),
              (std::vector{TouchInputType::TouchBegin, TouchInputType::DragBegin,
                           TouchInputType::DragUpdate}));
    EXPECT_NEAR((ball->transform()->position() - OnSpawnPlane(from + Vector2(0, -70))).magnitude(),
                0.0f, 0.05f);
    // The finger drags the new item on its plane.
    for (int i = 1; i <= 10; ++i) MoveTo(from + Vector2(0, -70.0f - 40.0f * i));
    Frames(2);
    EXPECT_NEAR(ball->transform()->position().y, OnSpawnPlane(from + Vector2(0, -470)).y, 0.05f);
    EXPECT_EQ(content->anchoredPosition().x, 1000.0f);  // the row never moved
    Up(from + Vector2(0, -470));
    EXPECT_FALSE(input->IsDragging());
    // The release reaches the item too, so its gesture is closed and not left dragging.
    EXPECT_EQ(gestures.back(), TouchInputType::TouchEnd);
    // The next picture, then the pop back to the image's own scale.
    EXPECT_EQ(Element(0)->TemplateIndex(), 1);
    EXPECT_EQ(Element(0)->Image()->sprite(), Element(0)->spawnTemplates[1].Sprite.get());
    Seconds(0.4);
    EXPECT_NEAR(Element(0)->Image()->transform()->localScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Exception), 0) << log.Dump();
}

TEST_F(CloudDispenserTest, ADragDecidesBetweenScrollAndPull) {
    // Twelve moves add up to these totals: (120, -24) is mostly sideways; (69, -120) leans 30
    // degrees from straight down; 60 up ends at 1020, under the band's top edge of 1060; 120 up
    // ends at 1080, beyond it.
    struct Case {
        const char* name;
        Vector2 step;  // 12 moves of it
        bool handsOut;
    } cases[] = {
        {"sideways scrolls", {10, -2}, false},
        {"down at 30 degrees pulls", {5.77f, -10}, true},
        {"upward inside the band does nothing", {0, 5}, false},
        {"upward out of the band pulls", {0, 10}, true},
    };
    Strip();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The count runs on from case to case, so each case looks at the difference.
        const int before = Spawns();
        Pull(ElementAt(1), c.step, 12);
        EXPECT_EQ(Spawns() - before, c.handsOut ? 1 : 0);
        Up(ElementAt(1) + c.step * 12.0f);
        // The sideways case has shifted the row; without this rewind the next case would press at
        // ElementAt(1) with another spot of the row under the finger.
        scroll->SetHorizontalNormalizedPosition(0);
        Frames(1);
    }
    // A scroll for good: moving down later does not pull, but leaving the band does.
    const int before = Spawns();
    Pull(ElementAt(1), {10, 0}, 8);
    EXPECT_TRUE(controller->ScrollDragInited());
    // 80 pixels down would be enough for a pull, but height 880 is still above the band's lower
    // edge of 860, so the drag stays a scroll.
    MoveTo(ElementAt(1) + Vector2(80, -80));
    EXPECT_EQ(Spawns(), before);
    // Height 760 is below the band, and that turns even a settled scroll into a pull.
    MoveTo(ElementAt(1) + Vector2(80, -200));
    EXPECT_EQ(Spawns(), before + 1);
    Up(ElementAt(1) + Vector2(80, -200));
    EXPECT_EQ(log.Count(LogType::Exception), 0) << log.Dump();
}

TEST_F(CloudDispenserTest, TheThresholdCountsReferencePixelsAndAnOverscrollPulls) {
    // Twice the reference resolution set below, so one screen pixel counts as half a reference
    // pixel. It must come before Strip, which lays the menu out and starts the controller.
    Screen::SetResolution(2048, 1536, true);
    scaler = SceneObject::Create("Scaler")->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({1024, 768});
    Strip();
    EXPECT_FLOAT_EQ(controller->CanvasToScreenRatio(), 0.5f);

    // The events go straight to the controller's handlers, past the event system, so no 10 pixels
    // are lost before the drag begins. The object under the pointer is what selects the element.
    PointerEventData data;
    data.pointerCurrentRaycast.sceneObject = Element(0)->sceneObject();
    data.position = ElementAt(0);
    controller->HandleBeginDrag(&data);
    EXPECT_EQ(controller->SelectedElement(), Element(0));
    data.position = ElementAt(0) + Vector2(0, -90);  // 45 reference pixels
    controller->HandleDrag(&data);
    EXPECT_EQ(Spawns(), 0);
    // 110 x 0.5 = 55 reference pixels, past the threshold of 50 that 45 did not reach.
    data.position = ElementAt(0) + Vector2(0, -110);
    controller->HandleDrag(&data);
    EXPECT_EQ(Spawns(), 1);

    // A pull at exactly 45 degrees neither scrolls nor pulls.
    data.position = ElementAt(0);
    // The earlier drag has handed out its item; a new begin opens a new decision, measured from
    // this position.
    controller->HandleBeginDrag(&data);
    data.position = ElementAt(0) + Vector2(80, -80);
    controller->HandleDrag(&data);
    EXPECT_FALSE(controller->ScrollDragInited());
    EXPECT_EQ(Spawns(), 1);

    // A scroll pulled past half the row's length hands out an item too.
    data.position = ElementAt(0) + Vector2(120, 0);
    // The same drag goes on. The 45-degree move left the decision open, so 120 pixels sideways, 60
    // in reference pixels, can still make it a scroll.
    controller->HandleDrag(&data);
    ASSERT_TRUE(controller->ScrollDragInited());
    // -0.6 is beyond the -0.5 limit. The pointer's position is unchanged for the next call, so the
    // overscroll alone must bring out the item.
    scroll->SetHorizontalNormalizedPosition(-0.6f);
    controller->HandleDrag(&data);
    EXPECT_EQ(Spawns(), 2);
}

TEST_F(CloudDispenserTest, TapsHandOutTheTemplatesInTurnAndTapTheNewItem) {
    Strip(1);
    // Three templates and four taps: the fourth shows the turn wrapping back to the first.
    const std::vector<std::string> expected = {"Ball", "Cake", "Cup", "Ball"};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i]);
        // Items from earlier turns still record into the list, so it is emptied before each tap to
        // leave this tap's gestures alone in it.
        gestures.clear();
        Down(ElementAt(0));
        Up(ElementAt(0));
        SceneObject* item = Clone(expected[i]);
        ASSERT_NE(item, nullptr);
        // Renamed so that the next clone of the same template is found afresh.
        item->SetName("Taken");
        EXPECT_NEAR((item->transform()->position() - OnSpawnPlane(ElementAt(0))).magnitude(), 0.0f,
                    1e-3f);
        EXPECT_EQ(gestures, (std::vector{TouchInputType::TouchBegin, TouchInputType::Tap,
                                         TouchInputType::TouchEnd}));
        // The picture is one ahead of what was handed out: after Ball it shows entry 1, and after
        // Cup, with i = 2, it is back at (2 + 1) % 3 = 0.
        EXPECT_EQ(Element(0)->Image()->sprite(),
                  Element(0)->spawnTemplates[(i + 1) % 3].Sprite.get());
    }
    EXPECT_EQ(Spawns(), 4);
}

TEST_F(CloudDispenserTest, TheStripSwoopsInAndOutAndANewMoveReplacesTheOneUnderWay) {
    Strip(1);
    controller->HandleTransitionComplete();
    // Near halfway along the eased path the strip hangs the swoop's depth below the straight
    // line (within a frame's movement).
    Frames(17);
    // 17 frames are 0.283 s, or 0.27 of the 1.05 s reveal, eased to about 0.47. The straight line
    // is then at about 203 and the swoop takes off about 134, so the strip should hang near 68.
    const float e = Tamblin::Easing::Quadratic::Out(17 / 60.0f / 1.05f);
    EXPECT_NEAR(group->anchoredPosition().y, 380.0f * (1 - e) - 135.0f * std::sin(Mathf::PI * e),
                10.0f);
    controller->HandleTransitionAway();  // from the revealed place, at once
    EXPECT_EQ(group->anchoredPosition(), Vector2(0, 0));
    // The reveal would still be running now (0.28 + 0.7 s is less than 1.05 s), so resting at 380
    // shows that it no longer moves the group.
    Seconds(0.7);
    EXPECT_NEAR(group->anchoredPosition().y, 380.0f, 1e-3f);
    controller->HandleTransitionComplete();
    // Just over the reveal's 1.05 s, so the end point is checked and not a place on the way.
    Seconds(1.1);
    EXPECT_NEAR(group->anchoredPosition().y, 0.0f, 1e-3f);
    EXPECT_EQ(group->anchoredPosition().x, 0.0f);
}

TEST_F(CloudDispenserTest, IdlePromptsWiggleAboutTwoInThreeElementsOnlyInTheCurrentSubScene) {
    auto* sceneCheck = Spawn<SwitchableSceneCheck>("Check");
    check = sceneCheck;
    Strip(20);
    auto turned = [&] {
        int n = 0;
        for (int i = 0; i < 20; ++i) {
            // Euler angles can come back near 360 for a tiny negative turn; DeltaAngle folds them
            // around zero, so an image that has come to rest is not counted as turned.
            const float z = Element(i)->Image()->transform()->eulerAngles().z;
            if (std::abs(Mathf::DeltaAngle(0.0f, z)) > 1e-3f) ++n;
        }
        return n;
    };
    controller->HandleTimeout();
    Frames(8);  // about a quarter of the wiggle: near its widest
    const int wiggling = turned();
    // Two thirds of 20 is about 13; the bounds leave room on either side while still ruling out
    // none and all.
    EXPECT_GE(wiggling, 8);
    EXPECT_LE(wiggling, 18);
    // With the 8 frames before, 0.63 s have passed, more than four times the quarter wiggle.
    Seconds(0.5);
    EXPECT_EQ(turned(), 0);  // back where they were

    // All images are at rest here, so a turn seen after the second timeout could come from that
    // timeout alone.
    sceneCheck->active = false;
    controller->HandleTimeout();
    Frames(8);
    EXPECT_EQ(turned(), 0);
}

TEST_F(CloudDispenserTest, AnElementWithoutTemplatesIsNamedAndOnlyScrolls) {
    Strip(2);
    // Strip(2) fills the first two places, so these go into the third and fourth, still inside the
    // view. This one is active when its component is added, with its list still empty.
    auto* bare = testkit::CentredRect("Bare", content, ElementAt(2), {150, 150})
                     ->sceneObject()
                     ->AddComponent<Image>();
    bare->sceneObject()->AddComponent<CloudDispenserUIElement>();
    auto* broken = testkit::CentredRect("Broken", content, ElementAt(3), {150, 150})
                       ->sceneObject()
                       ->AddComponent<Image>();
    broken->sceneObject()->SetActive(false);
    // One blank entry: the list is not empty, but its template has no transform. The error gives
    // the object's name and the entry's index, 0.
    broken->sceneObject()->AddComponent<CloudDispenserUIElement>()->spawnTemplates.push_back({});
    broken->sceneObject()->SetActive(true);
    EXPECT_TRUE(log.Has(LogType::Error,
                        "CloudDispenserUIElement on 'Bare' has no spawn templates; it hands out "
                        "nothing"));
    EXPECT_TRUE(log.Has(LogType::Error,
                        "CloudDispenserUIElement on 'Broken': spawn template 0 has no "
                        "TemplateTransform; it hands out nothing"));
    Down(ElementAt(2));
    Up(ElementAt(2));
    // 120 pixels down would pull an item from a working element. The finger is still down for the
    // next check, so a selection would show.
    Pull(ElementAt(3), {0, -20}, 6);
    EXPECT_EQ(controller->SelectedElement(), nullptr);
    Up(ElementAt(3) + Vector2(0, -120));
    EXPECT_EQ(Spawns(), 0);
    // The others still hand out.
    Down(ElementAt(0));
    Up(ElementAt(0));
    EXPECT_EQ(Spawns(), 1);
    // Errors are left out of this count because the two logged above are expected.
    EXPECT_EQ(log.Count(LogType::Exception), 0) << log.Dump();
}

TEST_F(CloudDispenserTest, NoSpawnPointOrNoGestureInputHandsNothingOver) {
    // The given list replaces the default templates, so this plain object is the one thing the
    // element can hand out.
    Strip(1, {Template("Rock", false)});
    Down(ElementAt(0));
    Up(ElementAt(0));
    SceneObject* rock = Clone("Rock");
    ASSERT_NE(rock, nullptr);  // made, but nothing plays and nothing takes the tap
    EXPECT_EQ(Spawns(), 0);

    // The camera behind the spawn plane: its rays never reach it.
    cam->transform()->SetPosition({0, 0, 10});
    // Renamed so that the last search for a clone can find just one made by the second tap.
    rock->SetName("Taken");
    Down(ElementAt(0));
    Up(ElementAt(0));
    EXPECT_EQ(Clone("Rock"), nullptr);
    EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Exception), 0) << log.Dump();
}

TEST_F(CloudDispenserTest, LeavingTheSceneMidDragLeavesNoErrorBehind) {
    Strip();
    // Leaves the finger down with the item in hand, so the scene goes away in the middle of the
    // gesture.
    Pull(ElementAt(0), {0, -20}, 6);
    ASSERT_NE(Clone("Ball"), nullptr);
    LoadScene("Menu", [](Scene) { SceneObject::Create("MenuRoot"); });
    // The touch goes on after the strip, the camera and the item are gone. From here the test
    // touches none of the fixture's object pointers, since what they pointed to went with the
    // scene.
    MoveTo(ElementAt(0) + Vector2(0, -300));
    Up(ElementAt(0) + Vector2(0, -300));
    // A few more frames give late work from the old scene time to show up in the log.
    Frames(5);
    EXPECT_EQ(Clone("Ball"), nullptr);
    EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Exception), 0) << log.Dump();
}

}  // namespace
