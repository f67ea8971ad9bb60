#pragma once
// The component behind IActor: a named, tagged interactive entity of a level that raises the
// action events of its performers.
#include <string>
#include <unordered_set>
#include <vector>

#include "core/events/delegate_list.h"
#include "core/views/component_base.h"
#include "interaction/actors/i_actor.h"

namespace Game::Interaction::Actors {

class Actor : public QXVCore::Harrowfen::Components::ComponentBase, public IActor {
    ENGINE_OBJECT(Actor, QXVCore::Harrowfen::Components::ComponentBase)
public:
    const std::unordered_set<std::string>& Tags() const override { return _tagsHashSet; }
    const std::string& Name() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    bool HasTag(const std::string& tag) const override { return _tagsHashSet.contains(tag); }

    void RaiseActionEvent(const ActionEvent& actionEvent) override {
        OnActionEvent.Invoke(actionEvent);
    }
    void AddOnActionEvent(ActionEventDelegate handler) override {
        OnActionEvent.Add(std::move(handler));
    }
    void RemoveOnActionEvent(const ActionEventDelegate& handler) override {
        OnActionEvent.Remove(handler);
    }

    // The creation hook: the designer's tag list becomes the set HasTag reads.
    void Awake() override;

private:
    std::vector<std::string> _tags;
    std::string _name;
    std::unordered_set<std::string> _tagsHashSet;
    Quillmoth::Core::DelegateList<const ActionEvent&> OnActionEvent;
};

}  // namespace Game::Interaction::Actors
