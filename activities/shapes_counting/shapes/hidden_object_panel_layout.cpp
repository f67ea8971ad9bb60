/*
 * Picks one of two panel layouts from the screen's aspect ratio and computes the sizes of the two
 * areas, without touching any scene object.
 */
#include "activities/shapes_counting/shapes/hidden_object_panel_layout.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace Tamblin::Activities::Shapes::Scripts::Screens::HiddenObjectScreen {

HiddenObjectPanelType PanelTypeForAspect(float aspect) {
    int rounded = engine::Mathf::RoundToInt(aspect);
    // The rounded value is whole, so only exactly 1 passes: 0.4 rounds to 0 and gives Wide, as 2
    // does.
    return std::abs(static_cast<float>(rounded) - 1.0f) < 0.1f ? HiddenObjectPanelType::High
                                                               : HiddenObjectPanelType::Wide;
}

HiddenObjectPanelAreas PanelAreas(HiddenObjectPanelType type, engine::Vector2 panel,
                                  engine::Vector2 hints, const engine::RectOffset& padding) {
    if (type == HiddenObjectPanelType::High)
        return {{panel.x, hints.y}, {panel.x, panel.y - hints.y}};
    // A panel of 1600 by 900 with hints 300 wide and paddings of 20 gives 1600 - 300 - 200 - 40 -
    // 30 = 1030 across and 900 - 40 - 30 = 830 down.
    float width = panel.x - hints.x - kWidePanelReserve - static_cast<float>(padding.left()) -
                  static_cast<float>(padding.right()) - kWidePanelMargin;
    float height = panel.y - static_cast<float>(padding.top()) -
                   static_cast<float>(padding.bottom()) - kWidePanelMargin;
    return {{hints.x, panel.y}, {width, height}};
}

}  // namespace Tamblin::Activities::Shapes::Scripts::Screens::HiddenObjectScreen
