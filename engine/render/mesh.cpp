#include "engine/render/mesh.h"

#include <stdexcept>

#include "engine/content/field_codec.h"

namespace engine {

Mesh* Mesh::Create() {
    return ConfigAsset::CreateInstance<Mesh>();
}

Mesh* Mesh::CreateCopy(const Mesh& source) {
    Mesh* copy = Create();
    copy->SetName(source.name() + " Instance");
    copy->m_Vertices = source.m_Vertices;
    copy->m_UV = source.m_UV;
    copy->m_UV2 = source.m_UV2;
    copy->m_Normals = source.m_Normals;
    copy->m_SubMeshes = source.m_SubMeshes;
    return copy;
}

Vector2 Mesh::UV2At(int vertex) const {
    if (m_UV2.empty()) return UVAt(vertex);
    return vertex >= 0 && static_cast<std::size_t>(vertex) < m_UV2.size()
               ? m_UV2[static_cast<std::size_t>(vertex)]
               : Vector2();
}

void Mesh::SetUVs(int channel, std::vector<Vector2> uv) {
    if (channel == 0)
        m_UV = std::move(uv);
    else if (channel == 1)
        m_UV2 = std::move(uv);
    else
        throw std::out_of_range("Mesh::SetUVs: channel " + std::to_string(channel));
}

void Mesh::GetUVs(int channel, std::vector<Vector2>& uv) const {
    if (channel == 0)
        uv = m_UV;
    else if (channel == 1)
        uv = m_UV2;
    else
        throw std::out_of_range("Mesh::GetUVs: channel " + std::to_string(channel));
}

Vector2 Mesh::UVAt(int vertex) const {
    return vertex >= 0 && static_cast<std::size_t>(vertex) < m_UV.size()
               ? m_UV[static_cast<std::size_t>(vertex)]
               : Vector2();
}

void Mesh::SetTriangles(std::vector<int> triangles, int submesh) {
    if (submesh < 0) return;
    if (static_cast<std::size_t>(submesh) >= m_SubMeshes.size())
        m_SubMeshes.resize(static_cast<std::size_t>(submesh) + 1);
    m_SubMeshes[static_cast<std::size_t>(submesh)] = std::move(triangles);
}

const std::vector<int>& Mesh::GetTriangles(int submesh) const {
    static const std::vector<int> kNone;
    return submesh >= 0 && static_cast<std::size_t>(submesh) < m_SubMeshes.size()
               ? m_SubMeshes[static_cast<std::size_t>(submesh)]
               : kNone;
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> sums(m_Vertices.size());
    const int count = vertexCount();
    for (const auto& triangles : m_SubMeshes)
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
            if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
            const Vector3 face =
                Vector3::Cross(m_Vertices[b] - m_Vertices[a], m_Vertices[c] - m_Vertices[a]);
            sums[a] += face, sums[b] += face, sums[c] += face;
        }
    for (auto& n : sums) n = n.normalized();
    m_Normals = std::move(sums);
}

Bounds Mesh::bounds() const {
    if (m_Vertices.empty()) return {};
    Bounds b(m_Vertices.front(), Vector3::zero());
    for (const Vector3& v : m_Vertices) b.Encapsulate(v);
    return b;
}

}  // namespace engine

ENGINE_REGISTER(engine::Mesh, engine::ConfigAsset, "Engine.Mesh",
                t.Field("m_Vertices", &engine::Mesh::m_Vertices);
                t.Field("m_UV", &engine::Mesh::m_UV); t.Field("m_UV2", &engine::Mesh::m_UV2);
                t.Field("m_Normals", &engine::Mesh::m_Normals);
                t.Field("m_SubMeshes", &engine::Mesh::m_SubMeshes))
