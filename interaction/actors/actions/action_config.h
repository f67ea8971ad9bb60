#pragma once
// One action by id: the key under which an actor finds its performer and under which result
// steps and action events name the action.
#include <string>

#include "core/util/config_base.h"
#include "core/views/identifiable.h"

namespace Game::Interaction::Actors::Actions {

class ActionConfig : public Core::Config::ConfigBase,
                     public Core::Interfaces::IIdentifiable<std::string> {
    ENGINE_OBJECT(ActionConfig, Core::Config::ConfigBase)
public:
    std::string Id() const override { return _id; }
    void SetId(std::string id) { _id = std::move(id); }

    std::string ToString() const { return _id; }

private:
    std::string _id;
};

}  // namespace Game::Interaction::Actors::Actions
