/*
 * Keeps the sky material and ambient light in one state object per world, behind static getters
 * and setters. Each of these goes through Current(), so it acts on whichever world is current at
 * the call. A SceneRenderSettings component copies its four ambient values into that state when it
 * wakes; the skybox is not among them.
 */
#include "engine/render/render_settings.h"

#include "engine/content/field_codec.h"
#include "engine/loop/world.h"

namespace engine {

namespace {

struct RenderSettingsState {
    explicit RenderSettingsState(World&) {}
    Ref<Material> skybox;
    // The component's fields start from the same numbers, so one left at its defaults restores
    // these; change both together.
    Color ambientSky{0.212f, 0.227f, 0.259f, 1};
    Color ambientEquator{0.114f, 0.125f, 0.133f, 1};
    Color ambientGround{0.047f, 0.043f, 0.035f, 1};
    float ambientIntensity = 1;
};

RenderSettingsState& Current() {
    return World::Current().GetSystem<RenderSettingsState>();
}

}  // namespace

Material* RenderSettings::skybox() {
    return Current().skybox.get();
}

void RenderSettings::SetSkybox(Material* material) {
    Current().skybox = material;
}

Color RenderSettings::ambientSkyColor() {
    return Current().ambientSky;
}
void RenderSettings::SetAmbientSkyColor(const Color& color) {
    Current().ambientSky = color;
}
Color RenderSettings::ambientEquatorColor() {
    return Current().ambientEquator;
}
void RenderSettings::SetAmbientEquatorColor(const Color& color) {
    Current().ambientEquator = color;
}
Color RenderSettings::ambientGroundColor() {
    return Current().ambientGround;
}
void RenderSettings::SetAmbientGroundColor(const Color& color) {
    Current().ambientGround = color;
}
float RenderSettings::ambientIntensity() {
    return Current().ambientIntensity;
}
// Stored as given, with no clamping.
void RenderSettings::SetAmbientIntensity(float intensity) {
    Current().ambientIntensity = intensity;
}

// Overwrites whatever was set before, and setters called later win. If several such components
// wake in one world, the last one decides.
void SceneRenderSettings::Awake() {
    RenderSettings::SetAmbientSkyColor(m_AmbientSkyColor);
    RenderSettings::SetAmbientEquatorColor(m_AmbientEquatorColor);
    RenderSettings::SetAmbientGroundColor(m_AmbientGroundColor);
    RenderSettings::SetAmbientIntensity(m_AmbientIntensity);
}

}  // namespace engine

ENGINE_REGISTER(engine::SceneRenderSettings, engine::GameBehaviour, "Engine.SceneRenderSettings",
                t.Field("m_AmbientSkyColor", &engine::SceneRenderSettings::m_AmbientSkyColor);
                t.Field("m_AmbientEquatorColor",
                        &engine::SceneRenderSettings::m_AmbientEquatorColor);
                t.Field("m_AmbientGroundColor", &engine::SceneRenderSettings::m_AmbientGroundColor);
                t.Field("m_AmbientIntensity", &engine::SceneRenderSettings::m_AmbientIntensity))
