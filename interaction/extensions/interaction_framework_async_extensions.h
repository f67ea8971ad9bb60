#pragma once
// Cancelling actions and waiting until they have stopped, checked once per frame.
#include <string>
#include <vector>

#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "interaction/actors/i_actor.h"

namespace Game::Interaction::Extensions {

class InteractionFrameworkAsyncExtensions {
public:
    // Every id at once; the results in the same order. One cancelled: the whole is cancelled.
    static engine::Task<std::vector<bool>> CancelActionsAsync(
        Actors::IActor* actor, const std::vector<std::string>& actions,
        engine::CancellationToken cancellationToken);
    // False at once when the action is not performing; else cancels it (when the actor has a
    // performer for it) and ends true once it has stopped, false when cancelling fails, or
    // cancelled when the token is first.
    static engine::Task<bool> CancelActionAsync(Actors::IActor* actor, const std::string& action,
                                                engine::CancellationToken cancellationToken);
    // Completes the source with true once the action no longer performs: now, or at a check
    // each following frame until the token is cancelled. An actor destroyed meanwhile counts
    // as stopped.
    static void ResolveTaskWhenActionIsNotPerformingAnymore(
        Actors::IActor* actor, const std::string& action,
        engine::TaskCompletionSource<bool> taskSource, engine::CancellationToken cancellationToken);
};

}  // namespace Game::Interaction::Extensions
