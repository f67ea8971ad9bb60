#pragma once
// The maker's shared screens' safe-area family (Quillmoth.UI), with its own base and
// enumeration; the base has no body of its own, so every subclass supplies ApplySafeArea. It
// behaves as the app screens' one (tamblin_safe_area.h).
#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace Quillmoth::UI {

class SafeArea : public engine::GameBehaviour {
    ENGINE_OBJECT(SafeArea, engine::GameBehaviour)
public:
    enum class AffectedDimension { Horizontal = 0, Vertical = 1, All = 2 };

    AffectedDimension dimension = AffectedDimension::All;
    engine::Rect lastSafeArea;

    virtual void ApplySafeArea(const engine::Rect& safeArea) = 0;

    void OnEnable() override;
    void Update() override;

protected:
    bool AffectsHorizontal() const { return dimension != AffectedDimension::Vertical; }
    bool AffectsVertical() const { return dimension != AffectedDimension::Horizontal; }
};

class SafeAreaBoundsSetter : public SafeArea {
    ENGINE_OBJECT(SafeAreaBoundsSetter, SafeArea)
public:
    engine::Ref<engine::RectTransform> rTransform;

    void Awake() override;
    void ApplySafeArea(const engine::Rect& safeArea) override;
};

}  // namespace Quillmoth::UI
