/*
 * Gives a filter its private mesh copy on demand and computes a mesh renderer's world box. The
 * renderer reads the filter's shared mesh, which is the private copy once one is made.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

Mesh* MeshFilter::mesh() {
    if (!m_Mesh) return nullptr;
    // Once another mesh is set, this no longer matches and the next call copies that one.
    if (ownCopy_ && ownCopy_.get() == m_Mesh.get()) return m_Mesh.get();
    ownCopy_ = Mesh::CreateCopy(*m_Mesh);
    m_Mesh = ownCopy_.get();
    return m_Mesh.get();
}

Mesh* MeshRenderer::mesh() const {
    auto* filter = sceneObject() ? sceneObject()->GetComponent<MeshFilter>() : nullptr;
    // Uses sharedMesh because mesh() would make a copy just for reading bounds.
    return filter ? filter->sharedMesh() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    const Mesh* m = mesh();
    if (!m || m->vertexCount() == 0) return Renderer::bounds();
    return WorldBoundsOf(*m, *transform());
}

Bounds WorldBoundsOf(const Mesh& mesh, const Transform& transform) {
    const Matrix4x4 toWorld = transform.localToWorldMatrix();
    const Bounds local = mesh.bounds();
    // The transformed centre lies within the corners' box, so starting there adds no extra space.
    Bounds out(toWorld.MultiplyPoint3x4(local.center), Vector3::zero());
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i pick max or min for x, y and z: i = 5 takes max x, min y, max z.
        const Vector3 corner(i & 1 ? local.max().x : local.min().x,
                             i & 2 ? local.max().y : local.min().y,
                             i & 4 ? local.max().z : local.min().z);
        out.Encapsulate(toWorld.MultiplyPoint3x4(corner));
    }
    return out;
}

}  // namespace engine

ENGINE_REGISTER(engine::MeshFilter, engine::Component, "Engine.MeshFilter",
                t.Field("m_Mesh", &engine::MeshFilter::m_Mesh))
ENGINE_REGISTER(engine::MeshRenderer, engine::Renderer, "Engine.MeshRenderer")
