// The interface controls: colour transitions, toggles and their groups, sliders, event triggers,
// driven by simulated touches and frames.
#include <string>
#include <vector>

#include "engine/content/field_codec.h"
#include "engine/input/input.h"
#include "engine/loop/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "tests/kit/screen_canvas.h"
#include "tests/kit/world_test.h"

using namespace engine;

namespace ControlTests {

// Methods content binds to the controls' events.
class Sink : public GameBehaviour {
    ENGINE_OBJECT(Sink, GameBehaviour)
public:
    // One log for all three handlers, so the order of entries also shows the order in which
    // different controls raised their events.
    std::vector<std::string> got;
    void OnBool(bool v) { got.push_back(v ? "true" : "false"); }
    void OnFloat(float v) { got.push_back(std::to_string(v)); }
    // The dynamic_cast gives null for event data that is not pointer data, which is then logged as
    // "data" instead of failing.
    void OnData(BaseEventData* e) {
        auto* p = dynamic_cast<PointerEventData*>(e);
        got.push_back(p ? "pointer" : "data");
    }
};

}  // namespace ControlTests

// Bindings find handlers by these strings, so they must match the names put in
// PersistentCall::method below and those used by the scene fixture.
ENGINE_REGISTER(ControlTests::Sink, engine::GameBehaviour, "ControlTests.Sink",
                t.Method("OnBool", &ControlTests::Sink::OnBool);
                t.Method("OnFloat", &ControlTests::Sink::OnFloat);
                t.Method("OnData", &ControlTests::Sink::OnData))

namespace {

// Each channel may differ by less than 0.0001, which absorbs the rounding of interpolated and
// multiplied colours. Alpha is compared too, since fades change it.
bool Near(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f &&
           std::abs(a.b - b.b) < 1e-4f && std::abs(a.a - b.a) < 1e-4f;
}

// The member initialisers run after the WorldTest base is built and before the test body, so every
// test starts with its own event system and canvas already spawned.
class ControlsTest : public testkit::WorldTest {
protected:
    EventSystem* es = Spawn<EventSystem>("EventSystem");
    Canvas* canvas = testkit::ScreenCanvas();

    // A rectangle of `size` centred on the screen point `at` (the canvas is at scale 1).
    RectTransform* Box(const std::string& name, Vector2 at, Vector2 size = {100, 100},
                       Transform* under = nullptr) {
        return testkit::CentredRect(name, under ? under : canvas->transform(), at, size);
    }
    // The Image sits on the same object as the control, so a test can fetch it with GetComponent
    // and use it as the tint target.
    template <class T>
    T* Control(const std::string& name, Vector2 at) {
        RectTransform* rt = Box(name, at);
        rt->sceneObject()->AddComponent<Image>();
        return rt->sceneObject()->AddComponent<T>();
    }
    // Press and release each get a frame of their own, so the control sees them as two separate
    // steps of one click at the same point.
    void Tap(Vector2 at) {
        Input::SimulateTouch(0, TouchPhase::Began, at);
        Frames(1);
        Input::SimulateTouch(0, TouchPhase::Ended, at);
        Frames(1);
    }
};

TEST_F(ControlsTest, ATintFadesLinearlyInUnscaledTimeFromTheFrameItStarts) {
    auto* button = Control<Button>("Button", {300, 300});
    auto* image = button->sceneObject()->GetComponent<Image>();
    button->SetTargetGraphic(image);
    ColorBlock colors;
    // At 0.025 seconds a frame, a fade of 0.1 seconds takes four equal steps of a quarter each.
    colors.m_FadeDuration = 0.1f;
    button->SetColors(colors);
    Frames(1, 0.025f);
    Time::SetTimeScale(0);  // the fade ignores it
    button->SetInteractable(false);
    const Color disabled = colors.disabledColor();
    // The colour is checked before the frame is run, so step 1 expects a quarter of the fade
    // straight after SetInteractable: the frame in which the fade starts already counts. The steps
    // expect 0.25, 0.5, 0.75 and 1.
    for (int step = 1; step <= 4; ++step) {
        SCOPED_TRACE(step);
        EXPECT_TRUE(Near(image->canvasRendererColor(),
                         Color::Lerp(Color::white(), disabled, 0.25f * float(step))));
        Frames(1, 0.025f);
    }
    // One more frame has run since the fade reached its end, so this also shows that the colour
    // stays there and does not overshoot.
    EXPECT_TRUE(Near(image->canvasRendererColor(), disabled));
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
    EXPECT_TRUE(Near(image->drawnColor(), disabled));
    // Enabling shows the state at once.
    button->SetInteractable(true);
    // No frame runs between these calls and the check, so the white cannot come from a finished
    // fade; it has to be set by enabling.
    button->SetEnabled(false);
    button->SetEnabled(true);
    EXPECT_TRUE(Near(image->canvasRendererColor(), Color::white()));
}

TEST_F(ControlsTest, PressSelectionAndReleaseTintTheTarget) {
    auto* button = Control<Button>("Button", {300, 300});
    auto* image = button->sceneObject()->GetComponent<Image>();
    button->SetTargetGraphic(image);
    ColorBlock colors;
    // The factor applies to the tint of every state, so the expected colours below are the state's
    // colour times 1.5.
    colors.m_ColorMultiplier = 1.5f;
    button->SetColors(colors);
    Input::SimulateTouch(0, TouchPhase::Began, {300, 300});
    // Enough frames for the fade to finish; the comparison with the full pressed colour would fail
    // halfway through.
    Frames(12);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
    EXPECT_TRUE(Near(image->canvasRendererColor(), colors.pressedColor() * 1.5f));
    Input::SimulateTouch(0, TouchPhase::Ended, {300, 300});
    Frames(12);
    // The state is Normal and not Selected, so the press and release left no selection behind.
    // Selection is then driven through the event system, and the state follows without a frame in
    // between.
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Normal);
    EXPECT_TRUE(Near(image->canvasRendererColor(), colors.normalColor() * 1.5f));
    es->SetSelectedSceneObject(button->sceneObject());
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Selected);
    es->SetSelectedSceneObject(nullptr);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Normal);
}

