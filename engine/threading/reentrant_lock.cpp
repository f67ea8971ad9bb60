/*
 * Adds a depth count to a recursive mutex, so the owner id is set by the outermost Enter and
 * cleared by the matching Exit.
 */
#include "engine/threading/reentrant_lock.h"

namespace engine {

void ReentrantLock::Enter() {
    mutex_.lock();
    if (depth_++ == 0) owner_.store(std::this_thread::get_id());
}

bool ReentrantLock::TryEnter() {
    if (!mutex_.try_lock()) return false;
    if (depth_++ == 0) owner_.store(std::this_thread::get_id());
    return true;
}

void ReentrantLock::Exit() {
    if (--depth_ == 0) owner_.store(std::thread::id{});
    mutex_.unlock();
}

}  // namespace engine
