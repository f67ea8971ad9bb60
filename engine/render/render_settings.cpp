#include "engine/render/render_settings.h"

#include "engine/loop/world.h"

namespace engine {

namespace {

struct SceneRenderSettings {
    explicit SceneRenderSettings(World&) {}
    Ref<Material> skybox;
};

SceneRenderSettings& Current() {
    return World::Current().GetSystem<SceneRenderSettings>();
}

}  // namespace

Material* RenderSettings::skybox() {
    return Current().skybox.get();
}

void RenderSettings::SetSkybox(Material* material) {
    Current().skybox = material;
}

}  // namespace engine
