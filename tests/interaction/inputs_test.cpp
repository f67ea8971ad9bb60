// The input services package, each service on its own: touch tracking, gestures, object events
// by ray cast and the back-key listener stack.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/core/errors.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "interaction/inputs/hardware_button_service.h"
#include "interaction/inputs/i_raycast_target.h"
#include "interaction/inputs/input_gesture_service.h"
#include "interaction/inputs/input_gesture_settings.h"
#include "interaction/inputs/input_raycast_service.h"
#include "interaction/inputs/input_service.h"
#include "tests/kit/world_test.h"

using namespace engine;
using namespace Quillmoth::Inputs;

namespace InputsTests {

// Writes the service's calls on its object.
class Target : public GameBehaviour, public IRaycastTarget {
    ENGINE_OBJECT(Target, GameBehaviour)
public:
    // Must be set before a gesture reaches this object: the handlers write through it without a
    // check.
    std::vector<std::string>* out = nullptr;
    // The interface's accessors hand these out by reference, so they live and die with the
    // component. The calls written to the log come from the handlers below, not from these slots.
    Quillmoth::Events::EventSlot<SceneObject*> pressed, released, tapped;
    Quillmoth::Events::EventSlot<TouchInfoPtr> drag;
    Quillmoth::Events::IEventRegister<SceneObject*>& Pressed() override { return pressed; }
    Quillmoth::Events::IEventRegister<SceneObject*>& Released() override { return released; }
    Quillmoth::Events::IEventRegister<SceneObject*>& Tapped() override { return tapped; }
    Quillmoth::Events::IEventRegister<TouchInfoPtr>& Drag() override { return drag; }
    void OnPressed() override { out->push_back("OnPressed"); }
    void OnReleased() override { out->push_back("OnReleased"); }
    void OnTapped() override { out->push_back("OnTapped"); }
    void OnDrag(TouchInfoPtr) override { out->push_back("OnDrag"); }
};

// Counts the back presses it is given, so a test can tell which listener of the stack was reached.
class Listener : public GameBehaviour, public IHardwareButtonListener {
    ENGINE_OBJECT(Listener, GameBehaviour)
public:
    int backs = 0;
    void BackButton() override { ++backs; }
};

}  // namespace InputsTests

ENGINE_REGISTER(InputsTests::Target, engine::GameBehaviour, "InputsTests.Target")
ENGINE_REGISTER(InputsTests::Listener, engine::GameBehaviour, "InputsTests.Listener")

namespace {

using Names = std::vector<std::string>;

// The two update-driven services as their owner would run them: touches, then gestures, after
// each frame's input. The screen is 1920 x 1080, so the drag threshold is 54 pixels.
class InputsTest : public testkit::WorldTest {
protected:
    // Exact in binary, so times add up without rounding.
    static constexpr float kStep = 0.0625f;

    // The gesture service is built from the two members above it, so they must stay declared
    // before it.
    InputService touches;
    InputGestureSettings settings;
    InputGestureService gestures{touches, settings};
    Names events;

