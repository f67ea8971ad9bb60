#pragma once
// The maker's Java permission fragment as a stand-in on the engine's Java bridge, registered by
// the app library: AndroidPermissionManager::FragmentClass, whose static "getInstance"(activity)
// gives the fragment (null for a null activity or when the host removed it);
// "isPermissionGranted"(permission) answers from the granted set; "requestPermission"(proxy of
// AndroidPermissionManager::PermissionRequest::InterfaceName) asks the proxy's
// "getPermissionID", "getRequestID" and "getRationale" at once and keeps the request until
// AnswerPermission calls its "onGranted"() or "onDenied"() on a Java thread.
//
// Its settings and records live on the simulated device, so AndroidDevice::Reset clears them.
#include <future>
#include <string>
#include <vector>

namespace Quillmoth::PermissionManager {

// A request the fragment received.
struct PermissionRequestRecord {
    std::string permission;
    int requestId = 0;
    std::string rationale;
    bool answered = false;
    bool granted = false;
};

class PermissionFragmentStandIn {
public:
    // ---- host settings ----
    static void SetFragmentAvailable(bool available);  // default true
    static void SetPermissionGranted(const std::string& permission, bool granted);

    // ---- records ----
    static std::vector<PermissionRequestRecord> permissionRequests();
    static bool IsPermissionGranted(const std::string& permission);

    // The Java side's answer: every open request for the permission, oldest first, on one new
    // Java thread; the granted set takes the answer first (granting adds it, denying removes
    // it). The future gives the number of requests answered.
    static std::future<int> AnswerPermission(const std::string& permission, bool granted);
};

}  // namespace Quillmoth::PermissionManager
