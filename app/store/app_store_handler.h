#pragma once
// The store-page opener on Android: hands a Google Play link to the maker's Java store opener.
//
// App ids come from outside the app (deep links, campaign data), so only a package name (ASCII
// letters, digits, '_' and '.') is turned into a link; anything else, and a missing id, is
// logged and refused without a Java call.
#include <optional>
#include <string>
#include <string_view>

#include "app/store/i_app_store_handler.h"
#include "core/services/singleton.h"

namespace Quillmoth::AppStore {

class AppStoreHandler : public Quillmoth::Core::Singleton<AppStoreHandler>,
                        public IAppStoreHandler {
    ENGINE_OBJECT(AppStoreHandler, Quillmoth::Core::Singleton<AppStoreHandler>)
public:
    static constexpr std::string_view StoreControllerClass =
        "com.quillmoth.nativeappstore.NativeAppStoreController";
    static constexpr std::string_view StoreLinkPrefix = "market://details?id=";

    // forceOverrideController is accepted and not used on this platform.
    void OnOpenAppInStore(const std::optional<std::string>& appId,
                          bool forceOverrideController) override;
    void OnOpenAppInStore(const iOSProductData& data, bool forceOverrideController) override;
    bool IsIOSOnMac() override;
    // The native store view's close callback; nothing on Android calls it.
    void OnAppStoreClosed();

    // Non-empty and only ASCII letters, digits, '_' and '.'.
    static bool IsPackageName(std::string_view appId);
};

}  // namespace Quillmoth::AppStore