TEST_F(ControlsTest, AToggleFlipsOnAClickAndReportsOnlyChanges) {
    auto* toggle = Control<Toggle>("Toggle", {300, 300});
    // The mark is a child centred on the toggle, so the tap lands inside both rectangles and the
    // click still has to reach the toggle.
    RectTransform* check = Box("Check", {300, 300}, {40, 40}, toggle->transform());
    auto* mark = check->sceneObject()->AddComponent<Image>();
    toggle->SetGraphic(mark);
    std::vector<bool> values;
    toggle->onValueChanged().AddListener([&](bool v) { values.push_back(v); });
    Tap({300, 300});
    EXPECT_TRUE(toggle->isOn());
    // The mark fades in, so its alpha is read only after some frames.
    Frames(10);
    EXPECT_FLOAT_EQ(mark->canvasRendererColor().a, 1.0f);
    toggle->SetIsOn(true);  // no change
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle->isOn());
    toggle->SetInteractable(false);
    Tap({300, 300});
    EXPECT_FALSE(toggle->isOn());
    // Only the first tap is logged. Setting the value it already has, changing it without notify
    // and tapping while not interactable add nothing.
    EXPECT_EQ(values, std::vector<bool>{true});
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
    auto* group = Spawn<ToggleGroup>("Group");
    std::vector<Toggle*> toggles;
    std::vector<std::string> calls;
    for (int i = 0; i < 3; ++i) {
        // Centres fall at x = 200, 400 and 600, and the boxes are 100 wide, so they do not overlap
        // and a tap hits one toggle.
        auto* t = Control<Toggle>("T" + std::to_string(i), {200.0f + 200.0f * float(i), 300});
        t->SetGroup(group);
        t->onValueChanged().AddListener(
            [&calls, i](bool v) { calls.push_back(std::to_string(i) + (v ? "+" : "-")); });
        toggles.push_back(t);
    }
    // Joining a group that may not be all off turns the first on.
    EXPECT_TRUE(toggles[0]->isOn());
    // Joining the group has already turned the first toggle on, so the log is emptied to leave
    // only what the tap causes.
    calls.clear();
    Tap({600, 300});
    // The toggle that goes off reports before the one that was tapped, so a listener on the new
    // toggle runs after the old one has reported its change.
    EXPECT_EQ(calls, (std::vector<std::string>{"0-", "2+"}));
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[2]});
    // The last one on stays on, and still reports true.
    calls.clear();
    toggles[2]->SetIsOn(false);
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_EQ(calls, std::vector<std::string>{"2+"});
    group->SetAllowSwitchOff(true);
    toggles[2]->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
    // Without notify, the others go quietly.
    toggles[0]->SetIsOn(true);
    calls.clear();
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(group->GetFirstActiveToggle(), toggles[1]);
    EXPECT_FALSE(toggles[0]->isOn());
}

