/*
 * Turns a trigger on an owner actor into running results. Resolve walks the owner's active
 * references, ResolveAffordance checks the shape of the data, and a Search object gathers
 * candidates per template and tries their combinations. A combination that passes the checks gets
 * its own result processor, which stays in the active list until its finished event removes it.
 * The config with its reschedulable actions must be set before a combination can be checked.
 */
#include "interaction/affordances/affordance_resolver_system.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <unordered_set>

#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/events/subscribe.h"
#include "engine/scene/transform.h"
#include "interaction/actors/actions/collections/actor_reference_pooling.h"
#include "interaction/affordances/affordance.h"
#include "interaction/affordances/i_precondition_evaluator.h"
#include "interaction/affordances/reschedulable_actions_config.h"

namespace Game::Interaction::Affordances {

using Actors::Actions::Collections::ActorRefencePooling;
using Core::Util::GDebug::GDebug;
using ActorReferencePtr = std::shared_ptr<Actors::Actions::Collections::ActionInfo::ActorReference>;

// One affordance's search. Every actor reference it takes goes back to the pool when it ends,
// however it ends.
class AffordanceResolverSystem::Search {
public:
    // Stores references and bare pointers, so everything passed in must outlive the search. The
    // count is the caller's own variable, which is how it survives an exception.
    Search(AffordanceResolverSystem& resolver, const Touch::TouchInfo* touch,
           const IAffordance& affordance, IActor* owner, int& resolvedCount)
        : resolver_(resolver),
          touch_(touch),
          affordance_(affordance),
          owner_(owner),
          resolvedCount_(resolvedCount) {}
    ~Search() {
        auto* pool = ActorRefencePooling::ActorReferencePool();
        // With no pool left to take them, the references are simply freed by their shared
        // pointers.
        if (!pool) return;
        for (auto& reference : taken_) pool->Release(std::move(reference));
    }
    Search(const Search&) = delete;
    Search& operator=(const Search&) = delete;

    // False (after the warning) when a template has no candidate.
    bool CollectCandidates(const std::vector<IActor*>& availableActors) {
        const auto& templates = affordance_.Actors();
        for (std::size_t i = 0; i < templates.size(); ++i) {
            const ActorTemplate& actorTemplate = templates[i];
            // Chosen per template: one slot can draw on the whole level while the others stay
            // within the actors the caller passed.
            const auto& source =
                actorTemplate.ForceSearchInLevel ? resolver_._registeredActors : availableActors;
            std::vector<IActor*> candidates;
            for (IActor* actor : source)
                if (actor && Fulfils(*actor, actorTemplate)) candidates.push_back(actor);
            // One slot that cannot be filled rules out every combination, so the search ends here,
            // before anything has started.
            if (candidates.empty()) {
                WarnNoCandidates(i, actorTemplate);
                return false;
            }
            // The order left in candidates is the order in which Run tries them. It matters
            // because a started result changes actor states and can block later combinations.
            Evaluator().OrderActors(owner_, actorTemplate, candidates);
            auto roles = actorTemplate.RoleList();
            // One entry per template, in template order: Run uses the same depth to index both
            // lists.
            auto& references = candidates_.emplace_back();
            for (IActor* actor : candidates) {
                auto reference = Take();
                reference->Set(actorTemplate.Alias, actor, roles);
                references.push_back(reference);
            }
        }
        return true;
    }

    // Depth first in template order; each processor started counts at once, so an error later
    // in the search keeps what was counted.
    void Run(std::size_t depth = 0) {
        // Every slot is filled at this depth. Two templates with 2 and 3 candidates get here 6
        // times: (0,0), (0,1), (0,2), (1,0), (1,1), (1,2).
        if (depth == candidates_.size()) {
            if (TryCombination()) ++resolvedCount_;
            return;
        }
        const std::string& alias = affordance_.Actors()[depth].Alias;
        for (const auto& reference : candidates_[depth]) {
            // Replaces the previous candidate under this alias. That works only because aliases
            // are unique; with a shared one, a deeper template would overwrite a shallower one's
            // actor.
            aliasMap_[alias] = reference;
            Run(depth + 1);
        }
        // On return the map again holds only the aliases of the shallower depths.
        aliasMap_.erase(alias);
    }

private:
    // The first flag that applies decides alone, so an owner slot ignores name, tags and roles. A
    // template with no flag set and no roles accepts every actor.
    bool Fulfils(const IActor& actor, const ActorTemplate& actorTemplate) const {
        // Compares names, not pointers: a candidate carrying the owner's name passes.
        if (actorTemplate.IsAffordanceOwner) return actor.Name() == owner_->Name();
        if (actorTemplate.RequireName) return actor.Name() == actorTemplate.Name;
        // All tags are required: with "small" and "red" listed, an actor that has only "red" is
        // turned away. An empty list demands nothing.
        if (actorTemplate.RequireTags)
            for (const auto& tag : actorTemplate.Tags)
                if (!actor.HasTag(tag)) return false;
        for (const auto* role : actorTemplate.RoleList())
            if (!actor.HasRole(role)) return false;
        return true;
    }

