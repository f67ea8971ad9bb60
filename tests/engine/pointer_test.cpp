// Pointer routing: touches and the mouse reaching interface handlers and buttons.
#include <functional>
#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/kit/world_test.h"

using namespace engine;

namespace PointerTests {

// A method content can name in a button's onClick.
class ClickCounter : public GameBehaviour {
    ENGINE_OBJECT(ClickCounter, GameBehaviour)
public:
    int count = 0;
    void Count() { ++count; }
};

}  // namespace PointerTests

ENGINE_REGISTER(PointerTests::ClickCounter, engine::GameBehaviour, "PointerTests.ClickCounter",
                t.Method("Count", &PointerTests::ClickCounter::Count))

namespace {

// Writes every pointer event it takes as "object:event".
struct Recorder : GameBehaviour,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IDragHandler {
    std::vector<std::string>* events = nullptr;
    std::vector<PointerEventData> seen;
    void Note(const char* what, const PointerEventData& e) {
        events->push_back(sceneObject()->name() + ":" + what);
        seen.push_back(e);
    }
    void OnPointerDown(PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(PointerEventData& e) override { Note("click", e); }
    void OnDrag(PointerEventData& e) override { Note("drag", e); }
};

enum class Pointer { Touch, Mouse };

class PointerTest : public testkit::WorldTest {
public:  // the case tables build through it
    EventSystem* es = Spawn<EventSystem>("EventSystem");
    std::vector<std::string> events;

    // A root overlay canvas; at scale 1 its world units are screen pixels.
    static Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        auto* c = SceneObject::CreateWith<RectTransform>(name)->AddComponent<Canvas>();
        c->SetSortingOrder(sortingOrder);
        c->PlaceOnScreen();
        return c;
    }
    // An image of `size` centred on the screen point `at` (for an overlay canvas at scale 1).
    static Image* Box(const std::string& name, Component* under, Vector2 at,
                      Vector2 size = {100, 100}) {
        SceneObject* go = SceneObject::CreateWith<RectTransform>(name);
        auto* rt = dynamic_cast<RectTransform*>(go->transform());
        rt->SetParent(under->transform(), false);
        rt->SetSizeDelta(size);
        Vector3 parent = under->transform()->position();
        rt->SetAnchoredPosition(at - Vector2(parent.x, parent.y));
        return go->AddComponent<Image>();
    }
    // Every object but the event system goes.
    void ClearScene() {
        for (SceneObject* root : world.AllRootObjects())
            if (root != es->sceneObject()) Object::DestroyImmediate(root);
    }
    Recorder* Record(Component* on) {
        auto* r = on->sceneObject()->AddComponent<Recorder>();
        r->events = &events;
        return r;
    }

