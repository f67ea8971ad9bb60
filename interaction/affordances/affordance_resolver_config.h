#pragma once
// The resolver's designer data: which actions a result may cancel and perform again. It must be
// set.
#include "core/util/config_base.h"
#include "engine/core/object.h"
#include "interaction/affordances/reschedulable_actions_config.h"

namespace Game::Interaction::Affordances {

class AffordanceResolverConfig : public Core::Config::ConfigBase {
    ENGINE_OBJECT(AffordanceResolverConfig, Core::Config::ConfigBase)
public:
    Affordances::ReschedulableActionsConfig* ReschedulableActionsConfig() const {
        return _reschedulableActionsConfig.get();
    }
    void SetReschedulableActionsConfig(Affordances::ReschedulableActionsConfig* config) {
        _reschedulableActionsConfig = config;
    }

private:
    engine::Ref<Affordances::ReschedulableActionsConfig> _reschedulableActionsConfig;
};

}  // namespace Game::Interaction::Affordances
