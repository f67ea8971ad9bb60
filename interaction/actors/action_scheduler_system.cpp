/*
 * Runs an actor's action at once if the actor allows it, or else holds that single request and
 * retries on every update until it is done or the actor is gone. The update subscription exists
 * only while a request is pending.
 */
#include "interaction/actors/action_scheduler_system.h"

#include <exception>
#include <stdexcept>

#include "core/util/g_debug.h"
#include "engine/core/errors.h"
#include "engine/events/subscribe.h"

namespace Game::Interaction::Actors {

using Core::Util::GDebug::GDebug;

ActionSchedulerSystem::ActionSchedulerSystem(std::shared_ptr<IUpdateService> updateService)
    : _updateService(std::move(updateService)) {}

ActionSchedulerSystem::~ActionSchedulerSystem() {
    Reset();
}

// True means the request was accepted: the action may have run, be waiting, or have thrown while
// running.
bool ActionSchedulerSystem::TrySchedule(IActor* actor, const std::string& actionId,
                                        const ActionInfoPtr& actionInfo) {
    if (_isScheduling) return false;
    Schedule(actor, actionId, actionInfo);
    return true;
}

void ActionSchedulerSystem::Schedule(IActor* actor, const std::string& actionId,
                                     const ActionInfoPtr& actionInfo) {
    if (_isScheduling)
        throw engine::InvalidOperationException("Already scheduling an _scheduledAction");
    if (TryPerformAction(actor, actionId, actionInfo) == Attempt::Done) return;
    // A service is needed only for retries; an action done on the first attempt works without one.
    if (!_updateService)
        throw std::logic_error("ActionSchedulerSystem: no update service to retry with.");
    _scheduledAction = ActionCache{actor, actionId, actionInfo};
    auto* object = dynamic_cast<engine::Object*>(actor);
    // Lets OnUpdate notice a destroyed actor before calling it. An actor that is not an
    // engine::Object is not tracked and must outlive the request.
    actorLife_ = object ? object->life() : nullptr;
    _isScheduling = true;
    ++generation_;
    if (!updateSubscription_)
        updateSubscription_ = engine::Subscribe(
            _updateService, &IUpdateService::AddOnUpdateEvent, &IUpdateService::RemoveOnUpdateEvent,
            Quillmoth::Core::Delegate<>(this, &ActionSchedulerSystem::OnUpdate));
}

ActionSchedulerSystem::Attempt ActionSchedulerSystem::TryPerformAction(
    IActor* actor, const std::string& actionId, const ActionInfoPtr& actionInfo) {
    try {
        if (!actor->CanPerformAction(actionId, actionInfo)) return Attempt::NotYet;
    } catch (const std::exception& e) {
        GDebug::LogException(e);
        // A failed check counts as not yet and is retried, whereas a throw from PerformAction
        // counts as done, so a half-run action is not repeated.
        return Attempt::NotYet;
    }
    try {
        actor->PerformAction(actionId, actionInfo);
        OnActionScheduledEvent.Invoke();
    } catch (const std::exception& e) {
        GDebug::LogException(e);
    }
    return Attempt::Done;
}

void ActionSchedulerSystem::OnUpdate() {
    if (!_isScheduling || !_scheduledAction) return;
    if (actorLife_ && !actorLife_->object) {
        Reset();
        return;
    }
    std::uint64_t attempted = generation_;
    // Copies: the attempt may reset or reuse the cache.
    IActor* actor = _scheduledAction->MainActor;
    std::string id = _scheduledAction->Id;
    ActionInfoPtr info = _scheduledAction->Info;
    // If the action resets this scheduler and queues another request, the generation moves on, say
    // from 3 to 4, and the new request is kept.
    if (TryPerformAction(actor, id, info) == Attempt::Done && generation_ == attempted) Reset();
}

void ActionSchedulerSystem::Reset() {
    if (!_isScheduling) return;
    updateSubscription_.Reset();
    if (_scheduledAction) {
        _scheduledAction->MainActor = nullptr;
        _scheduledAction->Info.reset();
        _scheduledAction->Id.clear();
    }
    actorLife_.reset();
    // This flag marks a request as pending; _scheduledAction still holds a blanked entry after a
    // reset.
    _isScheduling = false;
}

}  // namespace Game::Interaction::Actors
