#pragma once
// A camera's own sky: beside a camera, its material replaces the scene's sky for that camera
// while the camera clears to the sky box. Headless, the sky is not drawn; game code and tests
// read the material back.
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

class Skybox : public Behaviour {
    ENGINE_OBJECT(Skybox, Behaviour)
public:
    Material* material() const { return m_CustomSkybox.get(); }
    void SetMaterial(Material* material) { m_CustomSkybox = material; }

private:
    Ref<Material> m_CustomSkybox;
};

}  // namespace engine
