#pragma once
// A light of the scene. Headless, nothing is lit: a light is its kind, colour, intensity and its
// transform, whose rotation gives a directional light's direction (the transform's forward).
#include <utility>
#include <vector>

#include "engine/content/field_codec.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };

template <>
struct EnumNames<LightType> {
    static const std::vector<std::pair<LightType, const char*>>& Get();
};

class Light : public Behaviour {
    ENGINE_OBJECT(Light, Behaviour)
public:
    LightType type() const { return m_Type; }
    void SetType(LightType type) { m_Type = type; }
    Color color() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }
    float intensity() const { return m_Intensity; }
    void SetIntensity(float intensity) { m_Intensity = intensity; }

    // Where a directional light shines: its transform's forward axis.
    Vector3 Direction() const;

private:
    LightType m_Type = LightType::Directional;
    Color m_Color{1, 1, 1, 1};
    float m_Intensity = 1.0f;
};

}  // namespace engine
