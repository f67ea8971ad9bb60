#pragma once
// A mesh: vertex positions with their texture coordinates, and sub-meshes, each a list of
// triangles (three vertex indices apiece, in the mesh's own space). Nothing is drawn in a scene;
// mesh draws (Graphics::DrawMeshNow, command buffers) rasterise it into render textures.
//
// A mesh written by code each frame may instead take raw buffers: a vertex layout (attributes of
// float32 components, interleaved in one stream in layout order), the vertex records as bytes,
// 32-bit (or 16-bit) indices and sub-mesh ranges over them. The positions, normals and first
// texture coordinates read back from the raw records on the next read, so uploads cost a copy.
//
// Content: `<path>.asset.json` of type "Engine.Mesh", fields
//   "m_Vertices": [[x, y, z], ..], "m_UV": [[u, v], ..] (one per vertex, or none),
//   "m_UV2": [[u, v], ..] (the second channel, or none), "m_SubMeshes": [[i0, i1, i2, ..], ..]
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/content/config_asset.h"
#include "engine/math/bounds.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

enum class VertexAttribute {
    Position = 0,
    Normal = 1,
    Tangent = 2,
    Color = 3,
    TexCoord0 = 4,
    TexCoord1 = 5,
};
enum class VertexAttributeFormat { Float32 = 0 };

// One attribute of a vertex record: `dimension` components (1 to 4) of `format`.
struct VertexAttributeDescriptor {
    VertexAttribute attribute = VertexAttribute::Position;
    VertexAttributeFormat format = VertexAttributeFormat::Float32;
    int dimension = 3;
    int stream = 0;  // only stream 0 is kept
};

enum class IndexFormat { UInt16 = 0, UInt32 = 1 };
enum class MeshTopology { Triangles = 0 };

// A sub-mesh as a range of the index buffer.
struct SubMeshDescriptor {
    int indexStart = 0;
    int indexCount = 0;
    MeshTopology topology = MeshTopology::Triangles;
};

// What an upload skips; headless, only DontRecalculateBounds has a meaning (bounds follow the
// vertices anyway), the rest is taken for what callers pass.
enum class MeshUpdateFlags : int {
    Default = 0,
    DontValidateIndices = 1,
    DontResetBoneBounds = 2,
    DontNotifyMeshUsers = 4,
    DontRecalculateBounds = 8,
};
constexpr MeshUpdateFlags operator|(MeshUpdateFlags a, MeshUpdateFlags b) {
    return static_cast<MeshUpdateFlags>(static_cast<int>(a) | static_cast<int>(b));
}

class Mesh : public ConfigAsset {
    ENGINE_OBJECT(Mesh, ConfigAsset)
public:
    // A new empty mesh, owned by the asset store.
    static Mesh* Create();
    // A new mesh holding the same vertices, channels, normals and sub-meshes, named
    // "<name> Instance", owned by the asset store.
    static Mesh* CreateCopy(const Mesh& source);

    const std::vector<Vector3>& vertices() const {
        Decode();
        return m_Vertices;
    }
    // Setting positions, normals or texture coordinates one channel at a time drops the raw
    // vertex buffer (what it held stays in the channels).
    void SetVertices(std::vector<Vector3> vertices) {
        DropRawVertices();
        m_Vertices = std::move(vertices);
    }
    int vertexCount() const {
        return layout_.empty() ? static_cast<int>(m_Vertices.size()) : rawVertexCount_;
    }
    // The first texture coordinates; a vertex without one reads (0, 0).
    const std::vector<Vector2>& uv() const {
        Decode();
        return m_UV;
    }
    void SetUVs(std::vector<Vector2> uv) {
        DropRawVertices();
        m_UV = std::move(uv);
    }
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
    const std::vector<Vector3>& normals() const {
        Decode();
        return m_Normals;
    }
    void SetNormals(std::vector<Vector3> normals) {
        DropRawVertices();
        m_Normals = std::move(normals);
    }
    // Each vertex's normal: the unit sum of (b - a) x (c - a) over the triangles (a, b, c) using
    // it, so larger faces weigh more; zero for a vertex of no triangle.
    void RecalculateNormals();
    // The bounds follow the vertices on every read; kept for code written against a cached box.
    void RecalculateBounds() {}

    // The box around every vertex, in the mesh's space.
    Bounds bounds() const;

    // Raw buffers. The layout replaces the vertex buffer with `vertexCount` zeroed records;
    // std::invalid_argument for a layout that is empty, repeats an attribute, has no position,
    // a dimension outside 1..4 or a stream other than 0, or a negative count.
    void SetVertexBufferParams(int vertexCount, std::span<const VertexAttributeDescriptor> layout);
    // Copies `count` records of `data` from `dataStart` into the buffer at `meshBufferStart`. The
    // record type must be one vertex of the layout; std::out_of_range for a range outside either.
    template <class T>
    void SetVertexBufferData(std::span<const T> data, int dataStart, int meshBufferStart, int count,
                             MeshUpdateFlags flags = MeshUpdateFlags::Default) {
        WriteVertices(std::as_bytes(data), sizeof(T), dataStart, meshBufferStart, count, flags);
    }
    const std::vector<VertexAttributeDescriptor>& vertexAttributes() const { return layout_; }
    // Bytes of one vertex record; 0 without a layout.
    int vertexBufferStride() const { return stride_; }
    std::span<const std::byte> vertexBufferData() const { return rawVertices_; }

    // Replaces the index buffer with `indexCount` zeroed indices; drops the sub-meshes.
    void SetIndexBufferParams(int indexCount, IndexFormat format);
    IndexFormat indexFormat() const { return indexFormat_; }
    // std::out_of_range for a range outside either buffer, std::invalid_argument for a 16-bit
    // buffer given an index above 65535.
    void SetIndexBufferData(std::span<const std::uint32_t> data, int dataStart, int meshBufferStart,
                            int count, MeshUpdateFlags flags = MeshUpdateFlags::Default);
    const std::vector<std::uint32_t>& indexBuffer() const { return indices_; }
    // Sets the sub-mesh count, keeping the first ones; new ones are empty.
    void SetSubMeshCount(int count);
    // Sub-mesh `index` takes the indices of its range (std::out_of_range when the range or the
    // sub-mesh lies outside); they read back through GetTriangles.
    void SetSubMesh(int index, const SubMeshDescriptor& descriptor,
                    MeshUpdateFlags flags = MeshUpdateFlags::Default);
    SubMeshDescriptor GetSubMesh(int index) const;

    // A mesh rewritten often; kept as a mark.
    void MarkDynamic() { dynamic_ = true; }
    bool isDynamic() const { return dynamic_; }

private:
    void WriteVertices(std::span<const std::byte> data, std::size_t recordSize, int dataStart,
                       int meshBufferStart, int count, MeshUpdateFlags flags);
    void Decode() const;
    void DropRawVertices();

    // Read back from the raw records when stale.
    mutable std::vector<Vector3> m_Vertices;
    mutable std::vector<Vector2> m_UV;
    std::vector<Vector2> m_UV2;
    mutable std::vector<Vector3> m_Normals;
    std::vector<std::vector<int>> m_SubMeshes;

    std::vector<VertexAttributeDescriptor> layout_;
    int stride_ = 0;
    int rawVertexCount_ = 0;
    std::vector<std::byte> rawVertices_;
    mutable bool stale_ = false;
    IndexFormat indexFormat_ = IndexFormat::UInt16;
    std::vector<std::uint32_t> indices_;
    std::vector<SubMeshDescriptor> subMeshRanges_;
    bool dynamic_ = false;
};

}  // namespace engine
