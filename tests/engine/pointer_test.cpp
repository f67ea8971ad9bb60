// Pointer routing: touches and the mouse reaching interface handlers and buttons.
#include <functional>
#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/physics_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "tests/kit/screen_canvas.h"
#include "tests/kit/world_test.h"

using namespace engine;

namespace PointerTests {

// A method content can name in a button's onClick.
class ClickCounter : public GameBehaviour {
    ENGINE_OBJECT(ClickCounter, GameBehaviour)
public:
    // Starts at zero when the component is loaded, so a test can read it as the number of Count
    // calls so far.
    int count = 0;
    void Count() { ++count; }
};

}  // namespace PointerTests

// The registered strings are separate from the C++ identifiers, so renaming the class or the
// method here does not change the names that content uses.
ENGINE_REGISTER(PointerTests::ClickCounter, engine::GameBehaviour, "PointerTests.ClickCounter",
                t.Method("Count", &PointerTests::ClickCounter::Count))

namespace {

// Writes every pointer event it takes as "object:event".
struct Recorder : GameBehaviour,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IDragHandler {
    // Points at the fixture's log and is not owned. Note dereferences it unchecked, so it has to
    // be set before the first event arrives; PointerTest::Record does that.
    std::vector<std::string>* events = nullptr;
    // Holds copies, because handlers get the event data by reference and it may change afterwards.
    // An entry keeps the position, delta and ray cast as they were when the event ran.
    std::vector<PointerEventData> seen;
    // Adds one entry to each list, so with a single Recorder in the scene, and both lists cleared
    // together, seen[i] is the data behind events[i].
    void Note(const char* what, const PointerEventData& e) {
        events->push_back(sceneObject()->name() + ":" + what);
        seen.push_back(e);
    }
    void OnPointerDown(PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(PointerEventData& e) override { Note("click", e); }
    void OnDrag(PointerEventData& e) override { Note("drag", e); }
};

// Recorders of one kind of events each, so a test decides which object handles what.
struct Noter : GameBehaviour {
    // Must be set before any event arrives, as in Recorder; RecordWith does it. Several Noters
    // share one list, which is how a test sees the order of events across objects.
    std::vector<std::string>* events = nullptr;
    void Note(const char* what) { events->push_back(sceneObject()->name() + ":" + what); }
};
// Takes no drag events, so a drag that starts over this object has to find its handler further up
// the hierarchy.
struct PressRecorder : Noter, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
};
struct DragRecorder : Noter,
                      IInitializePotentialDragHandler,
                      IBeginDragHandler,
                      IDragHandler,
                      IEndDragHandler {
    // When true, the next press turns the drag threshold off for its pointer, and even a one pixel
    // move then begins a drag.
    bool clearThreshold = false;
    void OnInitializePotentialDrag(PointerEventData& e) override {
        Note("init");
        // The change is made on the event data passed by reference, before any movement is
        // measured, so it applies to this press and leaves the event system's own threshold alone.
        if (clearThreshold) e.useDragThreshold = false;
    }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
};
// Handles down and up but not click, so a full press on it logs just those two next to the enters
// and exits.
struct HoverRecorder : Noter,
                       IPointerEnterHandler,
                       IPointerExitHandler,
                       IPointerDownHandler,
                       IPointerUpHandler {
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
};

enum class Pointer { Touch, Mouse };

// Tests here follow one pattern: build objects, feed Input, run frames so the event system routes
// the input, then compare the log. Recorders hold the address of `events`, so the log is emptied
// between cases and not replaced.
class PointerTest : public testkit::WorldTest {
public:  // the case tables build through it
    // ClearScene spares this object, so a setting made on it, such as the drag threshold, lasts
    // for all cases of a test. Each test gets a new fixture and with it a new event system.
    EventSystem* es = Spawn<EventSystem>("EventSystem");
    std::vector<std::string> events;

