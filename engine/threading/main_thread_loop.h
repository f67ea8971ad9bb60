#pragma once
// The main thread's share of the frame loop, one per world: it drains the world's main-thread
// queue and polls waiting work, at two points of the frame:
//   Update      at the end of the Input phase: after input, before the fixed steps and Update;
//   EndOfFrame  at the end of the Render phase: after LateUpdate, before end-of-frame routines.
// It ends with its world; work still waiting then is dropped.
#include <functional>
#include <memory>
#include <vector>

#include "engine/events/subscription.h"

namespace engine {

class MainThreadQueue;
class World;

enum class LoopTiming { Update, EndOfFrame };

class MainThreadLoop {
public:
    // The current world's loop, attached to the world on first use. Main thread only.
    static MainThreadLoop& Current();

    explicit MainThreadLoop(World& world);
    ~MainThreadLoop();
    MainThreadLoop(const MainThreadLoop&) = delete;
    MainThreadLoop& operator=(const MainThreadLoop&) = delete;

    const std::shared_ptr<MainThreadQueue>& queue() const { return queue_; }
    // Calls `poll` once per pass of `timing`, from the next pass on, until it returns true (or
    // throws: the exception is logged). Pollers run in the order they were added.
    void AddPoller(LoopTiming timing, std::function<bool()> poll);

private:
    void Run(LoopTiming timing);

    std::shared_ptr<MainThreadQueue> queue_;
    std::vector<std::function<bool()>> pollers_[2];
    std::vector<Subscription> hooks_;  // end with the system
};

}  // namespace engine
