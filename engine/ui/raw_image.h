#pragma once
// A graphic showing a whole texture (or the part of it its uv rectangle names). Like Image, only
// what the game drives is modelled: the texture and the rectangle.
//
// Content: "Engine.UI.RawImage", fields "m_Texture", "m_UVRect" [x, y, width, height].
#include "engine/math/rect.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace engine {

class RawImage : public Graphic {
    ENGINE_OBJECT(RawImage, Graphic)
public:
    Texture* texture() const { return m_Texture.get(); }
    // A change marks the material dirty.
    void SetTexture(Texture* texture);
    Rect uvRect() const { return m_UVRect; }
    // A change marks the geometry dirty.
    void SetUVRect(const Rect& rect);

private:
    Ref<Texture> m_Texture;
    Rect m_UVRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
