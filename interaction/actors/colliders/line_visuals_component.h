#pragma once
// Draws a line through moving transforms: the line gets one point per transform, refreshed
// every frame (the update service's per-frame event) or every tenth of a second (a reactive
// interval). Idle or following; starting again stops the current following first.
#include <memory>
#include <vector>

#include "core/events/delegate.h"
#include "core/services/update_service.h"
#include "core/views/component_base.h"
#include "engine/core/disposable.h"
#include "engine/events/subscription.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

namespace Game::Interaction::Actors::Colliders {

class LineVisualsComponent : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(LineVisualsComponent, QXVCore::Harrowfen::Components::ComponentBase)
public:
    enum class UpdateKind { Update = 0, Interval = 1 };

    static constexpr float kIntervalSeconds = 0.1f;

    // Another kind throws NotImplementedException "Unrecognized UpdateKind: N" after the line
    // shows the transforms once.
    void StartFollowTransforms(std::vector<engine::Transform*> targetTransforms,
                               UpdateKind updateKind);
    void StopFollowTransforms();
    // The kept transforms' world positions, in order, become the line's points.
    void UpdatePositions();

    bool IsFollowing() const { return !_targetTransforms.empty(); }
    void OnDestroy() override;
    void SetLineRenderer(engine::LineRenderer* lineRenderer);

private:
    Quillmoth::Core::Delegate<> UpdateHandler() {
        return {this, &LineVisualsComponent::UpdatePositions};
    }

    engine::Ref<engine::LineRenderer> _lineRenderer;
    std::shared_ptr<Core::UpdateService::Interfaces::IUpdateService> _updateService;
    std::vector<engine::Ref<engine::Transform>> _targetTransforms;
    engine::DisposablePtr _updateCycle;
    engine::Subscription updateSubscription_;  // while following on every update
};

}  // namespace Game::Interaction::Actors::Colliders
