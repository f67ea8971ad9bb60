/*
 * Reads the current safe area on enabling and on each update and hands it to the virtual
 * ApplySafeArea. SafeAreaBoundsSetter answers by anchoring its rectangle through the shared rules,
 * which do nothing while the area equals lastSafeArea.
 */
#include "ui/widgets/qxv_safe_area.h"

#include "engine/content/field_codec.h"
#include "ui/widgets/safe_area_rules.h"

// The specialization has to be declared before anything uses the names of this enumeration, so it
// precedes the registrations.
template <>
struct engine::EnumNames<QXV::UI::Layout::SafeArea::AffectedDimension> {
    static const std::vector<std::pair<QXV::UI::Layout::SafeArea::AffectedDimension, const char*>>&
    Get() {
        return Tamblin::UI::SafeAreaRules::DimensionNames<
            QXV::UI::Layout::SafeArea::AffectedDimension>();
    }
};

namespace QXV::UI::Layout {

using Tamblin::UI::SafeAreaRules;

void SafeArea::OnEnable() {
    ApplySafeArea(SafeAreaRules::Current());
}

void SafeArea::Update() {
    ApplySafeArea(SafeAreaRules::Current());
}

void SafeAreaBoundsSetter::Awake() {
    // The order matters: an apply with a null rTransform would still store the area in
    // lastSafeArea, and later calls with the same area would return early.
    rTransform = dynamic_cast<engine::RectTransform*>(transform());
    ApplySafeArea(SafeAreaRules::Current());
}

void SafeAreaBoundsSetter::ApplySafeArea(const engine::Rect& safeArea) {
    SafeAreaRules::ApplyBounds(lastSafeArea, rTransform.get(), safeArea, AffectsHorizontal(),
                               AffectsVertical());
}

}  // namespace QXV::UI::Layout

ENGINE_REGISTER(QXV::UI::Layout::SafeArea, engine::GameBehaviour, "QXV.UI.Layout.SafeArea",
                t.Field("dimension", &QXV::UI::Layout::SafeArea::dimension))
ENGINE_REGISTER(QXV::UI::Layout::SafeAreaBoundsSetter, QXV::UI::Layout::SafeArea,
                "QXV.UI.Layout.SafeAreaBoundsSetter")
