/*
 * Measures the screen's height in inches once, in Start, and writes the chosen height into the
 * canvas scaler's reference resolution. CanvasHeightFor makes the choice from its arguments and
 * the fields alone, and it relies on smallScreenMaxHeight being below mediumScreenMaxHeight.
 */
#include "ui/widgets/canvas_size_adjuster.h"

#include "engine/app/screen.h"
#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"

namespace Tamblin::UI {

int CanvasSizeAdjuster::CanvasHeightFor(float dpi, float heightPixels) const {
    // The dpi test comes first, so a dpi of 0 never reaches the division.
    if (dpi < 10 || heightPixels / dpi < 1) return mediumScreenCanvasHeight;
    const float inches = heightPixels / dpi;
    // With the default fields, 1080 pixels at 400 dpi are 2.7 inches and give 1000; exactly 3
    // inches already count as medium.
    if (inches < smallScreenMaxHeight) return smallScreenCanvasHeight;
    if (inches < mediumScreenMaxHeight) return mediumScreenCanvasHeight;
    return bigScreenCanvasHeight;
}

void CanvasSizeAdjuster::Start() {
    if (!canvasScaler) canvasScaler = sceneObject()->GetComponent<engine::CanvasScaler>();
    if (!canvasScaler) return;
    const int height =
        CanvasHeightFor(engine::Screen::dpi(), static_cast<float>(engine::Screen::height()));
    // The reference width is kept.
    canvasScaler->SetReferenceResolution(
        {canvasScaler->referenceResolution().x, static_cast<float>(height)});
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::CanvasSizeAdjuster, engine::GameBehaviour,
                "Tamblin.UI.CanvasSizeAdjuster", using C = Tamblin::UI::CanvasSizeAdjuster;
                t.Field("canvasScaler", &C::canvasScaler);
                t.Field("smallScreenCanvasHeight", &C::smallScreenCanvasHeight);
                t.Field("smallScreenMaxHeight", &C::smallScreenMaxHeight);
                t.Field("mediumScreenCanvasHeight", &C::mediumScreenCanvasHeight);
                t.Field("mediumScreenMaxHeight", &C::mediumScreenMaxHeight);
                t.Field("bigScreenCanvasHeight", &C::bigScreenCanvasHeight);
                t.Field("PPI", &C::PPI); t.Field("UseSpecifiedPPI", &C::UseSpecifiedPPI))
