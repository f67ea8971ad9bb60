#pragma once
// Sets the glow of a robot model's own material copies once, when it starts.
#include "engine/math/color.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"

namespace Tamblin::Activities::Shapes::Scripts {

class VorboGlowingController : public engine::GameBehaviour {
    ENGINE_OBJECT(VorboGlowingController, engine::GameBehaviour)
public:
    // The engine's ids of the four shader properties.
    static int _pSmoothness();
    static int _pFresnalPower();
    static int _pFresnalColour();
    static int _pGlowSharpness();

    void Start() override;

    engine::Ref<engine::Renderer> _rend;
    float _smoothness = 0;
    float _fresnalPower = 0;
    engine::Color _fresnalColour;
    float _glowSharpness = 0;
};

}  // namespace Tamblin::Activities::Shapes::Scripts
