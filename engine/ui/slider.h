#pragma once
// A value between a minimum and a maximum, dragged along its rectangle.
//
// Setting the value clamps it to [min, max] and, with wholeNumbers, rounds it (halves to even);
// a value equal to the current one changes nothing, another moves the visuals and calls
// onValueChanged(new) (the WithoutNotify form calls nothing). normalizedValue is the value's
// fraction of the range (0 when min and max are equal); setting it sets the value. Changing min,
// max or wholeNumbers sets the value again (and may call onValueChanged).
//
// Visuals: the fill rectangle's anchors span 0..1 but for its anchorMax (anchorMin for a reversed
// direction) on the slider's axis, the normalised value (a filled image's fillAmount instead);
// the handle's anchors span 0..1 across the axis and are the normalised value along it (1 - it
// when reversed).
//
// Pointer: a press (left, interactable) and every drag set the value from the pointer. A press
// on the handle keeps the grab offset so the handle does not jump; elsewhere the handle jumps to
// the pointer. The pointer's point in the handle's container rectangle (else the fill's), minus
// the offset, as a fraction of that rectangle's size on the axis, clamped to 0..1, is the
// normalised value (1 - it when reversed). No drag threshold applies.
#include "engine/events/persistent_call_list.h"
#include "engine/math/vector2.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
    ENGINE_OBJECT(Slider, Selectable)
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    float value() const;
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float value);
    float minValue() const { return m_MinValue; }
    void SetMinValue(float value);
    float maxValue() const { return m_MaxValue; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool value);
    Direction direction() const { return m_Direction; }
    void SetDirection(Direction value);

    RectTransform* fillRect() const { return m_FillRect.get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return m_HandleRect.get(); }
    void SetHandleRect(RectTransform* rect);

    // The calls set in content (one taking the new float), then the listeners added in code.
    PersistentCallListOf<float>& onValueChanged() { return m_OnValueChanged; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnEnable() override;

protected:
    // Every change of the value goes through here, also the re-set that a change of the range
    // makes; a subclass that shows more than the fill and the handle extends it.
    virtual void Set(float value, bool sendCallback);
    void UpdateVisuals();

private:
    float ClampValue(float value) const;
    void UpdateDrag(const PointerEventData& eventData);
    int axis() const;
    bool reverseValue() const;

    Ref<RectTransform> m_FillRect;
    Ref<RectTransform> m_HandleRect;
    Direction m_Direction = Direction::LeftToRight;
    float m_MinValue = 0;
    float m_MaxValue = 1;
    bool m_WholeNumbers = false;
    float m_Value = 0;
    PersistentCallListOf<float> m_OnValueChanged;
    Vector2 offset_;
};

}  // namespace engine
