/*
 * Polls the platform's safe area on enabling and on each update, and passes it to the subclass's
 * ApplySafeArea. The bounds setter compares it with lastSafeArea, so an unchanged area costs one
 * comparison.
 */
#include "ui/widgets/quillmoth_safe_area.h"

#include "engine/content/field_codec.h"
#include "ui/widgets/safe_area_rules.h"

// Stands before the registration below, whose dimension field has this enumeration type.
template <>
struct engine::EnumNames<Quillmoth::UI::SafeArea::AffectedDimension> {
    static const std::vector<std::pair<Quillmoth::UI::SafeArea::AffectedDimension, const char*>>&
    Get() {
        return Tamblin::UI::SafeAreaRules::DimensionNames<
            Quillmoth::UI::SafeArea::AffectedDimension>();
    }
};

namespace Quillmoth::UI {

using Tamblin::UI::SafeAreaRules;

void SafeArea::OnEnable() {
    ApplySafeArea(SafeAreaRules::Current());
}

void SafeArea::Update() {
    ApplySafeArea(SafeAreaRules::Current());
}

void SafeAreaBoundsSetter::Awake() {
    // Set before the first apply: ApplyBounds remembers the area even when the rectangle is null,
    // and would then skip the anchoring until the area changed. The cast gives null for a
    // transform of another type.
    rTransform = dynamic_cast<engine::RectTransform*>(transform());
    ApplySafeArea(SafeAreaRules::Current());
}

void SafeAreaBoundsSetter::ApplySafeArea(const engine::Rect& safeArea) {
    SafeAreaRules::ApplyBounds(lastSafeArea, rTransform.get(), safeArea, AffectsHorizontal(),
                               AffectsVertical());
}

}  // namespace Quillmoth::UI

ENGINE_REGISTER(Quillmoth::UI::SafeArea, engine::GameBehaviour, "Quillmoth.UI.SafeArea",
                t.Field("dimension", &Quillmoth::UI::SafeArea::dimension))
ENGINE_REGISTER(Quillmoth::UI::SafeAreaBoundsSetter, Quillmoth::UI::SafeArea,
                "Quillmoth.UI.SafeAreaBoundsSetter")
