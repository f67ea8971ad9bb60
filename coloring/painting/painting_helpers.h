#pragma once
// The drawing steps the layers and the painting manager share, and the touch helpers of the
// gestures. Drawing goes through the one active render target: StartDraw makes a render texture
// the target with the unit square covering it, the layers send quads, EndDraw pops and clears
// the target, so steps never nest.
#include <array>
#include <memory>

#include "engine/input/input.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"

namespace engine {
class Material;
class RenderTexture;
class Texture;
}  // namespace engine

namespace QXV::Painting {

class PaintingConstants {
public:
    // The graphics device is one of the OpenGL kinds: canvas y runs upwards in the target.
    static bool IsOpenGL();
};

// A corner of a quad: its canvas position, its place in the dab texture (first coordinates)
// and its canvas position again for the pattern (second coordinates).
struct QuadCorner {
    engine::Vector2 position;
    engine::Vector2 uv0;
    engine::Vector2 uv1;
};

class PaintingHelpers {
public:
    // A square canvas texture: 32-bit ARGB, sRGB, no depth, no mip maps, one sample.
    static std::shared_ptr<engine::RenderTexture> CreateRenderTexture(int width, int height);
    // Copies the source unchanged over the whole target with the copy material (between
    // StartDraw and EndDraw, so both back ends give the same picture). Nothing without a target
    // or a material.
    static void CopyTexture(engine::Texture* source, engine::RenderTexture* target,
                            engine::Material* copyMaterial);

    // Marks the target as drawn over without a clear, makes it active, pushes the transform and
    // loads the unit square: left 0, right 1; bottom 0, top 1 on OpenGL, else bottom 1, top 0.
    static void StartDraw(engine::RenderTexture* target);
    // Pops the transform and clears the active target.
    static void EndDraw();

    // One batch of quads drawn with the material's first pass and one vertex colour; without a
    // material (or a program for its shader) the batch draws nothing.
    static void BeginQuads(engine::Material* material, const engine::Color& vertexColor);
    // Corners top-left, top-right, bottom-right, bottom-left.
    static void Quad(const std::array<QuadCorner, 4>& corners);
    static void EndQuads();
    // One batch holding a single quad over the whole canvas, coordinates 0 to 1.
    static void FullCanvasQuad(engine::Material* material, const engine::Color& vertexColor);

    // The first touch of the current list with that finger id; without one, the error "No valid
    // touch for id '{0}'" and an empty record (id 0, no pressure) in the cancelled phase.
    static engine::Touch GetTouchForId(int fingerId);
    // Pressures from 1 to the most the screen measures become 1 to 2; a maximum of 1 or less is
    // a screen without pressure sensing, and gives 1.
    static float ClampPressure(float pressure, float maximumPossiblePressure);
    // The interface's event system has the touch's pointer over an interface object.
    static bool IsTouchOverUI(const engine::Touch& touch);
};

}  // namespace QXV::Painting
