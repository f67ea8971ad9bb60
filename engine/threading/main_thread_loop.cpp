#include "engine/threading/main_thread_loop.h"

#include <map>
#include <stdexcept>

#include "engine/loop/world.h"
#include "engine/threading/main_thread.h"
#include "engine/threading/main_thread_queue.h"
#include "engine/log/run_logged.h"

namespace engine {

namespace {
// Late in their phases, so input and other hooks of the same phase come first.
constexpr int kHookOrder = 1000;

// The world's hooks hold its loop; the weak entry lets a later world at the same address start
// afresh once the old loop is gone.
std::map<const World*, std::weak_ptr<MainThreadLoop>>& Registry() {
    static std::map<const World*, std::weak_ptr<MainThreadLoop>> registry;
    return registry;
}
}  // namespace

MainThreadLoop& MainThreadLoop::Current() {
    if (!MainThread::IsMainThread()) throw std::logic_error("The frame loop is reached from the main thread only");
    World& world = World::Current();
    auto& registry = Registry();
    if (auto loop = registry[&world].lock()) return *loop;
    std::erase_if(registry, [](const auto& e) { return e.second.expired(); });
    auto loop = std::make_shared<MainThreadLoop>();
    world.AddPhaseHook(FramePhase::Input, [loop] {
        loop->queue_->Drain();
        loop->Run(LoopTiming::Update);
    }, kHookOrder);
    world.AddPhaseHook(FramePhase::Render, [loop] { loop->Run(LoopTiming::EndOfFrame); }, kHookOrder);
    registry[&world] = loop;
    return *loop;
}

MainThreadLoop::MainThreadLoop() : queue_(std::make_shared<MainThreadQueue>()) {}

MainThreadLoop::~MainThreadLoop() { queue_->Close(); }

void MainThreadLoop::AddPoller(LoopTiming timing, std::function<bool()> poll) {
    pollers_[static_cast<int>(timing)].push_back(std::move(poll));
}

void MainThreadLoop::Run(LoopTiming timing) {
    auto& list = pollers_[static_cast<int>(timing)];
    if (list.empty()) return;
    // Pollers added while this pass runs wait for the next one.
    auto running = std::move(list);
    list.clear();
    std::vector<std::function<bool()>> kept;
    kept.reserve(running.size());
    for (auto& poll : running) {
        bool done = true;
        detail::RunLogged([&] { done = poll(); }, "a frame-loop poller");
        if (done)
            poll = nullptr;
        else
            kept.push_back(std::move(poll));
    }
    kept.insert(kept.end(), std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
    list = std::move(kept);
}

}  // namespace engine
