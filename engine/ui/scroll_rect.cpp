#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

template <>
struct EnumNames<ScrollRect::MovementType> {
    static const std::vector<std::pair<ScrollRect::MovementType, const char*>>& Get() {
        static const std::vector<std::pair<ScrollRect::MovementType, const char*>> names = {
            {ScrollRect::MovementType::Unrestricted, "Unrestricted"},
            {ScrollRect::MovementType::Elastic, "Elastic"},
            {ScrollRect::MovementType::Clamped, "Clamped"}};
        return names;
    }
};

namespace {

float RubberDelta(float overStretching, float viewSize) {
    return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize *
           (overStretching < 0 ? -1.0f : (overStretching > 0 ? 1.0f : 0.0f));
}

bool SameBounds(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.extents == b.extents;
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (auto* v = m_Viewport.get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = viewRect();
    RectTransform* content = m_Content.get();
    if (!view) return;
    Rect vr = view->rect();
    viewBounds_ = Bounds(Vector3(vr.center().x, vr.center().y, 0), Vector3(vr.width, vr.height, 0));
    if (!content) {
        contentBounds_ = Bounds();
        return;
    }
    auto corners = content->GetWorldCorners();
    Matrix4x4 toView = view->worldToLocalMatrix();
    Vector3 lo = toView.MultiplyPoint3x4(corners[0]);
    Vector3 hi = lo;
    for (const auto& c : corners) {
        Vector3 p = toView.MultiplyPoint3x4(c);
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    Bounds b;
    b.SetMinMax(lo, hi);
    // Content smaller than the view counts as the view's size, placed by its pivot.
    Vector3 size = b.size();
    Vector3 center = b.center;
    Vector2 pivot = content->pivot();
    Vector3 excess = viewBounds_.size() - size;
    if (excess.x > 0) {
        center.x -= excess.x * (pivot.x - 0.5f);
        size.x = viewBounds_.size().x;
    }
    if (excess.y > 0) {
        center.y -= excess.y * (pivot.y - 0.5f);
        size.y = viewBounds_.size().y;
    }
    contentBounds_ = Bounds(center, size);
}

Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset;
    if (m_MovementType == MovementType::Unrestricted) return offset;
    Vector2 min(contentBounds_.min().x, contentBounds_.min().y);
    Vector2 max(contentBounds_.max().x, contentBounds_.max().y);
    Vector3 vmin = viewBounds_.min(), vmax = viewBounds_.max();
    if (m_Horizontal) {
        min.x += delta.x;
        max.x += delta.x;
        float maxOffset = vmax.x - max.x;
        float minOffset = vmin.x - min.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (m_Vertical) {
        min.y += delta.y;
        max.y += delta.y;
        float maxOffset = vmax.y - max.y;
        float minOffset = vmin.y - min.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = m_Content.get();
    if (!content) return;
    Vector2 current = content->anchoredPosition();
    if (!m_Horizontal) position.x = current.x;
    if (!m_Vertical) position.y = current.y;
    if (position != current) {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    velocity_ = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !m_Content || !viewRect()) return;
    UpdateBounds();
    pointerStartLocal_ = Vector2::zero();
    const Camera* cam = eventData.pointerPressRaycast.eventCamera.get();
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewRect(), eventData.position, cam,
                                                             pointerStartLocal_);
    contentStartPosition_ = m_Content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || !isActiveAndEnabled() || !m_Content || !viewRect()) return;
    Vector2 local;
    const Camera* cam = eventData.pointerPressRaycast.eventCamera.get();
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewRect(), eventData.position,
                                                                  cam, local))
        return;
    UpdateBounds();
    Vector2 pointerDelta = local - pointerStartLocal_;
    Vector2 position = contentStartPosition_ + pointerDelta;
    Vector2 offset = CalculateOffset(position - m_Content->anchoredPosition());
    position += offset;
    if (m_MovementType == MovementType::Elastic) {
        Vector3 viewSize = viewBounds_.size();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewSize.x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewSize.y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* content = m_Content.get();
    if (!content) return;
    UpdateBounds();
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::zero());
    if (dt > 0) {
        if (!dragging_ && (offset != Vector2::zero() || velocity_ != Vector2::zero())) {
            Vector2 position = content->anchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                if (m_MovementType == MovementType::Elastic && offset[axis] != 0) {
                    float speed = velocity_[axis];
                    position[axis] =
                        Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed,
                                          m_Elasticity, Mathf::Infinity, dt);
                    if (std::fabs(speed) < 1) speed = 0;
                    velocity_[axis] = speed;
                } else if (m_Inertia) {
                    velocity_[axis] *= std::pow(m_DecelerationRate, dt);
                    if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
                    position[axis] += velocity_[axis] * dt;
                } else {
                    velocity_[axis] = 0;
                }
            }
            if (m_MovementType == MovementType::Clamped) {
                offset = CalculateOffset(position - content->anchoredPosition());
                position += offset;
            }
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && m_Inertia) {
            Vector2 newVelocity = (content->anchoredPosition() - prevPosition_) / dt;
            velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10);
        }
    }
    if (!hasPrev_ || !SameBounds(viewBounds_, prevViewBounds_) ||
        !SameBounds(contentBounds_, prevContentBounds_) ||
        content->anchoredPosition() != prevPosition_) {
        bool first = !hasPrev_;
        UpdatePrevData();
        if (!first) m_OnValueChanged.Invoke(normalizedPosition());
    }
}

