#pragma once
// The gesture stream of one object: each gesture with its pointer record (null for an item
// dragged on or off with no followed pointer), its value and its kind. Content lists calls in
// `m_PersistentCalls` (each with its own fixed argument, see engine::PersistentCallList); they
// run first, then the listeners code added, in add order. An exception from a call skips the rest
// and reaches the raiser.
#include <functional>

#include "engine/core/type_info.h"
#include "engine/events/event.h"
#include "engine/events/persistent_call_list.h"
#include "engine/ui/pointer_event_data.h"
#include "interaction/gestures/touch_input_type.h"

namespace Tamblin::Input {

class TouchEvent {
    ENGINE_STRUCT(TouchEvent)
public:
    using Handler = std::function<void(engine::PointerEventData*, float, TouchInputType)>;

    engine::EventHandle AddListener(Handler handler) { return listeners_.Add(std::move(handler)); }
    [[nodiscard]] engine::Subscription Subscribe(Handler handler) {
        return listeners_.Subscribe(std::move(handler));
    }
    bool RemoveListener(engine::EventHandle handle) { return listeners_.Remove(handle); }
    std::size_t listenerCount() const { return listeners_.Count(); }
    void Invoke(engine::PointerEventData* data, float value, TouchInputType type) const;

    engine::PersistentCallList m_PersistentCalls;

private:
    engine::Event<engine::PointerEventData*, float, TouchInputType> listeners_;
};

}  // namespace Tamblin::Input
