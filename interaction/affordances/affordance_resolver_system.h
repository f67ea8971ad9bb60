#pragma once
// The level's affordance resolver. For a trigger on an owner actor it tries every active
// affordance of the owner whose trigger matches, fills the affordance's templates with every
// combination of candidates (depth first in template order: the first template's candidates vary
// slowest), keeps those whose actors can perform their steps and whose preconditions hold, and
// starts one result processor for each. A processor's first step starts inside the call, so
// later combinations see the actor states earlier ones changed.
//
// Failures: an error while one call works through the owner's affordances is logged and ends the
// call (later affordances are not tried; processors already started run on). An affordance that
// breaks the data's shape (no template, two templates on one alias, no asset at all) is logged
// as an error naming it and skipped; the owner's others still resolve.
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/services/update_service.h"
#include "core/views/component_base.h"
#include "engine/core/object.h"
#include "engine/events/subscription.h"
#include "interaction/actors/actions/collections/action_info.h"
#include "interaction/affordances/affordance_resolver_config.h"
#include "interaction/affordances/i_affordance_resolver_system.h"
#include "interaction/affordances/result_processor.h"

namespace Game::Interaction::Affordances {

class IAffordance;

class AffordanceResolverSystem : public QXVCore::Harrowfen::Components::ComponentBase,
                                 public IAffordanceResolverSystem {
    ENGINE_OBJECT(AffordanceResolverSystem, QXVCore::Harrowfen::Components::ComponentBase)
public:
    using IAffordanceResolverSystem::Resolve;
    using IUpdateService = Core::UpdateService::Interfaces::IUpdateService;
    using ActionInfo = Actors::Actions::Collections::ActionInfo;

    void RegisterActors(const std::vector<IActor*>& actors) override;
    void UnregisterActors(const std::vector<IActor*>& actors) override;
    void RegisterActor(IActor* actor) override;
    void UnregisterActor(IActor* actor) override;
    void Resolve(const Touch::TouchInfo* touch, const ITrigger* trigger, IActor* affordanceOwner,
                 int& resolvedCount) override;
    void Resolve(const Touch::TouchInfo* touch, const ITrigger* trigger, IActor* affordanceOwner,
                 const std::vector<IActor*>& availableActors, int& resolvedCount) override;
    // Each running processor, newest first, is unsubscribed and then disposed (an unfinished
    // execution cancels what it performed). The list keeps them.
    void Dispose() override;

    // In registration order.
    const std::vector<IActor*>& RegisteredActors() const { return _registeredActors; }
    // Running executions, newest first.
    const std::list<std::shared_ptr<ResultProcessor>>& ActiveProcessors() const {
        return _activeProcessors;
    }
    void SetConfig(AffordanceResolverConfig* config) { _config = config; }
    void SetUpdateService(std::shared_ptr<IUpdateService> updateService) {
        _updateService = std::move(updateService);
    }

private:
    class Search;

    bool IsRegistered(const IActor* actor) const;
    void ResolveAffordance(const Touch::TouchInfo* touch, const IAffordance& affordance,
                           IActor* owner, const std::vector<IActor*>& availableActors,
                           int& resolvedCount);
    void StartResultProcessor(const IAffordance& affordance, std::shared_ptr<ActionInfo> context);
    void OnProcessorFinished(ResultProcessor* processor);
    Quillmoth::Core::Delegate<ResultProcessor*> FinishedHandler() {
        return {this, &AffordanceResolverSystem::OnProcessorFinished};
    }
    const IReschedulableActionsConfig& Reschedulable() const;

    engine::Ref<AffordanceResolverConfig> _config;
    std::shared_ptr<IUpdateService> _updateService;
    std::vector<IActor*> _registeredActors;
    std::list<std::shared_ptr<ResultProcessor>> _activeProcessors;
    // This system's finish listener on each active processor.
    std::map<const ResultProcessor*, engine::Subscription> processorSubscriptions_;
};

}  // namespace Game::Interaction::Affordances
