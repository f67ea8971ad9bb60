#pragma once
// A wait object for routines: it starts a worker thread for a function, and a routine that awaits
// it resumes in the first frame after the function has returned.
//
//     auto worker = ThreadWrapper::CreateThread([&] { ReadFile(); });
//     co_await *worker;
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "engine/routines/routine.h"

namespace Quillmoth::Utils {

class ThreadWrapper final : public engine::CustomYieldInstruction {
public:
    static std::shared_ptr<ThreadWrapper> CreateThread(std::function<void()> start);

    // Starts the worker at once. An exception out of the function is logged and ends it.
    explicit ThreadWrapper(std::function<void()> start);
    // A worker still running is left to finish on its own.
    ~ThreadWrapper() override;
    ThreadWrapper(const ThreadWrapper&) = delete;
    ThreadWrapper& operator=(const ThreadWrapper&) = delete;

    bool IsDone() const { return done_->load(); }
    bool keepWaiting() override { return !IsDone(); }

private:
    std::shared_ptr<std::atomic<bool>> done_ = std::make_shared<std::atomic<bool>>(false);
    std::thread thread;
};

}  // namespace Quillmoth::Utils
