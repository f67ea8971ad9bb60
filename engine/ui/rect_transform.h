#pragma once
// The transform of interface objects: a rectangle placed by anchors (fractions of the parent's
// rectangle), a pivot, an anchored position and a size delta. The pivot's place in the parent is
// the local position, so everything that reads a Transform sees the right point.
//
// The anchored position is derived from the local position rather than stored, so code that moves
// the transform directly stays consistent. Changing anything that moves or resizes a rectangle
// keeps the anchored positions of the rectangles below it, as their layout would.
#include <array>

#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/transform.h"
#include "engine/ui/driven_rect_transform_tracker.h"

namespace engine {

class RectTransform : public Transform {
    ENGINE_OBJECT(RectTransform, Transform)
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(const Vector2& v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(const Vector2& v);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(const Vector2& v);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& v);

    // The lower-left and upper-right corners relative to their anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& v);  // the upper-right corner stays
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& v);  // the lower-left corner stays

    // In local space, with the pivot at the origin.
    Rect rect() const;
    // Sets the size on one axis and keeps the anchors and the pivot's place.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // The size of the parent's rectangle; zero when the parent is not a RectTransform.
    Vector2 parentSize() const;

    // What a tracker marked as set by another object (driven_rect_transform_tracker.h), and
    // that object; None and null when nothing drives it.
    DrivenTransformProperties drivenProperties() const { return drivenProperties_; }
    const Object* drivenByObject() const { return drivenBy_.get(); }

private:
    Vector2 AnchorReference()
        const;  // the pivot's place in the parent with a zero anchored position
    template <class Fn>
    void Change(Fn&& fn);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};

    friend class DrivenRectTransformTracker;
    DrivenTransformProperties drivenProperties_ = DrivenTransformProperties::None;
    Ref<const Object> drivenBy_;
};

}  // namespace engine
