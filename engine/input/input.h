#pragma once
// Device state of the current world: keyboard, mouse and ten touch slots. The host and tests
// inject changes (SetKey, SimulateTouch, ...); they are applied together at the start of the
// next frame, so "this frame" edges and input actions see one consistent snapshot per frame.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    int touchId = 0;  // unique per touch over the run, from 1
    Vector2 position;
    Vector2 rawPosition;
    Vector2 deltaPosition;
    float deltaTime = 0;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
    float pressure = 1;
    float maximumPossiblePressure = 1;
};

class Input {
public:
    static constexpr int kMaxTouches = 10;

    // ---- reading ----
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);  // went down this frame
    static bool GetKeyUp(KeyCode key);    // went up this frame
    static bool anyKey();
    static bool anyKeyDown();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static int touchCount();
    static Touch GetTouch(int index);
    static std::vector<Touch> touches();
    static bool touchSupported() { return true; }
    // The screen measures how hard each finger presses (the host's touches carry it).
    static bool touchPressureSupported() { return true; }
    // On by default. While off, a finger that comes down while another is down is not reported
    // (nor anything it does until it lifts); touches already down stay. Per world.
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    static Vector3 acceleration();

    // ---- injection (applied at the next frame's input phase, in call order) ----
    static void SetKey(KeyCode key, bool down);
    static void SetMouseButton(int button, bool down);
    static void SetMousePosition(const Vector2& position);
    // Began takes a free slot; Moved and Stationary update the finger's slot; Ended and
    // Canceled release it at the end of the next frame.
    // This form keeps the finger's pressure (1 of at most 1 when it comes down: no sensing).
    static void SimulateTouch(int fingerId, TouchPhase phase, const Vector2& position);
    // The same with the pressure the screen measured and the most it can measure.
    static void SimulateTouch(int fingerId, TouchPhase phase, const Vector2& position,
                              float pressure, float maximumPossiblePressure);
    static void SetAcceleration(const Vector3& value);

    // ---- the raw control values that input actions bind to, by path ("<Keyboard>/escape",
    // "<Touchscreen>/touch3/position", "<Mouse>/leftButton"); nothing for an unknown path ----
    struct ControlValue {
        float x = 0;
        float y = 0;
        bool isVector = false;
        // A control of a touch the screen cancelled this frame (TouchPhase::Canceled): actions
        // bound to it take the canceled phase instead of performing.
        bool canceled = false;
        float magnitude() const;
        friend bool operator==(const ControlValue&, const ControlValue&) = default;
    };
    static std::optional<ControlValue> ReadControl(std::string_view path);
};

}  // namespace engine
