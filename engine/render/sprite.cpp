/*
 * Makes sprites and derives their size, pixel pivot and world bounds from four registered fields.
 * The pivot and bounds start from rect(), so an empty rectangle means the whole texture there too.
 */
#include "engine/render/sprite.h"

#include "engine/content/field_codec.h"

namespace engine {

Sprite* Sprite::Create(Texture2D* texture, const Rect& rect, const Vector2& pivot,
                       float pixelsPerUnit) {
    auto* s = ConfigAsset::CreateInstance<Sprite>();
    s->m_Texture = texture;
    s->m_Rect = rect;
    s->m_Pivot = pivot;
    s->m_PixelsPerUnit = pixelsPerUnit;
    return s;
}

Rect Sprite::rect() const {
    if ((m_Rect.width <= 0 || m_Rect.height <= 0) && m_Texture)
        return Rect(0, 0, static_cast<float>(m_Texture->width()),
                    static_cast<float>(m_Texture->height()));
    return m_Rect;
}

Vector2 Sprite::pivot() const {
    Rect r = rect();
    return {r.width * m_Pivot.x, r.height * m_Pivot.y};
}

Bounds Sprite::bounds() const {
    Rect r = rect();
    // A scale of zero or less counts as 1, which keeps the divisions below finite.
    float ppu = m_PixelsPerUnit > 0 ? m_PixelsPerUnit : 1.0f;
    Vector2 size = r.size() / ppu;
    // For a 100 × 50 rectangle with pivot (0, 0) at 100 pixels per unit this is (50, 25) / 100 =
    // (0.5, 0.25).
    Vector2 centre = (r.size() * 0.5f - pivot()) / ppu;
    return Bounds(Vector3(centre.x, centre.y, 0), Vector3(size.x, size.y, 0));
}

}  // namespace engine

ENGINE_REGISTER(engine::Sprite, engine::ConfigAsset, "Engine.Sprite",
                t.Field("m_Texture", &engine::Sprite::m_Texture);
                t.Field("m_Rect", &engine::Sprite::m_Rect);
                t.Field("m_Pivot", &engine::Sprite::m_Pivot);
                t.Field("m_PixelsPerUnit", &engine::Sprite::m_PixelsPerUnit))
