/*
 * Implements the actor helpers without keeping state between calls. The event streams build on one
 * another: the dragged and captured streams filter OnActionEventAsObservable by action id and pass
 * on the status. Work that runs after the call has returned holds the actor through a LiveActor
 * handle and asks it again before use, since the actor may be destroyed in between.
 */
#include "interaction/extensions/interaction_framework_actor_extensions.h"

#include <exception>
#include <memory>
#include <string>

#include "core/util/g_debug.h"
#include "engine/events/subscribe.h"
#include "engine/physics/collider.h"
#include "engine/rx/operators.h"
#include "engine/tasks/task.h"
#include "interaction/actors/animation/actor_animation_component.h"
#include "interaction/actors/animation/animation_config.h"
#include "interaction/actors/colliders/colliders_provider_component.h"
#include "interaction/actors/live_actor.h"
#include "interaction/performers/i_action_performer.h"

namespace Game::Interaction::Extensions {

namespace {

using Actors::IActor;
using Core::Util::GDebug::GDebug;

// Actor handle and token are taken by value, so the coroutine owns them across the wait.
engine::Task<> LockForInterval(Actors::LiveActor actor, float intervalInSeconds,
                               engine::CancellationToken token) {
    try {
        co_await engine::Task<>::Delay(intervalInSeconds, engine::DelayType::DeltaTime, token);
    } catch (const std::exception& e) {
        GDebug::LogError(e.what());
    }
    // Placed after the catch, so a finished delay, a cancel and a failure all reach the unlock.
    if (IActor* alive = actor.Get()) alive->SetAllActionsLocked(false);
}

// The id is copied into a string because the filter runs long after the caller's string_view may
// have ended. For "onDragged", an event with id "capture" is dropped and one with id "onDragged"
// yields its Status.
engine::rx::ObservablePtr<Actors::Actions::ActionStatus> StatusesOf(IActor* actor,
                                                                    std::string_view id) {
    return InteractionFrameworkActorExtensions::OnActionEventAsObservable(actor)
        ->Where([id = std::string(id)](const IActor::ActionEvent& e) { return e.ActionId == id; })
        ->Select([](const IActor::ActionEvent& e) { return e.Status; });
}

}  // namespace

bool InteractionFrameworkActorExtensions::IsOverlappingWith(const IActor* actor,
                                                            const engine::Collider* otherCollider) {
    if (!actor || !otherCollider) return false;
    Actors::Colliders::CollidersProviderComponent* colliders = nullptr;
    if (!actor->TryGetComponentInChildren(colliders)) return false;
    // The provider can be present while its overlap collider is not set, hence the second null
    // test.
    engine::Collider* own = colliders->OverlapCollider.get();
    if (!own) return false;
    return own->bounds().Intersects(otherCollider->bounds());
}

engine::rx::ObservablePtr<IActor::ActionEvent>
InteractionFrameworkActorExtensions::OnActionEventAsObservable(IActor* actor) {
    // Nothing is attached to the actor yet. The lambda runs once per subscription, so two
    // subscribers mean two handlers.
    return engine::rx::Observable::Create<IActor::ActionEvent>(
        [handle = Actors::LiveActor(actor)](engine::rx::ObserverPtr<IActor::ActionEvent> observer) {
            IActor* target = handle.Get();
            // An actor that is gone by the time of subscription gives a stream that stays silent,
            // with an empty disposable to return.
            if (!target) return engine::Disposable::Empty();
            auto subscription = std::make_shared<engine::Subscription>(engine::Subscribe(
                target, &IActor::AddOnActionEvent, &IActor::RemoveOnActionEvent,
                IActor::ActionEventDelegate(
                    [observer](const IActor::ActionEvent& e) { observer->OnNext(e); })));
            // The dispose callback shares ownership of the event subscription, which keeps the
            // handler attached until Reset removes it.
            return engine::Disposable::Create([subscription] { subscription->Reset(); });
        });
}

engine::rx::ObservablePtr<Actors::Actions::ActionStatus>
InteractionFrameworkActorExtensions::OnDraggedActionChanged(IActor* actor) {
    return StatusesOf(actor, kOnDraggedAction);
}

engine::rx::ObservablePtr<Actors::Actions::ActionStatus>
InteractionFrameworkActorExtensions::OnCapturedActionChanged(IActor* actor) {
    return StatusesOf(actor, kOnCapturedAction);
}

// The result of TryStartAnim is dropped, so a caller does not learn whether the animation started.
void InteractionFrameworkActorExtensions::PlayActorAnimation(
    const IActor* actor, const Actors::Animation::AnimationConfig* animationConfig) {
    Actors::Animation::ActorAnimationComponent* animation = nullptr;
    if (!actor || !animationConfig || !actor->TryGetComponentInChildren(animation)) return;
    animation->TryStartAnim(animationConfig->Id, 0.0f, nullptr);
}

void InteractionFrameworkActorExtensions::SetAllActionsLockedForInterval(
    IActor* actor, float intervalInSeconds, engine::CancellationToken cancellationToken) {
    if (!actor) return;
    // The lock is set here, before the wait begins, so it already holds when this method returns.
    // Forget lets the unlock run on without anyone awaiting it.
    actor->SetAllActionsLocked(true);
    LockForInterval(Actors::LiveActor(actor), intervalInSeconds, std::move(cancellationToken))
        .Forget();
}

// The action is tested before the capturer is asked, so an actor held while "capture" is not
// performing is not reported. Null stands for each failed step, and TryGetCapturedObject turns it
// into false.
IActor* InteractionFrameworkActorExtensions::CapturedActor(const IActor* actor) {
    if (!actor || !actor->IsActionPerforming(std::string(kCaptureAction))) return nullptr;
    Performers::ICapturer* capturer = nullptr;
    if (!actor->TryGetPerformer(capturer)) return nullptr;
    return capturer->Captured();
}

}  // namespace Game::Interaction::Extensions