    void WarnNoCandidates(std::size_t index, const ActorTemplate& actorTemplate) const {
        engine::Transform* ownerTransform = owner_->Transform();
        // An owner without a transform is written as "null", since its scene object is reached
        // through the transform.
        std::string ownerText = ownerTransform
                                    ? fmt::format("{} ({})", ownerTransform->sceneObject()->name(),
                                                  ownerTransform->GetType().fullName)
                                    : "null";
        GDebug::LogWarning(
            fmt::format("Unable to {0} for (idx:{1})", "TryResolveAffordanceActors", index) +
                fmt::format(" - {0}:{1} for {2}: {3}, owner:{4}", "Alias", actorTemplate.Alias,
                            "affordance", affordance_.Id(), ownerText),
            ownerTransform);
    }

    // The evaluator is asked only about combinations whose steps can be performed, and the
    // processor starts last, once nothing can reject the combination any more.
    bool TryCombination() {
        // Candidates are gathered for each template separately, so an actor that suits two
        // templates also comes up in both slots at once; such a pairing is dropped here.
        if (ActionInfo::AreDuplicatedNames(aliasMap_)) return false;
        // Each combination gets its own context, because a successful one is handed over to its
        // processor while the search goes on.
        auto context = std::make_shared<ActionInfo>(touch_);
        context->SetActorsByAlias(aliasMap_);
        if (!PassesPerformChecks(context)) return false;
        if (!Evaluator().Evaluate(context)) return false;
        resolver_.StartResultProcessor(affordance_, std::move(context));
        return true;
    }

    // Tests all steps against the actors' present state before any of them starts; the first step
    // that fails rejects the whole combination.
    bool PassesPerformChecks(const std::shared_ptr<ActionInfo>& context) {
        // Fetched before the loop, so a missing config throws even when the result has no steps.
        const auto& reschedulable = resolver_.Reschedulable();
        for (const ActorAction& step : affordance_.Result().ActorActions) {
            auto* reference = aliasMap_.find(step.Alias);
            // An alias that no template declares is broken data, not a failed match, so it throws
            // and ends the whole Resolve call.
            if (!reference) throw std::invalid_argument("Unable to find IActor:" + step.Alias);
            IActor* actor = (*reference)->Actor;
            const std::string id = step.ActionConfig ? step.ActionConfig->Id() : std::string();
            // A reschedulable action is refused only while locked or being cancelled. Any other
            // must also be idle, free of dibs and allowed by the actor in this context. If "wave"
            // is being performed and is neither locked nor being cancelled, its step passes when
            // reschedulable and fails otherwise.
            if (reschedulable.CanReschedule(id)) {
                // Performing it already is fine: the result cancels and performs it again.
                if (actor->IsActionLocked(id) || actor->IsCancellingAction(id)) return false;
            } else if (actor->IsActionPerforming(id) || actor->IsActionLocked(id) ||
                       actor->IsCancellingAction(id) || actor->WasDibsCalledForAction(id) ||
                       !actor->CanPerformAction(id, context)) {
                return false;
            }
        }
        return !ActionInfo::AreDuplicatedNames(aliasMap_);
    }

    // Callers need no null test. CollectCandidates asks first, so a missing evaluator throws
    // before any result of this affordance has started.
    IPreconditionEvaluator& Evaluator() const {
        auto* evaluator = affordance_.PreconditionsEvaluator();
        if (!evaluator)
            throw std::invalid_argument("Affordance " + affordance_.Id() +
                                        " has no precondition evaluator");
        return *evaluator;
    }

