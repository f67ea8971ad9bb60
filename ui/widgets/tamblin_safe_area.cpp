/*
 * Reads the current safe area through SafeAreaRules and hands it to the virtual ApplySafeArea,
 * which is empty in the base class and overridden by the two subclasses here. Their Awake caches
 * the rect transform before the first call, since ApplySafeArea works on that cached reference.
 * OnEnable and Update repeat the call, and the state each subclass remembers filters out unchanged
 * values.
 */
#include "ui/widgets/tamblin_safe_area.h"

#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"
#include "ui/widgets/safe_area_rules.h"

template <>
struct engine::EnumNames<Tamblin::UI::SafeArea::AffectedDimension> {
    static const std::vector<std::pair<Tamblin::UI::SafeArea::AffectedDimension, const char*>>&
    Get() {
        return Tamblin::UI::SafeAreaRules::DimensionNames<
            Tamblin::UI::SafeArea::AffectedDimension>();
    }
};
template <>
struct engine::EnumNames<Tamblin::UI::Border> {
    static const std::vector<std::pair<Tamblin::UI::Border, const char*>>& Get() {
        using B = Tamblin::UI::Border;
        // A function-local static is built on the first call and lives on, so the returned
        // reference stays valid.
        static const std::vector<std::pair<B, const char*>> names = {
            {B::TOP, "TOP"}, {B::RIGHT, "RIGHT"}, {B::BOTTOM, "BOTTOM"}, {B::LEFT, "LEFT"}};
        return names;
    }
};

namespace Tamblin::UI {

void SafeArea::OnEnable() {
    ApplySafeArea(SafeAreaRules::Current());
}

void SafeArea::Update() {
    ApplySafeArea(SafeAreaRules::Current());
}

void SafeAreaBoundsSetter::Awake() {
    rTransform = dynamic_cast<engine::RectTransform*>(transform());
    ApplySafeArea(SafeAreaRules::Current());
}

void SafeAreaBoundsSetter::ApplySafeArea(const engine::Rect& safeArea) {
    SafeAreaRules::ApplyBounds(lastSafeArea, rTransform.get(), safeArea, AffectsHorizontal(),
                               AffectsVertical());
}

void SafeAreaBorders::Awake() {
    rTransform = dynamic_cast<engine::RectTransform*>(transform());
    // The size must be taken before the first ApplySafeArea, which may overwrite it; taken later,
    // it would already include an inset.
    if (rTransform) originalDimensions = rTransform->sizeDelta();
    ApplySafeArea(SafeAreaRules::Current());
}

void SafeAreaBorders::ApplySafeArea(const engine::Rect& safeArea) {
    const SafeAreaInsets insets = SafeAreaRules::Insets(safeArea);
    float inset = 0;
    switch (targetBorder) {
        case Border::TOP:
            inset = insets.top;
            break;
        case Border::RIGHT:
            inset = insets.right;
            break;
        case Border::BOTTOM:
            inset = insets.bottom;
            break;
        case Border::LEFT:
            inset = insets.left;
            break;
    }
    // deadspace starts at 0, so an edge without an inset leaves the rectangle untouched from the
    // beginning.
    if (inset == deadspace) return;
    deadspace = inset;
    engine::RectTransform* rect = rTransform.get();
    if (!rect) return;
    // Starting from the original size keeps successive insets from adding up: a height of 100
    // becomes 144 for an inset of 44, then 120 for an inset of 20, not 164.
    engine::Vector2 size = originalDimensions;
    if (targetBorder == Border::TOP || targetBorder == Border::BOTTOM)
        size.y += inset;
    else
        size.x += inset;
    rect->SetSizeDelta(size);
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::SafeArea, engine::GameBehaviour, "Tamblin.UI.SafeArea",
                t.Field("dimension", &Tamblin::UI::SafeArea::dimension))
ENGINE_REGISTER(Tamblin::UI::SafeAreaBoundsSetter, Tamblin::UI::SafeArea,
                "Tamblin.UI.SafeAreaBoundsSetter")
ENGINE_REGISTER(Tamblin::UI::SafeAreaBorders, Tamblin::UI::SafeArea, "Tamblin.UI.SafeAreaBorders",
                t.Field("targetBorder", &Tamblin::UI::SafeAreaBorders::targetBorder))
