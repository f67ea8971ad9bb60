/*
 * Works out one scale from the main camera's aspect and applies it to the background when the
 * component starts. This happens once, so a later change of aspect does not rescale the
 * background.
 */
#include "coloring/screen/coloring_bg_size_adjuster.h"

#include <algorithm>

#include "core/extensions/tamblin_utils.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"

namespace QXV::UI::Coloring {

float ColoringBGSizeAdjuster::ScaleForAspect(float aspect) const {
    const float s = Tamblin::Utils::RemapValue(aspect, 4.0f / 3.0f, 16.0f / 9.0f,
                                               scaleAtfourToThree, scaleAtSixteenToNine);
    // The bounds are sorted because std::clamp needs the lower one first, and with the default
    // values the 4:3 scale, 0.155, is the larger. An aspect wider than 16:9 thus stays at 0.124 or
    // above.
    return std::clamp(s, std::min(scaleAtSixteenToNine, scaleAtfourToThree),
                      std::max(scaleAtSixteenToNine, scaleAtfourToThree));
}

void ColoringBGSizeAdjuster::Start() {
    auto* camera = engine::Camera::main();
    auto* background = BGImageTransform.get();
    if (!camera || !background) return;
    const float s = ScaleForAspect(camera->aspect());
    background->SetLocalScale({s, s, s});
}

}  // namespace QXV::UI::Coloring

ENGINE_REGISTER(QXV::UI::Coloring::ColoringBGSizeAdjuster, engine::GameBehaviour,
                "QXV.UI.Coloring.ColoringBGSizeAdjuster",
                t.Field("BGImageTransform",
                        &QXV::UI::Coloring::ColoringBGSizeAdjuster::BGImageTransform);
                t.Field("scaleAtfourToThree",
                        &QXV::UI::Coloring::ColoringBGSizeAdjuster::scaleAtfourToThree);
                t.Field("scaleAtSixteenToNine",
                        &QXV::UI::Coloring::ColoringBGSizeAdjuster::scaleAtSixteenToNine))
