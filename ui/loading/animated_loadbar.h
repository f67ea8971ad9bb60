#pragma once
// The scrolling load bar: each frame the main texture of the bar image's material slides
// sideways by frame time x animationSpeed, wrapped into [0, 1] (one whole texture every 20 s at
// the default speed). The material is the image's own asset, so every graphic that shares it
// scrolls with it; an image without a material scrolls nothing.
#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace Tamblin::UI {

class AnimatedLoadbar : public engine::GameBehaviour {
    ENGINE_OBJECT(AnimatedLoadbar, engine::GameBehaviour)
public:
    float animationSpeed = 0.05f;
    engine::Ref<engine::Image> loadBar;

    engine::Vector2 Offset() const { return offset; }

protected:
    void Update() override;

private:
    engine::Vector2 offset{0, 0};
};

}  // namespace Tamblin::UI
