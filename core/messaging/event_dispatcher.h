#pragma once
// A channel's event side: listeners per integer event id (a string id is hashed to one), called
// synchronously in registration order by DispatchEvent, each id's list an
// engine::SubscriberList raised by its rules (engine/events/subscriber_list.h).
#include <memory>
#include <string_view>

#include "core/events/delegate.h"
#include "core/messaging/simple_broadcast.h"
#include "core/util/ordered_map.h"
#include "engine/events/subscriber_list.h"

namespace Quillmoth::Messaging::EventSystem {

using EventListener = Quillmoth::Core::Delegate<std::shared_ptr<SimpleEvent>>;
// An id has a list only while the list holds a listener.
using EventListenerMap = Quillmoth::Core::OrderedMap<int, engine::SubscriberList<EventListener>>;

class EventDispatcher {
public:
    // Appends, also when the listener is there already.
    void RegisterEvent(int eventId, EventListener listener);
    void RegisterEvent(std::string_view eventId, EventListener listener);
    // Makes the listener the id's only one.
    void RegisterSingleEvent(int eventId, EventListener listener);
    void RegisterSingleEvent(std::string_view eventId, EventListener listener);
    // Removes the first equal listener of the id.
    void UnregisterEvent(int eventId, const EventListener& listener);
    void UnregisterEvent(std::string_view eventId, const EventListener& listener);
    // Calls the listeners registered when the dispatch began; sets the event's type to the id.
    // An exception from a listener ends the dispatch and reaches the caller.
    void DispatchEvent(int eventId, const std::shared_ptr<SimpleEvent>& event);
    void DispatchEvent(std::string_view eventId, const std::shared_ptr<SimpleEvent>& event);
    void ClearAllEvents() { m_EventList.clear(); }

    const EventListenerMap& EventList() const { return m_EventList; }

private:
    EventListenerMap m_EventList;
};

}  // namespace Quillmoth::Messaging::EventSystem
