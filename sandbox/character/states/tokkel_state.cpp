/*
 * Drives one state from entry to exit. Enter hooks it to the touch input, touches and frame steps
 * choose a successor through ExitWith, and Update hands that successor back to the figure.
 * Play-through states choose theirs once their time is up. The figure, input and animator pointers
 * are set just before HandleEnter, so no hook may count on them earlier.
 */
#include "sandbox/character/states/tokkel_state.h"

#include "interaction/gestures/quillmoth_touch_input.h"
#include "sandbox/attach_points/attachable.h"
#include "sandbox/character/base_tokkel_animator.h"
#include "sandbox/character/tokkel.h"

namespace Tamblin::Character::States {

void AbstractTokkelState::Enter(Tokkel* figure, Input::QuillmothTouchInput* touchInput,
                                BaseTokkelAnimator* front) {
    tokkel = figure;
    input = touchInput;
    animator = front;
    if (input)
        touch_ = input->OnTouch().Subscribe(
            [self = weak_from_this()](engine::PointerEventData* data, float value,
                                      Input::TouchInputType type) {
                if (auto state = self.lock(); state && !state->exited_)
                    state->HandleTouch(data, value, type);
            });
    HandleEnter();
}

StatePtr AbstractTokkelState::Update(float deltaTime) {
    // A touch may have chosen the successor between frames; this frame's HandleUpdate is then
    // skipped.
    if (returnState) return returnState;
    HandleUpdate(deltaTime);
    return returnState;
}

void AbstractTokkelState::Exit() {
    // Set before HandleExit, so a touch raised by a completion action no longer reaches this
    // state's handlers.
    exited_ = true;
    HandleExit();
    touch_ = {};
}

void AbstractTokkelState::HandleDragBegin(engine::PointerEventData*) {
    ExitWith(tokkel->NewDraggingState());
}

void AbstractTokkelState::HandleTouch(engine::PointerEventData* data, float value,
                                      Input::TouchInputType type) {
    using Input::TouchInputType;
    switch (type) {
        case TouchInputType::Tap:
            HandleTap(data);
            break;
        case TouchInputType::DragBegin:
            HandleDragBegin(data);
            break;
        case TouchInputType::DragEnd:
            HandleDragEnd(data);
            break;
        case TouchInputType::LongPressBegin:
            HandleLongPressBegin(data);
            break;
        case TouchInputType::LongPressEnd:
            HandleLongPressEnd(data, value);
            break;
        case TouchInputType::ItemDraggedOn:
            HandleItemDraggedOn(data, value);
            break;
        case TouchInputType::ItemDraggedOff:
            HandleItemDraggedOff(data, value);
            break;
        default:
            break;
    }
}

float AbstractTokkelState::DurationOf(int stateHash, bool absoluteSpeed) const {
    if (!animator) return 0;
    const StateInfo info = animator->GetStateInfo(stateHash);
    // Length 2 at speed -0.5 gives -4, which a play-through counts as over at its first step;
    // absoluteSpeed makes it 4.
    const float speed = absoluteSpeed ? std::abs(info.Speed) : info.Speed;
    return speed == 0 ? 0 : info.Length / speed;
}

void AbstractTokkelState::SetLookAround(bool value) const {
    tokkel->SetCanLookAround(value);
}

void AbstractTokkelState::ApplyHandRule(HandRule rule, float value, bool itemOn) const {
    const float amount = itemOn ? 0.5f : 0.0f;
    // Only an exact match picks an arm. Any other value is ignored under ArmsOnly and sets the
    // carry flag under ArmOrCarry.
    if (value == static_cast<float>(Props::HoldPosition::LeftHand)) {
        animator->SetLeftArmLiftAmount(amount);
    } else if (value == static_cast<float>(Props::HoldPosition::RightHand)) {
        animator->SetRightArmLiftAmount(amount);
    } else if (rule == HandRule::ArmOrCarry) {
        animator->SetIsHoldingItem(itemOn);
    }
}

void AbstractPlayThroughState::HandleUpdate(float deltaTime) {
    currentTime += deltaTime;
    // With a null nextState nothing is handed over, and the state stays current until something
    // else replaces it.
    if (duration <= currentTime) ExitWith(nextState);
}

}  // namespace Tamblin::Character::States
