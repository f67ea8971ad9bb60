#pragma once
// The pointer events a component can take, one interface each, and how the event system finds
// and calls them. A handler is any component implementing the interface; a behaviour takes
// events only while it is enabled on an active object.
//
// The event system (event_system.h) states when each is sent.
#include <vector>

#include "engine/log/run_logged.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

// Sent at the press to the drag handler found there, before any drag; it may clear
// `useDragThreshold` so that the first movement begins the drag.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

// Sent by the event system when its selected object changes: deselect to the old one first,
// then select to the new one.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(BaseEventData& eventData) = 0;
};

class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};

namespace ExecuteEvents {

// The components of `go` that take H now, in component order.
template <class H>
std::vector<H*> HandlersOn(const SceneObject* go) {
    std::vector<H*> out;
    if (!IsAlive(go) || !go->activeInHierarchy()) return out;
    for (std::size_t i = 0; i < go->componentCount(); ++i) {
        Component* c = go->GetComponentAtIndex(i);
        auto* h = dynamic_cast<H*>(c);
        if (!h || !IsAlive(c)) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->isActiveAndEnabled()) continue;
        out.push_back(h);
    }
    return out;
}

template <class H>
bool CanHandle(const SceneObject* go) {
    return !HandlersOn<H>(go).empty();
}

// Calls `fn(handler)` on every handler of `go`. One that throws is logged and the others still
// run. False when `go` has none.
template <class H, class Fn>
bool Execute(SceneObject* go, Fn&& fn) {
    auto handlers = HandlersOn<H>(go);
    for (H* h : handlers) {
        auto* c = dynamic_cast<Component*>(h);
        if (!IsAlive(c)) continue;
        detail::RunLogged([&] { fn(*h); }, "an event handler", c);
    }
    return !handlers.empty();
}

// The first object at or above `go` that takes H; null when none does.
template <class H>
SceneObject* GetEventHandler(SceneObject* go) {
    for (SceneObject* g = go; g; g = g->parentObject())
        if (CanHandle<H>(g)) return g;
    return nullptr;
}

// Runs the event on the first object at or above `go` that takes it and returns that object.
template <class H, class Fn>
SceneObject* ExecuteHierarchy(SceneObject* go, Fn&& fn) {
    SceneObject* target = GetEventHandler<H>(go);
    if (target) Execute<H>(target, fn);
    return target;
}

}  // namespace ExecuteEvents

}  // namespace engine
