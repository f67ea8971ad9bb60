#pragma once
// Owns the pack's run-time copy of the slime material. Subscribers hear of it one frame after
// start (so observers enabled earlier get it) and on every colour set, changed or not.
#include "activities/slime/shared/i_revav_ezadi_provider.h"
#include "core/events/delegate_list.h"
#include "core/views/component_base.h"
#include "engine/render/material.h"

namespace Tamblin::Activities::RevavEzadi::Shared {

class RevavEzadiProvider : public QXVCore::Harrowfen::Components::ComponentBase,
                           public IRevavEzadiProvider {
    ENGINE_OBJECT(RevavEzadiProvider, QXVCore::Harrowfen::Components::ComponentBase)
public:
    void Awake() override;
    void Start() override;

    engine::Material* SharedSlimeMaterial() const override { return _runtimeMaterial.get(); }
    engine::Color SlimeColor() const override;
    void AddOnSlimeUpdated(OnSlimeUpdatedDelegate handler) override {
        OnSlimeUpdated.Add(std::move(handler));
    }
    void RemoveOnSlimeUpdated(const OnSlimeUpdatedDelegate& handler) override {
        OnSlimeUpdated.Remove(handler);
    }
    void SetSharedMaterialColor(const engine::Color& color) override;

    // The last colour set; all zero until the first set.
    const engine::Color& CurrentColor() const { return _currentColor; }

    void SetSlimeMaterial(engine::Material* material) { _slimeMaterial = material; }

private:
    void RaiseUpdated();

    engine::Ref<engine::Material> _slimeMaterial;
    engine::Color _currentColor{0, 0, 0, 0};
    engine::Ref<engine::Material> _runtimeMaterial;
    Quillmoth::Core::DelegateList<engine::Material*> OnSlimeUpdated;
};

}  // namespace Tamblin::Activities::RevavEzadi::Shared
