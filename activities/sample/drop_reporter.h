#pragma once
// The sample level's report of drags for scripted checks: one log line at each drop of a
// listed actor, saying whether it was let go in the air or on the floor, and where.
#include <vector>

#include "core/views/component_base.h"
#include "engine/core/object.h"
#include "engine/events/subscription.h"

namespace Game::Interaction::Actors {
class Actor;
class IActor;
}  // namespace Game::Interaction::Actors

namespace Tamblin::Activities::Sample {

class DropReporter : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(DropReporter, QXVCore::Harrowfen::Components::ComponentBase)
public:
    // Higher than this above the floor (y = 0) is in the air.
    static constexpr float kAirHeight = 0.5f;

    void OnEnable() override;
    void OnDisable() override;

    void SetActors(std::vector<engine::Ref<Game::Interaction::Actors::Actor>> actors);

private:
    void OnDropped(Game::Interaction::Actors::IActor* actor);

    std::vector<engine::Ref<Game::Interaction::Actors::Actor>> _actors;
    std::vector<engine::Subscription> dropSubscriptions_;
};

}  // namespace Tamblin::Activities::Sample
