#pragma once
// A sprite: a rectangle of a texture drawn as a quad, `pixelsPerUnit` texture pixels to one world
// unit, placed by its pivot. Nothing is drawn; what the game reads back is its size and bounds.
//
// Content: `<path>.asset.json` of type "Engine.Sprite", fields
//   "m_Texture": {"asset": ..} (optional), "m_Rect": [x, y, width, height] (texture pixels; an
//   empty rectangle means the whole texture), "m_Pivot": [0.5, 0.5] (a fraction of the
//   rectangle), "m_PixelsPerUnit": 100.
#include "engine/content/config_asset.h"
#include "engine/math/bounds.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/render/texture2d.h"

namespace engine {

class Sprite : public ConfigAsset {
    ENGINE_OBJECT(Sprite, ConfigAsset)
public:
    // A new sprite, owned by the asset store. `pivot` is a fraction of the rectangle.
    static Sprite* Create(Texture2D* texture, const Rect& rect, const Vector2& pivot = {0.5f, 0.5f},
                          float pixelsPerUnit = 100.0f);

    Texture2D* texture() const { return m_Texture.get(); }
    // The texture pixels it shows.
    Rect rect() const;
    // The pivot in pixels from the rectangle's lower-left corner.
    Vector2 pivot() const;
    float pixelsPerUnit() const { return m_PixelsPerUnit; }
    // In the sprite's own space (world units, pivot at the origin, z 0).
    Bounds bounds() const;

private:
    Ref<Texture2D> m_Texture;
    Rect m_Rect;
    Vector2 m_Pivot{0.5f, 0.5f};
    float m_PixelsPerUnit = 100.0f;
};

}  // namespace engine