void ScrollRect::UpdatePrevData() {
    if (auto* content = m_Content.get()) prevPosition_ = content->anchoredPosition();
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    hasPrev_ = true;
}

Vector2 ScrollRect::normalizedPosition() const {
    const_cast<ScrollRect*>(this)->UpdateBounds();
    Vector2 out;
    for (int axis = 0; axis < 2; ++axis) {
        float contentSize = contentBounds_.size()[axis];
        float viewSize = viewBounds_.size()[axis];
        float contentMin = contentBounds_.min()[axis];
        float viewMin = viewBounds_.min()[axis];
        if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize))
            out[axis] = viewMin > contentMin ? 1.0f : 0.0f;
        else
            out[axis] = (viewMin - contentMin) / (contentSize - viewSize);
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(const Vector2& value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* content = m_Content.get();
    if (!content) return;
    UpdateBounds();
    float hiddenLength = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    float contentBoundsMinPosition = viewBounds_.min()[axis] - value * hiddenLength;
    float newAnchoredPosition =
        content->anchoredPosition()[axis] + contentBoundsMinPosition - contentBounds_.min()[axis];
    Vector2 anchored = content->anchoredPosition();
    if (std::fabs(anchored[axis] - newAnchoredPosition) > 0.01f) {
        anchored[axis] = newAnchoredPosition;
        content->SetAnchoredPosition(anchored);
        velocity_[axis] = 0;
        UpdateBounds();
    }
}

void ScrollRect::OnEnable() {
    hasPrev_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vector2::zero();
}

}  // namespace engine

ENGINE_REGISTER(engine::ScrollRect, engine::GameBehaviour, "Engine.UI.ScrollRect",
                t.Field("m_Content", &engine::ScrollRect::m_Content);
                t.Field("m_Viewport", &engine::ScrollRect::m_Viewport);
                t.Field("m_Horizontal", &engine::ScrollRect::m_Horizontal);
                t.Field("m_Vertical", &engine::ScrollRect::m_Vertical);
                t.Field("m_MovementType", &engine::ScrollRect::m_MovementType);
                t.Field("m_Elasticity", &engine::ScrollRect::m_Elasticity);
                t.Field("m_Inertia", &engine::ScrollRect::m_Inertia);
                t.Field("m_DecelerationRate", &engine::ScrollRect::m_DecelerationRate);
                t.Field("m_OnValueChanged", &engine::ScrollRect::m_OnValueChanged))
