#pragma once
// One colour button of the crayon mixer: a click drops its colour into the tank through the
// colour's container above the funnel.
#include "engine/animation/animator.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace Tamblin::Activities::VorboCrayonFactory::Coloring {

class BlendColor;

class ClickableColor : public engine::GameBehaviour {
    ENGINE_OBJECT(ClickableColor, engine::GameBehaviour)
public:
    engine::Color originalColor = engine::Color::white();
    engine::Ref<engine::Animator> container;
    engine::Ref<BlendColor> blend;

protected:
    void Start() override;
};

}  // namespace Tamblin::Activities::VorboCrayonFactory::Coloring
