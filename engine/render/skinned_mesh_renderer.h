#pragma once
// A mesh deformed by its blend shapes: a weight per shape, by index (0 to 100 in the content's
// scale, any float accepted). The headless engine keeps the weights for whoever reads them; the
// bounds are its mesh's, as a mesh renderer's.
//
// Content: "Engine.SkinnedMeshRenderer", fields "m_Mesh" and "m_BlendShapeWeights" beside the
// renderer's.
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
    ENGINE_OBJECT(SkinnedMeshRenderer, Renderer)
public:
    Mesh* sharedMesh() const { return m_Mesh.get(); }
    void SetSharedMesh(Mesh* mesh) { m_Mesh = mesh; }

    // 0 for a shape never set; std::out_of_range for a negative index.
    float GetBlendShapeWeight(int index) const;
    // Grows the list to the index; std::out_of_range for a negative index.
    void SetBlendShapeWeight(int index, float value);

    Bounds bounds() const override;

private:
    Ref<Mesh> m_Mesh;
    std::vector<float> m_BlendShapeWeights;
};

}  // namespace engine
