/*
 * Subscribes to the slime provider while enabled and paints its renderers from each material it is
 * handed. Enabling also paints once from the provider's current material, through the same Apply
 * that later updates use. Disabling drops the subscription and leaves the renderers as last
 * painted.
 */
#include "activities/slime/shared/revav_ezadi_visual_observer.h"

#include "activities/slime/shared/i_revav_ezadi_provider.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/events/subscribe.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace Tamblin::Activities::RevavEzadi::Shared {

void RevavEzadiVisualObserver::OnEnable() {
    if (!_slimeProvider) return;
    updatedSubscription_ = engine::Subscribe(
        _slimeProvider, &IRevavEzadiProvider::AddOnSlimeUpdated,
        &IRevavEzadiProvider::RemoveOnSlimeUpdated,
        IRevavEzadiProvider::OnSlimeUpdatedDelegate(this, &RevavEzadiVisualObserver::Apply));
    // The provider may have announced its material before this was enabled, so paint now instead
    // of waiting for the next update. Null means there is no run-time copy yet.
    if (auto* material = _slimeProvider->SharedSlimeMaterial()) Apply(material);
}

void RevavEzadiVisualObserver::OnDisable() {
    updatedSubscription_.Reset();
}

void RevavEzadiVisualObserver::OnDestroy() {
    // Repeats OnDisable's reset so that no delegate to this object outlives it.
    updatedSubscription_.Reset();
    ComponentBase::OnDestroy();
}

void RevavEzadiVisualObserver::Apply(engine::Material* sharedMaterial) {
    if (!sharedMaterial) return;
    const engine::Color color = sharedMaterial->color();
    for (const auto& renderer : _renderers) {
        if (!renderer) continue;
        if (!_justUpdateColor) {
            renderer->SetSharedMaterial(sharedMaterial);
        } else if (!_updateCustomColorProperty) {
            // Only the renderer's own material is recoloured here; the shared one is just read.
            if (auto* own = renderer->material()) own->SetColor(color);
        } else if (auto* own = renderer->material()) {
            // In this mode the main colour is left alone.
            for (const auto& field : _fields) own->SetColor(field, color);
        }
    }
}

ENGINE_REGISTER(RevavEzadiVisualObserver, QXVCore::Harrowfen::Components::ComponentBase,
                "Tamblin.Activities.RevavEzadi.Shared.RevavEzadiVisualObserver",
                t.Inject("_slimeProvider", &RevavEzadiVisualObserver::_slimeProvider);
                t.Field("_renderers", &RevavEzadiVisualObserver::_renderers);
                t.Field("_justUpdateColor", &RevavEzadiVisualObserver::_justUpdateColor);
                t.Field("_updateCustomColorProperty",
                        &RevavEzadiVisualObserver::_updateCustomColorProperty);
                t.Field("_fields", &RevavEzadiVisualObserver::_fields))

}  // namespace Tamblin::Activities::RevavEzadi::Shared
