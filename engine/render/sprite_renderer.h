#pragma once
// Draws a sprite in the scene: tinted by `color`, mirrored by the flips, ordered among other
// renderers by its sorting layer and order (Renderer). Its bounds are the sprite's, carried
// through its object's transform (a box around the turned and scaled quad); with no sprite, a
// point at its object's position.
//
// Content: "Engine.SpriteRenderer", fields "m_Sprite", "m_Color", "m_FlipX", "m_FlipY", and the
// renderer's ("m_Materials", "m_SortingLayerName", "m_SortingOrder").
#include "engine/math/color.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
    ENGINE_OBJECT(SpriteRenderer, Renderer)
public:
    Sprite* sprite() const { return m_Sprite.get(); }
    void SetSprite(Sprite* sprite) { m_Sprite = sprite; }
    Color color() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }
    bool flipX() const { return m_FlipX; }
    void SetFlipX(bool value) { m_FlipX = value; }
    bool flipY() const { return m_FlipY; }
    void SetFlipY(bool value) { m_FlipY = value; }

    Bounds bounds() const override;

private:
    Ref<Sprite> m_Sprite;
    Color m_Color = Color::white();
    bool m_FlipX = false;
    bool m_FlipY = false;
};

}  // namespace engine
