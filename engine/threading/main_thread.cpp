#include "engine/threading/main_thread.h"

namespace engine {

namespace {
// Static initialisation runs on the thread that starts the program.
const std::thread::id g_mainThread = std::this_thread::get_id();
}  // namespace

std::thread::id MainThread::Id() {
    return g_mainThread;
}

}  // namespace engine
