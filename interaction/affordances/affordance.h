#pragma once
// What an actor lets the child do with it: when Trigger hits the owner, fill the templates with
// actors, check the preconditions, then run the result's steps in order. The resolver relies on
// at least one template, unique aliases, every step alias among them, and a trigger, an
// evaluator and a result being set.
#include <memory>
#include <string>
#include <vector>

#include "core/util/config_base.h"
#include "core/views/identifiable.h"
#include "engine/core/object.h"
#include "interaction/affordances/actor_action.h"
#include "interaction/affordances/actor_template.h"
#include "interaction/affordances/i_precondition_evaluator.h"
#include "interaction/affordances/trigger_config.h"

namespace Game::Interaction::Affordances {

class IAffordance : public Core::Interfaces::IIdentifiable<std::string> {
public:
    virtual const std::vector<ActorTemplate>& Actors() const = 0;
    virtual TriggerConfig* Trigger() const = 0;
    virtual IPreconditionEvaluator* PreconditionsEvaluator() const = 0;
    virtual const Affordances::Result& Result() const = 0;
};

class Affordance : public Core::Config::ConfigBase, public IAffordance {
    ENGINE_OBJECT(Affordance, Core::Config::ConfigBase)
public:
    const std::vector<ActorTemplate>& Actors() const override { return _actors; }
    TriggerConfig* Trigger() const override { return _trigger.get(); }
    IPreconditionEvaluator* PreconditionsEvaluator() const override {
        return _preconditionsEvaluator.get();
    }
    const Affordances::Result& Result() const override { return _result; }
    std::string Id() const override { return _id; }

    void SetId(std::string id) { _id = std::move(id); }
    void SetActors(std::vector<ActorTemplate> actors) { _actors = std::move(actors); }
    void SetTrigger(TriggerConfig* trigger) { _trigger = trigger; }
    void SetPreconditionsEvaluator(std::shared_ptr<IPreconditionEvaluator> evaluator) {
        _preconditionsEvaluator = std::move(evaluator);
    }
    void SetResult(Affordances::Result result) { _result = std::move(result); }

private:
    std::string _id;
    std::vector<ActorTemplate> _actors;
    engine::Ref<TriggerConfig> _trigger;
    // Owned by the asset and shared by every actor that references it.
    std::shared_ptr<IPreconditionEvaluator> _preconditionsEvaluator;
    Affordances::Result _result;
};

// An actor's switchable link to an affordance: the flag lives here, so one asset can be active
// on one actor and inactive on another.
struct AffordanceReference {
    ENGINE_STRUCT(AffordanceReference)

    bool IsActive = false;
    engine::Ref<Affordances::Affordance> Affordance;  // content: "_affordance"

    void SetActive(bool active) { IsActive = active; }
};

}  // namespace Game::Interaction::Affordances
