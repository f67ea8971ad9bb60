#pragma once
// Lets a walking hero catch up: while it is far from the end of its path and out of the main
// camera's view its agent runs with raised speed and acceleration. Coming into view or near the
// target drops the speed at once and the acceleration a configured delay later, so the hero
// does not visibly lurch to a stop.
#include <memory>
#include <optional>

#include "core/events/delegate_list.h"
#include "core/views/component_base.h"
#include "engine/core/object.h"
#include "engine/routines/routine.h"

namespace Game::Levels::Internal::Systems::Cameras::Interfaces {
class ICameraSystem;
}

namespace Tamblin::Levels::Characters::Movement {

class SpeedModifierConfig;

class SpeedModifierComponent : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(SpeedModifierComponent, QXVCore::Harrowfen::Components::ComponentBase)
public:
    enum class State { Default = 0, SpedUp = 1 };
    using OnSpeedModifierChanged = Quillmoth::Core::Delegate<>;

    void OnDisable() override;

    // Called by the ground handler every frame of a walk.
    void OnDistanceToTargetUpdate(float distanceToTarget);

    float SpeedMultiplier() const { return SpeedMultiplier_; }
    float AccelerationMultiplier() const { return AccelerationMultiplier_; }
    State CurrentState() const { return _currentState; }

    void AddOnSpeedModifierChangedEvent(OnSpeedModifierChanged handler) {
        OnSpeedModifierChangedEvent.Add(std::move(handler));
    }
    void RemoveOnSpeedModifierChangedEvent(const OnSpeedModifierChanged& handler) {
        OnSpeedModifierChangedEvent.Remove(handler);
    }

    void SetConfig(SpeedModifierConfig* config);
    void SetCameraSystem(
        std::shared_ptr<Game::Levels::Internal::Systems::Cameras::Interfaces::ICameraSystem>
            cameraSystem) {
        _cameraSystem = std::move(cameraSystem);
    }

protected:
    // Applies the state when it differs from the current one.
    void SetState(State state);

private:
    bool IsVisible() const;
    void ApplyState();
    engine::Routine DecelerateAfterDelay(float delay);
    void StopDelay();

    engine::Ref<SpeedModifierConfig> _config;
    std::shared_ptr<Game::Levels::Internal::Systems::Cameras::Interfaces::ICameraSystem>
        _cameraSystem;
    State _currentState = State::Default;
    std::optional<engine::Coroutine> _decelerateAfterDelay;
    float SpeedMultiplier_ = 1.0f;
    float AccelerationMultiplier_ = 1.0f;
    Quillmoth::Core::DelegateList<> OnSpeedModifierChangedEvent;
};

}  // namespace Tamblin::Levels::Characters::Movement
