#pragma once
// One crayon of the custom crayon drawer: the image tinted with its colour, the optional outline
// shown while it is selected, and the container that slides out 30 units when selected.
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Tamblin::Activities::VorboCrayonFactory::Coloring {

class CustomCrayonView : public engine::GameBehaviour {
    ENGINE_OBJECT(CustomCrayonView, engine::GameBehaviour)
public:
    static constexpr float selectedOffset = -30;
    static constexpr float slideDuration = 0.18f;

    engine::Color GetColor() const;
    void SetColor(const engine::Color& color);
    // Without an outline the crayon cannot show a selection, so nothing changes.
    void SetSelected(bool selected, bool animated);

    engine::Ref<engine::Image> crayonColor;
    engine::Ref<engine::Image> selectionStroke;
    engine::Ref<engine::RectTransform> container;
};

}  // namespace Tamblin::Activities::VorboCrayonFactory::Coloring
