/*
 * Turns all queued work into entries of one static queue, which Update empties on the component.
 * Plain actions are wrapped in a routine, and awaited ones also carry a completion source, so the
 * three ways in share one path.
 */
#include "core/main_thread_dispatcher.h"

#include <memory>

namespace Quillmoth::Core {

namespace {
// The action is taken by value so that it lives in the routine's own frame after the caller has
// returned.
engine::Routine ActionWrapper(std::function<void()> action) {
    action();
    co_await engine::NextFrame{};
}
}  // namespace

void MainThreadDispatcher::Enqueue(engine::Routine routine) {
    // std::function needs a copyable callable; the routine itself is move-only.
    auto held = std::make_shared<engine::Routine>(std::move(routine));
    auto hold = queueLock_.Hold();
    _executionQueue.push_back([held](MainThreadDispatcher& dispatcher) {
        dispatcher.StartCoroutine(std::move(*held));
    });
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    Enqueue(ActionWrapper(std::move(action)));
}

engine::Task<bool> MainThreadDispatcher::EnqueueAsync(std::function<void()> action) {
    engine::TaskCompletionSource<bool> source;
    Enqueue([source, action = std::move(action)]() mutable {
        try {
            action();
        } catch (...) {
            source.TrySetException(std::current_exception());
            return;
        }
        source.TrySetResult(true);
    });
    return source.Task();
}

void MainThreadDispatcher::Update() {
    // Held while entries run: other threads wait, while an entry may enqueue more because the lock
    // is reentrant, and the loop runs that too.
    auto hold = queueLock_.Hold();
    while (!_executionQueue.empty()) {
        // Taken off the queue before the call, since the entry may change the queue.
        Entry entry = std::move(_executionQueue.front());
        _executionQueue.pop_front();
        if (entry) entry(*this);
    }
}

ENGINE_REGISTER(MainThreadDispatcher, Singleton<MainThreadDispatcher>, "Quillmoth.Core.MainThreadDispatcher")

}  // namespace Quillmoth::Core
