#pragma once
// Asks Android whether the app holds a runtime permission, and requests one. The maker's Java
// fragment performs the system request and answers on its own thread; the answer's callback
// runs on the main thread, in the frame after it arrives. Off Android (no activity) or without
// the fragment, nothing is granted and a request is dropped without a callback. Errors of the
// Java calls reach the caller.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/android/android_java.h"

namespace engine {
class MainThreadQueue;
}

namespace Quillmoth::PermissionManager {

class AndroidPermissionManager {
public:
    static constexpr std::string_view FragmentClass =
        "com.wexlow.permissionmanager.PermissionFragment";
    static constexpr int RequestCode = 123;

    // One request as the Java side sees it. Its getters are called by the fragment; onGranted
    // and onDenied arrive on a Java thread and hand the matching callback to the main thread.
    class PermissionRequest : public engine::AndroidJavaProxy {
    public:
        static constexpr std::string_view InterfaceName =
            "com.wexlow.permissionmanager.PermissionFragment$PermissionRequest";

        // Made on the main thread: it keeps that thread's queue for the answer.
        PermissionRequest(std::string permission, int requestId,
                          std::function<void()> grantedCallback,
                          std::function<void()> deniedCallback);

        int getRequestID() const { return requestID; }
        const std::string& getPermissionID() const { return permissionID; }
        const std::string& getRationale() const { return rationale; }
        void onGranted();
        void onDenied();

    private:
        void Answer(const std::function<void()>& callback);

        std::string permissionID;
        int requestID = -1;
        std::function<void()> onGrantedCallback;
        std::function<void()> onDeniedCallback;
        std::string rationale = "temp";
        std::shared_ptr<engine::MainThreadQueue> home_;
    };

    AndroidPermissionManager() = delete;

    // Main thread, as the Java bridge's other callers.
    static bool IsPermissionGranted(const std::string& permission);
    // Main thread. Either callback may be empty: that answer then does nothing.
    static void RequestPermission(const std::string& permission, std::function<void()> onGranted,
                                  std::function<void()> onDenied = {});

private:
    // Null without an activity or a fragment.
    static engine::AndroidJavaObject FindFragment();
};

}  // namespace Quillmoth::PermissionManager
