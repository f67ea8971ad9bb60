#pragma once
// The two layouts of the round-3 panel: High (hint area above the picture area) for screens
// about as wide as high, Wide (hint area beside it) for the others.
#include <cstdint>

#include "engine/math/vector2.h"
#include "engine/ui/layout_group.h"

namespace Tamblin::Activities::Shapes::Scripts::Screens::HiddenObjectScreen {

enum class HiddenObjectPanelType : std::int32_t { High = 0, Wide = 1 };

// High when the aspect ratio (width / height) rounded to the nearest integer, halves to even,
// lies within 0.1 of 1: 1.33 gives High, 1.5 and 1.78 give Wide.
HiddenObjectPanelType PanelTypeForAspect(float aspect);

struct HiddenObjectPanelAreas {
    engine::Vector2 hints;
    engine::Vector2 picture;
};

// The wide layout keeps this much room beside the picture, plus the paddings and a margin.
inline constexpr float kWidePanelReserve = 200.0f;
inline constexpr float kWidePanelMargin = 30.0f;

// The sizes of the hint and picture areas in a panel of size `panel`, the hint area's own size
// being `hints`: High gives the hint area the full width at its own height and the picture the
// rest below; Wide gives the hint area the full height at its own width and the picture what is
// left beside it, less the reserve, the paddings and the margin.
HiddenObjectPanelAreas PanelAreas(HiddenObjectPanelType type, engine::Vector2 panel,
                                  engine::Vector2 hints, const engine::RectOffset& padding);

}  // namespace Tamblin::Activities::Shapes::Scripts::Screens::HiddenObjectScreen