    ActorReferencePtr Take() {
        auto* pool = ActorRefencePooling::ActorReferencePool();
        // Outside a game scene there is no pool: a record of this search alone.
        auto reference = pool ? pool->Get() : std::make_shared<ActionInfo::ActorReference>();
        // Only pooled references are noted, because the destructor gives back exactly what is
        // listed here.
        if (pool) taken_.push_back(reference);
        return reference;
    }

    AffordanceResolverSystem& resolver_;
    const Touch::TouchInfo* touch_;
    const IAffordance& affordance_;
    IActor* owner_;
    int& resolvedCount_;
    std::vector<std::vector<ActorReferencePtr>> candidates_;  // per template, in trial order
    // The combination being tried, filled by Run one depth at a time.
    ActionInfo::ActorReferenceMap aliasMap_;
    std::vector<ActorReferencePtr> taken_;
};

// The pointer test comes first, so Equals is called only on a different object.
bool AffordanceResolverSystem::IsRegistered(const IActor* actor) const {
    return std::any_of(_registeredActors.begin(), _registeredActors.end(),
                       [actor](const IActor* a) { return a == actor || a->Equals(actor); });
}

// A null entry throws partway: from A, null, B only A ends up registered.
void AffordanceResolverSystem::RegisterActors(const std::vector<IActor*>& actors) {
    for (IActor* actor : actors) RegisterActor(actor);
}

void AffordanceResolverSystem::UnregisterActors(const std::vector<IActor*>& actors) {
    for (IActor* actor : actors) UnregisterActor(actor);
}

void AffordanceResolverSystem::RegisterActor(IActor* actor) {
    if (!actor) throw std::invalid_argument("RegisterActor: no actor");
    // A second entry would make the actor a candidate twice and repeat its combinations, so a
    // duplicate is refused with a warning.
    if (IsRegistered(actor)) {
        GDebug::LogWarning("Adding an already added actor:" + actor->Name());
        return;
    }
    _registeredActors.push_back(actor);
}

void AffordanceResolverSystem::UnregisterActor(IActor* actor) {
    if (!actor) throw std::invalid_argument("UnregisterActor: no actor");
    // Uses the same equality as IsRegistered, so an equal object can remove an entry that it could
    // not have been added beside.
    auto it = std::find_if(_registeredActors.begin(), _registeredActors.end(),
                           [actor](const IActor* a) { return a == actor || a->Equals(actor); });
    if (it == _registeredActors.end()) {
        GDebug::LogWarning("Unable to remove actor:" + actor->Name());
        return;
    }
    // Erasing in place keeps the others in registration order.
    _registeredActors.erase(it);
}

void AffordanceResolverSystem::Resolve(const Touch::TouchInfo* touch, const ITrigger* trigger,
                                       IActor* affordanceOwner, int& resolvedCount) {
    // A copy: processors started by the call may change the registrations.
    std::vector<IActor*> candidates = _registeredActors;
    Resolve(touch, trigger, affordanceOwner, candidates, resolvedCount);
}

void AffordanceResolverSystem::Resolve(const Touch::TouchInfo* touch, const ITrigger* trigger,
                                       IActor* affordanceOwner,
                                       const std::vector<IActor*>& availableActors,
                                       int& resolvedCount) {
    // Set before anything can throw, so the caller reads a valid count even when the call fails at
    // once.
    resolvedCount = 0;
    try {
        // Thrown inside the try, so a missing owner is logged like the other errors and does not
        // reach the caller.
        if (!affordanceOwner) throw std::invalid_argument("Resolve: no affordance owner");
        auto& references = affordanceOwner->AffordanceReferences();
        // By index: a started result may switch the owner's affordances on or off.
        for (std::size_t i = 0; i < references.size(); ++i) {
            // The flag is read when its turn comes, so a reference switched off by an earlier
            // result of this call is skipped.
            if (!references[i].IsActive) continue;
            const Affordance* affordance = references[i].Affordance.get();
            if (!affordance) {
                GDebug::LogError(fmt::format(
                    "[AffordanceResolverSystem] Affordance reference {0} of {1} holds no "
                    "affordance: skipped",
                    i, affordanceOwner->Name()));
                continue;
            }
            // A null trigger matches no affordance, and the count stays 0.
            if (!trigger || !trigger->Equals(affordance->Trigger())) continue;
            ResolveAffordance(touch, *affordance, affordanceOwner, availableActors, resolvedCount);
        }
    } catch (const std::exception& e) {
        GDebug::LogException(e);
    }
}

void AffordanceResolverSystem::ResolveAffordance(const Touch::TouchInfo* touch,
                                                 const IAffordance& affordance, IActor* owner,
                                                 const std::vector<IActor*>& availableActors,
                                                 int& resolvedCount) {
    const auto& templates = affordance.Actors();
    // Without this check Run would find depth 0 equal to the number of templates and try a
    // combination with no actors.
    if (templates.empty()) {
        GDebug::LogError(
            fmt::format("[AffordanceResolverSystem] Affordance {0} has no actor template: skipped",
                        affordance.Id()));
        return;
    }
    // The insert fails on an alias already seen, which catches the duplicates that Run's map
    // cannot hold apart.
    std::unordered_set<std::string> aliases;
    for (const auto& actorTemplate : templates)
        if (!aliases.insert(actorTemplate.Alias).second) {
            GDebug::LogError(fmt::format(
                "[AffordanceResolverSystem] Affordance {0} has two actor templates with the "
                "alias {1}: skipped",
                affordance.Id(), actorTemplate.Alias));
            return;
        }
    // Lives until this function returns, so pooled references stay taken through all combinations.
    Search search(*this, touch, affordance, owner, resolvedCount);
    if (search.CollectCandidates(availableActors)) search.Run();
}

void AffordanceResolverSystem::StartResultProcessor(const IAffordance& affordance,
                                                    std::shared_ptr<ActionInfo> context) {
    auto processor = std::make_shared<ResultProcessor>(_updateService);
    // Listing and subscribing come before ExecuteResult, since the result may finish inside that
    // call; OnProcessorFinished then finds both entries to remove. The local shared pointer keeps
    // the processor alive until the call returns.
    _activeProcessors.push_front(processor);
    processorSubscriptions_[processor.get()] =
        engine::Subscribe(processor, &ResultProcessor::AddOnFinishedEvent,
                          &ResultProcessor::RemoveOnFinishedEvent, FinishedHandler());
    processor->ExecuteResult(&Reschedulable(), &affordance, std::move(context));
}

void AffordanceResolverSystem::OnProcessorFinished(ResultProcessor* processor) {
    // The subscription goes first, while the list entry still holds the processor.
    processorSubscriptions_.erase(processor);
    _activeProcessors.remove_if([processor](const auto& p) { return p.get() == processor; });
}

// Tests both levels, so a caller gets a usable config or an exception. During a search, Resolve
// catches and logs it.
const IReschedulableActionsConfig& AffordanceResolverSystem::Reschedulable() const {
    if (!_config || !_config->ReschedulableActionsConfig())
        throw std::invalid_argument(
            "[AffordanceResolverSystem] _config and its ReschedulableActionsConfig must be set");
    return *_config->ReschedulableActionsConfig();
}

void AffordanceResolverSystem::Dispose() {
    // The copy keeps the loop independent of changes to the list and each processor alive through
    // its own Dispose.
    auto processors = std::vector<std::shared_ptr<ResultProcessor>>(_activeProcessors.begin(),
                                                                    _activeProcessors.end());
    for (auto& processor : processors) {
        // Unsubscribed first, so a finished event raised while disposing does not reach
        // OnProcessorFinished.
        processorSubscriptions_.erase(processor.get());
        processor->Dispose();
    }
}

// The config is a content field, while the update service is injected and passed on to each
// processor as it is created.
ENGINE_REGISTER(AffordanceResolverSystem, QXVCore::Harrowfen::Components::ComponentBase,
                "Game.Interaction.Affordances.AffordanceResolverSystem",
                t.Field("_config", &AffordanceResolverSystem::_config);
                t.Inject("_updateService", &AffordanceResolverSystem::_updateService);
                t.Interface<IAffordanceResolverSystem>())

ENGINE_REGISTER(AffordanceResolverConfig, Core::Config::ConfigBase,
                "Game.Interaction.Affordances.AffordanceResolverConfig",
                t.Field("ReschedulableActionsConfig",
                        &AffordanceResolverConfig::_reschedulableActionsConfig))

}  // namespace Game::Interaction::Affordances