    // A press at `from`, a frame, then a release at `to`, a frame.
    void Tap(Pointer kind, Vector2 from, Vector2 to, bool cancel = false) {
        Press(kind, from);
        Frames(1);
        Release(kind, to, cancel);
        Frames(1);
    }
    static void Press(Pointer kind, Vector2 at) {
        if (kind == Pointer::Touch) {
            Input::SimulateTouch(0, TouchPhase::Began, at);
        } else {
            Input::SetMousePosition(at);
            Input::SetMouseButton(0, true);
        }
    }
    static void Move(Pointer kind, Vector2 to) {
        if (kind == Pointer::Touch)
            Input::SimulateTouch(0, TouchPhase::Moved, to);
        else
            Input::SetMousePosition(to);
    }
    static void Release(Pointer kind, Vector2 at, bool cancel = false) {
        if (kind == Pointer::Touch) {
            Input::SimulateTouch(0, cancel ? TouchPhase::Canceled : TouchPhase::Ended, at);
        } else {
            Input::SetMousePosition(at);
            Input::SetMouseButton(0, false);
        }
    }
};

TEST_F(PointerTest, AButtonClicksOnceWhenReleasedOverItWhileInteractable) {
    const Vector2 on{300, 300}, off{900, 700};
    struct Case {
        const char* what;
        Vector2 from, to;
        bool interactable, groupInteractable, cancel;
        int clicks;
    } cases[] = {
        {"pressed and released over it", on, on, true, true, false, 1},
        {"moved a little inside", on, on + Vector2(20, -30), true, true, false, 1},
        {"released elsewhere", on, off, true, true, false, 0},
        {"pressed elsewhere", off, on, true, true, false, 0},
        {"not interactable", on, on, false, true, false, 0},
        {"in a group that is not", on, on, true, false, false, 0},
        {"touch cancelled over it", on, on, true, true, true, 0},
    };
    for (Pointer kind : {Pointer::Touch, Pointer::Mouse})
        for (const Case& c : cases) {
            if (c.cancel && kind == Pointer::Mouse) continue;
            SCOPED_TRACE(std::string(c.what) + (kind == Pointer::Touch ? " (touch)" : " (mouse)"));
            Canvas* canvas = MakeCanvas("Canvas");
            canvas->sceneObject()->AddComponent<CanvasGroup>()->SetInteractable(
                c.groupInteractable);
            Image* image = Box("Button", canvas, on);
            auto* button = image->sceneObject()->AddComponent<Button>();
            button->SetInteractable(c.interactable);
            int clicks = 0;
            button->onClick().AddListener([&] { ++clicks; });
            Tap(kind, c.from, c.to, c.cancel);
            Frames(2);  // nothing more arrives later
            EXPECT_EQ(clicks, c.clicks);
            ClearScene();
        }
}

// Where the cases of the topmost-hit table press.
const Vector2 at{500, 400};

// "Top" over "Under" in one canvas, `change` applied to the top one.
std::function<void(PointerTest&)> SiblingOver(std::function<void(Image*)> change) {
    return [change](PointerTest& t) {
        Canvas* c = PointerTest::MakeCanvas("Canvas");
        t.Record(PointerTest::Box("Under", c, at));
        Image* top = PointerTest::Box("Top", c, at);
        t.Record(top);
        change(top);
    };
}

TEST_F(PointerTest, TheTopmostHitTakesThePress) {
    struct Case {
        const char* what;
        std::function<void(PointerTest&)> build;  // names the objects "Top" and "Under"
        const char* expected;
    } cases[] = {
        {"later sibling",
         [](PointerTest& t) {
             Canvas* c = MakeCanvas("Canvas");
             t.Record(Box("Under", c, at));
             t.Record(Box("Top", c, at + Vector2(30, 0)));
         },
         "Top:down"},
        {"child over its parent",
         [](PointerTest& t) {
             Canvas* c = MakeCanvas("Canvas");
             Image* under = Box("Under", c, at, {300, 300});
             t.Record(under);
             t.Record(Box("Top", under, at));
         },
         "Top:down"},
        {"graphic that takes no ray casts",
         SiblingOver([](Image* top) { top->SetRaycastTarget(false); }), "Under:down"},
        {"group that lets ray casts through", SiblingOver([](Image* top) {
             top->sceneObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         }),
         "Under:down"},
        {"canvas of higher sorting order, earlier in the hierarchy",
         [](PointerTest& t) {
             t.Record(Box("Top", MakeCanvas("High", 5), at));
             t.Record(Box("Under", MakeCanvas("Low", 1), at));
         },
         "Top:down"},
        {"nested canvas overriding the order, earlier among siblings",
         [](PointerTest& t) {
             Canvas* root = MakeCanvas("Canvas");
             SceneObject* nested = SceneObject::CreateWith<RectTransform>("Nested");
             nested->transform()->SetParent(root->transform(), false);
             auto* inner = nested->AddComponent<Canvas>();
             inner->SetOverrideSorting(true);
             inner->SetSortingOrder(3);
             t.Record(Box("Top", inner, at));
             t.Record(Box("Under", root, at));
         },
         "Top:down"},
        {"overlay over a camera canvas",
         [](PointerTest& t) {
             auto* cam = SceneObject::Create("Camera")->AddComponent<Camera>();
             Canvas* seen = MakeCanvas("Seen", 10);
             seen->SetRenderMode(RenderMode::ScreenSpaceCamera);
             seen->SetWorldCamera(cam);
             seen->PlaceOnScreen();
             t.Record(Box("Under", seen, {0, 0}, {5000, 5000}));  // covers its whole view
             t.Record(Box("Top", MakeCanvas("Overlay"), at));
         },
         "Top:down"},
        {"camera canvas on its own",
         [](PointerTest& t) {
             auto* cam = SceneObject::Create("Camera")->AddComponent<Camera>();
             Canvas* seen = MakeCanvas("Seen");
             seen->SetRenderMode(RenderMode::ScreenSpaceCamera);
             seen->SetWorldCamera(cam);
             seen->PlaceOnScreen();
             t.Record(Box("Under", seen, {0, 0}, {5000, 5000}));
         },
         "Under:down"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events.clear();
        c.build(*this);
        Tap(Pointer::Touch, at, at);
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front(), c.expected);
        ClearScene();
    }
}

TEST_F(PointerTest, EventsGoToTheFirstHandlerAboveTheHitAndDragsFollowMoves) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* panel = Box("Panel", canvas, {400, 400}, {400, 400});
    Recorder* rec = Record(panel);
    Box("Label", panel, {400, 400});  // hit first, handles nothing
    for (Pointer kind : {Pointer::Touch, Pointer::Mouse}) {
        SCOPED_TRACE(kind == Pointer::Touch ? "touch" : "mouse");
        events.clear();
        rec->seen.clear();
        Press(kind, {400, 400});
        Frames(1);
        int id =
            kind == Pointer::Touch ? Input::GetTouch(0).touchId : PointerEventData::kMouseLeftId;
        Move(kind, {410, 395});
        Frames(2);  // the second frame is still: no drag
        Move(kind, {420, 390});
        Frames(1);
        Release(kind, {420, 390});
        Frames(1);
        EXPECT_EQ(events, (std::vector<std::string>{"Panel:down", "Panel:drag", "Panel:drag",
                                                    "Panel:up", "Panel:click"}));
        ASSERT_EQ(rec->seen.size(), 5u);
        const PointerEventData& drag = rec->seen[2];
        EXPECT_EQ(drag.delta, Vector2(10, -5));
        EXPECT_EQ(drag.position, Vector2(420, 390));
        EXPECT_EQ(drag.pressPosition, Vector2(400, 400));
        EXPECT_EQ(drag.pointerPress, panel->sceneObject());
        EXPECT_EQ(drag.pointerCurrentRaycast.sceneObject->name(), "Label");
        EXPECT_EQ(drag.pointerId, id);
    }
}

