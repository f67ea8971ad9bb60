/*
 * Changes what an image shows and how it is filled, marking the geometry dirty only when a stored
 * value differs. Each setter compares first, stores, then calls SetVerticesDirty, so setting the
 * same value again costs nothing further. The name table and the registration at the end tie the
 * fields to content by name; the override sprite is not among them.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/content/field_codec.h"

namespace engine {

template <>
struct EnumNames<Image::FillMethod> {
    static const std::vector<std::pair<Image::FillMethod, const char*>>& Get() {
        static const std::vector<std::pair<Image::FillMethod, const char*>> names = {
            {Image::FillMethod::Horizontal, "Horizontal"},
            {Image::FillMethod::Vertical, "Vertical"},
            {Image::FillMethod::Radial90, "Radial90"},
            {Image::FillMethod::Radial180, "Radial180"},
            {Image::FillMethod::Radial360, "Radial360"}};
        return names;
    }
};

void Image::SetSprite(Sprite* sprite) {
    if (m_Sprite.get() == sprite) return;
    m_Sprite = sprite;
    SetVerticesDirty();
}

void Image::SetOverrideSprite(Sprite* sprite) {
    if (m_OverrideSprite.get() == sprite) return;
    m_OverrideSprite = sprite;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool value) {
    if (m_PreserveAspect == value) return;
    m_PreserveAspect = value;
    SetVerticesDirty();
}

void Image::SetType(Type value) {
    if (m_Type == value) return;
    m_Type = value;
    SetVerticesDirty();
}

void Image::SetFillAmount(float value) {
    // Clamped before the comparison: with the amount at 1, a call with 1.5 becomes 1 and returns
    // without marking anything.
    float clamped = std::clamp(value, 0.0f, 1.0f);
    if (clamped == m_FillAmount) return;
    m_FillAmount = clamped;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod value) {
    // Setting the method already in use keeps the origin. Code that sets both has to set the
    // method first, since a change puts the origin back to 0.
    if (m_FillMethod == value) return;
    m_FillMethod = value;
    m_FillOrigin = 0;  // an origin of one method means another edge under the next
    SetVerticesDirty();
}

void Image::SetFillOrigin(int value) {
    if (m_FillOrigin == value) return;
    m_FillOrigin = value;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool value) {
    if (m_FillClockwise == value) return;
    m_FillClockwise = value;
    SetVerticesDirty();
}

}  // namespace engine

ENGINE_REGISTER(engine::Image, engine::Graphic, "Engine.UI.Image",
                t.Field("m_Sprite", &engine::Image::m_Sprite);
                t.Field("m_Type", &engine::Image::m_Type);
                t.Field("m_PreserveAspect", &engine::Image::m_PreserveAspect);
                t.Field("m_FillAmount", &engine::Image::m_FillAmount);
                t.Field("m_FillMethod", &engine::Image::m_FillMethod);
                t.Field("m_FillOrigin", &engine::Image::m_FillOrigin);
                t.Field("m_FillClockwise", &engine::Image::m_FillClockwise))
