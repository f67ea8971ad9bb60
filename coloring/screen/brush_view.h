#pragma once
// One tool of the colouring toolbar's tool column: its icons, the stroke shown while it is
// selected (the eraser's own stroke for an eraser) and the container that slides out when it is
// picked.
#include "coloring/painting/layer_descriptor.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace QXV::UI::Coloring {

class BrushView : public engine::GameBehaviour {
    ENGINE_OBJECT(BrushView, engine::GameBehaviour)
public:
    static constexpr float selectedOffset = 30;
    static constexpr float slideDuration = 0.18f;

    void Setup(const QXV::Painting::LayerDescriptor& descriptor);
    // The stroke shows exactly when selected; only an animated change slides the container.
    void SetSelected(bool selected, bool animated);
    void SelectedImageActive(bool active);
    void BrushIconImageActive(bool active);

    engine::Ref<engine::Image> selectedImage;
    engine::Ref<engine::Image> brushIconImage;
    engine::Ref<engine::Image> brushStroke;
    engine::Ref<engine::Image> brushDropShadow;
    engine::Ref<engine::Sprite> eraserStroke;
    engine::Ref<engine::Sprite> eraserDropShadow;
    engine::Ref<engine::RectTransform> container;
    QXV::Painting::LayerDescriptor layerDescriptor;
    engine::Ref<engine::Button> button;
};

}  // namespace QXV::UI::Coloring
