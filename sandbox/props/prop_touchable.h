#pragma once
// The base of the sandbox's touchables: they take drags and taps; long presses, swipes and the
// bare touch begin and end do nothing.
#include "interaction/gestures/abstract_touchable.h"

namespace Tamblin::Props {

class PropTouchable : public Input::AbstractTouchable {
    ENGINE_OBJECT(PropTouchable, Input::AbstractTouchable)
protected:
    void HandleLongPressBegin() override {}
    void HandleLongPressEnd(float) override {}
    void HandleSwipe(float, Input::TouchInputType) override {}
    void HandleTouchBegin(engine::PointerEventData*) override {}
    void HandleTouchEnd(engine::PointerEventData*) override {}
};

}  // namespace Tamblin::Props
