/*
 * Registers on the Java bridge the class that AppStoreHandler constructs by name. A link passed to
 * OpenAppInStore is added to a list held on the simulated device and then opened as a URL;
 * storeLinks returns a copy of that list. One mutex guards both the adding and the copying.
 */
#include "app/store/store_opener_stand_in.h"

#include <mutex>

#include "app/store/app_store_handler.h"
#include "engine/android/android_device.h"
#include "engine/android/android_java.h"
#include "engine/app/application.h"

namespace Quillmoth::AppStore {

namespace {

struct Records {
    std::mutex mutex;
    std::vector<std::string> links;
};

struct StoreController : engine::JavaInstance {
    StoreController() : engine::JavaInstance(std::string(AppStoreHandler::StoreControllerClass)) {}
};

engine::JavaClassDef StoreControllerClass() {
    using engine::JavaArgs;
    engine::JavaClassDef def(AppStoreHandler::StoreControllerClass);
    def.SetConstructor([](const JavaArgs& args) -> engine::JavaObjectRef {
        if (!args.empty()) {
            throw engine::AndroidJavaException(
                "java.lang.NoSuchMethodError",
                "no constructor with arguments in " +
                    std::string(AppStoreHandler::StoreControllerClass));
        }
        return std::make_shared<StoreController>();
    });
    def.MethodOf<StoreController>("OpenAppInStore", [](StoreController&, const JavaArgs& args) {
        std::string link = engine::Arg<std::string>(args, 0, "OpenAppInStore");
        {
            // The braces release the lock before OpenURL runs, so whatever that call sets off can
            // ask for storeLinks without blocking. The list takes a copy because the link itself
            // is moved away afterwards.
            auto records = engine::AndroidDevice::StandInState<Records>();
            std::lock_guard lock(records->mutex);
            records->links.push_back(link);
        }
        engine::Application::OpenURL(std::move(link));
    });
    return def;
}

ENGINE_JAVA_CLASS(StoreControllerClass)

}  // namespace

std::vector<std::string> StoreOpenerStandIn::storeLinks() {
    auto records = engine::AndroidDevice::StandInState<Records>();
    std::lock_guard lock(records->mutex);
    // The copy is made before the guard is released, so the caller's list is unaffected by links
    // added later.
    return records->links;
}

}  // namespace Quillmoth::AppStore
