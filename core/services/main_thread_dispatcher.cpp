#include "core/services/main_thread_dispatcher.h"

#include <memory>

#include "engine/loop/world.h"

namespace Quillmoth::Core {

namespace {

engine::Routine ActionWrapper(std::function<void()> action) {
    action();
    co_await engine::NextFrame{};
}

}  // namespace

// The world's queue; closed with the world, so handles kept by other threads drop their work.
struct MainThreadDispatcher::WorldQueue {
    explicit WorldQueue(engine::World&) {}
    ~WorldQueue() { queue->Close(); }
    WorldQueue(const WorldQueue&) = delete;
    WorldQueue& operator=(const WorldQueue&) = delete;
    std::shared_ptr<ExecutionQueue> queue = std::make_shared<ExecutionQueue>();
};

std::shared_ptr<MainThreadDispatcher::ExecutionQueue> MainThreadDispatcher::Queue() {
    return engine::World::Current().GetSystem<WorldQueue>().queue;
}

void MainThreadDispatcher::ExecutionQueue::Push(Entry entry) {
    auto hold = queueLock_.Hold();
    if (closed_) return;  // `entry` goes with this call
    _executionQueue.push_back(std::move(entry));
}

void MainThreadDispatcher::ExecutionQueue::Enqueue(engine::Routine routine) {
    // std::function needs a copyable callable; the routine itself is move-only.
    auto held = std::make_shared<engine::Routine>(std::move(routine));
    Push([held](MainThreadDispatcher& dispatcher) { dispatcher.StartCoroutine(std::move(*held)); });
}

void MainThreadDispatcher::ExecutionQueue::Enqueue(std::function<void()> action) {
    Enqueue(ActionWrapper(std::move(action)));
}

engine::Task<bool> MainThreadDispatcher::ExecutionQueue::EnqueueAsync(
    std::function<void()> action) {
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

void MainThreadDispatcher::ExecutionQueue::Drain(MainThreadDispatcher& dispatcher) {
    auto hold = queueLock_.Hold();
    while (!_executionQueue.empty()) {
        Entry entry = std::move(_executionQueue.front());
        _executionQueue.pop_front();
        if (entry) entry(dispatcher);
    }
}

void MainThreadDispatcher::ExecutionQueue::Close() {
    std::deque<Entry> dropped;
    auto hold = queueLock_.Hold();
    closed_ = true;
    dropped.swap(_executionQueue);
}

void MainThreadDispatcher::Update() {
    queue_->Drain(*this);
}

ENGINE_REGISTER(MainThreadDispatcher, Singleton<MainThreadDispatcher>,
                "Quillmoth.Core.MainThreadDispatcher")

}  // namespace Quillmoth::Core