    InputsTest() {
        auto note = [this](const char* what) {
            // Builds a listener that writes its label with the touch's index, so "drag1" is a drag
            // of finger 1.
            return Quillmoth::Events::Listener<TouchInfoPtr>([this, what](TouchInfoPtr t) {
                events.push_back(what + std::to_string(t->index));
            });
        };
        gestures.Pressed().AddListener(note("pressed"));
        gestures.Released().AddListener(note("released"));
        gestures.Tapped().AddListener(note("tapped"));
        gestures.LongPressed().AddListener(note("long"));
        gestures.DragBegan().AddListener(note("drag"));
        gestures.PinchBegan().AddListener(Quillmoth::Events::Listener<std::vector<TouchInfoPtr>>(
            [this](std::vector<TouchInfoPtr> two) {
                // Writes how many touches the pinch was given, hence "pinch2" for two fingers.
                events.push_back("pinch" + std::to_string(two.size()));
            }));
        gestures.OnPinchEnded().AddListener(
            Quillmoth::Events::Listener<>([this] { events.push_back("pinchEnd"); }));
    }
    // The order matters. The engine frame brings in the simulated touches, the input service turns
    // them into records, and the gesture service reads those records. Run earlier, the gestures
    // would be judged on the previous frame's records.
    void Frame(float dt = kStep) {
        Frames(1, dt);
        gestures.GetInputService().Update();
        gestures.Update();
    }
    // Sends one finger's touch and runs a whole frame. To move two fingers within the same frame,
    // send the first through the engine's input directly and only the last one through this
    // method.
    void Touch(int finger, TouchPhase phase, Vector2 at, float dt = kStep) {
        Input::SimulateTouch(finger, phase, at);
        Frame(dt);
    }
    Names Take() {
        Names n = std::move(events);
        events.clear();
        return n;
    }
};

TEST_F(InputsTest, RecordsFollowTheFingersAndAreReused) {
    EXPECT_FLOAT_EQ(settings.DragBeginThreshold(), 54.0f);
    Touch(3, TouchPhase::Began, {100, 100});
    // Looked up by finger number, not by position among the active touches. The record is updated
    // in place, so this one pointer shows every later phase.
    TouchInfoPtr record = touches.GetTouch(3);
    EXPECT_EQ(record->phase, TouchInfo::kBegan);
    Touch(3, TouchPhase::Moved, {103, 104});
    EXPECT_EQ(record->phase, TouchInfo::kMoved);
    EXPECT_EQ(record->deltaPosition, Vector2(3, 4));
    Touch(3, TouchPhase::Stationary, {103, 104});
    EXPECT_EQ(record->phase, TouchInfo::kStill);
    Touch(3, TouchPhase::Ended, {103, 104});
    EXPECT_EQ(record->phase, TouchInfo::kEnded);
    // The move by (3, 4) is 5 pixels long. Neither the still frame nor the lift at the same spot
    // adds distance or another point to the path.
    EXPECT_FLOAT_EQ(record->totalDistance, 5.0f);
    EXPECT_EQ(record->pathPositions, (std::vector<Vector2>{{100, 100}, {103, 104}}));
    // A lifted touch stays listed during the frame in which it ends and is retired by the next
    // update, which leaves listeners a frame to read it.
    EXPECT_EQ(touches.ActiveTouches().size(), 1u);
    Frame();
    EXPECT_EQ(record->phase, TouchInfo::kRetired);
    EXPECT_TRUE(touches.ActiveTouches().empty());

    Touch(3, TouchPhase::Began, {200, 200});  // the same finger again: the same record, reset
    EXPECT_EQ(touches.GetTouch(3), record);
    EXPECT_EQ(record->totalDistance, 0.0f);
    EXPECT_EQ(record->pathPositions, std::vector<Vector2>{Vector2(200, 200)});
    EXPECT_THROW(touches.GetTouch(4), std::out_of_range);
    // A record can also be made directly, without any engine touch; it starts in the began phase.
    EXPECT_EQ(touches.CreateTouch(9, {5, 5})->phase, TouchInfo::kBegan);
    // Clearing forgets the records altogether. A merely retired finger can still be looked up, but
    // after this the lookup throws as for a finger never seen.
    touches.ClearTouches();
    EXPECT_THROW(touches.GetTouch(3), std::out_of_range);
}

TEST_F(InputsTest, TapsAreQuickAndShortAndDragsBeginOncePastTheThreshold) {
    struct Case {
        const char* what;
        int frames;  // moving frames between press and release
        // The two tap cases divide the same 32.4 pixels over their frames, so they differ only in
        // time: the lift comes 3 x 0.0625 = 0.1875 s or 5 x 0.0625 = 0.3125 s after the press. The
        // drag case adds 20 a frame: 20, 40, then 60, past 54.
        float step;  // pixels moved each of those frames
        Names expected;
    } cases[] = {
        // 3 % of the smaller side in total; lifted one frame after the last move
        {"lifted after 0.19 s", 2, 32.4f / 2, {"pressed0", "released0", "tapped0"}},
        {"lifted after 0.31 s", 4, 32.4f / 4, {"pressed0", "released0"}},
        // past 54 px on the third moving frame; a drag begins once
        {"dragged", 4, 20, {"pressed0", "drag0", "released0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Vector2 at{500, 500};
        Touch(0, TouchPhase::Began, at);
        for (int i = 0; i < c.frames; ++i) {
            at.x += c.step;
            Touch(0, TouchPhase::Moved, at);
        }
        Touch(0, TouchPhase::Ended, at);
        // Retires the record before the next case presses the same finger, and lets any late event
        // show up in this case's list.
        Frame();
        EXPECT_EQ(Take(), c.expected);
    }
}

TEST_F(InputsTest, ALongPressComesOnceAndOnlyNearTheStart) {
    Touch(0, TouchPhase::Began, {500, 500});
    Touch(0, TouchPhase::Moved, {600, 500});  // beyond the threshold: and a drag
    // Twenty frames of 0.0625 s make 1.25 s, longer than a long press needs, yet none comes while
    // the finger rests 100 pixels from its start.
    for (int i = 0; i < 20; ++i) Touch(0, TouchPhase::Stationary, {600, 500});
    EXPECT_EQ(Take(), (Names{"pressed0", "drag0"}));  // over a second down, far from the start
    Touch(0, TouchPhase::Moved, {510, 500});          // back within it
    // The distance is measured from the start to the present position, not along the path: 10
    // pixels now, although the finger has travelled 190. The long press comes although the finger
    // had strayed, and the remaining frames do not repeat it.
    for (int i = 0; i < 30; ++i) Touch(0, TouchPhase::Stationary, {510, 500});
    Touch(0, TouchPhase::Ended, {510, 500});
    EXPECT_EQ(Take(), (Names{"long0", "released0"}));

    // Held still: one long press, at 1 s.
    Touch(1, TouchPhase::Began, {500, 500});
    int frames = 0;
    // Waits for the second event, the long press after the press itself. The cap of 100 frames
    // ends the loop if it never comes, and the frame count then fails the test.
    while (events.size() < 2 && frames < 100) {
        Touch(1, TouchPhase::Stationary, {500, 500});
        ++frames;
    }
    // The press frame is not among these: 16 x 0.0625 = 1 s after it.
    EXPECT_EQ(frames, 16);  // 1 s
    for (int i = 0; i < 30; ++i) Touch(1, TouchPhase::Stationary, {500, 500});
    EXPECT_EQ(Take(), (Names{"pressed1", "long1"}));
}

TEST_F(InputsTest, APinchStartsOnAMoveAndEndsWhenAFingerIsRetired) {
    Touch(0, TouchPhase::Began, {500, 500});
    Touch(1, TouchPhase::Began, {700, 500});
    for (int i = 0; i < 5; ++i) {
        // This only queues the first finger's touch; the call after it adds the second finger and
        // runs the frame, so both are updated together.
        Input::SimulateTouch(0, TouchPhase::Stationary, {500, 500});
        Touch(1, TouchPhase::Stationary, {700, 500});
    }
    EXPECT_EQ(Take(), (Names{"pressed0", "pressed1"}));  // held still: no pinch
    Input::SimulateTouch(0, TouchPhase::Stationary, {500, 500});
    // The 60 pixel move is past the 54 pixel threshold, so this finger also begins a drag,
    // reported ahead of the pinch.
    Touch(1, TouchPhase::Moved, {760, 500});
    EXPECT_EQ(Take(), (Names{"drag1", "pinch2"}));
    // The spread when the pinch starts, 760 - 500 = 260, is the base and gives 1. The 200 pixels
    // between the fingers at the press play no part, so the later spread of 368 counts as 108
    // more.
    EXPECT_FLOAT_EQ(gestures.GetPinchValue(), 1.0f);
    Input::SimulateTouch(0, TouchPhase::Stationary, {500, 500});
    Touch(1, TouchPhase::Moved, {868, 500});
    EXPECT_FLOAT_EQ(gestures.GetPinchValue(), 1.1f);  // 108 px more over a 1080 px height
    Touch(0, TouchPhase::Ended, {500, 500});
    EXPECT_EQ(Take(), (Names{"released0"}));  // still two records this frame
    // This frame retires the lifted finger's record. With one touch left the pinch ends.
    Touch(1, TouchPhase::Stationary, {868, 500});
    EXPECT_EQ(Take(), (Names{"pinchEnd"}));
}

TEST_F(InputsTest, TheRayCastServiceTurnsGesturesIntoObjectEvents) {
    auto* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    // The service is given no camera below; the tag makes this one the main camera that it takes.
    camera->sceneObject()->SetTag("MainCamera");
    SceneObject* box = SceneObject::Create("Box");
    box->transform()->SetPosition({0, 0, 10});
    box->AddComponent<BoxCollider>()->SetSize({4, 4, 1});
    Names calls;
    auto* target = box->AddComponent<InputsTests::Target>();
    target->out = &calls;
    // Listens to the fixture's gestures. As a local it is destroyed before them.
    InputRaycastService service(gestures);
    auto note = [&calls](const char* what) {
        return Quillmoth::Events::Listener<SceneObject*>([&calls, what](SceneObject* go) {
            // A null object is written as ":none", so an event raised without a target can be told
            // from one that was not raised.
            calls.push_back(what + (go ? ":" + go->name() : ":none"));
        });
    };
    service.RaycastPressed().AddListener(note("Pressed"));
    service.RaycastReleased().AddListener(note("Released"));
    service.RaycastTapped().AddListener(note("Tapped"));
    service.RaycastLongPressed().AddListener(note("LongPressed"));

    const Vector2 centre{960, 540};
    Touch(0, TouchPhase::Began, centre);
    EXPECT_EQ(service.currentObject(), box);
    EXPECT_EQ(service.hittableLayers(), camera->cullingMask());  // the main camera, taken
    Touch(0, TouchPhase::Ended, centre);
    Frame();
    // For each gesture the service's own event comes before the call on the object. The object
    // also gets one drag call between press and release, although the finger never moves.
    EXPECT_EQ(calls, (Names{"Pressed:Box", "OnPressed", "OnDrag", "Released:Box", "OnReleased",
                            "Tapped:Box", "OnTapped"}));
    calls.clear();

    // Pressed beside it: nothing current; a long press names none; a release and tap nothing.
    Touch(0, TouchPhase::Began, {50, 50});
    // 21 x 0.0625 = 1.3125 s, past the one second a long press takes.
    for (int i = 0; i < 21; ++i) Touch(0, TouchPhase::Stationary, {50, 50});
    Touch(0, TouchPhase::Ended, {50, 50});
    Frame();
    EXPECT_EQ(calls, (Names{"LongPressed:none"}));
    calls.clear();

    // Forcing an object makes it current without a press event: the log holds only the release
    // caused by the null that follows. The last object still names the box afterwards.
    service.ForceCurrentObject(box, 0);
    service.ForceCurrentObject(nullptr, 0);  // releases the forced one
    EXPECT_EQ(calls, (Names{"Released:Box", "OnReleased"}));
    EXPECT_EQ(service.lastObject(), box);
}

TEST_F(InputsTest, TheBackKeyReachesTheTopListenerAndPopsMustMatch) {
    auto* service = HardwareButtonService::Instance();
    auto* a = Spawn<InputsTests::Listener>("A");
    auto* b = Spawn<InputsTests::Listener>("B");
    auto* c = Spawn<InputsTests::Listener>("C");
    service->PushListener(a);
    service->PushListener(b);
    // The key is down for both frames, yet the listener pushed last counts one press and the one
    // beneath it none.
    Input::SetKey(KeyCode::Escape, true);
    Frames(2);  // one press, however long it is held
    Input::SetKey(KeyCode::Escape, false);
    Frames(1);
    EXPECT_EQ(b->backs, 1);
    EXPECT_EQ(a->backs, 0);
    EXPECT_EQ(service->listenerCount(), 2u);

    service->PushListener(c);
    try {
        // The newest listener is on top, so this pop does not match and throws. The top is removed
        // before the error is raised: the stack view in the message starts at B and no longer
        // shows C.
        service->PopListener(a);
        FAIL() << "a pop of a listener not on top must fail";
    } catch (const InvalidOperationException& e) {
        // Each listener is written as its object's name with its registered type name, and the
        // stack runs from top to bottom. Renaming the registered class or the objects changes this
        // text.
        EXPECT_STREQ(e.what(),
                     "HardwareButtonService::PopListener - The top listener ('C "
                     "(InputsTests.Listener)') is not the same parameter object ('A "
                     "(InputsTests.Listener)'), Stack view: B (InputsTests.Listener)-A "
                     "(InputsTests.Listener)-");
    }
    EXPECT_EQ(service->listenerCount(), 2u);  // the top went anyway
    // With C gone B is on top, so this pop matches and does not throw. Clearing then removes A,
    // and a pop from the empty stack throws the same kind of error as a mismatch.
    service->PopListener(b);
    service->ClearListeners();
    EXPECT_THROW(service->PopListener(a), InvalidOperationException);
}

}  // namespace
