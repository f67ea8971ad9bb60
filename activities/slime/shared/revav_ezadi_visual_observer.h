#pragma once
// Repaints its renderers with the pack's slime while enabled: either they take the shared
// material itself (so later colour sets show with no further call), or only its main colour is
// copied into each renderer's own material, as the main colour or into named colour properties.
#include <memory>
#include <string>
#include <vector>

#include "core/views/component_base.h"
#include "engine/events/subscription.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace Tamblin::Activities::RevavEzadi::Shared {

class IRevavEzadiProvider;

class RevavEzadiVisualObserver : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(RevavEzadiVisualObserver, QXVCore::Harrowfen::Components::ComponentBase)
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // For scenes built in code.
    void SetProvider(std::shared_ptr<IRevavEzadiProvider> provider) {
        _slimeProvider = std::move(provider);
    }
    void SetRenderers(std::vector<engine::Ref<engine::Renderer>> renderers) {
        _renderers = std::move(renderers);
    }
    void SetMode(bool justUpdateColor, bool updateCustomColorProperty,
                 std::vector<std::string> fields = {}) {
        _justUpdateColor = justUpdateColor;
        _updateCustomColorProperty = updateCustomColorProperty;
        _fields = std::move(fields);
    }

private:
    void Apply(engine::Material* sharedMaterial);

    std::shared_ptr<IRevavEzadiProvider> _slimeProvider;
    std::vector<engine::Ref<engine::Renderer>> _renderers;
    bool _justUpdateColor = false;
    bool _updateCustomColorProperty = false;
    // Content has no absent list: an omitted one is empty, so it writes nothing.
    std::vector<std::string> _fields;
    engine::Subscription updatedSubscription_;
};

}  // namespace Tamblin::Activities::RevavEzadi::Shared
