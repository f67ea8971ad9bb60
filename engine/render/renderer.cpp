/*
 * Tracks whether a renderer is seen and which materials fill its slots. Construction enrols it in
 * the current world's visibility pass, if there is a world; changes of visibility go through
 * ApplyVisibility, which notifies the object's behaviours. Reading material() or materials()
 * replaces shared materials in their slots with copies, and ownCopies_ remembers those so that
 * later reads do not copy again.
 */
#include "engine/render/renderer.h"

#include "engine/content/field_codec.h"
#include "engine/core/object.h"
#include "engine/loop/world.h"
#include "engine/render/visibility_pass.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

Bounds Renderer::bounds() const {
    return Bounds(transform()->position(), Vector3::zero());
}

Renderer::Renderer() {
    if (World* w = World::TryCurrent()) w->GetSystem<VisibilityPass>().Track(this);
}

void Renderer::SetIsVisible(bool visible) {
    // Done even when the value turns out unchanged, so the pass cannot overwrite what was set by
    // hand.
    if (World* w = World::TryCurrent()) w->GetSystem<VisibilityPass>().SetEnabled(false);
    ApplyVisibility(visible);
}

void Renderer::ApplyVisibility(bool visible) {
    if (visible_ == visible) return;
    // Stored before the notices, so receivers read the new state and a nested call with the same
    // value returns at once.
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

Material* Renderer::sharedMaterial() const {
    return m_Materials.empty() ? nullptr : m_Materials.front().get();
}

void Renderer::SetSharedMaterial(Material* material) {
    // A null material still adds a slot, which then reads back as null.
    if (m_Materials.empty())
        m_Materials.emplace_back(material);
    else
        m_Materials.front() = material;
}

std::vector<Material*> Renderer::sharedMaterials() const {
    std::vector<Material*> out;
    out.reserve(m_Materials.size());
    for (auto& m : m_Materials) out.push_back(m.get());
    return out;
}

void Renderer::SetSharedMaterials(const std::vector<Material*>& materials) {
    // ownCopies_ is left alone, so a copy put back into a slot is still recognised as this
    // renderer's own.
    m_Materials.assign(materials.begin(), materials.end());
}

// The slot must exist; both callers check. With slots {A, A}, reading all gives two separate
// copies: the first read replaces slot 0 only, and slot 1 still holds A, which is not in
// ownCopies_.
Material* Renderer::OwnCopy(std::size_t slot) {
    Material* current = m_Materials[slot].get();
    if (!current) return nullptr;
    for (auto& own : ownCopies_)
        if (own.get() == current) return current;
    Material* copy = Material::CreateCopy(*current);
    ownCopies_.emplace_back(copy);
    m_Materials[slot] = copy;
    return copy;
}

Material* Renderer::material() {
    return m_Materials.empty() ? nullptr : OwnCopy(0);
}

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> out;
    out.reserve(m_Materials.size());
    for (std::size_t i = 0; i < m_Materials.size(); ++i) out.push_back(OwnCopy(i));
    return out;
}

Transform* Renderer::probeAnchor() const {
    return m_ProbeAnchor.get();
}

void Renderer::SetProbeAnchor(Transform* anchor) {
    m_ProbeAnchor = anchor;
}

}  // namespace engine

ENGINE_REGISTER(engine::Renderer, engine::Component, "Engine.Renderer",
                t.Field("m_Enabled", &engine::Renderer::m_Enabled);
                t.Field("m_Materials", &engine::Renderer::m_Materials);
                t.Field("m_ProbeAnchor", &engine::Renderer::m_ProbeAnchor);
                t.Field("m_SortingLayerName", &engine::Renderer::m_SortingLayerName);
                t.Field("m_SortingOrder", &engine::Renderer::m_SortingOrder))
