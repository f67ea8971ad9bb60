/*
 * Keeps blend shape weights in a list that grows only when a weight is set, and takes the world
 * bounds from the mesh and the transform.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include <stdexcept>

#include "engine/content/field_codec.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"

namespace engine {

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (index < 0) throw std::out_of_range("blend shape index " + std::to_string(index));
    return index < static_cast<int>(m_BlendShapeWeights.size()) ? m_BlendShapeWeights[index] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float value) {
    if (index < 0) throw std::out_of_range("blend shape index " + std::to_string(index));
    // The gap is filled with 0: setting index 3 on an empty list makes four entries, the first
    // three reading 0 as they did before.
    if (index >= static_cast<int>(m_BlendShapeWeights.size()))
        m_BlendShapeWeights.resize(index + 1, 0);
    m_BlendShapeWeights[index] = value;
}

Bounds SkinnedMeshRenderer::bounds() const {
    const Mesh* m = m_Mesh.get();
    // Without a mesh or vertices there is nothing to enclose, so the base class answers.
    if (!m || m->vertexCount() == 0) return Renderer::bounds();
    return WorldBoundsOf(*m, *transform());
}

}  // namespace engine

ENGINE_REGISTER(engine::SkinnedMeshRenderer, engine::Renderer, "Engine.SkinnedMeshRenderer",
                t.Field("m_Mesh", &engine::SkinnedMeshRenderer::m_Mesh);
                t.Field("m_BlendShapeWeights", &engine::SkinnedMeshRenderer::m_BlendShapeWeights))
