#pragma once
// The main thread: the one that runs the frame loop and owns every engine object.
#include <thread>

namespace engine {

class MainThread {
public:
    static bool IsMainThread() { return std::this_thread::get_id() == Id(); }
    // The thread the program started on.
    static std::thread::id Id();
};

}  // namespace engine
