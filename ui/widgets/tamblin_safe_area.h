#pragma once
// The app screens' safe-area family (Tamblin.UI). A SafeArea applies the platform's safe area
// when enabled and then every frame; each subclass also applies it once when created, after
// taking its own fields, and changes the layout only when the area (or, for the borders, the
// inset) differs from the one applied last, so a rotation shows on the next frame.
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace Tamblin::UI {

class SafeArea : public engine::GameBehaviour {
    ENGINE_OBJECT(SafeArea, engine::GameBehaviour)
public:
    enum class AffectedDimension { Horizontal = 0, Vertical = 1, All = 2 };

    AffectedDimension dimension = AffectedDimension::All;
    engine::Rect lastSafeArea;

    virtual void ApplySafeArea(const engine::Rect& /*safeArea*/) {}

    void OnEnable() override;
    void Update() override;

protected:
    bool AffectsHorizontal() const { return dimension != AffectedDimension::Vertical; }
    bool AffectsVertical() const { return dimension != AffectedDimension::Horizontal; }
};

// Anchors its own rectangle to the safe area on the chosen axes; offsets stay, so with zero
// offsets it covers exactly the safe area.
class SafeAreaBoundsSetter : public SafeArea {
    ENGINE_OBJECT(SafeAreaBoundsSetter, SafeArea)
public:
    engine::Ref<engine::RectTransform> rTransform;

    void Awake() override;
    void ApplySafeArea(const engine::Rect& safeArea) override;
};

enum class Border { TOP = 0, RIGHT = 1, BOTTOM = 2, LEFT = 3 };

// Grows its rectangle from its size at creation by the inset of one screen edge: the height for
// the top and bottom edges, the width for the sides. It compares the inset, not the area.
class SafeAreaBorders : public SafeArea {
    ENGINE_OBJECT(SafeAreaBorders, SafeArea)
public:
    engine::Ref<engine::RectTransform> rTransform;
    Border targetBorder = Border::TOP;
    float deadspace = 0;  // the inset applied last
    engine::Vector2 originalDimensions;

    void Awake() override;
    void ApplySafeArea(const engine::Rect& safeArea) override;
};

}  // namespace Tamblin::UI
