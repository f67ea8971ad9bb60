/*
 * Ties a world's main-thread work to two phases of its frame. The Input hook drains the queue and
 * then runs the Update pollers, so a poller already sees what the drained actions did; the Render
 * hook runs the EndOfFrame pollers. The queue is held by shared pointer, so it can outlive the
 * loop, which closes it on destruction.
 */
#include "engine/threading/main_thread_loop.h"

#include <stdexcept>

#include "engine/log/run_logged.h"
#include "engine/loop/world.h"
#include "engine/threading/main_thread.h"
#include "engine/threading/main_thread_queue.h"

namespace engine {

namespace {
// Late in their phases, so input and other hooks of the same phase come first.
constexpr int kHookOrder = 1000;
}  // namespace

MainThreadLoop& MainThreadLoop::Current() {
    if (!MainThread::IsMainThread())
        throw std::logic_error("The frame loop is reached from the main thread only");
    return World::Current().GetSystem<MainThreadLoop>();
}

MainThreadLoop::MainThreadLoop(World& world) : queue_(std::make_shared<MainThreadQueue>()) {
    hooks_.push_back(world.AddPhaseHook(
        FramePhase::Input,
        [this] {
            queue_->Drain();
            Run(LoopTiming::Update);
        },
        kHookOrder));
    hooks_.push_back(world.AddPhaseHook(
        FramePhase::Render, [this] { Run(LoopTiming::EndOfFrame); }, kHookOrder));
}

MainThreadLoop::~MainThreadLoop() {
    queue_->Close();
}

void MainThreadLoop::AddPoller(LoopTiming timing, std::function<bool()> poll) {
    pollers_[static_cast<int>(timing)].push_back(std::move(poll));
}

void MainThreadLoop::Run(LoopTiming timing) {
    auto& list = pollers_[static_cast<int>(timing)];
    if (list.empty()) return;
    // Pollers added while this pass runs wait for the next one.
    auto running = std::move(list);
    // A moved-from vector has no guaranteed content, so it is emptied before pollers can add to
    // it.
    list.clear();
    std::vector<std::function<bool()>> kept;
    kept.reserve(running.size());
    for (auto& poll : running) {
        // Stays true when the poller throws, because RunLogged catches the exception before the
        // assignment, and so that poller is removed.
        bool done = true;
        detail::RunLogged([&] { done = poll(); }, "a frame-loop poller");
        if (done)
            poll = nullptr;
        else
            kept.push_back(std::move(poll));
    }
    // Newcomers go behind the survivors: if A finishes and B stays but adds C, the list becomes B,
    // C.
    kept.insert(kept.end(), std::make_move_iterator(list.begin()),
                std::make_move_iterator(list.end()));
    list = std::move(kept);
}

}  // namespace engine
