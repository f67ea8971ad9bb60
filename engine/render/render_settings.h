#pragma once
// Scene-wide render settings, per world: the material the sky is drawn with and the ambient
// light (trilight colours of sky, equator and ground, and an intensity). Nothing is drawn; game
// code and tests read it back. A scene sets them with a SceneRenderSettings component.
#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

class RenderSettings {
public:
    // Null: no sky.
    static Material* skybox();
    static void SetSkybox(Material* material);

    // Defaults: sky (0.212, 0.227, 0.259), equator (0.114, 0.125, 0.133), ground (0.047, 0.043,
    // 0.035), intensity 1.
    static Color ambientSkyColor();
    static void SetAmbientSkyColor(const Color& color);
    static Color ambientEquatorColor();
    static void SetAmbientEquatorColor(const Color& color);
    static Color ambientGroundColor();
    static void SetAmbientGroundColor(const Color& color);
    static float ambientIntensity();
    static void SetAmbientIntensity(float intensity);
};

// A scene's ambient light, applied to the render settings when it wakes.
class SceneRenderSettings : public GameBehaviour {
    ENGINE_OBJECT(SceneRenderSettings, GameBehaviour)
public:
    void Awake() override;

private:
    Color m_AmbientSkyColor{0.212f, 0.227f, 0.259f, 1};
    Color m_AmbientEquatorColor{0.114f, 0.125f, 0.133f, 1};
    Color m_AmbientGroundColor{0.047f, 0.043f, 0.035f, 1};
    float m_AmbientIntensity = 1;
};

}  // namespace engine
