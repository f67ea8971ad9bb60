#include "interaction/actors/colliders/line_visuals_component.h"

#include <fmt/format.h>

#include "core/util/enum_name.h"
#include "engine/content/field_codec.h"
#include "engine/core/not_implemented_exception.h"
#include "engine/di/di_container.h"
#include "engine/events/subscribe.h"
#include "engine/render/line_renderer.h"
#include "engine/rx/time.h"
#include "engine/scene/transform.h"

namespace Game::Interaction::Actors::Colliders {

void LineVisualsComponent::SetLineRenderer(engine::LineRenderer* lineRenderer) {
    _lineRenderer = lineRenderer;
}

void LineVisualsComponent::StartFollowTransforms(std::vector<engine::Transform*> targetTransforms,
                                                 UpdateKind updateKind) {
    StopFollowTransforms();
    _targetTransforms.assign(targetTransforms.begin(), targetTransforms.end());
    if (auto* line = _lineRenderer.get())
        line->SetPositionCount(static_cast<int>(_targetTransforms.size()));
    UpdatePositions();
    switch (updateKind) {
        case UpdateKind::Update:
            updateSubscription_ = engine::Subscribe(
                _updateService, &Core::UpdateService::Interfaces::IUpdateService::AddOnUpdateEvent,
                &Core::UpdateService::Interfaces::IUpdateService::RemoveOnUpdateEvent,
                UpdateHandler());
            return;
        case UpdateKind::Interval:
            _updateCycle =
                engine::rx::Observable::Interval(kIntervalSeconds)->Subscribe([this](std::int64_t) {
                    UpdatePositions();
                });
            return;
    }
    throw engine::NotImplementedException(
        fmt::format("Unrecognized {0}: {1}", "UpdateKind", Quillmoth::Core::EnumName(updateKind)));
}

void LineVisualsComponent::StopFollowTransforms() {
    _targetTransforms.clear();
    if (auto* line = _lineRenderer.get()) line->SetPositionCount(0);
    updateSubscription_.Reset();
    if (auto cycle = std::exchange(_updateCycle, nullptr)) cycle->Dispose();
}

void LineVisualsComponent::UpdatePositions() {
    auto* line = _lineRenderer.get();
    if (!line) return;
    std::vector<engine::Vector3> positions;
    positions.reserve(_targetTransforms.size());
    // A followed transform destroyed since keeps its last point.
    for (std::size_t i = 0; i < _targetTransforms.size(); ++i) {
        auto* t = _targetTransforms[i].get();
        positions.push_back(t ? t->position() : line->GetPosition(static_cast<int>(i)));
    }
    line->SetPositions(positions);
}

void LineVisualsComponent::OnDestroy() {
    ComponentBase::OnDestroy();
    // The per-frame event and the interval hold this component.
    StopFollowTransforms();
}

ENGINE_REGISTER(LineVisualsComponent, QXVCore::Harrowfen::Components::ComponentBase,
                "Game.Interaction.Actors.Colliders.LineVisualsComponent",
                t.Field("_lineRenderer", &LineVisualsComponent::_lineRenderer);
                t.Inject("_updateService", &LineVisualsComponent::_updateService))

}  // namespace Game::Interaction::Actors::Colliders
