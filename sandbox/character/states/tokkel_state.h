#pragma once
// The figure's states. A state is a plain object entered at most once: the figure calls Enter
// when it becomes current, Update once a frame (a returned state is the successor the figure asks
// its gate for; a refused one is returned again every frame, without the state's own frame work
// running meanwhile) and Exit when it is left, in every case. Completion actions run inside Exit.
#include <memory>

#include "engine/events/subscription.h"
#include "engine/ui/pointer_event_data.h"
#include "interaction/gestures/touch_input_type.h"

namespace Tamblin::Input {
class QuillmothTouchInput;
}
namespace Tamblin::Character {
class Tokkel;
class BaseTokkelAnimator;
}  // namespace Tamblin::Character

namespace Tamblin::Character::States {

class ITokkelState;
using StatePtr = std::shared_ptr<ITokkelState>;

class ITokkelState {
public:
    virtual ~ITokkelState() = default;
    virtual void Enter(Tokkel* tokkel, Input::QuillmothTouchInput* input,
                       BaseTokkelAnimator* animator) = 0;
    virtual StatePtr Update(float deltaTime) = 0;
    virtual void Exit() = 0;
};

// Owned through StatePtr: its touch handler holds it weakly, so a raise that reaches it after the
// state was left and freed (a listener ahead of it changed the figure's state) does nothing.
class AbstractTokkelState : public ITokkelState,
                            public std::enable_shared_from_this<AbstractTokkelState> {
public:
    void Enter(Tokkel* tokkel, Input::QuillmothTouchInput* input,
               BaseTokkelAnimator* animator) override;
    StatePtr Update(float deltaTime) override;
    void Exit() override;

    // The successor chosen so far; null until chosen.
    const StatePtr& ReturnState() const { return returnState; }

protected:
    virtual void HandleEnter() {}
    virtual void HandleUpdate(float deltaTime) { (void)deltaTime; }
    virtual void HandleExit() {}
    virtual void HandleTap(engine::PointerEventData*) {}
    // A drag start becomes the figure's dragging state, unless a state says otherwise.
    virtual void HandleDragBegin(engine::PointerEventData* data);
    virtual void HandleDragEnd(engine::PointerEventData*) {}
    virtual void HandleLongPressBegin(engine::PointerEventData*) {}
    virtual void HandleLongPressEnd(engine::PointerEventData*, float) {}
    virtual void HandleItemDraggedOn(engine::PointerEventData*, float) {}
    virtual void HandleItemDraggedOff(engine::PointerEventData*, float) {}

    void HandleTouch(engine::PointerEventData* data, float value, Input::TouchInputType type);
    void ExitWith(StatePtr state) { returnState = std::move(state); }

    // The duration of a named animator state on layer 0: its length over its speed, 0 for a
    // state the animator front does not list (so a play-through hands over at once).
    float DurationOf(int stateHash, bool absoluteSpeed = false) const;
    void SetLookAround(bool value) const;
    // The three hand-code rules; the amount goes to the arm the code names.
    enum class HandRule { ArmOrCarry, ArmsOnly };
    void ApplyHandRule(HandRule rule, float value, bool itemOn) const;

    Tokkel* tokkel = nullptr;
    Input::QuillmothTouchInput* input = nullptr;
    BaseTokkelAnimator* animator = nullptr;
    StatePtr returnState;

private:
    engine::Subscription touch_;
    bool exited_ = false;
};

// Plays one animation once, then hands over to its next state.
class AbstractPlayThroughState : public AbstractTokkelState {
public:
    explicit AbstractPlayThroughState(StatePtr next = nullptr) : nextState(std::move(next)) {}

    float Duration() const { return duration; }

protected:
    void HandleUpdate(float deltaTime) override;

    float duration = 0;
    float currentTime = 0;
    StatePtr nextState;
};

}  // namespace Tamblin::Character::States
