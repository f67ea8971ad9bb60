/*
 * Keeps the keyboard, mouse, touch and acceleration state of a world and answers queries about it.
 * Injected device changes are queued as closures in pending; ApplyFrame, hooked into the input
 * phase, ages the touch slots, runs the closures in call order and then processes the enabled
 * actions. Key and button edges are stored as frame numbers, stamped by Press and compared with
 * the current frame when read, so nothing has to clear them. The polling queries answer with
 * neutral values when there is no current input state, while injection and ReadControl go through
 * Current.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/core/ascii.h"
#include "engine/input/input_action.h"
#include "engine/input/input_state.h"
#include "engine/loop/world.h"

namespace engine {
namespace {

// Null when there is no input state or the key has no entry yet. It uses find, so asking about a
// key does not add one. Mouse keys live in the button array at their distance from Mouse0.
InputState::Button* FindKey(KeyCode key) {
    auto* s = InputState::TryCurrent();
    if (!s) return nullptr;
    if (key >= KeyCode::Mouse0 && key <= KeyCode::Mouse6)
        return &s->mouseButtons[static_cast<std::size_t>(static_cast<int>(key) -
                                                         static_cast<int>(KeyCode::Mouse0))];
    auto it = s->keys.find(key);
    return it == s->keys.end() ? nullptr : &it->second;
}

// Stamps the frame of the change. A press and release applied in the same frame leave both stamps
// equal to it, so GetKeyDown and GetKeyUp both report true though held is false again.
void Press(InputState::Button& b, bool down, int frame) {
    // Repeating the same state is no edge, so key repeat leaves downFrame at the first press.
    if (down == b.held) return;
    b.held = down;
    (down ? b.downFrame : b.upFrame) = frame;
}

// Checks active first, as a free slot still carries the default finger id 0.
InputState::TouchSlot* SlotOf(InputState& s, int fingerId) {
    for (auto& slot : s.slots)
        if (slot.active && slot.touch.fingerId == fingerId) return &slot;
    return nullptr;
}

// Touch phases as the action controls number them (0 is no touch).
float ActionPhaseValue(TouchPhase p) {
    // The numbers differ from the enum: Began goes from 0 to 1 and Stationary from 2 to 5.
    switch (p) {
        case TouchPhase::Began:
            return 1;
        case TouchPhase::Moved:
            return 2;
        case TouchPhase::Ended:
            return 3;
        case TouchPhase::Canceled:
            return 4;
        case TouchPhase::Stationary:
            return 5;
    }
    return 0;
}

}  // namespace

// ---- state ------------------------------------------------------------------------------------

InputState::InputState(World& world) : world_(world) {
    // Before any other input-phase hook, so they read this frame's devices and actions.
    hook_ = world.AddPhaseHook(
        FramePhase::Input, [this] { ApplyFrame(); }, -1000);
}

InputState* InputState::TryCurrent() {
    World* w = World::TryCurrent();
    return w ? w->TryGetSystem<InputState>() : nullptr;
}

InputState& InputState::Current() {
    return World::Current().GetSystem<InputState>();
}

int InputState::Frame() const {
    return world_.clock().frameCount;
}

// The order of the steps matters: age the touches left from last frame, apply what was injected
// since, then let the actions read the result. Ageing after the events would turn a fresh Began
// into Stationary before an action saw it.
void InputState::ApplyFrame() {
    float dt = world_.clock().unscaledDeltaTime;
    for (auto& slot : slots) {
        if (!slot.active) continue;
        // An ended touch stays readable for the frame it ended in. Ended applied in frame 10 is
        // marked further down and freed here in frame 11, ahead of the events, so a new finger can
        // take the slot at once.
        if (slot.releasePending) {
            slot = TouchSlot{};  // freed: its controls read zero again
            continue;
        }
        if (slot.touch.phase == TouchPhase::Began || slot.touch.phase == TouchPhase::Moved) {
            slot.touch.phase = TouchPhase::Stationary;
            slot.touch.deltaPosition = Vector2::zero();
        }
        // Counts the time since the finger's last event, which sets it back to 0.
        slot.touch.deltaTime += dt;
    }
    // Moved out first, so an event that queues another does not grow the list being walked; the
    // new one waits for the next frame.
    auto events = std::move(pending);
    pending.clear();
    for (auto& e : events) e();
    for (auto& slot : slots)
        if (slot.active &&
            (slot.touch.phase == TouchPhase::Ended || slot.touch.phase == TouchPhase::Canceled))
            slot.releasePending = true;
    // Walks a copy, so a Process that enables or disables actions does not upset the loop. An
    // action disabled by an earlier one fails the lookup and is skipped; one enabled meanwhile
    // starts next frame.
    auto actions = enabledActions;
    for (InputAction* a : actions)
        if (std::find(enabledActions.begin(), enabledActions.end(), a) != enabledActions.end())
            a->Process();
}

// ---- reading ----------------------------------------------------------------------------------

bool Input::GetKey(KeyCode key) {
    auto* b = FindKey(key);
    return b && b->held;
}
bool Input::GetKeyDown(KeyCode key) {
    auto* b = FindKey(key);
    return b && b->downFrame == InputState::Current().Frame();
}
bool Input::GetKeyUp(KeyCode key) {
    auto* b = FindKey(key);
    return b && b->upFrame == InputState::Current().Frame();
}
bool Input::anyKey() {
    auto* s = InputState::TryCurrent();
    if (!s) return false;
    for (auto& [k, b] : s->keys)
        if (b.held) return true;
    return std::any_of(s->mouseButtons.begin(), s->mouseButtons.end(),
                       [](auto& b) { return b.held; });
}
bool Input::anyKeyDown() {
    auto* s = InputState::TryCurrent();
    if (!s) return false;
    int f = s->Frame();
    for (auto& [k, b] : s->keys)
        if (b.downFrame == f) return true;
    return std::any_of(s->mouseButtons.begin(), s->mouseButtons.end(),
                       [f](auto& b) { return b.downFrame == f; });
}

// A button outside 0..6 reads as not pressed.
bool Input::GetMouseButton(int button) {
    auto* s = InputState::TryCurrent();
    return s && button >= 0 && button < 7 && s->mouseButtons[static_cast<std::size_t>(button)].held;
}
bool Input::GetMouseButtonDown(int button) {
    auto* s = InputState::TryCurrent();
    return s && button >= 0 && button < 7 &&
           s->mouseButtons[static_cast<std::size_t>(button)].downFrame == s->Frame();
}
bool Input::GetMouseButtonUp(int button) {
    auto* s = InputState::TryCurrent();
    return s && button >= 0 && button < 7 &&
           s->mouseButtons[static_cast<std::size_t>(button)].upFrame == s->Frame();
}
Vector3 Input::mousePosition() {
    auto* s = InputState::TryCurrent();
    return s ? Vector3{s->mousePosition.x, s->mousePosition.y, 0} : Vector3::zero();
}
Vector3 Input::acceleration() {
    auto* s = InputState::TryCurrent();
    return s ? s->acceleration : Vector3{0, 0, -1};
}

// In slot order, including a touch in its final Ended or Canceled frame.
std::vector<Touch> Input::touches() {
    std::vector<Touch> out;
    if (auto* s = InputState::TryCurrent())
        for (auto& slot : s->slots)
            if (slot.active) out.push_back(slot.touch);
    return out;
}
int Input::touchCount() {
    return static_cast<int>(touches().size());
}
// The index counts active touches, not slots: with slot 0 free and slot 1 in use, GetTouch(0)
// returns slot 1's touch, while the control path touch0 still reads slot 0.
Touch Input::GetTouch(int index) {
    auto all = touches();
    if (index < 0 || index >= static_cast<int>(all.size()))
        throw std::out_of_range("Index out of bounds.");
    return all[static_cast<std::size_t>(index)];
}

// ---- injection --------------------------------------------------------------------------------

void Input::SetKey(KeyCode key, bool down) {
    auto& s = InputState::Current();
    // Frame() is read when the closure runs, so the edge carries the frame that applies it, not
    // the one that queued it. The queue is a member of s, which is why the closure can hold s by
    // reference.
    s.pending.push_back([&s, key, down] {
        if (key >= KeyCode::Mouse0 && key <= KeyCode::Mouse6) {
            Press(s.mouseButtons[static_cast<std::size_t>(static_cast<int>(key) -
                                                          static_cast<int>(KeyCode::Mouse0))],
                  down, s.Frame());
            return;
        }
        Press(s.keys[key], down, s.Frame());
    });
}

void Input::SetMouseButton(int button, bool down) {
    if (button < 0 || button >= 7) return;
    // Goes through SetKey, so buttons share the queue and the edge logic of keys.
    SetKey(static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button), down);
}

void Input::SetMousePosition(const Vector2& position) {
    auto& s = InputState::Current();
    s.pending.push_back([&s, position] { s.mousePosition = position; });
}

void Input::SetAcceleration(const Vector3& value) {
    auto& s = InputState::Current();
    s.pending.push_back([&s, value] { s.acceleration = value; });
}

bool Input::multiTouchEnabled() {
    auto* s = InputState::TryCurrent();
    return !s || s->multiTouchEnabled;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    // Written at once, not queued. The flag is tested when a Began is applied, so turning it off
    // also affects touches already waiting in pending.
    InputState::Current().multiTouchEnabled = enabled;
}

namespace {

struct Pressure {
    float pressure = 1;
    float maximum = 1;
};

// An empty pressure leaves the slot's values as they are, which after a Began are the defaults of
// 1.
void QueueTouch(int fingerId, TouchPhase phase, const Vector2& position,
                std::optional<Pressure> pressure) {
    auto& s = InputState::Current();
    s.pending.push_back([&s, fingerId, phase, position, pressure] {
        auto* slot = SlotOf(s, fingerId);
        if (phase == TouchPhase::Began) {
            // A Began for a finger that still holds a slot skips the search and restarts that slot
            // with a new touchId, even with multi-touch off.
            if (!slot) {
                // A finger refused here gets no slot, so its later Moved and Ended find none and
                // are dropped.
                if (!s.multiTouchEnabled &&
                    std::any_of(s.slots.begin(), s.slots.end(), [](auto& x) { return x.active; }))
                    return;  // one finger at a time
                auto free =
                    std::find_if(s.slots.begin(), s.slots.end(), [](auto& x) { return !x.active; });
                if (free == s.slots.end()) return;  // the screen reports ten touches at most
                slot = &*free;
            }
            *slot = InputState::TouchSlot{};
            slot->active = true;
            slot->press = true;
            slot->touch.fingerId = fingerId;
            slot->touch.touchId = s.nextTouchId++;
            slot->touch.position = slot->touch.rawPosition = position;
            slot->touch.phase = TouchPhase::Began;
            if (pressure) {
                slot->touch.pressure = pressure->pressure;
                slot->touch.maximumPossiblePressure = pressure->maximum;
            }
            return;
        }
        if (!slot || slot->releasePending) return;
        Touch& t = slot->touch;
        // Taken before position is overwritten: from (10, 10) to (14, 9) gives (4, -1).
        t.deltaPosition = position - t.position;
        t.position = position;
        t.phase = phase;
        t.deltaTime = 0;
        if (pressure) {
            t.pressure = pressure->pressure;
            t.maximumPossiblePressure = pressure->maximum;
        }
        // press drops at once while the slot stays active for the rest of the frame, so the press
        // control reads 0 alongside phase 3 or 4.
        if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) slot->press = false;
    });
}

}  // namespace

void Input::SimulateTouch(int fingerId, TouchPhase phase, const Vector2& position) {
    QueueTouch(fingerId, phase, position, std::nullopt);
}

void Input::SimulateTouch(int fingerId, TouchPhase phase, const Vector2& position, float pressure,
                          float maximumPossiblePressure) {
    QueueTouch(fingerId, phase, position, Pressure{pressure, maximumPossiblePressure});
}

// ---- controls ---------------------------------------------------------------------------------

float Input::ControlValue::magnitude() const {
    // The vector (3, 4) gives 5; the scalar -0.5 gives 0.5.
    return isVector ? std::sqrt(x * x + y * y) : std::fabs(x);
}

// Splits at the first slash: "<Touchscreen>/touch3/position" becomes the device "<Touchscreen>"
// and the rest "touch3/position". An empty result means an unknown path, as distinct from a
// control at rest, which reads 0.
std::optional<Input::ControlValue> Input::ReadControl(std::string_view path) {
    auto& s = InputState::Current();
    auto device_end = path.find('/');
    if (device_end == std::string_view::npos) return std::nullopt;
    std::string_view device = path.substr(0, device_end);
    std::string_view rest = path.substr(device_end + 1);
    auto button = [](bool v) { return ControlValue{v ? 1.0f : 0.0f, 0, false}; };
    auto vec = [](Vector2 v) { return ControlValue{v.x, v.y, true}; };
    auto scalar = [](float v) { return ControlValue{v, 0, false}; };
    if (device == "<Keyboard>") {
        if (rest == "anyKey") return button(anyKey());
        auto key = KeyFromControlName(rest);
        if (!key) return std::nullopt;
        // A known key without an entry reads as a released button, not as an unknown path.
        auto it = s.keys.find(*key);
        return button(it != s.keys.end() && it->second.held);
    }
    if (device == "<Mouse>" || device == "<Pointer>") {
        if (rest == "position") return vec(s.mousePosition);
        // The order has to match mouseButtons, since the name's index picks the button; "press" is
        // a second name for entry 0.
        static const char* names[] = {"leftButton", "rightButton", "middleButton", "backButton",
                                      "forwardButton"};
        for (std::size_t i = 0; i < 5; ++i)
            if (rest == names[i] || (i == 0 && rest == "press"))
                return button(s.mouseButtons[i].held);
        return std::nullopt;
    }
    if (device == "<Touchscreen>") {
        // Slot 0 serves primaryTouch and also a bare control name such as press.
        std::size_t index = 0;
        std::string_view control = rest;
        if (rest.starts_with("touch")) {
            auto slash = rest.find('/');
            if (slash == std::string_view::npos) return std::nullopt;
            // In touch3/position the slash is at 6, so one character from offset 5 is parsed and
            // gives 3. touch10 is refused, as slots run from 0 to 9.
            auto digits = rest.substr(5, slash - 5);
            auto n = Ascii::ParseInt<int>(digits);
            if (!n || *n < 0 || *n >= kMaxTouches) return std::nullopt;
            index = static_cast<std::size_t>(*n);
            control = rest.substr(slash + 1);
        } else if (rest.starts_with("primaryTouch/")) {
            control = rest.substr(13);
        }
        const auto& slot = s.slots[index];
        std::optional<ControlValue> v;
        if (control == "press")
            v = button(slot.press);
        else if (control == "position")
            v = vec(slot.touch.position);
        else if (control == "delta")
            v = vec(slot.touch.deltaPosition);
        else if (control == "touchId")
            v = scalar(static_cast<float>(slot.active ? slot.touch.touchId : 0));
        else if (control == "phase")
            v = scalar(slot.active ? ActionPhaseValue(slot.touch.phase) : 0);
        else if (control == "pressure")
            v = scalar(slot.press ? slot.touch.pressure : 0);
        // Set for the frame in which a cancelled touch still holds its slot, whichever of its
        // controls is read.
        if (v) v->canceled = slot.active && slot.touch.phase == TouchPhase::Canceled;
        return v;
    }
    if (device == "<Accelerometer>" && rest == "acceleration")
        return vec({s.acceleration.x, s.acceleration.y});
    return std::nullopt;
}

}  // namespace engine