    // A root overlay canvas; at scale 1 its world units are screen pixels.
    static Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        auto* c = SceneObject::CreateWith<RectTransform>(name)->AddComponent<Canvas>();
        c->SetSortingOrder(sortingOrder);
        // The canvas is placed before it is returned, so Box can position children on it straight
        // away, with no frame run in between.
        c->PlaceOnScreen();
        return c;
    }
    // An image of `size` centred on the screen point `at` (for an overlay canvas at scale 1).
    static Image* Box(const std::string& name, Component* under, Vector2 at,
                      Vector2 size = {100, 100}) {
        // The point is given in screen terms whatever the parent is, not as an offset from it. A
        // "Leaf" at (250, 400) under a "Left" at (250, 400) shares its centre.
        return testkit::CentredRect(name, under->transform(), at, size)
            ->sceneObject()
            ->AddComponent<Image>();
    }
    // Every object but the event system goes.
    void ClearScene() {
        // Destroying a root takes its children, their recorders and their listeners along. It
        // happens at once, so the next case can build its scene without running a frame first. The
        // log is not touched, so tests that loop clear it themselves.
        for (SceneObject* root : world.AllRootObjects())
            if (root != es->sceneObject()) Object::DestroyImmediate(root);
    }
    Recorder* Record(Component* on) {
        auto* r = on->sceneObject()->AddComponent<Recorder>();
        // Connects the recorder to the log before any frame can deliver an event to it.
        r->events = &events;
        return r;
    }
    // R needs an `events` pointer, as the types derived from Noter have. The recorder is returned
    // so that a test can set its further options.
    template <class R>
    R* RecordWith(Component* on) {
        auto* r = on->sceneObject()->AddComponent<R>();
        r->events = &events;
        return r;
    }

