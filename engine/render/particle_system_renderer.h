#pragma once
// The renderer that draws a particle system's particles. Nothing is drawn here: it is the
// renderer the game reaches the particles' materials through (shared ones and its own copies,
// as every renderer has), beside the `ParticleSystem` on the same object.
//
// Content: "Engine.ParticleSystemRenderer", with the renderer's fields ("m_Materials",
// "m_SortingLayerName", "m_SortingOrder").
#include "engine/render/renderer.h"

namespace engine {

class ParticleSystemRenderer : public Renderer {
    ENGINE_OBJECT(ParticleSystemRenderer, Renderer)
};

}  // namespace engine
