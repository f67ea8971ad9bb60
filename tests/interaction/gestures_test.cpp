// Per-object gestures: the touch input's stream for one pointer, driven through the event
// system's physics ray caster onto a collider, and the touchable bases that dispatch it.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/event_system.h"
#include "engine/ui/physics_raycaster.h"
#include "interaction/gestures/abstract_tappable.h"
#include "interaction/gestures/i_transition_system.h"
#include "interaction/gestures/quillmoth_touch_input.h"
#include "tests/kit/world_test.h"

using namespace engine;
using Tamblin::Input::AbstractTappable;
using Tamblin::Input::AbstractTouchable;
using Tamblin::Input::QuillmothTouchInput;
using Tamblin::Input::TouchInputType;

namespace GestureTests {

// Writes each handler it is given, after the event of the same gesture.
class Touchable : public AbstractTouchable {
    ENGINE_OBJECT(Touchable, AbstractTouchable)
public:
    // Null until a test sets it; Note then drops its text, so the component can take part in
    // gestures without a log.
    std::vector<std::string>* out = nullptr;
    void Note(std::string s) {
        if (out) out->push_back(std::move(s));
    }
    // The handlers write just their names and ignore their arguments, so tests using this class
    // check order and presence; the values are checked on the touch input's own stream.
    void HandleDragUpdate(PointerEventData*) override { Note("HandleDragUpdate"); }
    void HandleDragBegin(PointerEventData*) override { Note("HandleDragBegin"); }
    void HandleTap() override { Note("HandleTap"); }
    void HandleLongPressBegin() override { Note("HandleLongPressBegin"); }
    void HandleLongPressEnd(float) override { Note("HandleLongPressEnd"); }
    void HandleSwipe(float, TouchInputType) override { Note("HandleSwipe"); }
    void HandleDragEnd(PointerEventData*) override { Note("HandleDragEnd"); }
    void HandleTouchBegin(PointerEventData*) override { Note("HandleTouchBegin"); }
    void HandleTouchEnd(PointerEventData*) override { Note("HandleTouchEnd"); }
};

// Counts the taps that reach the handler. It adds no touch input itself, which lets a test see the
// base class bring one.
class Tappable : public AbstractTappable {
    ENGINE_OBJECT(Tappable, AbstractTappable)
public:
    int taps = 0;
    void HandleTap() override { ++taps; }
};

// A carousel stand-in, as the hub's would derive from the contract.
class Carousel : public GameBehaviour, public Tamblin::ITransitionSystem {
    ENGINE_OBJECT(Carousel, GameBehaviour)
public:
    // Public, so that a test can both raise the transition by hand and count who is listening.
    engine::Event<> started;
    engine::Event<>& OnTransitionStart() override { return started; }
    // Registered on waking and cleared on destruction, so the contract's instance is this object
    // exactly as long as it lives. A touch input that was already enabled has to be enabled again
    // to start listening to it.
    void Awake() override { SetInstance(this, this); }
    void OnDestroy() override { ClearInstance(this); }
};

}  // namespace GestureTests

ENGINE_REGISTER(GestureTests::Touchable, Tamblin::Input::AbstractTouchable,
                "GestureTests.Touchable")
ENGINE_REGISTER(GestureTests::Tappable, Tamblin::Input::AbstractTappable, "GestureTests.Tappable")
ENGINE_REGISTER(GestureTests::Carousel, engine::GameBehaviour, "GestureTests.Carousel")

namespace {

// The enum's number is used directly as the index, with no range check. The table must keep the
// enum's order and length: a kind inserted in the enum needs its name at the same place here, or
// the later names shift.
const char* Name(TouchInputType t) {
    static const char* names[] = {
        "None",           "Tap",           "DragBegin",      "DragUpdate", "DragEnd",
        "LongPressBegin", "LongPressEnd",  "SwipeUp",        "SwipeDown",  "SwipeLeft",
        "SwipeRight",     "ItemDraggedOn", "ItemDraggedOff", "TouchBegin", "TouchEnd"};
    return names[static_cast<int>(t)];
}

using Stream = std::vector<std::string>;

// A camera with a physics ray caster looking at a box in the middle of the screen; the box
// carries the touch input, whose stream is written as "Kind(value)".
class GestureTest : public testkit::WorldTest {
public:  // the case tables play through it
    using testkit::WorldTest::Frames;
    static constexpr Vector2 kCentre{960, 540};
    // Exact in binary, so held times add up without rounding.
    static constexpr float kStep = 0.125f;

