#pragma once
// A mesh in the scene: the filter holds which mesh, the renderer draws it with its materials
// (Renderer). The headless engine draws meshes only where code asks (command buffers); the
// renderer's bounds are its mesh's, carried through its object's transform.
//
// Content: "Engine.MeshFilter", field "m_Mesh" ({"asset": ..}); "Engine.MeshRenderer", the
// renderer's fields.
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

class MeshFilter : public Component {
    ENGINE_OBJECT(MeshFilter, Component)
public:
    Mesh* sharedMesh() const { return m_Mesh.get(); }
    void SetSharedMesh(Mesh* mesh) { m_Mesh = mesh; }
    // This filter's own copy of its mesh, made at the first read (it then takes the shared one's
    // place, so sharedMesh gives it too); null without a mesh. Setting a mesh puts it in place as
    // it is.
    Mesh* mesh();
    void SetMesh(Mesh* mesh) { SetSharedMesh(mesh); }

private:
    Ref<Mesh> m_Mesh;
    Ref<Mesh> ownCopy_;  // the copy this filter made
};

// The mesh's box carried through the transform: the box around its eight corners in the world.
Bounds WorldBoundsOf(const Mesh& mesh, const Transform& transform);

class MeshRenderer : public Renderer {
    ENGINE_OBJECT(MeshRenderer, Renderer)
public:
    // The shared mesh of the filter on its object; null when there is none.
    Mesh* mesh() const;

    // A point at its object's position without a mesh.
    Bounds bounds() const override;
};

}  // namespace engine
