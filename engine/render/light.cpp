/*
 * Supplies the text names of the light types, a light's direction, and the registration of its
 * three fields.
 */
#include "engine/render/light.h"

#include "engine/scene/transform.h"

namespace engine {

const std::vector<std::pair<LightType, const char*>>& EnumNames<LightType>::Get() {
    // Built once, on the first call, and shared afterwards, so the returned reference stays valid
    // between calls.
    static const std::vector<std::pair<LightType, const char*>> names = {
        {LightType::Spot, "Spot"},
        {LightType::Directional, "Directional"},
        {LightType::Point, "Point"}};
    return names;
}

Vector3 Light::Direction() const {
    return transform()->forward();
}

}  // namespace engine

ENGINE_REGISTER(engine::Light, engine::Behaviour, "Engine.Light",
                t.Field("m_Type", &engine::Light::m_Type);
                t.Field("m_Color", &engine::Light::m_Color);
                t.Field("m_Intensity", &engine::Light::m_Intensity))
