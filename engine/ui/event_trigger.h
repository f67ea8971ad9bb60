#pragma once
// Calls content-wired callbacks for the pointer and selection events that reach its object:
// each entry names an event type and a callback list whose calls may take the event's data
// (a method taking a BaseEventData*; pointer events pass their PointerEventData). Every entry of
// the event's type runs, in list order. Being a handler of every type, it takes each event the
// event system sends to its object, so an object above it no longer gets them.
//
// Content: {"type": "Engine.UI.EventTrigger", "fields": {"m_Delegates": [{"eventID":
//   "PointerClick", "callback": {"m_Calls": [{"target": REF, "method": "Name"}]}}]}}
#include <vector>

#include "engine/events/persistent_call_list.h"
#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"

namespace engine {

enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Select = 9,
    Deselect = 10,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
};

class EventTrigger : public GameBehaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public ISelectHandler,
                     public IDeselectHandler {
    ENGINE_OBJECT(EventTrigger, GameBehaviour)
public:
    struct Entry {
        ENGINE_STRUCT(Entry)
    public:
        EventTriggerType eventID = EventTriggerType::PointerClick;
        PersistentCallListOf<BaseEventData*> callback;
    };

    std::vector<Entry>& triggers() { return m_Delegates; }

    void OnPointerEnter(PointerEventData& e) override {
        Execute(EventTriggerType::PointerEnter, e);
    }
    void OnPointerExit(PointerEventData& e) override { Execute(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Execute(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Execute(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override {
        Execute(EventTriggerType::PointerClick, e);
    }
    void OnInitializePotentialDrag(PointerEventData& e) override {
        Execute(EventTriggerType::InitializePotentialDrag, e);
    }
    void OnBeginDrag(PointerEventData& e) override { Execute(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Execute(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Execute(EventTriggerType::EndDrag, e); }
    void OnSelect(BaseEventData& e) override { Execute(EventTriggerType::Select, e); }
    void OnDeselect(BaseEventData& e) override { Execute(EventTriggerType::Deselect, e); }

private:
    void Execute(EventTriggerType id, BaseEventData& eventData);

    std::vector<Entry> m_Delegates;
};

}  // namespace engine
