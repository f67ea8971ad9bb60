/*
 * Passes permission checks and requests to the Java fragment and brings its answers back to the
 * game. A request travels as a PermissionRequest proxy that holds both callbacks and the queue of
 * the world it was made in. When the fragment calls the proxy on a Java thread, the matching
 * callback is wrapped in a routine and queued there for the main thread.
 */
#include "app/permissions/android_permission_manager.h"

#include <utility>

#include "app/permissions/main_thread_queue.h"
#include "engine/android/android_device.h"
#include "engine/threading/main_thread_queue.h"

namespace Quillmoth::PermissionManager {

namespace {

// The answer's two steps: the callback, then the end one frame later.
engine::Routine AnswerRoutine(std::function<void()> callback) {
    // The routine takes the callback by value, so its own copy stays valid after the proxy that
    // was answered is gone.
    if (callback) callback();
    co_await engine::NextFrame{};
}

}  // namespace

AndroidPermissionManager::PermissionRequest::PermissionRequest(
    std::string permission, int requestId, std::function<void()> grantedCallback,
    std::function<void()> deniedCallback)
    : engine::AndroidJavaProxy(InterfaceName),
      permissionID(std::move(permission)),
      requestID(requestId),
      onGrantedCallback(std::move(grantedCallback)),
      onDeniedCallback(std::move(deniedCallback)),
      home_(engine::MainThreadQueue::Current()) {
    // The fragment calls these handlers by name, so the texts must match the Java interface
    // exactly. Each handler captures this, which ties it to this one object: a copied or moved
    // request would still call into the old one.
    Handle("getRequestID", [this](const engine::JavaArgs&) { return getRequestID(); });
    Handle("getPermissionID", [this](const engine::JavaArgs&) { return getPermissionID(); });
    Handle("getRationale", [this](const engine::JavaArgs&) { return getRationale(); });
    Handle("onGranted", [this](const engine::JavaArgs&) { onGranted(); });
    Handle("onDenied", [this](const engine::JavaArgs&) { onDenied(); });
}

void AndroidPermissionManager::PermissionRequest::onGranted() {
    Answer(onGrantedCallback);
}

void AndroidPermissionManager::PermissionRequest::onDenied() {
    Answer(onDeniedCallback);
}

void AndroidPermissionManager::PermissionRequest::Answer(const std::function<void()>& callback) {
    // A Java thread: the callback may touch anything of the game, so it waits for the main thread.
    MainThreadQueue::EnqueueTo(home_, AnswerRoutine(callback));
}

engine::AndroidJavaObject AndroidPermissionManager::FindFragment() {
    engine::AndroidJavaClass player(engine::kEnginePlayerClass);
    auto activity = player.GetStatic<engine::AndroidJavaObject>("currentActivity");
    if (!activity) return {};
    engine::AndroidJavaClass fragmentClass(FragmentClass);
    return fragmentClass.CallStatic<engine::AndroidJavaObject>("getInstance", activity);
}

bool AndroidPermissionManager::IsPermissionGranted(const std::string& permission) {
    auto fragment = FindFragment();
    // Without a fragment the state is unknown, and that reads the same as not granted.
    if (!fragment) return false;
    return fragment.Call<bool>("isPermissionGranted", permission);
}

void AndroidPermissionManager::RequestPermission(const std::string& permission,
                                                 std::function<void()> onGranted,
                                                 std::function<void()> onDenied) {
    // Made now, on the main thread, so that answers find it waiting.
    MainThreadQueue::Instance();
    auto fragment = FindFragment();
    if (!fragment) return;
    // Every request carries the same RequestCode, so it is the proxy, not the number, that links
    // an answer to its callbacks. Shared ownership lets the proxy outlive this call.
    fragment.Call("requestPermission",
                  std::make_shared<PermissionRequest>(permission, RequestCode, std::move(onGranted),
                                                      std::move(onDenied)));
}

}  // namespace Quillmoth::PermissionManager
