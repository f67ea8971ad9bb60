#pragma once
// A sprite graphic. Only what the game drives is modelled: which sprite it shows (its own, or an
// override set by code in its place), whether it keeps the sprite's aspect, and the filled form
// (progress bars, hold rings): how much of it is drawn and how the part is cut. The sprite is
// content the headless renderer never draws.
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic {
    ENGINE_OBJECT(Image, Graphic)
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    // How a filled image is cut: along an axis or as a pie about a corner, an edge's middle or
    // the centre. The origin is the edge or corner the fill starts from (0 left, bottom or
    // bottom-left, counting on as the method's names in content do).
    enum class FillMethod {
        Horizontal = 0,
        Vertical = 1,
        Radial90 = 2,
        Radial180 = 3,
        Radial360 = 4
    };

    Sprite* sprite() const { return m_Sprite.get(); }
    // A change marks the geometry dirty.
    void SetSprite(Sprite* sprite);
    // Shown in place of the sprite while set; reads as the sprite when none is.
    Sprite* overrideSprite() const { return m_OverrideSprite ? m_OverrideSprite.get() : sprite(); }
    void SetOverrideSprite(Sprite* sprite);
    bool preserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool value);
    Type type() const { return m_Type; }
    void SetType(Type value);
    // 0..1 of a filled image that is drawn; clamped, and a change marks the geometry dirty.
    float fillAmount() const { return m_FillAmount; }
    void SetFillAmount(float value);
    FillMethod fillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod value);
    int fillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(int value);
    bool fillClockwise() const { return m_FillClockwise; }
    void SetFillClockwise(bool value);

private:
    Ref<Sprite> m_Sprite;
    Ref<Sprite> m_OverrideSprite;
    bool m_PreserveAspect = false;
    Type m_Type = Type::Simple;
    float m_FillAmount = 1.0f;
    FillMethod m_FillMethod = FillMethod::Radial360;
    int m_FillOrigin = 0;
    bool m_FillClockwise = true;
};

}  // namespace engine
