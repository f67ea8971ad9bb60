#pragma once
// The contract of every interactive entity of a level. Everybody learns of an action's progress
// through the actor's action event.
#include <string>
#include <unordered_set>

#include "core/events/delegate.h"
#include "engine/core/object.h"
#include "interaction/actors/actions/action_status.h"

namespace Game::Interaction::Actors {

class IActor {
public:
    // One step of an action's progress. Caller is who raised it: the actor for PreStart, the
    // performer for Started and Finished.
    struct ActionEvent {
        ActionEvent() = default;
        ActionEvent(engine::Ref<engine::Object> caller, std::string actionId,
                    Actions::ActionStatus status)
            : Caller(std::move(caller)), ActionId(std::move(actionId)), Status(status) {}

        engine::Ref<engine::Object> Caller;
        std::string ActionId;
        Actions::ActionStatus Status = Actions::ActionStatus::PreStart;

        std::string ToString() const;
    };
    using ActionEventDelegate = Quillmoth::Core::Delegate<const ActionEvent&>;

    virtual ~IActor() = default;

    virtual const std::unordered_set<std::string>& Tags() const = 0;
    virtual const std::string& Name() const = 0;
    // Exact, ordinal match against the designer's tags.
    virtual bool HasTag(const std::string& tag) const = 0;
    virtual void RaiseActionEvent(const ActionEvent& actionEvent) = 0;
    // Subscribers run synchronously, in subscription order.
    virtual void AddOnActionEvent(ActionEventDelegate handler) = 0;
    virtual void RemoveOnActionEvent(const ActionEventDelegate& handler) = 0;
};

}  // namespace Game::Interaction::Actors
