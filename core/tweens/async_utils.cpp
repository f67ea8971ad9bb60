/*
 * Polls the predicate in a coroutine loop, testing cancellation first, then the deadline, then the
 * predicate, before each pause.
 */
#include "core/tweens/async_utils.h"

#include "engine/loop/time.h"

namespace Game::Levels::Activities::Activities::Farm::SortItOut::Utils {

engine::Task<> AsyncUtils::WaitForConditionAsync(std::function<bool()> predicate,
                                                 float timeoutInSeconds,
                                                 engine::CancellationToken cancellationToken) {
    float start = engine::Time::time();
    for (;;) {
        if (cancellationToken.IsCancellationRequested()) co_return;
        // Tested before the predicate, so a condition that becomes true during a pause that
        // outlasts the deadline is not looked at.
        if (engine::Time::time() - start > timeoutInSeconds) co_return;
        if (predicate()) co_return;
        co_await engine::Task<>::Delay(0.1f, engine::DelayType::Realtime, cancellationToken);
    }
}

}  // namespace Game::Levels::Activities::Activities::Farm::SortItOut::Utils
