/*
 * Feeds simulated keys, mouse buttons and touches into Input and checks what polling code, input
 * actions and PlayerInput make of them. The tests share one rhythm: set the input, run a frame,
 * then read, because a simulated key takes effect only at the next frame. Edges, touch phases and
 * action events are tied to single frames, so the number of Frames calls between two steps is part
 * of what is tested. Input is static state; the fixture's world, or a World made in the test,
 * bounds a run.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>

#include "engine/input/input_action.h"
#include "engine/input/player_input.h"
#include "tests/kit/world_test.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

// Samples the keyboard from Update, where game code reads it.
class KeyProbe : public GameBehaviour {
public:
    // One entry per Update, so the index is the frame; an empty string is a frame with the key at
    // rest.
    std::vector<std::string> seen;
    void Update() override {
        std::string s;
        // The order of these checks and the trailing spaces are part of the strings the test
        // expects.
        if (Input::GetKeyDown(KeyCode::Escape)) s += "down ";
        if (Input::GetKey(KeyCode::Escape)) s += "held ";
        if (Input::GetKeyUp(KeyCode::Escape)) s += "up ";
        seen.push_back(s);
    }
};

// Value the touch actions report. The composite returns it inside std::any, which gives a value
// back only as the exact type it holds, so the action has to be read as TouchValue.
struct TouchValue {
    bool contact = false;
    int id = 0;
    Vector2 position;
};

// Like the game's touch composite: contact, position and id parts.
class TouchComposite : public InputBindingComposite {
public:
    // The part names must match those given to With when the binding is built. The value is put
    // together afresh on each call and no state is kept.
    std::any ReadValue(const InputBindingCompositeContext& c) const override {
        return TouchValue{c.ReadValueAsButton("contact"), c.ReadValueAsInt("id"),
                          c.ReadVector2("position")};
    }
};

}  // namespace

class InputTest : public testkit::WorldTest {};

TEST_F(InputTest, KeyEdgesLastOneFrameAsSeenFromUpdate) {
    auto* probe = Spawn<KeyProbe>();
    Frames(1);
    Input::SetKey(KeyCode::Escape, true);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));  // applied at the next frame
    // The first of these frames sees the press edge and the hold, the second only the hold.
    Frames(2);
    Input::SetKey(KeyCode::Escape, false);
    Frames(2);
    Input::SetKey(KeyCode::Escape, true);
    // Both edges survive although the key is up again by the time the frame runs, so the probe
    // sees "down up " without "held ".
    Input::SetKey(KeyCode::Escape, false);  // a tap inside one frame
    Frames(1);
    EXPECT_THAT(probe->seen, ElementsAre("", "down held ", "held ", "up ", "", "down up "));

    // Mouse buttons are keys too.
    Input::SetMouseButton(0, true);
    // The edge can still be read after the frame has run, until the next one starts.
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Mouse0));
}

TEST_F(InputTest, CompositeBindingStartsOncePerformsOnChangesAndCancelsAtRest) {
    InputAction move("Move");
    move.AddCompositeBinding("2DVector")
        .With("up", "<Keyboard>/w")
        .With("down", "<Keyboard>/s")
        .With("left", "<Keyboard>/a")
        .With("right", "<Keyboard>/d");
    move.AddBinding("<Keyboard>/space");  // a plain binding beside it
    // Hides the fixture's log inside this test; it records the order of the action's events.
    std::vector<std::string> log;
    move.started += [&](const InputAction::CallbackContext&) { log.push_back("started"); };
    move.performed += [&](const InputAction::CallbackContext& c) {
        auto v = c.ReadValue<Vector2>();
        log.push_back(fmt::format("performed {:.3f} {:.3f}", v.x, v.y));
    };
    move.canceled += [&](const InputAction::CallbackContext&) { log.push_back("canceled"); };
    move.Enable();

    // Leaving rest raises started and performed in the same frame, the latter with (0, 1).
    Input::SetKey(KeyCode::W, true);
    Frames(1);
    EXPECT_TRUE(move.WasPerformedThisFrame());
    // Up and right together would be (1, 1); the composite scales that to length 1, so each part
    // is 0.707.
    Input::SetKey(KeyCode::D, true);
    Frames(1);
    Frames(1);  // no change: nothing reported
    EXPECT_FALSE(move.WasPerformedThisFrame());
    EXPECT_EQ(move.phase(), InputActionPhase::Performed);
    // Both keys go up before the frame runs, so the value drops straight to rest: one canceled and
    // no performed for a single remaining key.
    Input::SetKey(KeyCode::W, false);
    Input::SetKey(KeyCode::D, false);
    Frames(1);
    EXPECT_THAT(
        log, ElementsAre("started", "performed 0.000 1.000", "performed 0.707 0.707", "canceled"));
    EXPECT_EQ(move.ReadValue<Vector2>(), Vector2::zero());
    EXPECT_EQ(move.phase(), InputActionPhase::Waiting);
}

TEST_F(InputTest, TouchesMoveThroughTheirPhasesAndFreeTheirSlot) {
    // Finger 3 takes index 0: GetTouch goes by position in the list, not by finger id.
    Input::SimulateTouch(3, TouchPhase::Began, {10, 20});
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    // With no new event a touch that began turns stationary at the next frame.
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::SimulateTouch(3, TouchPhase::Moved, {15, 18});
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // Distance from the last position: 15 - 10 = 5 and 18 - 20 = -2.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{5, -2}));
    Input::SimulateTouch(3, TouchPhase::Ended, {15, 18});
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch is reported for one frame, so code that polls can see the end, and is gone at
    // the next.
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TouchesCarryTheirPressureAndTheMultiTouchSwitchDropsExtraFingers) {
    Input::SimulateTouch(1, TouchPhase::Began, {10, 10}, 1.5f, 3.0f);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).pressure, 1.5f);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).maximumPossiblePressure, 3.0f);
    Input::SimulateTouch(1, TouchPhase::Moved, {12, 10});  // the short form keeps the pressure
    Frames(1);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).pressure, 1.5f);
    Input::SimulateTouch(1, TouchPhase::Moved, {14, 10}, 2.5f, 3.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).pressure, 2.5f);
    // The same pressure read by control path; a single value comes back in x.
    EXPECT_FLOAT_EQ(Input::ReadControl("<Touchscreen>/touch0/pressure")->x, 2.5f);

    ASSERT_TRUE(Input::multiTouchEnabled());
    // Finger 1 is already down and stays reported; only the finger that arrives later is dropped.
    Input::SetMultiTouchEnabled(false);
    Input::SimulateTouch(2, TouchPhase::Began, {50, 50});
    Input::SimulateTouch(2, TouchPhase::Moved, {55, 50});
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);  // the second finger is not reported at all
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);

    Input::SetMultiTouchEnabled(true);
    // Finger 1 is still held, so the new finger makes two. Finger 2 does not come back, since its
    // events were dropped while the switch was off.
    Input::SimulateTouch(3, TouchPhase::Began, {60, 60});
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 2);
    Input::SimulateTouch(4, TouchPhase::Began, {70, 70});  // a plain touch: no sensing
    Frames(1);
    EXPECT_FLOAT_EQ(Input::GetTouch(2).pressure, 1.0f);
    EXPECT_FLOAT_EQ(Input::GetTouch(2).maximumPossiblePressure, 1.0f);
}

// Uses plain TEST, so no fixture world exists beside the two made here. The inner scope ends the
// first run before the second starts; the switch is static and must not carry over.
TEST(InputRunTest, EachRunStartsWithMultiTouchOn) {
    {
        World first;
        Input::SetMultiTouchEnabled(false);
    }
    World second;
    EXPECT_TRUE(Input::multiTouchEnabled());
}

TEST_F(InputTest, TouchActionReportsNewValuesOnlyInFramesThatChangeThem) {
    // The name registered here is the one AddCompositeBinding uses below.
    InputSystem::RegisterBindingComposite<TouchComposite>("TestTouch");
    auto asset = std::make_shared<InputActionAsset>("TouchControls");
    auto& map = asset->AddActionMap("TouchMap");
    // One action per touch slot, with paths such as <Touchscreen>/touch0/press.
    for (int i = 0; i < 2; ++i) {
        auto slot = fmt::format("<Touchscreen>/touch{}/", i);
        map.AddAction(fmt::format("Touch{}", i))
            .AddCompositeBinding("TestTouch", "Touch")
            .With("contact", slot + "press")
            .With("position", slot + "position")
            .With("id", slot + "touchId");
    }
    auto* player = Spawn<PlayerInput>();
    // Handing the asset to the player enables its actions; the test never calls Enable itself.
    player->SetActions(asset);
    auto* touch0 = asset->FindAction("TouchMap/Touch0");
    ASSERT_NE(touch0, nullptr);
    EXPECT_TRUE(touch0->enabled());

    // Per frame: performed?, contact, id, x, and C when the report is in the canceled phase.
    std::vector<std::string> reports;
    int canceledEvents = 0;
    touch0->canceled += [&](const InputAction::CallbackContext&) { ++canceledEvents; };
    // Adds one entry per frame, "-" when nothing was performed, so it has to follow every single
    // Frames call.
    auto report = [&] {
        auto v = touch0->ReadValue<TouchValue>();
        bool canceled = touch0->phase() == InputActionPhase::Canceled;
        reports.push_back(
            touch0->WasPerformedThisFrame()
                ? fmt::format("{} {} {}{}", v.contact, v.id, v.position.x, canceled ? " C" : "")
                : "-");
    };
    Input::SimulateTouch(0, TouchPhase::Began, {5, 5});
    // The comma runs the frame first, then the report.
    Frames(1), report();
    Frames(1), report();
    Input::SimulateTouch(0, TouchPhase::Moved, {9, 5});
    Frames(1), report();
    Input::SimulateTouch(0, TouchPhase::Moved, {9, 5});  // moved to where it is: no new value
    Frames(1), report();
    // The position is unchanged, but contact turns false, and that alone is a new value.
    Input::SimulateTouch(0, TouchPhase::Ended, {9, 5});
    Frames(1), report();
    Frames(1), report();  // the slot frees: the action cancels without a new value
    EXPECT_EQ(canceledEvents, 1);
    // The same finger again, yet a new touch: the reported id goes from 1 to 2.
    Input::SimulateTouch(0, TouchPhase::Began, {1, 1});
    Frames(1), report();
    // The screen cancels the touch: its last value once more, in the canceled phase for that
    // frame only; then the freed slot reports nothing.
    Input::SimulateTouch(0, TouchPhase::Canceled, {2, 1});
    Frames(1), report();
    // The event was raised in the frame that still reported the value; the next frame must not
    // raise it again.
    EXPECT_EQ(canceledEvents, 2);
    Frames(1), report();
    EXPECT_EQ(touch0->phase(), InputActionPhase::Waiting);
    EXPECT_EQ(canceledEvents, 2);
    EXPECT_THAT(reports, ElementsAre("true 1 5", "-", "true 1 9", "-", "false 1 9", "-", "true 2 1",
                                     "false 2 2 C", "-"));

    // Deactivating the player's object disables the actions it enabled.
    player->sceneObject()->SetActive(false);
    EXPECT_FALSE(touch0->enabled());
}
