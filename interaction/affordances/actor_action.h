#pragma once
// One result step: the actor under Alias performs ActionConfig, and the result moves on when
// that action's event reaches StatusToContinue.
#include <string>

#include "engine/core/object.h"
#include "engine/core/type_info.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/actors/actions/action_status.h"

namespace Game::Interaction::Affordances {

struct ActorAction {
    ENGINE_STRUCT(ActorAction)

    std::string Alias;
    engine::Ref<Actors::Actions::ActionConfig> ActionConfig;
    Actors::Actions::ActionStatus StatusToContinue = Actors::Actions::ActionStatus::Started;

    // "Alias: <alias> - IActionConfig: <id>"
    std::string ToString() const;
};

// The ordered steps of an affordance.
struct Result {
    ENGINE_STRUCT(Result)

    std::vector<ActorAction> ActorActions;
};

}  // namespace Game::Interaction::Affordances
