#pragma once
// Immediate-mode drawing into the active render target (RenderTexture::active): a model-view and
// a projection matrix with a stack, and batches of triangles or quads between Begin and End,
// each vertex taking the current colour and two texture-coordinate channels. End rasterises the
// batch with the pass last bound by Material::SetPass, clipped to the target: nothing is ever
// written outside it. Pixel centres are sampled (a pixel is covered when its centre is inside,
// edges shared by two triangles covered once); a quad is two triangles, (0, 1, 2) and (2, 3, 0).
//
// Clip space runs -1..1 on both axes. On OpenGL back ends clip y = -1 is the target's bottom row
// (row 0); on the others render targets run top-down, so clip y = +1 lands on row 0: code that
// wants the same picture on both loads a projection flipped there (see
// SystemInfo::graphicsUVStartsAtTop). State is per world.
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector3.h"

namespace engine {

class GL {
public:
    static constexpr int TRIANGLES = 4;
    static constexpr int QUADS = 7;

    // Saves (and restores) both the model-view and the projection matrix.
    static void PushMatrix();
    static void PopMatrix();
    // Projection: the unit square, x and y 0..1 (z -1..100); model-view: identity.
    static void LoadOrtho();
    static void LoadIdentity();
    static void LoadProjectionMatrix(const Matrix4x4& projection);
    static void MultMatrix(const Matrix4x4& m);
    static Matrix4x4 modelview();
    static void SetModelview(const Matrix4x4& m);

    // Begins a batch of TRIANGLES or QUADS (another mode draws nothing).
    static void Begin(int mode);
    // Draws the batch; vertices left over from an unfinished primitive are dropped.
    static void End();
    static void Color(const engine::Color& c);
    static void TexCoord2(float x, float y);
    static void TexCoord(const Vector3& v) { TexCoord2(v.x, v.y); }
    // Channels 0 and 1; others are ignored.
    static void MultiTexCoord2(int unit, float x, float y);
    static void MultiTexCoord(int unit, const Vector3& v) { MultiTexCoord2(unit, v.x, v.y); }
    static void Vertex3(float x, float y, float z);
    static void Vertex(const Vector3& v) { Vertex3(v.x, v.y, v.z); }

    // Fills the active target with the colour (given in linear light); depth is not kept.
    static void Clear(bool clearDepth, bool clearColor, const engine::Color& backgroundColor,
                      float depth = 1.0f);
};

}  // namespace engine
