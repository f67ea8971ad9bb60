#pragma once
// Caps its rectangle's height when it starts: the content's height, at most the canvas
// scaler's reference height less twice the padding. The width stays.
#include "engine/scene/component.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"

namespace Tamblin::UI {

class UIMaxSize : public engine::GameBehaviour {
    ENGINE_OBJECT(UIMaxSize, engine::GameBehaviour)
public:
    engine::Ref<engine::CanvasScaler> canvasScaler;
    float padding = 40;
    engine::Ref<engine::RectTransform> contentRect;

    void AdjustSize();

protected:
    void Start() override { AdjustSize(); }
};

}  // namespace Tamblin::UI
