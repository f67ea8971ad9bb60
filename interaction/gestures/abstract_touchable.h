#pragma once
// The base of components that take the gestures of the QuillmothTouchInput on their object:
// each gesture raises its event here, then calls the matching handler (tap: OnTap, then
// HandleTap; drag begin, update, end; long-press begin and end; the four swipes through
// OnSwipe; touch begin and end). Items dragged on or off are not dispatched. The touch input is
// taken, and listened to, when the component is created (OnCreated, from Awake; an object
// without one is given one then); the listener goes when the component is destroyed.
#include "core/events/delegate_list.h"
#include "engine/events/subscription.h"
#include "engine/scene/component.h"
#include "interaction/gestures/i_touchable.h"
#include "interaction/gestures/quillmoth_touch_input.h"

namespace Tamblin::Input {

class AbstractTouchable : public engine::GameBehaviour, public ITouchable {
    ENGINE_OBJECT(AbstractTouchable, engine::GameBehaviour)
public:
    void AddOnDragBegin(PointerDelegate h) override { OnDragBegin.Add(std::move(h)); }
    void RemoveOnDragBegin(const PointerDelegate& h) override { OnDragBegin.Remove(h); }
    void AddOnDragUpdate(PointerDelegate h) override { OnDragUpdate.Add(std::move(h)); }
    void RemoveOnDragUpdate(const PointerDelegate& h) override { OnDragUpdate.Remove(h); }
    void AddOnDragEnd(PointerDelegate h) override { OnDragEnd.Add(std::move(h)); }
    void RemoveOnDragEnd(const PointerDelegate& h) override { OnDragEnd.Remove(h); }
    void AddOnLongPressBegin(TouchableDelegate h) override { OnLongPressBegin.Add(std::move(h)); }
    void RemoveOnLongPressBegin(const TouchableDelegate& h) override { OnLongPressBegin.Remove(h); }
    void AddOnLongPressEnd(ValueDelegate h) override { OnLongPressEnd.Add(std::move(h)); }
    void RemoveOnLongPressEnd(const ValueDelegate& h) override { OnLongPressEnd.Remove(h); }
    void AddOnTap(TouchableDelegate h) override { OnTap.Add(std::move(h)); }
    void RemoveOnTap(const TouchableDelegate& h) override { OnTap.Remove(h); }
    void AddOnSwipe(SwipeDelegate h) override { OnSwipe.Add(std::move(h)); }
    void RemoveOnSwipe(const SwipeDelegate& h) override { OnSwipe.Remove(h); }
    void AddOnTouchBegin(PointerDelegate h) { OnTouchBegin.Add(std::move(h)); }
    void RemoveOnTouchBegin(const PointerDelegate& h) { OnTouchBegin.Remove(h); }
    void AddOnTouchEnd(PointerDelegate h) { OnTouchEnd.Add(std::move(h)); }
    void RemoveOnTouchEnd(const PointerDelegate& h) { OnTouchEnd.Remove(h); }

    bool IsTouchable() const override { return isTouchable; }
    // Stores the flag and makes the touch input interactive or not with it.
    void SetIsTouchable(bool value) override;
    // The end-drag path of the touch input for its followed pointer.
    virtual void CancelDrag();

    // The touch input's flags, set by its rules.
    bool IsTappable() const;
    void SetIsTappable(bool value);
    bool IsLongPressable() const;
    void SetIsLongPressable(bool value);
    bool IsDraggable() const;
    void SetIsDraggable(bool value);
    bool IsSwipeable() const;
    void SetIsSwipeable(bool value);
    bool IsDragging() const;

    QuillmothTouchInput* touchInput() const { return touchInput_.get(); }

    void Awake() override { OnCreated(); }
    void OnDestroy() override { OnDestroyed(); }

protected:
    // The creation and destruction hooks; a subclass's own runs the base's first.
    virtual void OnCreated();
    virtual void OnDestroyed();

    virtual void HandleDragUpdate(engine::PointerEventData* data) = 0;
    virtual void HandleDragBegin(engine::PointerEventData* data) = 0;
    virtual void HandleTap() = 0;
    virtual void HandleLongPressBegin() = 0;
    virtual void HandleLongPressEnd(float duration) = 0;
    virtual void HandleSwipe(float distance, TouchInputType type) = 0;
    virtual void HandleDragEnd(engine::PointerEventData* data) = 0;
    virtual void HandleTouchBegin(engine::PointerEventData* data) = 0;
    virtual void HandleTouchEnd(engine::PointerEventData* data) = 0;

    // The gesture stream's listener.
    void HandleTouch(engine::PointerEventData* data, float value, TouchInputType type);

    using PointerEvents = Quillmoth::Core::DelegateList<ITouchable*, engine::PointerEventData*>;
    PointerEvents OnDragBegin, OnDragUpdate, OnDragEnd, OnTouchBegin, OnTouchEnd;
    Quillmoth::Core::DelegateList<ITouchable*> OnLongPressBegin;
    Quillmoth::Core::DelegateList<ITouchable*, float> OnLongPressEnd;
    Quillmoth::Core::DelegateList<ITouchable*> OnTap;
    Quillmoth::Core::DelegateList<ITouchable*, float, TouchInputType> OnSwipe;

    bool isTouchable = true;

private:
    engine::Ref<QuillmothTouchInput> touchInput_;
    engine::Subscription listener_;
};

}  // namespace Tamblin::Input
