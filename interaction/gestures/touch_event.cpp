/*
 * Hands the gesture's record, value and kind to the listeners added in code, while the
 * content-listed calls that run before them receive none of the three.
 */
#include "interaction/gestures/touch_event.h"

#include "engine/content/field_codec.h"

namespace Tamblin::Input {

void TouchEvent::Invoke(engine::PointerEventData* data, float value, TouchInputType type) const {
    m_PersistentCalls.Invoke();
    listeners_.Invoke(data, value, type);
}

}  // namespace Tamblin::Input

ENGINE_REGISTER(Tamblin::Input::TouchEvent, void, "Tamblin.Input.TouchEvent",
                t.Field("m_PersistentCalls", &Tamblin::Input::TouchEvent::m_PersistentCalls))
