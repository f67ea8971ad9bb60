#pragma once
// A touchable that takes taps only: when created it switches its touch input to taps (swiping,
// dragging and long presses off, taps on, in the live flags and the stored copy), and every
// handler but HandleTap does nothing. Touch begin and end still arrive, for press effects.
#include "interaction/gestures/abstract_touchable.h"

namespace Tamblin::Input {

class AbstractTappable : public AbstractTouchable {
    ENGINE_OBJECT(AbstractTappable, AbstractTouchable)
protected:
    void OnCreated() override;

    void HandleDragUpdate(engine::PointerEventData*) override {}
    void HandleDragBegin(engine::PointerEventData*) override {}
    void HandleLongPressBegin() override {}
    void HandleLongPressEnd(float) override {}
    void HandleSwipe(float, TouchInputType) override {}
    void HandleDragEnd(engine::PointerEventData*) override {}
    void HandleTouchBegin(engine::PointerEventData*) override {}
    void HandleTouchEnd(engine::PointerEventData*) override {}
};

}  // namespace Tamblin::Input
