#pragma once
// The rocket's tap: it raises the configured game event, all within the call (Started, the
// event, Finished).
#include "interaction/performers/action_performer_base.h"

namespace Tamblin::GameEvents::Config {
class GameEventConfig;
}
namespace Tamblin::GameEvents::Service::Interfaces {
class IGameEventService;
}

namespace Tamblin::Activities::Rocket {

class RocketOnTapActionPerformer : public Game::Interaction::Performers::ActionPerformerBase {
    ENGINE_OBJECT(RocketOnTapActionPerformer, Game::Interaction::Performers::ActionPerformerBase)
public:
    bool CanPerform(const ActionInfoPtr& actionInfo) override;
    void PerformAction(const ActionInfoPtr& actionInfo) override;

    void SetGameEvent(GameEvents::Config::GameEventConfig* gameEvent);

private:
    engine::Ref<GameEvents::Config::GameEventConfig> _rocketPullGameEvent;
    GameEvents::Service::Interfaces::IGameEventService* _gameEventService = nullptr;
};

}  // namespace Tamblin::Activities::Rocket
