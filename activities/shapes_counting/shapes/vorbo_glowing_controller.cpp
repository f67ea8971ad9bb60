/*
 * Writes the glow fields into each material of one renderer when the object starts, finding the
 * shader properties by name. Nothing here writes them again, so a field changed after Start does
 * not reach the materials by itself.
 */
#include "activities/shapes_counting/shapes/vorbo_glowing_controller.h"

#include "engine/content/field_codec.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace Tamblin::Activities::Shapes::Scripts {

// The string must equal the property's name in the shader letter for letter, as in the three
// lookups below.
int VorboGlowingController::_pSmoothness() {
    return engine::Shader::PropertyToID("_Smoothness");
}
int VorboGlowingController::_pFresnalPower() {
    return engine::Shader::PropertyToID("_Fresnal_Power");
}
int VorboGlowingController::_pFresnalColour() {
    return engine::Shader::PropertyToID("_Fresnal_Colour");
}
int VorboGlowingController::_pGlowSharpness() {
    return engine::Shader::PropertyToID("_Glow_Sharpness");
}

void VorboGlowingController::Start() {
    // Without a renderer there is nothing to set, and the object simply stays idle.
    if (!_rend) return;
    for (engine::Material* material : _rend->materials()) {
        // An empty material slot is passed over so that the slots after it still get their values.
        if (!material) continue;
        material->SetFloat(_pSmoothness(), _smoothness);
        material->SetFloat(_pFresnalPower(), _fresnalPower);
        material->SetColor(_pFresnalColour(), _fresnalColour);
        material->SetFloat(_pGlowSharpness(), _glowSharpness);
    }
}

}  // namespace Tamblin::Activities::Shapes::Scripts

namespace sh = Tamblin::Activities::Shapes::Scripts;
using Glow = sh::VorboGlowingController;
ENGINE_REGISTER(Glow, engine::GameBehaviour,
                "Tamblin.Activities.Shapes.Scripts.VorboGlowingController",
                t.Field("_rend", &Glow::_rend);
                t.Field("_smoothness", &Glow::_smoothness);
                t.Field("_fresnalPower", &Glow::_fresnalPower);
                t.Field("_fresnalColour", &Glow::_fresnalColour);
                t.Field("_glowSharpness", &Glow::_glowSharpness))
