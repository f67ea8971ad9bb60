#pragma once
// Drawing whole textures: scaled copies between textures (Blit) and a texture over a rectangle
// of the active target (DrawTexture); meshes (DrawMeshNow); recorded command buffers. All go
// through the software rasteriser like any immediate-mode draw.
#include "engine/math/matrix4x4.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"

namespace engine {

class CommandBuffer;
class Material;
class Mesh;
class RenderTexture;
class Texture;

class Graphics {
public:
    // Copies `source` over the whole of `dest`, scaled (sampled by the source's filter and wrap
    // modes), with the built-in copy program, or with `material` (its "_MainTex" set to the
    // source; pass -1 runs every pass). The unit square is drawn under the plain projection, so
    // on back ends whose targets run top-down the copy lands flipped, and reading it back with
    // ReadPixels flips it again. Afterwards `dest` is the active target. A null `dest` (the
    // screen) draws nothing. Source and dest may be the same texture.
    static void Blit(Texture* source, RenderTexture* dest);
    static void Blit(Texture* source, RenderTexture* dest, Material* material, int pass = -1);
    // Samples source coordinates uv × scale + offset.
    static void Blit(Texture* source, RenderTexture* dest, const Vector2& scale,
                     const Vector2& offset);

    // Draws `texture` over `screenRect` of the active target under the loaded matrices, with
    // alpha blending (or `material`, its "_MainTex" set to the texture). Rectangles run
    // y-downwards as on screens: the texture's top row is at the rectangle's y minimum. A null
    // texture draws nothing.
    static void DrawTexture(const Rect& screenRect, Texture* texture, Material* material = nullptr,
                            int pass = -1);

    // Draws a sub-mesh's triangles into the active target with the pass last bound by
    // Material::SetPass. The pixels get the mesh's texture coordinates (both channels), white
    // and the world position (`matrix`, the mesh's space to the world, applied to the vertex).
    // Where the pass puts vertices is the pass's vertex stage: under the loaded matrices, or at
    // their texture coordinates. No depth is kept: later triangles cover earlier ones. A missing
    // mesh or sub-mesh, or indices outside the mesh, draw nothing.
    static void DrawMeshNow(const Mesh* mesh, const Matrix4x4& matrix, int submesh = 0);

    // Runs the buffer's commands in order. The caller's active target, matrices and bound pass
    // are as they were afterwards.
    static void ExecuteCommandBuffer(const CommandBuffer& buffer);
};

}  // namespace engine
