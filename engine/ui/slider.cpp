#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/math/mathf.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

template <>
struct EnumNames<Slider::Direction> {
    static const std::vector<std::pair<Slider::Direction, const char*>>& Get() {
        static const std::vector<std::pair<Slider::Direction, const char*>> names = {
            {Slider::Direction::LeftToRight, "LeftToRight"},
            {Slider::Direction::RightToLeft, "RightToLeft"},
            {Slider::Direction::BottomToTop, "BottomToTop"},
            {Slider::Direction::TopToBottom, "TopToBottom"}};
        return names;
    }
};

int Slider::axis() const {
    return m_Direction == Direction::LeftToRight || m_Direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reverseValue() const {
    return m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom;
}

float Slider::ClampValue(float v) const {
    float lo = std::min(m_MinValue, m_MaxValue);
    float hi = std::max(m_MinValue, m_MaxValue);
    float clamped = std::clamp(v, lo, hi);
    if (m_WholeNumbers) clamped = Mathf::Round(clamped);
    return clamped;
}

float Slider::value() const {
    return m_WholeNumbers ? Mathf::Round(m_Value) : m_Value;
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(m_MinValue, m_MaxValue)) return 0;
    return Mathf::InverseLerp(m_MinValue, m_MaxValue, value());
}

void Slider::SetNormalizedValue(float v) {
    SetValue(Mathf::Lerp(m_MinValue, m_MaxValue, v));
}

void Slider::SetMinValue(float v) {
    if (m_MinValue == v) return;
    m_MinValue = v;
    Set(m_Value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    if (m_MaxValue == v) return;
    m_MaxValue = v;
    Set(m_Value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    if (m_WholeNumbers == v) return;
    m_WholeNumbers = v;
    Set(m_Value, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction v) {
    if (m_Direction == v) return;
    m_Direction = v;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    m_FillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    m_HandleRect = rect;
    UpdateVisuals();
}

void Slider::Set(float input, bool sendCallback) {
    float next = ClampValue(input);
    if (m_Value == next) return;
    m_Value = next;
    UpdateVisuals();
    if (sendCallback) m_OnValueChanged.Invoke(next);
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int a = axis();
    if (auto* fill = m_FillRect.get()) {
        auto* image = fill->sceneObject()->GetComponent<Image>();
        if (image && image->type() == Image::Type::Filled) {
            image->SetFillAmount(n);
        } else {
            Vector2 aMin = Vector2::zero();
            Vector2 aMax = Vector2::one();
            if (reverseValue())
                aMin[a] = 1 - n;
            else
                aMax[a] = n;
            fill->SetAnchorMin(aMin);
            fill->SetAnchorMax(aMax);
        }
    }
    if (auto* handle = m_HandleRect.get()) {
        Vector2 aMin = Vector2::zero();
        Vector2 aMax = Vector2::one();
        aMin[a] = aMax[a] = reverseValue() ? 1 - n : n;
        handle->SetAnchorMin(aMin);
        handle->SetAnchorMax(aMax);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* container = nullptr;
    if (auto* h = m_HandleRect.get()) container = dynamic_cast<RectTransform*>(h->parent());
    if (!container)
        if (auto* f = m_FillRect.get()) container = dynamic_cast<RectTransform*>(f->parent());
    if (!container) return;
    Rect r = container->rect();
    float size = axis() == 0 ? r.width : r.height;
    if (size <= 0) return;
    Vector2 local;
    const Camera* cam = eventData.pointerPressRaycast.eventCamera.get();
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*container, eventData.position,
                                                                  cam, local))
        return;
    local -= r.position();
    float v = Mathf::Clamp01((local - offset_)[axis()] / size);
    SetNormalizedValue(reverseValue() ? 1 - v : v);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    offset_ = Vector2::zero();
    RectTransform* handle = m_HandleRect.get();
    const Camera* cam = eventData.pointerPressRaycast.eventCamera.get();
    if (handle &&
        RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.position, cam)) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.position,
                                                                     cam, local))
            offset_ = local - handle->rect().center();
    } else {
        UpdateDrag(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    Set(m_Value, false);
    UpdateVisuals();
}

}  // namespace engine

ENGINE_REGISTER(engine::Slider, engine::Selectable, "Engine.UI.Slider",
                t.Field("m_FillRect", &engine::Slider::m_FillRect);
                t.Field("m_HandleRect", &engine::Slider::m_HandleRect);
                t.Field("m_Direction", &engine::Slider::m_Direction);
                t.Field("m_MinValue", &engine::Slider::m_MinValue);
                t.Field("m_MaxValue", &engine::Slider::m_MaxValue);
                t.Field("m_WholeNumbers", &engine::Slider::m_WholeNumbers);
                t.Field("m_Value", &engine::Slider::m_Value);
                t.Field("m_OnValueChanged", &engine::Slider::m_OnValueChanged))
