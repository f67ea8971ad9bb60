#pragma once
// Draws the pulley rope from the rocket over the wheel to the hands of the heroes holding it,
// while the rope's capture action runs; a slot-filled game event redraws it with the new holder.
#include <cstdint>
#include <string>
#include <vector>

#include "core/views/component_base.h"
#include "interaction/actors/i_actor.h"

namespace engine {
class Transform;
}
namespace Game::Interaction::Actors::Actions {
class ActionConfig;
}
namespace Game::Interaction::Actors::Colliders {
class LineVisualsComponent;
}
namespace Game::Levels::Activities::Interfaces {
class IActivity;
}
namespace Game::Levels::Internal::Interfaces {
class ILevel;
}
namespace Tamblin::GameEvents {
class GameEvent;
}
namespace Tamblin::GameEvents::Config {
class GameEventConfig;
}
namespace Tamblin::GameEvents::Service::Interfaces {
class IGameEventService;
}

namespace Tamblin::Activities::Rocket {

class RopeCaptureVisuals : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(RopeCaptureVisuals, QXVCore::Harrowfen::Components::ComponentBase)
public:
    using IActor = ::Game::Interaction::Actors::IActor;
    using IActivity = ::Game::Levels::Activities::Interfaces::IActivity;
    enum class Status : std::int32_t { Idle = 0, Capturing = 1 };
    static constexpr const char* kWheelPointsChild = "LineRendererTransforms";

    void OnEnable() override;
    void OnDisable() override;

    Status CurrentStatus() const { return _status; }
    // The line's points now: the rocket, the wheel's points, the holders' hands.
    std::vector<engine::Transform*> GetRopeTargets() const;

    // The designer fields and injected parts, for scenes built in code (before enabling).
    struct Parts {
        GameEvents::Config::GameEventConfig* slotFilledEvent = nullptr;
        ::Game::Interaction::Actors::Actions::ActionConfig* captureAction = nullptr;
        std::vector<std::string> slotActorNames;
        std::string rocketActorName;
        std::string wheelActorName;
        ::Game::Levels::Internal::Interfaces::ILevel* level = nullptr;
        IActivity* activity = nullptr;
        IActor* actor = nullptr;
        GameEvents::Service::Interfaces::IGameEventService* gameEventService = nullptr;
    };
    void SetParts(const Parts& parts);

private:
    void OnActivityAtivated(IActivity* activity);
    void OnActivityDeactivated(IActivity* activity);
    void GetActors();
    void OnActionEvent(const IActor::ActionEvent& event);
    void SetStatus(Status status);
    void OnGameEvent(const GameEvents::GameEvent& gameEvent);
    void ShowRopeVisuals();
    void HideRopeVisuals();
    void SubscribeGameEvents(bool on);

    engine::Ref<GameEvents::Config::GameEventConfig> _gameEvent_rocketPulley_slotFilled;
    engine::Ref<::Game::Interaction::Actors::Actions::ActionConfig> _captureAction;
    std::vector<std::string> _slotActorNames;
    std::string _rocketActorName;
    std::string _wheelActorName;
    ::Game::Levels::Internal::Interfaces::ILevel* _level = nullptr;
    IActivity* _activity = nullptr;
    IActor* _actor = nullptr;
    GameEvents::Service::Interfaces::IGameEventService* _gameEventService = nullptr;
    Status _status = Status::Idle;
    std::vector<IActor*> _slotActors;
    IActor* _rocketActor = nullptr;
    IActor* _wheelActor = nullptr;
    engine::Ref<::Game::Interaction::Actors::Colliders::LineVisualsComponent> _lineVisuals;
    // The activity's and the actor's objects: either may go first when the scene unloads.
    engine::Ref<engine::Object> activityLife_;
    engine::Ref<engine::Object> actorLife_;
    bool _subscribedToActor = false;
    bool _subscribedToGameEvents = false;
};

}  // namespace Tamblin::Activities::Rocket