    // A press at `from`, a frame, then a release at `to`, a frame.
    void Tap(Pointer kind, Vector2 from, Vector2 to, bool cancel = false) {
        Press(kind, from);
        // Press and release need separate frames; without this one both would be queued before the
        // event system had seen the pointer down.
        Frames(1);
        // No move is sent first, so when `to` differs from `from` the pointer jumps there in the
        // same frame in which it is released.
        Release(kind, to, cancel);
        Frames(1);
    }
    static void Press(Pointer kind, Vector2 at) {
        if (kind == Pointer::Touch) {
            Input::SimulateTouch(0, TouchPhase::Began, at);
        } else {
            // The position is set before the button, so the press belongs to the new point and not
            // to where the mouse was before.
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
    // `cancel` matters for touches alone. A mouse release ignores it and ends as a normal one, so
    // tests skip that combination.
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
            // The mouse has no cancelled phase; Release would send a plain button up and the case
            // would click once instead of not at all.
            if (c.cancel && kind == Pointer::Mouse) continue;
            SCOPED_TRACE(std::string(c.what) + (kind == Pointer::Touch ? " (touch)" : " (mouse)"));
            Canvas* canvas = MakeCanvas("Canvas");
            // The group sits on the canvas object, above the button, so the case covers a state
            // inherited from an ancestor and not one set on the button itself.
            canvas->sceneObject()->AddComponent<CanvasGroup>()->SetInteractable(
                c.groupInteractable);
            Image* image = Box("Button", canvas, on);
            auto* button = image->sceneObject()->AddComponent<Button>();
            button->SetInteractable(c.interactable);
            int clicks = 0;
            // The listener captures a local by reference. ClearScene destroys the button before
            // `clicks` goes out of scope, so the reference stays valid for as long as the listener
            // exists.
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
    // `change` is captured by value because the returned function runs long after SiblingOver has
    // returned.
    return [change](PointerTest& t) {
        Canvas* c = PointerTest::MakeCanvas("Canvas");
        t.Record(PointerTest::Box("Under", c, at));
        // Same place and size as "Under" but added later, so it would take the press if `change`
        // did nothing. An expected "Under:down" is therefore due to the change alone.
        Image* top = PointerTest::Box("Top", c, at);
        t.Record(top);
        // Applied last, when the image already has its canvas and its recorder.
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
             // Shifted by 30 with a half width of 50, it spans x 480 to 580. The press at x 500 is
             // thus inside both images, and order alone decides.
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
             // "High" is created first, so hierarchy order would favour "Low"; the sorting orders,
             // 5 against 1, have to reverse that.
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
             // Without the override the nested canvas would be ordered as an ordinary earlier
             // sibling, and "Under", added after it, would lie on top.
             inner->SetOverrideSorting(true);
             inner->SetSortingOrder(3);
             t.Record(Box("Top", inner, at));
             t.Record(Box("Under", root, at));
         },
         "Top:down"},
        {"overlay over a camera canvas",
         [](PointerTest& t) {
             auto* cam = SceneObject::Create("Camera")->AddComponent<Camera>();
             // Order 10 is higher than the overlay's 0, so the case shows that the overlay wins by
             // its render mode and not by its sorting order.
             Canvas* seen = MakeCanvas("Seen", 10);
             seen->SetRenderMode(RenderMode::ScreenSpaceCamera);
             seen->SetWorldCamera(cam);
             // MakeCanvas placed it as an overlay; it is placed again now that its mode and camera
             // have changed, before the image is put on it.
             seen->PlaceOnScreen();
             t.Record(Box("Under", seen, {0, 0}, {5000, 5000}));  // covers its whole view
             t.Record(Box("Top", MakeCanvas("Overlay"), at));
         },
         "Top:down"},
        {"camera canvas on its own",
         [](PointerTest& t) {
             // The counterpart of the case above: it proves that an image on a camera canvas can
             // be hit at all, so the overlay's win there is a real contest.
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
        // An ASSERT, not an EXPECT, since front() on an empty vector is undefined.
        ASSERT_FALSE(events.empty());
        // Just the first entry is compared; the up and the click of the same tap follow it in the
        // log.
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
        // Cleared together with `events` so that the indexes of the two lists keep matching on the
        // second pass.
        rec->seen.clear();
        Press(kind, {400, 400});
        Frames(1);
        // A touch's id is read from Input and not assumed to equal the finger index 0 used to
        // simulate it. It is read now, while the touch is still down.
        int id =
            kind == Pointer::Touch ? Input::GetTouch(0).touchId : PointerEventData::kMouseLeftId;
        // This move is about 11.2 pixels long, the root of 10² + 5². The drag expected in the same
        // frame means the event system's initial threshold is no larger than that.
        Move(kind, {410, 395});
        Frames(2);  // the second frame is still: no drag
        Move(kind, {420, 390});
        Frames(1);
        // Released where the last move ended, so the release adds no movement and no third drag.
        Release(kind, {420, 390});
        Frames(1);
        EXPECT_EQ(events, (std::vector<std::string>{"Panel:down", "Panel:drag", "Panel:drag",
                                                    "Panel:up", "Panel:click"}));
        ASSERT_EQ(rec->seen.size(), 5u);
        // The second drag. Its delta runs from the previous point, (410, 395) to (420, 390),
        // giving (10, -5); measured from the press it would be (20, -10).
        const PointerEventData& drag = rec->seen[2];
        EXPECT_EQ(drag.delta, Vector2(10, -5));
        EXPECT_EQ(drag.position, Vector2(420, 390));
        EXPECT_EQ(drag.pressPosition, Vector2(400, 400));
        // The press belongs to the panel, which handles it, while the ray cast still names the
        // label that was actually hit.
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
        // With no touch present `id` keeps its last value, so the frame after the release asks
        // about a touch that has ended.
        if (auto touches = Input::touches(); !touches.empty()) id = touches[0].touchId + offset;
        // Adds one answer per frame from inside Update. A true in the press frame means the event
        // system had already routed that frame's touch when the probe asked.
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
        // Drops what the start-up frame recorded, leaving exactly the four frames the case lists:
        // two after the press and two after the release.
        probe->answers.clear();
        Input::SimulateTouch(4, TouchPhase::Began, c.at);
        Frames(2);
        Input::SimulateTouch(4, TouchPhase::Ended, c.at);
        Frames(2);
        EXPECT_EQ(probe->answers, c.answers);
        // Each case has its own probe; one left alive would go on updating during the next case.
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
    // Stores the count as it is when the listener runs. A 1 means Count had already been called; a
    // 0 would mean the listener came first.
    button->onClick().AddListener([&] { seenByListener.push_back(counter->count); });
    PointerEventData click;
    // The handler is called directly, with no ray cast or frame, so the refusal checked next comes
    // from the button itself and not from the routing.
    button->OnPointerClick(click);
    EXPECT_EQ(counter->count, 0);
    button->SetInteractable(true);
    button->OnPointerClick(click);
    EXPECT_EQ(counter->count, 1);
    // A single entry also shows that the click refused earlier did not reach the listener.
    EXPECT_EQ(seenByListener, std::vector<int>{1});
}

TEST_F(PointerTest, ADragBeginsPastTheThresholdAndTakesThePressOverFromAButtonBelow) {
    // A drag handler over a pressable child, as a scroll view over its buttons.
    es->SetPixelDragThreshold(20);
    // The panel gets its init at every press, even when no drag follows, because the drag handler
    // is chosen when the pointer goes down.
    const std::vector<std::string> clicked{"Button:down", "Panel:init", "Button:up",
                                           "Button:click"};
    // The drag takes the press: the button is released at once and never clicks.
    const std::vector<std::string> dragged{"Button:down", "Panel:init", "Panel:begin", "Button:up",
                                           "Panel:drag",  "Panel:drag", "Panel:end"};
    struct Case {
        const char* what;
        Vector2 to;  // then one pixel up, then released there
        bool clearThreshold;
        // Refers to one of the two lists above, which outlive the table.
        const std::vector<std::string>& events;
    } cases[] = {
        {"below the threshold", {419, 400}, false, clicked},
        {"at the threshold", {420, 400}, false, dragged},
        {"below it, threshold cleared at the press", {401, 400}, true, dragged},
    };
    for (Pointer kind : {Pointer::Touch, Pointer::Mouse})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (kind == Pointer::Touch ? " (touch)" : " (mouse)"));
            events.clear();
            Canvas* canvas = MakeCanvas("Canvas");
            Image* panel = Box("Panel", canvas, {400, 400}, {400, 400});
            RecordWith<DragRecorder>(panel)->clearThreshold = c.clearThreshold;
            // The button spans x 350 to 450, so the pointer is still over it at 419 or 420. The
            // missing click in the dragged cases comes from the drag taking the press, not from
            // leaving the button.
            RecordWith<PressRecorder>(Box("Button", panel, {400, 400}));
            Press(kind, {400, 400});
            Frames(1);
            Move(kind, c.to);
            Frames(1);
            // One more pixel gives the dragged cases their second "Panel:drag". In the first case
            // the distance becomes the root of 19² + 1², about 19.03, which is still below 20.
            Move(kind, c.to + Vector2(0, 1));
            Frames(1);
            Release(kind, c.to + Vector2(0, 1));
            Frames(2);
            EXPECT_EQ(events, c.events);
            ClearScene();
        }
}

TEST_F(PointerTest, EnterAndExitRunFromTheDeepestObjectUpToTheCommonParent) {
    // Root > Left > Leaf, and Root > Right; every object records.
    Canvas* canvas = MakeCanvas("Canvas");
    // Root spans x 100 to 700, Left 150 to 350, Leaf 225 to 275 and Right 450 to 650. So (250,
    // 400) hits Leaf, (550, 400) hits Right and (900, 900) hits nothing.
    Image* root = Box("Root", canvas, {400, 400}, {600, 400});
    Image* left = Box("Left", root, {250, 400}, {200, 200});
    Image* leaf = Box("Leaf", left, {250, 400}, {50, 50});
    Image* right = Box("Right", root, {550, 400}, {200, 200});
    for (Image* i : {root, left, leaf, right}) RecordWith<HoverRecorder>(i);
    // Returns the log since the last call and empties it, so each check sees just its own step.
    // Passing false drops the downs and ups and keeps enters and exits.
    auto take = [&](bool withPresses) {
        std::vector<std::string> out;
        for (auto& e : events)
            if (withPresses || e.ends_with(":enter") || e.ends_with(":exit")) out.push_back(e);
        events.clear();
        return out;
    };
    using Events = std::vector<std::string>;
    // The mouse enters and exits as it moves, pressed or not; leaving everything exits what it
    // entered in the order it entered.
    Input::SetMousePosition({250, 400});
    Frames(1);
    EXPECT_EQ(take(false), (Events{"Leaf:enter", "Left:enter", "Root:enter"}));
    Input::SetMousePosition({550, 400});
    Frames(1);
    // Root is missing here because it is a parent of both Leaf and Right: the pointer is still
    // inside it, so it neither exits nor enters again.
    EXPECT_EQ(take(false), (Events{"Leaf:exit", "Left:exit", "Right:enter"}));
    Input::SetMousePosition({900, 900});
    Frames(1);
    // Root was entered in the first step and Right in the second, hence this order, though Right
    // is the deeper of the two.
    EXPECT_EQ(take(false), (Events{"Root:exit", "Right:exit"}));

    // A touch enters at its press, before the down; at its release, after the up, the first exit
    // handler at or above what it entered exits.
    Input::SimulateTouch(0, TouchPhase::Began, {250, 400});
    Frames(1);
    EXPECT_EQ(take(true), (Events{"Leaf:enter", "Left:enter", "Root:enter", "Leaf:down"}));
    Input::SimulateTouch(0, TouchPhase::Moved, {550, 400});
    Frames(1);
    EXPECT_EQ(take(true), (Events{"Leaf:exit", "Left:exit", "Right:enter"}));
    Input::SimulateTouch(0, TouchPhase::Ended, {550, 400});
    Frames(2);
    // The up goes to Leaf, which took the press, although the finger is now over Right. Root was
    // entered too but gets no exit, since Right already handles it.
    EXPECT_EQ(take(true), (Events{"Leaf:up", "Right:exit"}));
}

// Destroys its object at once when the pointer leaves it.
struct VanishOnExit : Noter, IPointerExitHandler {
    void OnPointerExit(PointerEventData&) override {
        // The note comes first because it reads the object's name, which is gone after the next
        // statement.
        Note("exit");
        Object::DestroyImmediate(sceneObject());
    }
};

TEST_F(PointerTest, AnExitHandlerMayDestroyWhatThePointerLeaves) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* root = Box("Root", canvas, {400, 400}, {600, 400});
    Image* left = Box("Left", root, {250, 400}, {200, 200});
    Image* right = Box("Right", root, {550, 400}, {200, 200});
    // Leaf is destroyed while the event system is still working its way up from it. The exit of
    // Left and the enter of Right must arrive all the same.
    RecordWith<VanishOnExit>(Box("Leaf", left, {250, 400}, {50, 50}));
    RecordWith<VanishOnExit>(left);
    RecordWith<HoverRecorder>(right);
    Input::SetMousePosition({250, 400});
    Frames(1);
    Input::SetMousePosition({550, 400});
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"Leaf:exit", "Left:exit", "Right:enter"}));
    // One child, Right, is left, so both Leaf and Left were really destroyed and not merely
    // notified.
    EXPECT_EQ(root->transform()->childCount(), 1u);
}

