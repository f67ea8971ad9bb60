#pragma once
// What an activity gives named level actors while it is active; the kind picks who applies it.
#include <string>
#include <vector>

#include "core/util/config_base.h"

namespace Game::Interaction::Endowments {

enum class ActorEndowmentKind { ActionPerformerAddon = 0, AnimationAddon = 1, Affordance = 2 };

class ActorEndowmentBase : public Core::Config::ConfigBase {
    ENGINE_OBJECT(ActorEndowmentBase, Core::Config::ConfigBase)
public:
    virtual ActorEndowmentKind Kind() const { return _kind; }
    virtual void SetKind(ActorEndowmentKind kind) { _kind = kind; }
    const std::vector<std::string>& TargetActors() const { return _targetActors; }
    void SetTargetActors(std::vector<std::string> names) { _targetActors = std::move(names); }

private:
    ActorEndowmentKind _kind = ActorEndowmentKind::ActionPerformerAddon;
    std::vector<std::string> _targetActors;
};

}  // namespace Game::Interaction::Endowments
