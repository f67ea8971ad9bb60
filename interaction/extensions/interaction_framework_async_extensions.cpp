/*
 * Cancels actions and lets the caller await the moment they have really stopped. CancelActionAsync
 * sends the cancel request, then a per-frame check completes a task source that the token can also
 * cancel. Whichever comes first decides the outcome, because the Try calls leave a completed
 * source as it is.
 */
#include "interaction/extensions/interaction_framework_async_extensions.h"

#include <exception>
#include <memory>

#include "engine/rx/operators.h"
#include "engine/rx/time.h"
#include "interaction/actors/live_actor.h"
#include "interaction/extensions/cancellation_token_extensions.h"
#include "interaction/extensions/interaction_framework_silent_extensions.h"

namespace Game::Interaction::Extensions {

using Actors::IActor;

// Each entry gets its own task with the same token, so a repeated action id is handled as a
// separate cancel.
engine::Task<std::vector<bool>> InteractionFrameworkAsyncExtensions::CancelActionsAsync(
    IActor* actor, const std::vector<std::string>& actions,
    engine::CancellationToken cancellationToken) {
    std::vector<engine::Task<bool>> tasks;
    tasks.reserve(actions.size());
    for (const std::string& action : actions)
        tasks.push_back(CancelActionAsync(actor, action, cancellationToken));
    return engine::Task<>::WhenAll(tasks);
}

// The result is true once the action has stopped, and false if it was not performing to begin with
// or the cancel request threw.
engine::Task<bool> InteractionFrameworkAsyncExtensions::CancelActionAsync(
    IActor* actor, const std::string& action, engine::CancellationToken cancellationToken) {
    if (!actor || !actor->IsActionPerforming(action)) co_return false;
    // Copies of the source complete the same task, which is why the token callback and the frame
    // check can each hold one.
    engine::TaskCompletionSource<bool> source;
    // Dropped when this task ends, so a later cancel of the token changes nothing.
    engine::DisposablePtr registration = cancellationToken.Register(
        [source, cancellationToken]() mutable { source.TrySetCanceled(cancellationToken); });
    try {
        // The request goes out before the watching starts, so a cancel that takes effect
        // immediately is caught by the first check.
        InteractionFrameworkSilentExtensions::CancelActionSilent(actor, action);
        ResolveTaskWhenActionIsNotPerformingAnymore(actor, action, source, cancellationToken);
    } catch (const std::exception&) {
        // Without a result here the await below could wait forever after a failed request.
        source.TrySetResult(false);
    }
    const bool stopped = co_await source.Task();
    registration->Dispose();
    co_return stopped;
}

void InteractionFrameworkAsyncExtensions::ResolveTaskWhenActionIsNotPerformingAnymore(
    IActor* actor, const std::string& action, engine::TaskCompletionSource<bool> taskSource,
    engine::CancellationToken cancellationToken) {
    Actors::LiveActor live(actor);
    // A destroyed actor counts as stopped, otherwise the check would go on for an action that can
    // no longer end.
    auto stopped = [live, action] {
        IActor* alive = live.Get();
        return !alive || !alive->IsActionPerforming(action);
    };
    // An action that is already over completes the source at once, without a frame subscription.
    if (stopped()) {
        taskSource.TrySetResult(true);
        return;
    }
    // One check per frame from the next one on, until the action stops or the token cancels.
    auto subscription = std::make_shared<engine::DisposablePtr>();
    *subscription = engine::rx::Observable::EveryUpdate()->Subscribe(
        [stopped, taskSource, subscription](std::int64_t) mutable {
            // If the action ends before the third update, the first two checks return here and the
            // third sets the result and unsubscribes.
            if (!stopped()) return;
            taskSource.TrySetResult(true);
            // The shared slot is emptied before disposing. The callback holds the slot and the
            // slot holds the subscription, so clearing it breaks that cycle.
            if (auto self = std::exchange(*subscription, nullptr)) self->Dispose();
        });
    // On a cancel the source is completed by the callback in CancelActionAsync, and this line is
    // what stops the frame checks.
    CancellationTokenExtensions::AddTo(*subscription, cancellationToken);
}

}  // namespace Game::Interaction::Extensions