    // Members are initialised in the order they are declared. The box has to stand before the
    // input that is added to it, and all the objects exist when the constructor body attaches the
    // listener.
    EventSystem* es = Spawn<EventSystem>("EventSystem");
    Camera* camera = MakeCamera();
    SceneObject* box = MakeBox();
    QuillmothTouchInput* input = box->AddComponent<QuillmothTouchInput>();
    Stream stream;

    GestureTest() {
        input->OnTouch().AddListener([this](PointerEventData*, float value, TouchInputType t) {
            // The general format drops trailing zeros, so the expected strings read "Tap(0.25)"
            // and "TouchBegin(0)".
            stream.push_back(fmt::format("{}({:g})", Name(t), value));
        });
    }
    static Camera* MakeCamera() {
        auto* cam = SceneObject::Create("Camera")->AddComponent<Camera>();
        // The ray caster sits on the camera's own object; it is what lets the event system find
        // colliders under the pointer.
        cam->sceneObject()->AddComponent<PhysicsRaycaster>();
        return cam;
    }
    static SceneObject* MakeBox() {
        SceneObject* go = SceneObject::Create("Box");
        go->transform()->SetPosition({0, 0, 10});
        go->AddComponent<BoxCollider>()->SetSize({6, 6, 1});
        return go;
    }
    void Step(int frames = 1) { Frames(frames, kStep); }
    // Sends the touch and runs one frame, so the press has been handled on return. Move and
    // Release count from the centre, which is also the default position here.
    void Press(int finger = 0, Vector2 at = kCentre) {
        Input::SimulateTouch(finger, TouchPhase::Began, at);
        Step();
    }
    // The offset is added to the last position, so successive moves accumulate: (30, 0) and then
    // (0, 40) end at (30, 40) from the centre.
    void Move(Vector2 by, int finger = 0) {
        last_ += by;
        Input::SimulateTouch(finger, TouchPhase::Moved, last_);
        Step();
    }
    // Lifts the finger where the last move left it. The position goes back to the centre only
    // after the frame has run, ready for the next press.
    void Release(int finger = 0) {
        Input::SimulateTouch(finger, TouchPhase::Ended, last_);
        Step();
        last_ = kCentre;
    }
    Stream Take() {
        Stream s = std::move(stream);
        // A moved-from vector has no specified content, so it is emptied explicitly before the
        // next gesture is recorded.
        stream.clear();
        return s;
    }

private:
    Vector2 last_ = kCentre;
};

TEST_F(GestureTest, GestureOrdersForOnePointer) {
    struct Case {
        const char* what;
        std::function<void(QuillmothTouchInput&)> setup;
        std::function<void(GestureTest&)> play;
        Stream expected;
    } cases[] = {
        {"quick tap",
         [](auto&) {},
         [](GestureTest& t) {
             // The held time includes the press frame but not the release frame, since the release
             // is handled before that frame's share is added. Three frames run here and the tap
             // reports 2 x 0.125 = 0.25.
             t.Press();
             t.Step();
             t.Release();
         },
         {"TouchBegin(0)", "Tap(0.25)", "TouchEnd(0)"}},
        // The long press begins in the frame whose count before its own share is above 0.3 s:
        // the third (0.375) after the press frame.
        {"press held still",
         [](auto&) {},
         [](GestureTest& t) {
             // On release the long press reports the time beyond the 0.3 s limit. The press frame
             // and five more make 6 x 0.125 = 0.75, and 0.75 - 0.3 = 0.45.
             t.Press();
             t.Step(5);
             t.Release();
         },
         {"TouchBegin(0)", "LongPressBegin(0)", "LongPressEnd(0.45)", "TouchEnd(0)"}},
        {"released at exactly 0.3 s: no tap",
         [](auto&) {},
         [](GestureTest& t) {
             Input::SimulateTouch(0, TouchPhase::Began, kCentre);
             // One frame of 0.3 s puts the held time exactly on the limit: too long for a tap and
             // not long enough for a long press to begin. The release still reports a long press
             // end, with 0.3 - 0.3 = 0 as its value.
             t.Frames(1, 0.3f);
             t.Release();
         },
         {"TouchBegin(0)", "LongPressEnd(0)", "TouchEnd(0)"}},
        {"drag",
         [](auto&) {},
         [](GestureTest& t) {
             // Drag updates carry the squared movement of their frame: 30 x 30 = 900, then 0 for a
             // frame without movement, then 40 x 40 = 1600. The end carries 2500, the square of
             // the 50 pixels between press and release.
             t.Press();
             t.Move({30, 0});
             t.Step();
             t.Move({0, 40});
             t.Release();
         },
         {"TouchBegin(0)", "DragBegin(0)", "DragUpdate(900)", "DragUpdate(0)", "DragUpdate(1600)",
          "DragEnd(2500)", "TouchEnd(0)"}},
        {"drag after a long press",
         [](auto&) {},
         [](GestureTest& t) {
             // The drag ends the long press before it begins itself. In this case the long press
             // end carries the whole held time, 4 x 0.125 = 0.5, and not the part beyond 0.3 s
             // that a release reports.
             t.Press();
             t.Step(3);
             t.Move({30, 0});
             t.Release();
         },
         {"TouchBegin(0)", "LongPressBegin(0)", "LongPressEnd(0.5)", "DragBegin(0)",
          "DragUpdate(900)", "DragEnd(900)", "TouchEnd(0)"}},
        {"swipe, a tie between the axes counts as horizontal",
         [](auto& in) { in.SetIsSwipeable(true); },
         [](GestureTest& t) {
             // The value is the distance along the winning axis, 250, not the diagonal of about
             // 354. No drag events appear, because making the input swipeable switches dragging
             // off.
             t.Press();
             t.Move({250, 250});
             t.Release();
         },
         {"TouchBegin(0)", "SwipeRight(250)", "TouchEnd(0)"}},
        {"swipe down",
         [](auto& in) { in.SetIsSwipeable(true); },
         [](GestureTest& t) {
             t.Press();
             t.Move({-100, -300});
             t.Release();
         },
         {"TouchBegin(0)", "SwipeDown(300)", "TouchEnd(0)"}},
        {"swipe too short",
         [](auto& in) { in.SetIsSwipeable(true); },
         [](GestureTest& t) {
             // The length is judged along the longer axis. This path is about 249 pixels long in
             // all, but only 199 of them are horizontal, and that is not enough. No tap takes the
             // swipe's place, although the finger is lifted quickly.
             t.Press();
             t.Move({-199, 150});
             t.Release();
         },
         {"TouchBegin(0)", "TouchEnd(0)"}},
        {"swipe too slow",
         [](auto& in) { in.SetIsSwipeable(true); },
         [](GestureTest& t) {
             // The distance of 300 was enough in the case above; here the finger has been down for
             // 4 x 0.125 = 0.5 s when it is lifted, against 0.25 s there.
             t.Press();
             t.Step(2);
             t.Move({0, 300});
             t.Release();
         },
         {"TouchBegin(0)", "TouchEnd(0)"}},
        {"a drag on an object neither draggable nor swipeable",
         [](auto& in) { in.SetIsDraggable(false); },
         [](GestureTest& t) {
             // Lifted after 0.25 s, which is quick enough for a tap, but the movement rules a tap
             // out even when no drag is reported.
             t.Press();
             t.Move({30, 0});
             t.Release();
         },
         {"TouchBegin(0)", "TouchEnd(0)"}},
        {"held on a tappable object without long presses",
         [](auto& in) { in.SetIsLongPressable(false); },
         [](GestureTest& t) {
             // Held for 5 x 0.125 = 0.625 s, too long for a tap. With long presses off, neither
             // their beginning nor their end is reported.
             t.Press();
             t.Step(4);
             t.Release();
         },
         {"TouchBegin(0)", "TouchEnd(0)"}},
        {"a second finger is ignored from press to release",
         [](auto&) {},
         [](GestureTest& t) {
             for (auto [finger, phase] :
                  {std::pair(0, TouchPhase::Began), std::pair(1, TouchPhase::Began),
                   std::pair(1, TouchPhase::Ended), std::pair(0, TouchPhase::Ended)}) {
                 Input::SimulateTouch(finger, phase, kCentre);
                 // The first finger is down for three frames before its release frame, so the tap
                 // reports 3 x 0.0625 = 0.1875. The second finger's press and release neither add
                 // events nor restart that time.
                 t.Frames(1, 0.0625f);
             }
         },
         {"TouchBegin(0)", "Tap(0.1875)", "TouchEnd(0)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a new component, so flags set by an earlier case cannot leak into
        // it. The old one is destroyed at once, before the new one is added, and the listener has
        // to be attached again because it belonged to the old component's event.
        Object::DestroyImmediate(input);
        input = box->AddComponent<QuillmothTouchInput>();
        input->OnTouch().AddListener([this](PointerEventData*, float value, TouchInputType t) {
            stream.push_back(fmt::format("{}({:g})", Name(t), value));
        });
        c.setup(*input);
        c.play(*this);
        // Two idle frames let any late event reach the stream before it is compared. The touch
        // data must be gone by then as well.
        Step(2);
        EXPECT_EQ(Take(), c.expected);
        EXPECT_EQ(input->TouchData(), nullptr);
        EXPECT_FALSE(input->IsDragging());
    }
}

TEST_F(GestureTest, EndingATouchFromOutsideRunsTheEndDragPath) {
    auto* carousel = Spawn<GestureTests::Carousel>("Carousel");
    input->SetEnabled(false);  // listens to the carousel from its next enable
    input->SetEnabled(true);
    struct Case {
        const char* what;
        // Tells whether the finger moves before the touch is cut short. Without a move the ending
        // takes the tap path: one press frame gives "Tap(0.125)".
        bool drag;
        std::function<void(GestureTest&)> end;
        Stream expected;
    } cases[] = {
        {"interactivity off mid-drag",
         true,
         [](GestureTest& t) { t.input->SetInteractive(false); },
         {"TouchBegin(0)", "DragBegin(0)", "DragUpdate(900)", "DragEnd(900)", "TouchEnd(0)"}},
        {"a carousel slide mid-drag",
         true,
         [carousel](GestureTest&) { carousel->started.Invoke(); },
         {"TouchBegin(0)", "DragBegin(0)", "DragUpdate(900)", "DragEnd(900)", "TouchEnd(0)"}},
        {"focus lost mid-tap",
         false,
         [](GestureTest& t) { t.input->OnApplicationFocus(false); },
         {"TouchBegin(0)", "Tap(0.125)", "TouchEnd(0)"}},
        {"focus lost mid-drag",
         true,
         [](GestureTest& t) { t.input->OnApplicationFocus(false); },
         {"TouchBegin(0)", "DragBegin(0)", "DragUpdate(900)", "DragEnd(900)", "TouchEnd(0)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Press();
        if (c.drag) Move({30, 0});
        c.end(*this);
        Step(2);  // nothing more while the finger is still down
        // The touch has already been ended from outside, so the real release must not add a second
        // "TouchEnd".
        Release();
        EXPECT_EQ(Take(), c.expected);
        // The first case leaves the input non-interactive; without this the next press would not
        // be taken.
        input->SetInteractive(true);
    }
    // Interactivity back: the flags as last set through the setters.
    input->SetIsSwipeable(true);
    // Switching interactivity off makes the flags read false without forgetting them: switching it
    // on again brings back tapping, swiping and long presses, and leaves dragging off.
    input->SetInteractive(false);
    EXPECT_FALSE(input->IsTappable() || input->IsSwipeable() || input->IsLongPressable());
    input->SetInteractive(true);
    EXPECT_TRUE(input->IsTappable() && input->IsSwipeable() && input->IsLongPressable());
    EXPECT_FALSE(input->IsDraggable());  // switched off by swiping
    // Dragging and swiping exclude each other, and the setter called last wins. The stored
    // settings follow too, so the cleared swipe flag is not merely hidden.
    input->SetIsDraggable(true);
    EXPECT_FALSE(input->IsSwipeable());
    EXPECT_FALSE(input->storedSettings().IsSwipeable);

    // It hears the carousel while enabled.
    EXPECT_EQ(carousel->started.Count(), 1u);
    input->SetEnabled(false);
    EXPECT_EQ(carousel->started.Count(), 0u);
    Object::DestroyImmediate(carousel->sceneObject());
    EXPECT_EQ(Tamblin::ITransitionSystem::Instance(), nullptr);
}

TEST_F(GestureTest, TouchablesRaiseTheirEventThenCallTheirHandler) {
    Stream out;
    auto* touchable = box->AddComponent<GestureTests::Touchable>();
    touchable->out = &out;
    auto note = [&out](const char* what) {
        // Takes arguments of any number and type, so one helper serves all the events despite
        // their different signatures. Only the event's name is written.
        return [&out, what](auto&&...) { out.push_back(what); };
    };
    touchable->AddOnTap(note("OnTap"));
    touchable->AddOnTouchBegin(note("OnTouchBegin"));
    touchable->AddOnTouchEnd(note("OnTouchEnd"));
    touchable->AddOnDragBegin(note("OnDragBegin"));
    touchable->AddOnDragUpdate(note("OnDragUpdate"));
    touchable->AddOnDragEnd(note("OnDragEnd"));
    touchable->AddOnLongPressBegin(note("OnLongPressBegin"));
    touchable->AddOnLongPressEnd(note("OnLongPressEnd"));
    touchable->AddOnSwipe(note("OnSwipe"));
    // Down for a single frame of 0.125 s, so the release counts as a tap. For each step the
    // subscribers are told before the object's own handler, and the tap comes before the touch
    // end.
    Press();
    Release();
    EXPECT_EQ(out, (Stream{"OnTouchBegin", "HandleTouchBegin", "OnTap", "HandleTap", "OnTouchEnd",
                           "HandleTouchEnd"}));
    out.clear();
    Press();
    Move({30, 0});
    Release();
    EXPECT_EQ(out, (Stream{"OnTouchBegin", "HandleTouchBegin", "OnDragBegin", "HandleDragBegin",
                           "OnDragUpdate", "HandleDragUpdate", "OnDragEnd", "HandleDragEnd",
                           "OnTouchEnd", "HandleTouchEnd"}));
    out.clear();
    input->TriggerItemDraggedOn(2);  // raised on the input, not dispatched
    EXPECT_TRUE(out.empty());
    // The stream still holds the two gestures played before, so only its last entry is looked at.
    EXPECT_EQ(Take().back(), "ItemDraggedOn(2)");
    // With touching off, a full press and release reach neither the subscribers nor the handlers.
    touchable->SetIsTouchable(false);
    Press();
    Release();
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(touchable->IsTouchable());
}

TEST_F(GestureTest, ATappableTakesTapsOnlyAndBringsItsTouchInputWhenMissing) {
    SceneObject* other = MakeBox();
    other->transform()->SetPosition({0, 0, 5});  // in front of the first box
    auto* tappable = other->AddComponent<GestureTests::Tappable>();
    QuillmothTouchInput* own = other->GetComponent<QuillmothTouchInput>();
    // The object was given no touch input by the test, so finding one proves that adding the
    // tappable brought it. The check is fatal because the pointer is used next.
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->IsTappable());
    EXPECT_FALSE(own->IsDraggable() || own->IsSwipeable() || own->IsLongPressable());
    // The stored settings are restricted as well as the current flags, since they are what the
    // input falls back on when interactivity returns.
    EXPECT_FALSE(own->storedSettings().IsDraggable || own->storedSettings().IsLongPressable);
    // The first press moves by 30 pixels and so is no tap, and dragging is off. Only the second,
    // still press counts, which leaves the total at one.
    Press();
    Move({30, 0});
    Release();
    Press();
    Release();
    EXPECT_EQ(tappable->taps, 1);
    EXPECT_TRUE(Take().empty());  // the nearer box took every press
}

}  // namespace
