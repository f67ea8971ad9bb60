#pragma once
// A mesh: vertex positions with their texture coordinates, and sub-meshes, each a list of
// triangles (three vertex indices apiece, in the mesh's own space). Nothing is drawn in a scene;
// mesh draws (Graphics::DrawMeshNow, command buffers) rasterise it into render textures.
//
// Content: `<path>.asset.json` of type "Engine.Mesh", fields
//   "m_Vertices": [[x, y, z], ..], "m_UV": [[u, v], ..] (one per vertex, or none),
//   "m_UV2": [[u, v], ..] (the second channel, or none), "m_SubMeshes": [[i0, i1, i2, ..], ..]
#include <vector>

#include "engine/content/config_asset.h"
#include "engine/math/bounds.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class Mesh : public ConfigAsset {
    ENGINE_OBJECT(Mesh, ConfigAsset)
public:
    // A new empty mesh, owned by the asset store.
    static Mesh* Create();
    // A new mesh holding the same vertices, channels, normals and sub-meshes, named
    // "<name> Instance", owned by the asset store.
    static Mesh* CreateCopy(const Mesh& source);

    const std::vector<Vector3>& vertices() const { return m_Vertices; }
    void SetVertices(std::vector<Vector3> vertices) { m_Vertices = std::move(vertices); }
    int vertexCount() const { return static_cast<int>(m_Vertices.size()); }
    // The first texture coordinates; a vertex without one reads (0, 0).
    const std::vector<Vector2>& uv() const { return m_UV; }
    void SetUVs(std::vector<Vector2> uv) { m_UV = std::move(uv); }
    Vector2 UVAt(int vertex) const;
    // The second texture coordinates; a mesh without them draws its first ones in both channels.
    const std::vector<Vector2>& uv2() const { return m_UV2; }
    void SetUV2s(std::vector<Vector2> uv) { m_UV2 = std::move(uv); }
    Vector2 UV2At(int vertex) const;
    // Channel 0 or 1; any other channel is std::out_of_range.
    void SetUVs(int channel, std::vector<Vector2> uv);
    void GetUVs(int channel, std::vector<Vector2>& uv) const;

    int subMeshCount() const { return static_cast<int>(m_SubMeshes.size()); }
    // Replaces one sub-mesh's triangles, adding empty sub-meshes up to it.
    void SetTriangles(std::vector<int> triangles, int submesh = 0);
    // Empty for a sub-mesh that does not exist.
    const std::vector<int>& GetTriangles(int submesh) const;

    // One per vertex once set or recalculated; empty before.
    const std::vector<Vector3>& normals() const { return m_Normals; }
    void SetNormals(std::vector<Vector3> normals) { m_Normals = std::move(normals); }
    // Each vertex's normal: the unit sum of (b - a) x (c - a) over the triangles (a, b, c) using
    // it, so larger faces weigh more; zero for a vertex of no triangle.
    void RecalculateNormals();
    // The bounds follow the vertices on every read; kept for code written against a cached box.
    void RecalculateBounds() {}

    // The box around every vertex, in the mesh's space.
    Bounds bounds() const;

private:
    std::vector<Vector3> m_Vertices;
    std::vector<Vector2> m_UV;
    std::vector<Vector2> m_UV2;
    std::vector<Vector3> m_Normals;
    std::vector<std::vector<int>> m_SubMeshes;
};

}  // namespace engine
