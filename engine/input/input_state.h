#pragma once
// Internal: the input state of one world and the frame hook that applies injected changes.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/events/subscription.h"
#include "engine/input/input.h"

namespace engine {

class InputAction;
class World;

class InputState {
public:
    explicit InputState(World& world);
    static InputState& Current();
    static InputState* TryCurrent();

    struct Button {
        bool held = false;
        int downFrame = -1;
        int upFrame = -1;
    };
    struct TouchSlot {
        bool active = false;
        bool releasePending = false;  // ended or canceled last frame
        bool press = false;
        Touch touch;
        int lastEventFrame = -1;
    };

    std::map<KeyCode, Button> keys;
    std::array<Button, 7> mouseButtons{};
    Vector2 mousePosition;
    Vector3 acceleration{0, 0, -1};
    std::array<TouchSlot, Input::kMaxTouches> slots{};
    std::vector<std::function<void()>> pending;
    int lastKeyDownFrame = -1;
    int nextTouchId = 1;
    bool multiTouchEnabled = true;

    std::vector<InputAction*> enabledActions;

    int Frame() const;
    void ApplyFrame();

private:
    World& world_;
    Subscription hook_;  // ends with the system
};

}  // namespace engine
