#pragma once
// Drawing whole textures: scaled copies between textures (Blit) and a texture over a rectangle
// of the active target (DrawTexture). Both go through the software rasteriser like any
// immediate-mode draw.
#include "engine/math/rect.h"
#include "engine/math/vector2.h"

namespace engine {

class Material;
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
};

}  // namespace engine
