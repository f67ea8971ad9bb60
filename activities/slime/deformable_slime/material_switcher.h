#pragma once
// Cycles a renderer through a list of materials; NextMaterial steps to the following one,
// wrapping to the first. Called by scene controls and animation events.
#include <vector>

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"

namespace Tamblin::DeformableSlime {

class MaterialSwitcher : public engine::GameBehaviour {
    ENGINE_OBJECT(MaterialSwitcher, engine::GameBehaviour)
public:
    // For scenes built in code.
    void Set(engine::Renderer* renderer, std::vector<engine::Material*> materials);
    int MaterialIndex() const { return m_MaterialIndex; }

    void Start() override;
    // Needs at least one material.
    void NextMaterial();

private:
    engine::Ref<engine::Renderer> m_Renderer;
    std::vector<engine::Ref<engine::Material>> m_Materials;
    int m_MaterialIndex = 0;
};

}  // namespace Tamblin::DeformableSlime