TEST_F(ControlsTest, ASliderClampsRoundsAndReportsNewValues) {
    auto* slider = Control<Slider>("Slider", {500, 300});
    std::vector<float> values;
    slider->onValueChanged().AddListener([&](float v) { values.push_back(v); });
    // Widening the range is not reported: the log checked below holds values from the SetValue
    // calls alone.
    slider->SetMaxValue(10);
    struct Case {
        float set, expected;
    };
    // The cases run in order on one slider. 12 is clamped to 10 and -3 to 0; the final 0 equals
    // the value already held, so four calls give three reports.
    for (const Case& c : {Case{4.25f, 4.25f}, Case{12, 10}, Case{-3, 0}, Case{0, 0}}) {
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.expected);
    }
    EXPECT_EQ(values, (std::vector<float>{4.25f, 10, 0}));
    values.clear();
    slider->SetValueWithoutNotify(2.5f);
    slider->SetWholeNumbers(true);  // rounds half to even, and reports it
    EXPECT_FLOAT_EQ(slider->value(), 2.0f);
    EXPECT_EQ(values, std::vector<float>{2.0f});
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.2f);
    // 0.66 of the range 0 to 10 is 6.6, which whole numbers round to 7.
    slider->SetNormalizedValue(0.66f);
    EXPECT_FLOAT_EQ(slider->value(), 7.0f);
    // Minimum and maximum are now both 10, so the range is empty; the normalised value is defined
    // as 0 there instead of coming from a division by zero.
    slider->SetMinValue(10);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.0f);
}

TEST_F(ControlsTest, ASliderShowsItsValueInTheFillAndTheHandle) {
    auto* slider = Control<Slider>("Slider", {500, 300});
    dynamic_cast<RectTransform*>(slider->transform())->SetSizeDelta({400, 40});
    RectTransform* area = Box("Fill Area", {500, 300}, {400, 40}, slider->transform());
    RectTransform* fill = Box("Fill", {500, 300}, {0, 0}, area);
    RectTransform* handleArea = Box("Handle Area", {500, 300}, {400, 40}, slider->transform());
    RectTransform* handle = Box("Handle", {500, 300}, {20, 40}, handleArea);
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    // The fill spans from the start of its area to the value, while the handle is anchored at the
    // value itself, so both meet at 0.25.
    slider->SetValue(0.25f);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.25f);
    EXPECT_FLOAT_EQ(fill->anchorMin().x, 0.0f);
    EXPECT_FLOAT_EQ(handle->anchorMin().x, 0.25f);
    // Reversing the direction mirrors the anchors at once, without a new value: 1 - 0.25 = 0.75,
    // so the fill now starts there and the handle sits there.
    slider->SetDirection(Slider::Direction::RightToLeft);
    EXPECT_FLOAT_EQ(fill->anchorMin().x, 0.75f);
    EXPECT_FLOAT_EQ(handle->anchorMax().x, 0.75f);
    slider->SetDirection(Slider::Direction::LeftToRight);
    // The image is added after the fill rectangle was handed to the slider, yet the next change of
    // value drives its fill amount.
    auto* filled = fill->sceneObject()->AddComponent<Image>();
    filled->SetType(Image::Type::Filled);
    slider->SetValue(0.5f);
    EXPECT_FLOAT_EQ(filled->fillAmount(), 0.5f);
}

TEST_F(ControlsTest, PressingTheTrackJumpsAndDraggingTheHandleKeepsItsGrip) {
    auto* slider = Control<Slider>("Slider", {500, 300});
    dynamic_cast<RectTransform*>(slider->transform())->SetSizeDelta({400, 40});
    RectTransform* handleArea = Box("Handle Area", {500, 300}, {400, 40}, slider->transform());
    RectTransform* handle = Box("Handle", {500, 300}, {40, 40}, handleArea);
    // With no offset from its anchors, the handle's centre follows the value along the track, so
    // at 0.75 it lies at 300 + 0.75 * 400 = 600.
    handle->SetAnchoredPosition({0, 0});
    slider->SetHandleRect(handle);
    // The track 300..700: a press at 400 is a quarter.
    Input::SimulateTouch(0, TouchPhase::Began, {400, 300});
    Frames(1);
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
    // After a press on the track the value follows the touch itself, with no grip offset: (600 -
    // 300) / 400 = 0.75.
    Input::SimulateTouch(0, TouchPhase::Moved, {600, 300});
    Frames(1);
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
    Input::SimulateTouch(0, TouchPhase::Ended, {600, 300});
    Frames(1);
    // The handle now centres at 600; grabbed 10 pixels right of its centre, it does not jump.
    Input::SimulateTouch(0, TouchPhase::Began, {610, 300});
    Frames(1);
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
    // The 10 pixels of grip are taken off the touch, so the handle's centre goes to 500 and the
    // value is (500 - 300) / 400 = 0.5.
    Input::SimulateTouch(0, TouchPhase::Moved, {510, 300});
    Frames(1);
    EXPECT_NEAR(slider->value(), 0.5f, 1e-4f);
    Input::SimulateTouch(0, TouchPhase::Ended, {510, 300});
    Frames(1);
}

