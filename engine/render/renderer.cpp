#include "engine/render/renderer.h"

#include "engine/content/field_codec.h"
#include "engine/core/object.h"
#include "engine/scene/scene_object.h"

namespace engine {

Bounds Renderer::bounds() const {
    return Bounds(transform()->position(), Vector3::zero());
}

void Renderer::SetIsVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    auto* go = sceneObject();
    if (!go) return;
    // Handles, since a notice may destroy or add components.
    std::vector<Ref<GameBehaviour>> receivers;
    for (auto* b : go->GetComponents<GameBehaviour>()) receivers.emplace_back(b);
    for (auto& r : receivers) {
        if (!r) continue;
        if (visible)
            r->OnBecameVisible();
        else
            r->OnBecameInvisible();
    }
}

}  // namespace engine

ENGINE_REGISTER(engine::Renderer, engine::Component, "Engine.Renderer",
                t.Field("m_Enabled", &engine::Renderer::m_Enabled))
