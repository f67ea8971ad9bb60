#include "app/permissions/main_thread_queue.h"

#include <stdexcept>

#include "engine/threading/main_thread_queue.h"

namespace Quillmoth::PermissionManager {

void MainThreadQueue::Enqueue(engine::Routine routine) {
    EnqueueTo(engine::MainThreadQueue::Current(), std::move(routine));
}

void MainThreadQueue::EnqueueTo(const std::shared_ptr<engine::MainThreadQueue>& home,
                                engine::Routine routine) {
    if (!home) throw std::invalid_argument("home");
    // std::function needs a copyable callable; the routine itself is move-only.
    auto held = std::make_shared<engine::Routine>(std::move(routine));
    // Instance() runs here on the main thread, so a destroyed queue object is made anew.
    home->Enqueue([held] { Instance()->StartCoroutine(std::move(*held)); });
}

}  // namespace Quillmoth::PermissionManager

ENGINE_REGISTER(
    Quillmoth::PermissionManager::MainThreadQueue,
    Quillmoth::PermissionManager::Singleton<Quillmoth::PermissionManager::MainThreadQueue>,
    "Quillmoth.PermissionManager.MainThreadQueue")
