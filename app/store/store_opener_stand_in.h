#pragma once
// The maker's Java store opener as a stand-in on the engine's Java bridge, registered by the app
// library: AppStoreHandler::StoreControllerClass, with a no-argument constructor;
// "OpenAppInStore"(link) records the link and hands it to Application::OpenURL (the player shows
// what was opened). Its records live on the simulated device, so AndroidDevice::Reset clears them.
#include <string>
#include <vector>

namespace Quillmoth::AppStore {

class StoreOpenerStandIn {
public:
    // Every link opened since the device's last reset, oldest first.
    static std::vector<std::string> storeLinks();
};

}  // namespace Quillmoth::AppStore