TEST_F(PointerTest, CanvasGroupsCountUpToTheFirstThatIgnoresItsParents) {
    // Outer group (alpha 0.5, not interactable) > inner group (alpha 0.5) > image with a button.
    struct Case {
        const char* what;
        bool outerBlocks, innerBlocks, innerIgnores, innerEnabled;
        bool hit;
    } cases[] = {
        {"both block", true, true, false, true, true},
        {"outer lets through", false, true, false, true, false},
        {"outer lets through, inner ignores its parents", false, true, true, true, true},
        {"inner lets through and ignores its parents", true, false, true, true, false},
        {"inner disabled, it would ignore its parents", false, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Canvas* canvas = MakeCanvas("Canvas");
        Image* outer = Box("Outer", canvas, at, {300, 300});
        Image* inner = Box("Inner", outer, at, {300, 300});
        // Neither backdrop may be hit itself, so the image is the one graphic left that the cast
        // can find.
        outer->SetRaycastTarget(false);
        inner->SetRaycastTarget(false);
        Image* image = Box("Image", inner, at);
        auto* og = outer->sceneObject()->AddComponent<CanvasGroup>();
        og->SetBlocksRaycasts(c.outerBlocks);
        og->SetAlpha(0.5f);
        og->SetInteractable(false);
        auto* ig = inner->sceneObject()->AddComponent<CanvasGroup>();
        ig->SetBlocksRaycasts(c.innerBlocks);
        ig->SetIgnoreParentGroups(c.innerIgnores);
        ig->SetAlpha(0.5f);
        // A disabled group counts for nothing, including its wish to ignore its parents, so the
        // outer group applies again in the last case.
        ig->SetEnabled(c.innerEnabled);
        auto* button = image->sceneObject()->AddComponent<Button>();

        PointerEventData probe;
        probe.position = at;
        std::vector<RaycastResult> hits;
        es->RaycastAll(probe, hits);
        // The emptiness check comes first and guards front().
        EXPECT_EQ(!hits.empty() && hits.front().sceneObject == image->sceneObject(), c.hit);
        // The outer group is not interactable and the inner one is left at its default, so the
        // button works just where the inner group cuts the outer one off.
        bool innerOnly = c.innerEnabled && c.innerIgnores;
        // When both groups count, the alphas multiply: 0.5 × 0.5 = 0.25. When the inner one
        // ignores its parents or is disabled, a single 0.5 remains.
        float alpha = c.innerEnabled && !c.innerIgnores ? 0.25f : 0.5f;
        EXPECT_FLOAT_EQ(CanvasGroup::GetInheritedAlpha(image->sceneObject()), alpha);
        EXPECT_EQ(button->IsInteractable(), innerOnly);
        ClearScene();
    }
}

// The middle of the default 1920 x 1080 screen.
const Vector2 centre{960, 540};

// A camera at the origin looking along +z, with a physics ray caster, and a box at z = 10
// filling the middle of the view.
struct Scene3D {
    // Both pointers are borrowed; the objects belong to the world and are gone after ClearScene,
    // so each case makes a new scene.
    Camera* camera;
    BoxCollider* box;
};
Scene3D MakeScene3D() {
    auto* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->sceneObject()->AddComponent<PhysicsRaycaster>();
    SceneObject* box = SceneObject::Create("Box");
    box->transform()->SetPosition({0, 0, 10});
    auto* collider = box->AddComponent<BoxCollider>();
    collider->SetSize({4, 4, 1});
    return {camera, collider};
}

TEST_F(PointerTest, CollidersTakePointerEventsThroughThePhysicsRayCaster) {
    Scene3D s = MakeScene3D();
    Recorder* rec = Record(s.box);
    Tap(Pointer::Touch, centre, centre);
    EXPECT_EQ(events, (std::vector<std::string>{"Box:down", "Box:up", "Box:click"}));
    ASSERT_FALSE(rec->seen.empty());
    const RaycastResult& hit = rec->seen.front().pointerCurrentRaycast;
    // The box is centred at z = 10 and is 1 deep, so the ray from the origin meets its front face
    // at 10 - 0.5 = 9.5.
    EXPECT_NEAR(hit.worldPosition.z, 9.5f, 1e-3f);
    EXPECT_EQ(hit.eventCamera, s.camera);

    auto* caster = s.camera->sceneObject()->GetComponent<PhysicsRaycaster>();
    struct Case {
        const char* what;
        Vector2 where;
        // Spoils one condition per case. The masks ~1 clear bit 0 alone, the box's layer, and a
        // far plane at 9 ends just short of the box's front face at 9.5.
        std::function<void()> change;
    } misses[] = {
        {"beside the box", {100, 100}, [] {}},
        {"layer outside the event mask", centre, [&] { caster->SetEventMask(~1); }},
        {"layer outside the culling mask", centre, [&] { s.camera->SetCullingMask(~1); }},
        {"beyond the far plane", centre, [&] { s.camera->SetFarClipPlane(9); }},
        {"caster disabled", centre, [&] { caster->SetEnabled(false); }},
    };
    // Read before any case runs, so the camera's own value can be put back after the far plane
    // case.
    const float far = s.camera->farClipPlane();
    for (const Case& c : misses) {
        SCOPED_TRACE(c.what);
        events.clear();
        c.change();
        Tap(Pointer::Touch, c.where, c.where);
        EXPECT_TRUE(events.empty());
        // All four settings are restored whichever one was changed, so every miss has a single
        // cause.
        s.camera->SetCullingMask(-1);
        s.camera->SetFarClipPlane(far);
        caster->SetEventMask(PhysicsRaycaster::kEverything);
        caster->SetEnabled(true);
    }
}

TEST_F(PointerTest, TwoDCollidersTakePointerEventsThroughThe2DRayCaster) {
    auto* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    // With an orthographic view the ray through the middle of the screen runs straight along z and
    // passes through both tiles.
    camera->SetOrthographic(true);
    camera->transform()->SetPosition({0, 0, -10});
    auto* caster = camera->sceneObject()->AddComponent<Physics2DRaycaster>();
    // Two tiles over the centre: the nearer one (smaller depth) takes the press.
    for (auto [name, z] : {std::pair{"Far", 0.0f}, std::pair{"Near", -0.5f}}) {
        SceneObject* tile = SceneObject::Create(name);
        // Seen from the camera at z = -10, "Far" is 10 units away and "Near" 9.5. Near is also
        // created second, and the press must reach it alone.
        tile->transform()->SetPosition({0, 0, z});
        tile->AddComponent<BoxCollider2D>()->SetSize({2, 2});
        Record(tile->transform());
    }
    Tap(Pointer::Touch, centre, centre);
    EXPECT_EQ(events, (std::vector<std::string>{"Near:down", "Near:up", "Near:click"}));
    events.clear();
    Tap(Pointer::Touch, {100, 100}, {100, 100});
    EXPECT_TRUE(events.empty());
    // The same tap hit a tile earlier in the test, so silence now can be put down to the mask.
    caster->SetEventMask(~1);
    Tap(Pointer::Touch, centre, centre);
    EXPECT_TRUE(events.empty());
}

TEST_F(PointerTest, AnInterfaceGraphicInFrontOfAColliderTakesThePress) {
    struct Case {
        const char* what;
        float planeDistance;  // of a camera canvas; 0: an overlay
        const char* first;
    } cases[] = {
        {"overlay canvas", 0, "Panel:down"},
        {"camera canvas nearer than the box", 5, "Panel:down"},
        {"camera canvas behind the box", 50, "Box:down"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events.clear();
        Scene3D s = MakeScene3D();
        Record(s.box);
        Canvas* canvas = MakeCanvas("Canvas");
        // The front of the box is 9.5 from the camera, so a canvas plane at 5 lies before it and
        // one at 50 behind it.
        if (c.planeDistance > 0) {
            canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
            canvas->SetWorldCamera(s.camera);
            canvas->SetPlaneDistance(c.planeDistance);
            canvas->PlaceOnScreen();
        }
        // An overlay is laid out in screen pixels, so its panel goes to the screen's centre; on a
        // camera canvas the middle of the view is the origin. At 5000 a side the panel covers the
        // press either way.
        Record(Box("Panel", canvas, c.planeDistance > 0 ? Vector2() : centre, {5000, 5000}));
        Tap(Pointer::Touch, centre, centre);
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front(), c.first);
        ClearScene();
    }
}

}  // namespace

