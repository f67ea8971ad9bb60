/*
 * Steps a renderer through a list of materials: Start applies the one at the current index and
 * NextMaterial moves on, wrapping at the end.
 */
#include "activities/slime/deformable_slime/material_switcher.h"

#include "engine/content/field_codec.h"

namespace Tamblin::DeformableSlime {

void MaterialSwitcher::Set(engine::Renderer* renderer, std::vector<engine::Material*> materials) {
    m_Renderer = renderer;
    // The index is left as it was, and nothing is applied until Start or NextMaterial runs.
    m_Materials.assign(materials.begin(), materials.end());
}

void MaterialSwitcher::Start() {
    // An index outside the list leaves the renderer's material alone.
    if (m_MaterialIndex >= 0 && m_MaterialIndex < static_cast<int>(m_Materials.size()) &&
        m_Renderer)
        m_Renderer->SetSharedMaterial(m_Materials[static_cast<std::size_t>(m_MaterialIndex)].get());
}

void MaterialSwitcher::NextMaterial() {
    const int count = static_cast<int>(m_Materials.size());
    if (count == 0) return;
    // With two materials the index goes 0, 1, 0; it advances even without a renderer.
    m_MaterialIndex = m_MaterialIndex + 1 >= count || m_MaterialIndex < 0 ? 0 : m_MaterialIndex + 1;
    if (m_Renderer)
        m_Renderer->SetSharedMaterial(m_Materials[static_cast<std::size_t>(m_MaterialIndex)].get());
}

using M = MaterialSwitcher;
ENGINE_REGISTER(MaterialSwitcher, engine::GameBehaviour, "Tamblin.DeformableSlime.MaterialSwitcher",
                t.Field("m_Renderer", &M::m_Renderer);
                t.Field("m_Materials", &M::m_Materials);
                t.Field("m_MaterialIndex", &M::m_MaterialIndex);
                t.Method("NextMaterial", &M::NextMaterial))

}  // namespace Tamblin::DeformableSlime
