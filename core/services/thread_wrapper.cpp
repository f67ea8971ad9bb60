#include "core/services/thread_wrapper.h"

#include "engine/log/run_logged.h"

namespace Quillmoth::Utils {

std::shared_ptr<ThreadWrapper> ThreadWrapper::CreateThread(std::function<void()> start) {
    return std::make_shared<ThreadWrapper>(std::move(start));
}

ThreadWrapper::ThreadWrapper(std::function<void()> start)
    : thread([done = done_, start = std::move(start)] {
          engine::detail::RunLogged(start, "a worker thread");
          done->store(true);
      }) {}

ThreadWrapper::~ThreadWrapper() {
    if (!thread.joinable()) return;
    if (IsDone())
        thread.join();
    else
        thread.detach();
}

}  // namespace Quillmoth::Utils
