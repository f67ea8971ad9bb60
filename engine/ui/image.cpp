#include "engine/ui/image.h"

#include <algorithm>

#include "engine/content/field_codec.h"

namespace engine {

void Image::SetSprite(Sprite* sprite) {
    if (m_Sprite.get() == sprite) return;
    m_Sprite = sprite;
    SetVerticesDirty();
}

void Image::SetType(Type value) {
    if (m_Type == value) return;
    m_Type = value;
    SetVerticesDirty();
}

void Image::SetFillAmount(float value) {
    float clamped = std::clamp(value, 0.0f, 1.0f);
    if (clamped == m_FillAmount) return;
    m_FillAmount = clamped;
    SetVerticesDirty();
}

}  // namespace engine

ENGINE_REGISTER(engine::Image, engine::Graphic, "Engine.UI.Image",
                t.Field("m_Sprite", &engine::Image::m_Sprite);
                t.Field("m_Type", &engine::Image::m_Type);
                t.Field("m_FillAmount", &engine::Image::m_FillAmount))
