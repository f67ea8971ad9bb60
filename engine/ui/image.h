#pragma once
// A sprite graphic. Only what the game drives is modelled: which sprite it shows and the filled
// form's amount (progress bars). The sprite is content the headless renderer never draws.
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic {
    ENGINE_OBJECT(Image, Graphic)
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };

    Sprite* sprite() const { return m_Sprite.get(); }
    // A change marks the geometry dirty.
    void SetSprite(Sprite* sprite);
    Type type() const { return m_Type; }
    void SetType(Type value);
    // 0..1 of a filled image that is drawn; clamped, and a change marks the geometry dirty.
    float fillAmount() const { return m_FillAmount; }
    void SetFillAmount(float value);

private:
    Ref<Sprite> m_Sprite;
    Type m_Type = Type::Simple;
    float m_FillAmount = 1.0f;
};

}  // namespace engine
