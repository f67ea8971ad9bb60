#pragma once
// A scroll view: a content rectangle moved inside a view (the viewport, else the scroll view's
// own rectangle) by dragging, with elastic or clamped edges and inertia.
//
// Bounds are compared in the view's space: the view's rectangle and the box around the
// content's corners. On an axis where the content is smaller than the view it counts as the
// view's size, centred by the content's pivot. The offset that would bring the content back in
// is per axis: the gap at the min edge when the content's min lies right of (or above) the
// view's by more than 0.001, else the gap at the max edge (on y the max edge is tested first);
// Unrestricted has none.
//
// Drag (left button or a touch, while enabled on an active object): the press zeroes the
// velocity; begin-drag stores the pointer's point in the view and the content's anchored
// position; each drag moves the content by the pointer's movement since the begin, then on an
// axis with an offset adds it back (Clamped) or, Elastic, keeps the rubber-band part
// (1 - 1 / (|o| x 0.55 / viewSize + 1)) x viewSize x sign(o) beyond the edge. A disabled axis
// keeps its position.
//
// LateUpdate, by the unscaled delta (none when it is 0): while dragging with inertia the
// velocity follows the movement (lerp towards (pos - previous) / dt by clamp01(10 dt)). Not
// dragging, per axis with an offset or a velocity: Elastic with an offset springs back
// (SmoothDamp towards the bounds over `elasticity` seconds, the velocity zeroed below 1), else
// with inertia the velocity decays by decelerationRate^dt (zeroed below 1) and moves the
// content, else the velocity is zeroed; Clamped then clamps. Whenever the bounds or the content's
// position changed since the last LateUpdate, onValueChanged gets normalizedPosition.
//
// normalizedPosition per axis: (view.min - content.min) / (content.size - view.size), 0 at the
// left or bottom, 1 at the right or top, outside 0..1 when pulled past an edge; content no
// larger than the view gives 1 when view.min > content.min, else 0. Setting it places the
// content so (changes under 0.01 of a pixel ignored) and zeroes that axis's velocity.
#include "engine/events/persistent_call_list.h"
#include "engine/math/bounds.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class ScrollRect : public GameBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
    ENGINE_OBJECT(ScrollRect, GameBehaviour)
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    RectTransform* content() const { return m_Content.get(); }
    void SetContent(RectTransform* content) { m_Content = content; }
    RectTransform* viewport() const { return m_Viewport.get(); }
    void SetViewport(RectTransform* viewport) { m_Viewport = viewport; }
    bool horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool value) { m_Horizontal = value; }
    bool vertical() const { return m_Vertical; }
    void SetVertical(bool value) { m_Vertical = value; }
    MovementType movementType() const { return m_MovementType; }
    void SetMovementType(MovementType value) { m_MovementType = value; }
    float elasticity() const { return m_Elasticity; }
    void SetElasticity(float value) { m_Elasticity = value; }
    bool inertia() const { return m_Inertia; }
    void SetInertia(bool value) { m_Inertia = value; }
    float decelerationRate() const { return m_DecelerationRate; }
    void SetDecelerationRate(float value) { m_DecelerationRate = value; }
    // The viewport, else the scroll view's own rectangle.
    RectTransform* viewRect() const;

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(const Vector2& value) { velocity_ = value; }
    bool isDragging() const { return dragging_; }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(const Vector2& value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    // Stops the movement (velocity zero).
    void StopMovement() { velocity_ = Vector2::zero(); }

    // The calls set in content (one taking the normalised position), then code listeners.
    PersistentCallListOf<Vector2>& onValueChanged() { return m_OnValueChanged; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

protected:
    // The content's box and the view's rectangle in the view's space, as the last update saw.
    void UpdateBounds();
    Bounds contentBounds_;
    Bounds viewBounds_;

private:
    void SetNormalizedPosition(float value, int axis);
    Vector2 CalculateOffset(const Vector2& delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void UpdatePrevData();

    Ref<RectTransform> m_Content;
    Ref<RectTransform> m_Viewport;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    MovementType m_MovementType = MovementType::Elastic;
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    float m_DecelerationRate = 0.135f;
    PersistentCallListOf<Vector2> m_OnValueChanged;

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    Vector2 prevPosition_;
    Bounds prevContentBounds_;
    Bounds prevViewBounds_;
    bool hasPrev_ = false;
};

}  // namespace engine
