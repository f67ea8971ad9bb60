/*
 * Supplies the out-of-line half of the trigger component: the text names of its event types, the
 * dispatch every handler method ends in, and the registrations content is loaded through. An event
 * arrives at a handler in the header, which passes its type to Execute, and that runs the matching
 * entries of m_Delegates.
 */
#include "engine/ui/event_trigger.h"

#include "engine/content/field_codec.h"

namespace engine {

// A new enumerator needs a row here to have a name. The specialisation must come before any use
// that would instantiate EnumNames for this type.
template <>
struct EnumNames<EventTriggerType> {
    static const std::vector<std::pair<EventTriggerType, const char*>>& Get() {
        static const std::vector<std::pair<EventTriggerType, const char*>> names = {
            {EventTriggerType::PointerEnter, "PointerEnter"},
            {EventTriggerType::PointerExit, "PointerExit"},
            {EventTriggerType::PointerDown, "PointerDown"},
            {EventTriggerType::PointerUp, "PointerUp"},
            {EventTriggerType::PointerClick, "PointerClick"},
            {EventTriggerType::Drag, "Drag"},
            {EventTriggerType::Select, "Select"},
            {EventTriggerType::Deselect, "Deselect"},
            {EventTriggerType::InitializePotentialDrag, "InitializePotentialDrag"},
            {EventTriggerType::BeginDrag, "BeginDrag"},
            {EventTriggerType::EndDrag, "EndDrag"}};
        return names;
    }
};

void EventTrigger::Execute(EventTriggerType id, BaseEventData& eventData) {
    // Copies: a callback may change the list.
    auto entries = m_Delegates;
    // An entry added or removed by a callback counts from the next event on. Matching callbacks
    // share one eventData, so a later one sees what an earlier one changed in it.
    for (const auto& entry : entries)
        if (entry.eventID == id) entry.callback.Invoke(&eventData);
}

}  // namespace engine

ENGINE_REGISTER(engine::EventTrigger::Entry, void, "Engine.UI.EventTrigger.Entry",
                t.Field("eventID", &engine::EventTrigger::Entry::eventID);
                t.Field("callback", &engine::EventTrigger::Entry::callback))
ENGINE_REGISTER(engine::EventTrigger, engine::GameBehaviour, "Engine.UI.EventTrigger",
                t.Field("m_Delegates", &engine::EventTrigger::m_Delegates))
