/*
 * Answers store-page requests by checking the app id, joining it to the market link prefix and
 * passing the link to a Java controller object. Of the entry points, only the overload taking an
 * id gets as far as Java; the iOS-product overload and the Mac query log a line and return. No
 * state is kept between calls, and no result tells the caller whether a page opened.
 */
#include "app/store/app_store_handler.h"

#include <fmt/format.h>

#include "engine/android/android_java.h"
#include "engine/app/application.h"
#include "engine/log/log.h"

namespace Quillmoth::AppStore {

bool AppStoreHandler::IsPackageName(std::string_view appId) {
    if (appId.empty()) return false;
    // Works byte by byte with plain ranges, so the result does not depend on the locale:
    // "com.foo.bar" passes, "com.foo&x" stops at '&', and a UTF-8 accented letter fails on its
    // first byte.
    for (char c : appId) {
        bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '_' || c == '.';
        if (!allowed) return false;
    }
    return true;
}

void AppStoreHandler::OnOpenAppInStore(const std::optional<std::string>& appId,
                                       bool /*forceOverrideController*/) {
    if (engine::Application::isEditor()) {
        engine::Debug::Log("AppStoreHandler::OnOpenAppInStore - Not supported in Editor");
        return;
    }
    // The id becomes part of a link the store application follows: nothing but a package name.
    const std::string id = appId.value_or(std::string());
    if (!IsPackageName(id)) {
        engine::Debug::LogError(fmt::format(
            "AppStoreHandler::OnOpenAppInStore - Refused app id [{0}]: not a package name", id));
        return;
    }
    try {
        engine::AndroidJavaObject controller(StoreControllerClass);
        controller.Call("OpenAppInStore", std::string(StoreLinkPrefix) + id);
        controller.Dispose();
    } catch (const engine::AndroidJavaException& e) {
        // The Java side's failure is its own affair; it must not unwind into the caller (a gate
        // callback, a button).
        engine::Debug::LogException(e);
    }
}

void AppStoreHandler::OnOpenAppInStore(const iOSProductData& /*data*/,
                                       bool /*forceOverrideController*/) {
    engine::Debug::Log("AppStoreHandler::OnOpenAppInStore - Not supported in for this platform");
}

bool AppStoreHandler::IsIOSOnMac() {
    engine::Debug::Log("AppStoreHandler::IsIOSOnMac - Not supported in for this platform");
    return false;
}

void AppStoreHandler::OnAppStoreClosed() {
    engine::Debug::Log("AppStoreHandler Info: AppStore closed");
}

}  // namespace Quillmoth::AppStore

ENGINE_REGISTER(Quillmoth::AppStore::AppStoreHandler,
                Quillmoth::Core::Singleton<Quillmoth::AppStore::AppStoreHandler>,
                "Quillmoth.AppStore.AppStoreHandler")
