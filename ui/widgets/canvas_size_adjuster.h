#pragma once
// Picks the canvas's reference height by the screen's physical height when it starts: small
// screens (below smallScreenMaxHeight inches) take smallScreenCanvasHeight, medium ones (below
// mediumScreenMaxHeight) mediumScreenCanvasHeight, bigger ones bigScreenCanvasHeight. A dpi
// below 10, or a screen under an inch, takes the medium height.
#include "engine/scene/component.h"
#include "engine/ui/canvas_scaler.h"

namespace Tamblin::UI {

class CanvasSizeAdjuster : public engine::GameBehaviour {
    ENGINE_OBJECT(CanvasSizeAdjuster, engine::GameBehaviour)
public:
    engine::Ref<engine::CanvasScaler> canvasScaler;  // else the one on this object
    int smallScreenCanvasHeight = 1000;
    float smallScreenMaxHeight = 3;
    int mediumScreenCanvasHeight = 1536;
    float mediumScreenMaxHeight = 6.5f;
    int bigScreenCanvasHeight = 2048;
    float PPI = 96;                // kept for content; not read
    bool UseSpecifiedPPI = false;  // kept for content; not read

    // The reference height for a screen of `heightPixels` at `dpi`.
    int CanvasHeightFor(float dpi, float heightPixels) const;

protected:
    void Start() override;
};

}  // namespace Tamblin::UI
