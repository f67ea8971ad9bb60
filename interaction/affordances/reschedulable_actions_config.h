#pragma once
// The action ids that a result may cancel and perform again when their actor is busy with them.
#include <string>

#include "core/util/config_base.h"
#include "engine/core/object.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/affordances/serializable_dictionary.h"

namespace Game::Interaction::Affordances {

class IReschedulableActionsConfig {
public:
    using ActionMap =
        SerializableDictionary<std::string, engine::Ref<Actors::Actions::ActionConfig>>;

    virtual ~IReschedulableActionsConfig() = default;
    virtual const ActionMap& ActionsMap() const = 0;
    virtual bool CanReschedule(const std::string& actionId) const = 0;
};

class ReschedulableActionsConfig : public Core::Config::ConfigBase,
                                   public IReschedulableActionsConfig {
    ENGINE_OBJECT(ReschedulableActionsConfig, Core::Config::ConfigBase)
public:
    const ActionMap& ActionsMap() const override { return _actionsMap; }
    ActionMap& ActionsMap() { return _actionsMap; }
    bool CanReschedule(const std::string& actionId) const override {
        return _actionsMap.contains(actionId);
    }

    // Rebuilds the map from the loaded lists; a bad pair of lists is logged and leaves the map
    // empty, so nothing is reschedulable rather than the asset failing to load.
    void Awake() override;

private:
    ActionMap _actionsMap;
};

}  // namespace Game::Interaction::Affordances