// Records, in its Update, whether the event system sees the touch (or another id) over the
// interface; once the touch is gone it keeps asking for the last id.
struct OverProbe : GameBehaviour {
    int offset = 0;
    int id = 0;
    std::vector<bool> answers;
    void Update() override {
        if (auto touches = Input::touches(); !touches.empty()) id = touches[0].touchId + offset;
        answers.push_back(EventSystem::current()->IsPointerOverSceneObject(id));
    }
};

TEST_F(PointerTest, PointerOverTheInterfaceByIdIsThisFramesAnswer) {
    Canvas* canvas = MakeCanvas("Canvas");
    Box("Image", canvas, {200, 200});
    struct Case {
        const char* what;
        Vector2 at;
        int idOffset;
        std::vector<bool> answers;  // press frame, held frame, release frame, after
    } cases[] = {
        {"over an image", {200, 200}, 0, {true, true, true, false}},
        {"elsewhere", {700, 700}, 0, {false, false, false, false}},
        {"another id", {200, 200}, 1, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* probe = Spawn<OverProbe>("Probe");
        probe->offset = c.idOffset;
        Frames(1);  // started
        probe->answers.clear();
        Input::SimulateTouch(4, TouchPhase::Began, c.at);
        Frames(2);
        Input::SimulateTouch(4, TouchPhase::Ended, c.at);
        Frames(2);
        EXPECT_EQ(probe->answers, c.answers);
        Object::DestroyImmediate(probe->sceneObject());
    }
    // The mouse is -1 and is routed while no touch is down.
    Input::SetMousePosition({200, 200});
    Frames(1);
    EXPECT_TRUE(es->IsPointerOverSceneObject(PointerEventData::kMouseLeftId));
    Input::SetMousePosition({700, 700});
    Frames(1);
    EXPECT_FALSE(es->IsPointerOverSceneObject(PointerEventData::kMouseLeftId));
}

TEST_F(PointerTest, AButtonFromContentCallsItsPersistentCallsThenItsListeners) {
    MountContent("tests/engine/fixtures/ui");
    ASSERT_TRUE(LoadContentScene("SCN_Button").IsValid()) << log.Dump();
    SceneObject* play = SceneObject::Find("Play");
    ASSERT_NE(play, nullptr);
    auto* button = play->GetComponent<Button>();
    auto* counter = play->GetComponent<PointerTests::ClickCounter>();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->interactable());
    std::vector<int> seenByListener;
    button->onClick().AddListener([&] { seenByListener.push_back(counter->count); });
    PointerEventData click;
    button->OnPointerClick(click);
    EXPECT_EQ(counter->count, 0);
    button->SetInteractable(true);
    button->OnPointerClick(click);
    EXPECT_EQ(counter->count, 1);
    EXPECT_EQ(seenByListener, std::vector<int>{1});
}

}  // namespace
