/*
 * Keeps mesh data in two forms: separate channels that readers use, and raw vertex and index
 * buffers filled by uploads. A vertex upload only marks the channels stale, and Decode rebuilds
 * them on the next read, so several uploads in a row cost one decode. Setting positions, normals
 * or first texture coordinates decodes what is pending and then drops the raw records. On the
 * index side the order is SetIndexBufferParams, SetIndexBufferData, SetSubMeshCount, then
 * SetSubMesh, which copies its range into the triangle lists.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

#include "engine/content/field_codec.h"

namespace engine {

Mesh* Mesh::Create() {
    return ConfigAsset::CreateInstance<Mesh>();
}

// Copies field by field, so a field added to Mesh needs a line here too. The stale mark travels
// with the raw records, letting the copy decode a pending upload for itself.
Mesh* Mesh::CreateCopy(const Mesh& source) {
    Mesh* copy = Create();
    copy->SetName(source.name() + " Instance");
    copy->m_Vertices = source.m_Vertices;
    copy->m_UV = source.m_UV;
    copy->m_UV2 = source.m_UV2;
    copy->m_Normals = source.m_Normals;
    copy->m_SubMeshes = source.m_SubMeshes;
    copy->layout_ = source.layout_;
    copy->stride_ = source.stride_;
    copy->rawVertexCount_ = source.rawVertexCount_;
    copy->rawVertices_ = source.rawVertices_;
    copy->stale_ = source.stale_;
    copy->indexFormat_ = source.indexFormat_;
    copy->indices_ = source.indices_;
    copy->subMeshRanges_ = source.subMeshRanges_;
    copy->dynamic_ = source.dynamic_;
    return copy;
}

Vector2 Mesh::UV2At(int vertex) const {
    Decode();
    // The fallback is for the whole channel: if m_UV2 has entries but not for this vertex, the
    // result is Vector2(), not the first channel's value.
    if (m_UV2.empty()) return UVAt(vertex);
    return vertex >= 0 && static_cast<std::size_t>(vertex) < m_UV2.size()
               ? m_UV2[static_cast<std::size_t>(vertex)]
               : Vector2();
}

void Mesh::SetUVs(int channel, std::vector<Vector2> uv) {
    // Only channel 0 is decoded from the raw records, so setting channel 1 can leave them in
    // place.
    if (channel == 0) DropRawVertices();
    if (channel == 0)
        m_UV = std::move(uv);
    else if (channel == 1)
        m_UV2 = std::move(uv);
    else
        throw std::out_of_range("Mesh::SetUVs: channel " + std::to_string(channel));
}

void Mesh::GetUVs(int channel, std::vector<Vector2>& uv) const {
    Decode();
    if (channel == 0)
        uv = m_UV;
    else if (channel == 1)
        uv = m_UV2;
    else
        throw std::out_of_range("Mesh::GetUVs: channel " + std::to_string(channel));
}

Vector2 Mesh::UVAt(int vertex) const {
    Decode();
    return vertex >= 0 && static_cast<std::size_t>(vertex) < m_UV.size()
               ? m_UV[static_cast<std::size_t>(vertex)]
               : Vector2();
}

void Mesh::SetTriangles(std::vector<int> triangles, int submesh) {
    if (submesh < 0) return;
    // Setting sub-mesh 2 on a mesh with none makes three, the first two empty.
    if (static_cast<std::size_t>(submesh) >= m_SubMeshes.size())
        m_SubMeshes.resize(static_cast<std::size_t>(submesh) + 1);
    m_SubMeshes[static_cast<std::size_t>(submesh)] = std::move(triangles);
}

const std::vector<int>& Mesh::GetTriangles(int submesh) const {
    // Static, so the returned reference stays valid after the call.
    static const std::vector<int> kNone;
    return submesh >= 0 && static_cast<std::size_t>(submesh) < m_SubMeshes.size()
               ? m_SubMeshes[static_cast<std::size_t>(submesh)]
               : kNone;
}

void Mesh::RecalculateNormals() {
    // Brings the positions up to date and clears the stale mark, so the next read does not decode
    // over the new normals. A later vertex upload does replace them.
    Decode();
    std::vector<Vector3> sums(m_Vertices.size());
    const int count = vertexCount();
    for (const auto& triangles : m_SubMeshes)
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
            // A triangle with an index outside the vertices is skipped whole, before it is used to
            // subscript.
            if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
            // The cross product is left unnormalized because its length is twice the triangle's
            // area, which gives the weighting. For (0,0,0), (1,0,0), (0,1,0) it is (0,0,1).
            const Vector3 face =
                Vector3::Cross(m_Vertices[b] - m_Vertices[a], m_Vertices[c] - m_Vertices[a]);
            sums[a] += face, sums[b] += face, sums[c] += face;
        }
    for (auto& n : sums) n = n.normalized();
    m_Normals = std::move(sums);
}

Bounds Mesh::bounds() const {
    Decode();
    if (m_Vertices.empty()) return {};
    // Starts as a zero-size box on the first vertex; starting from a default box could take in a
    // point that is no vertex.
    Bounds b(m_Vertices.front(), Vector3::zero());
    for (const Vector3& v : m_Vertices) b.Encapsulate(v);
    return b;
}

namespace {

// Byte offset of an attribute within a record, the sum of the sizes before it, or -1 if the layout
// lacks it. With position 3, normal 3 and TexCoord0 2, TexCoord0 starts at 24 in a 32-byte record.
int AttributeOffset(const std::vector<VertexAttributeDescriptor>& layout, VertexAttribute a,
                    int* dimension) {
    int offset = 0;
    for (const auto& d : layout) {
        if (d.attribute == a) {
            *dimension = d.dimension;
            return offset;
        }
        offset += d.dimension * 4;
    }
    return -1;
}

// The sum is taken in std::size_t, so two large ints do not overflow. An empty range right at the
// end passes.
void CheckRange(int start, int count, std::size_t size, const char* what) {
    if (start < 0 || count < 0 || static_cast<std::size_t>(start) + count > size)
        throw std::out_of_range(std::string("Mesh: ") + what + " range " + std::to_string(start) +
                                "+" + std::to_string(count) + " outside " + std::to_string(size));
}

}  // namespace

void Mesh::SetVertexBufferParams(int vertexCount,
                                 std::span<const VertexAttributeDescriptor> layout) {
    // Every check comes before the first assignment, so a rejected layout leaves the mesh as it
    // was.
    if (vertexCount < 0) throw std::invalid_argument("Mesh: negative vertex count");
    if (layout.empty()) throw std::invalid_argument("Mesh: empty vertex layout");
    bool position = false;
    int stride = 0;
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const auto& d = layout[i];
        if (d.dimension < 1 || d.dimension > 4 || d.stream != 0)
            throw std::invalid_argument("Mesh: vertex attribute of dimension " +
                                        std::to_string(d.dimension) + " in stream " +
                                        std::to_string(d.stream));
        for (std::size_t j = 0; j < i; ++j)
            if (layout[j].attribute == d.attribute)
                throw std::invalid_argument("Mesh: vertex attribute given twice");
        position = position || d.attribute == VertexAttribute::Position;
        stride += d.dimension * 4;
    }
    if (!position) throw std::invalid_argument("Mesh: vertex layout without a position");
    layout_.assign(layout.begin(), layout.end());
    stride_ = stride;
    rawVertexCount_ = vertexCount;
    rawVertices_.assign(static_cast<std::size_t>(vertexCount) * stride, std::byte{});
    // The old channels no longer match the buffer; the next read replaces them with the zeroed
    // records.
    stale_ = true;
}

void Mesh::WriteVertices(std::span<const std::byte> data, std::size_t recordSize, int dataStart,
                         int meshBufferStart, int count, MeshUpdateFlags) {
    // Equality with the stride of a non-empty layout also means recordSize is not zero in the
    // division below.
    if (layout_.empty() || recordSize != static_cast<std::size_t>(stride_))
        throw std::invalid_argument("Mesh: vertex records of " + std::to_string(recordSize) +
                                    " bytes for a layout of " + std::to_string(stride_));
    CheckRange(dataStart, count, data.size() / recordSize, "vertex data");
    CheckRange(meshBufferStart, count, static_cast<std::size_t>(rawVertexCount_), "vertex buffer");
    // Nothing was written, so the channels need no new decode.
    if (count == 0) return;
    std::memcpy(rawVertices_.data() + static_cast<std::size_t>(meshBufferStart) * recordSize,
                data.data() + static_cast<std::size_t>(dataStart) * recordSize,
                static_cast<std::size_t>(count) * recordSize);
    stale_ = true;
}

// Const because the getters call it; the channels and the mark it changes are mutable. Tangents,
// colours and TexCoord1 stay in the raw bytes only.
void Mesh::Decode() const {
    if (!stale_) return;
    stale_ = false;
    const auto n = static_cast<std::size_t>(rawVertexCount_);
    auto read = [&](VertexAttribute a, int wanted, auto& out, auto zero) {
        int dimension = 0;
        const int offset = AttributeOffset(layout_, a, &dimension);
        // A channel missing from the layout is emptied, dropping values set earlier.
        if (offset < 0) {
            out.clear();
            return;
        }
        out.assign(n, zero);
        // Copies the components both sides have: a two-component position keeps the default z, and
        // a fourth component is ignored. The memcpy needs the vector types to start with their
        // floats, packed in order.
        const int used = std::min(dimension, wanted);
        for (std::size_t i = 0; i < n; ++i)
            std::memcpy(&out[i], rawVertices_.data() + i * stride_ + offset,
                        static_cast<std::size_t>(used) * 4);
    };
    read(VertexAttribute::Position, 3, m_Vertices, Vector3());
    read(VertexAttribute::Normal, 3, m_Normals, Vector3());
    read(VertexAttribute::TexCoord0, 2, m_UV, Vector2());
}

void Mesh::DropRawVertices() {
    if (layout_.empty()) return;
    // Must come before the clearing, or records uploaded since the last read would be lost. It
    // also leaves the mark clear, so no later read decodes the emptied buffer.
    Decode();
    layout_.clear();
    stride_ = 0;
    rawVertexCount_ = 0;
    rawVertices_.clear();
}

void Mesh::SetIndexBufferParams(int indexCount, IndexFormat format) {
    if (indexCount < 0) throw std::invalid_argument("Mesh: negative index count");
    indexFormat_ = format;
    indices_.assign(static_cast<std::size_t>(indexCount), 0u);
    // Ranges and triangle lists go together, including lists given through SetTriangles, so
    // SetSubMeshCount has to be called again before SetSubMesh.
    subMeshRanges_.clear();
    m_SubMeshes.clear();
}

void Mesh::SetIndexBufferData(std::span<const std::uint32_t> data, int dataStart,
                              int meshBufferStart, int count, MeshUpdateFlags) {
    CheckRange(dataStart, count, data.size(), "index data");
    CheckRange(meshBufferStart, count, indices_.size(), "index buffer");
    // Indices are held as 32 bits in either format; UInt16 only limits their values, 65535 passing
    // and 65536 throwing. The scan finishes before the copy, so a throw changes nothing.
    if (indexFormat_ == IndexFormat::UInt16)
        for (int i = 0; i < count; ++i)
            if (data[static_cast<std::size_t>(dataStart + i)] > 0xFFFFu)
                throw std::invalid_argument("Mesh: index above 65535 in a 16-bit index buffer");
    std::copy_n(data.begin() + dataStart, count, indices_.begin() + meshBufferStart);
}

void Mesh::SetSubMeshCount(int count) {
    if (count < 0) throw std::invalid_argument("Mesh: negative sub-mesh count");
    // Both lists are resized together because SetSubMesh checks its index against the ranges alone
    // and then subscripts m_SubMeshes.
    subMeshRanges_.resize(static_cast<std::size_t>(count));
    m_SubMeshes.resize(static_cast<std::size_t>(count));
}

void Mesh::SetSubMesh(int index, const SubMeshDescriptor& descriptor, MeshUpdateFlags) {
    if (index < 0 || static_cast<std::size_t>(index) >= subMeshRanges_.size())
        throw std::out_of_range("Mesh: sub-mesh " + std::to_string(index));
    CheckRange(descriptor.indexStart, descriptor.indexCount, indices_.size(), "sub-mesh");
    subMeshRanges_[static_cast<std::size_t>(index)] = descriptor;
    // Start 6 and count 3 copy indices 6, 7 and 8. This is a snapshot: a later SetIndexBufferData
    // reaches the triangles only after another SetSubMesh.
    auto begin = indices_.begin() + descriptor.indexStart;
    m_SubMeshes[static_cast<std::size_t>(index)].assign(begin, begin + descriptor.indexCount);
}

SubMeshDescriptor Mesh::GetSubMesh(int index) const {
    // Ranges come from SetSubMesh only, so a sub-mesh added by SetTriangles alone reads as an
    // empty range.
    return index >= 0 && static_cast<std::size_t>(index) < subMeshRanges_.size()
               ? subMeshRanges_[static_cast<std::size_t>(index)]
               : SubMeshDescriptor{};
}

}  // namespace engine

// Registers the channels and triangle lists; the raw buffers, layout and ranges have no field.
ENGINE_REGISTER(engine::Mesh, engine::ConfigAsset, "Engine.Mesh",
                t.Field("m_Vertices", &engine::Mesh::m_Vertices);
                t.Field("m_UV", &engine::Mesh::m_UV); t.Field("m_UV2", &engine::Mesh::m_UV2);
                t.Field("m_Normals", &engine::Mesh::m_Normals);
                t.Field("m_SubMeshes", &engine::Mesh::m_SubMeshes))
