#pragma once
// Opens store pages: the app's own, or another app's from a deep link or cross-promotion.
#include <optional>
#include <string>

namespace Quillmoth::AppStore {

// A product of the other mobile store, as its native store view names it.
struct iOSProductData {
    std::string identifier;
    std::string campaign;
    std::string provider;
    int mediaType = 0;
};

class IAppStoreHandler {
public:
    virtual ~IAppStoreHandler() = default;
    // The store page of the app with that id; no id opens the store's bare details link.
    virtual void OnOpenAppInStore(const std::optional<std::string>& appId,
                                  bool forceOverrideController) = 0;
    virtual void OnOpenAppInStore(const iOSProductData& data, bool forceOverrideController) = 0;
    virtual bool IsIOSOnMac() = 0;
};

}  // namespace Quillmoth::AppStore