TEST_F(ControlsTest, ContentBindsTheControlsEventsAndTriggers) {
    auto* sink = Spawn<ControlTests::Sink>("Sink");
    auto* toggle = Control<Toggle>("Toggle", {300, 300});
    auto* slider = Control<Slider>("Slider", {700, 300});
    // The trigger lies well away from the toggle and the slider, so the tap at its centre raises
    // no change in either of them.
    RectTransform* triggerRect = Box("Trigger", {300, 700});
    triggerRect->sceneObject()->AddComponent<Image>();
    auto* trigger = triggerRect->sceneObject()->AddComponent<EventTrigger>();
    // This object is reused as a template. Each push_back stores a copy, so changing the method
    // afterwards leaves the calls already bound as they were.
    PersistentCall fromEvent;
    fromEvent.target = sink;
    fromEvent.mode = PersistentListenerMode::EventDefined;
    fromEvent.method = "OnBool";
    toggle->onValueChanged().m_Calls.push_back(fromEvent);
    fromEvent.method = "OnFloat";
    slider->onValueChanged().m_Calls.push_back(fromEvent);
    // The copy is made while the method is still OnFloat, which is why it has to be set back to
    // OnBool below.
    PersistentCall fixed = fromEvent;
    fixed.mode = PersistentListenerMode::Bool;  // a fixed argument passes over the event's
    fixed.boolArgument = false;
    fixed.method = "OnBool";
    toggle->onValueChanged().m_Calls.push_back(fixed);
    EventTrigger::Entry click;
    click.eventID = EventTriggerType::PointerClick;
    fromEvent.method = "OnData";
    click.callback.m_Calls.push_back(fromEvent);
    trigger->triggers().push_back(click);

    // Calls on one event run in the order they were added: the first passes on the event's true,
    // the second its own fixed false. The slider and the tap then add their entries.
    toggle->SetIsOn(true);
    slider->SetValue(0.5f);
    Tap({300, 700});
    EXPECT_EQ(sink->got,
              (std::vector<std::string>{"true", "false", std::to_string(0.5f), "pointer"}));
}

// Built directly on WorldTest, without the canvas and event system that ControlsTest spawns,
// because the canvas here comes from the loaded scene.
class ContentControlsTest : public testkit::WorldTest {};

TEST_F(ContentControlsTest, ScenesDeclareControlsLayoutsAndTheirBindings) {
    MountContent("tests/engine/fixtures/ui");
    // Stops the test if the scene did not load, since the lookups below dereference their results
    // unchecked.
    ASSERT_TRUE(LoadContentScene("SCN_Controls").IsValid()) << log.Dump();
    auto find = [](const char* path) { return SceneObject::Find(path); };
    auto* sink = find("Sink")->GetComponent<ControlTests::Sink>();
    auto* toggle = find("Canvas/Music")->GetComponent<Toggle>();
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(toggle->group(), find("Canvas/Group")->GetComponent<ToggleGroup>());
    EXPECT_EQ(toggle->targetGraphic(), find("Canvas/Music")->GetComponent<Image>());
    EXPECT_FLOAT_EQ(toggle->colors().pressedColor().r, 0.5f);
    EXPECT_FLOAT_EQ(toggle->colors().fadeDuration(), 0.2f);
    toggle->SetIsOn(false);  // the group allows all off
    auto* slider = find("Canvas/Speed")->GetComponent<Slider>();
    EXPECT_FLOAT_EQ(slider->value(), 5);
    EXPECT_EQ(slider->direction(), Slider::Direction::BottomToTop);
    slider->SetValue(7.6f);
    // The size of the rows is read after a frame, which gives the layout a chance to run.
    Frames(1);
    auto* rows = dynamic_cast<RectTransform*>(find("Canvas/List/Rows")->transform());
    EXPECT_FLOAT_EQ(rows->sizeDelta().y, 10 + 300 + 4 + 300);
    auto* scroll = find("Canvas/List")->GetComponent<ScrollRect>();
    EXPECT_EQ(scroll->content(), rows);
    EXPECT_EQ(scroll->movementType(), ScrollRect::MovementType::Clamped);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    // The handler is called directly, with no simulated touch, so this covers the trigger's
    // binding from the scene and not the hit test.
    PointerEventData press;
    find("Canvas/List")->GetComponent<EventTrigger>()->OnPointerDown(press);
    // The three entries come from the scene's own bindings, in the order the test acted. The
    // slider was given 7.6 but reports 8, so the scene has it rounding to whole numbers.
    EXPECT_EQ(sink->got, (std::vector<std::string>{"false", std::to_string(8.0f), "pointer"}));
}

}  // namespace