namespace {

TEST_F(PointerTest, AWindowsOwnCasterSeesOnlyItsCanvasTopmostFirst) {
    // Hides the file's `at` within this test.
    const Vector2 at{400, 300};
    Canvas* window = MakeCanvas("Window");
    // Its order of 5 would put it before the window in a cast over all canvases, so its absence
    // from the window's own cast shows that other canvases are left out.
    Canvas* other = MakeCanvas("Other", 5);
    Box("Below", window, at);
    Box("Above", window, at);
    Box("Elsewhere", other, at);
    std::vector<RaycastResult> hits;
    GraphicRaycaster::Raycast(*window, at, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].sceneObject->name(), "Above");
    EXPECT_EQ(hits[1].sceneObject->name(), "Below");
    // Emptied before each further cast, so the sizes checked below count the hits of one cast.
    hits.clear();
    // The boxes span x 350 to 450 and y 250 to 350, so this point misses them while still being on
    // the canvas.
    GraphicRaycaster::Raycast(*window, {5, 5}, hits);
    EXPECT_TRUE(hits.empty());
    // Kept out of the event system's casts, the window still casts its own.
    window->SetEventSystemRaycasts(false);
    GraphicRaycaster::Raycast(at, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].sceneObject->name(), "Elsewhere");
    hits.clear();
    GraphicRaycaster::Raycast(*window, at, hits);
    EXPECT_EQ(hits.size(), 2u);
}

}  // namespace
