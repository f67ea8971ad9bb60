/*
 * The contract through which other code listens to an object's gestures and switches its
 * touchability without knowing the component behind it. Handlers are added and removed per gesture
 * kind, and each receives the touchable first, so one handler can serve several objects. Touch
 * begin and end are not part of it; AbstractTouchable offers those itself.
 */
#pragma once
// An object that takes per-object gestures: its events, by kind.
#include "core/events/delegate.h"
#include "engine/ui/pointer_event_data.h"
#include "interaction/gestures/touch_input_type.h"

namespace Tamblin::Input {

class ITouchable {
public:
    using PointerDelegate = Quillmoth::Core::Delegate<ITouchable*, engine::PointerEventData*>;
    using TouchableDelegate = Quillmoth::Core::Delegate<ITouchable*>;
    using ValueDelegate = Quillmoth::Core::Delegate<ITouchable*, float>;
    using SwipeDelegate = Quillmoth::Core::Delegate<ITouchable*, float, TouchInputType>;

    virtual ~ITouchable() = default;

    virtual void AddOnDragBegin(PointerDelegate handler) = 0;
    // Removal takes the handler again, not a handle, so a listener has to keep or rebuild the
    // delegate it added.
    virtual void RemoveOnDragBegin(const PointerDelegate& handler) = 0;
    virtual void AddOnDragUpdate(PointerDelegate handler) = 0;
    virtual void RemoveOnDragUpdate(const PointerDelegate& handler) = 0;
    virtual void AddOnDragEnd(PointerDelegate handler) = 0;
    virtual void RemoveOnDragEnd(const PointerDelegate& handler) = 0;
    virtual void AddOnLongPressBegin(TouchableDelegate handler) = 0;
    virtual void RemoveOnLongPressBegin(const TouchableDelegate& handler) = 0;
    virtual void AddOnLongPressEnd(ValueDelegate handler) = 0;
    virtual void RemoveOnLongPressEnd(const ValueDelegate& handler) = 0;
    virtual void AddOnTap(TouchableDelegate handler) = 0;
    virtual void RemoveOnTap(const TouchableDelegate& handler) = 0;
    // The handler gets the distance and the type, which holds the direction.
    virtual void AddOnSwipe(SwipeDelegate handler) = 0;
    virtual void RemoveOnSwipe(const SwipeDelegate& handler) = 0;

    virtual bool IsTouchable() const = 0;
    virtual void SetIsTouchable(bool value) = 0;
};

}  // namespace Tamblin::Input
