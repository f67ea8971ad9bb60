#include "engine/ui/raw_image.h"

#include "engine/content/field_codec.h"

namespace engine {

void RawImage::SetTexture(Texture* texture) {
    if (m_Texture.get() == texture) return;
    m_Texture = texture;
    SetMaterialDirty();
}

void RawImage::SetUVRect(const Rect& rect) {
    if (m_UVRect == rect) return;
    m_UVRect = rect;
    SetVerticesDirty();
}

}  // namespace engine

ENGINE_REGISTER(engine::RawImage, engine::Graphic, "Engine.UI.RawImage",
                t.Field("m_Texture", &engine::RawImage::m_Texture);
                t.Field("m_UVRect", &engine::RawImage::m_UVRect))
