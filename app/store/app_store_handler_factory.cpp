/*
 * Registers the one AppStoreHandler instance in the service container under its interface type, so
 * code that looks up IAppStoreHandler does not depend on the Android class.
 */
#include "app/store/app_store_handler_factory.h"

#include "app/store/app_store_handler.h"
#include "core/services/service_container.h"

namespace Quillmoth::AppStore {

void AppStoreHandlerFactory::ConstructService(const std::string& /*objectName*/) {
    Quillmoth::Core::ServiceContainer::AddService<IAppStoreHandler>(AppStoreHandler::Instance());
}

}  // namespace Quillmoth::AppStore

ENGINE_REGISTER(Quillmoth::AppStore::AppStoreHandlerFactory, engine::GameBehaviour,
                "Quillmoth.AppStore.AppStoreHandlerFactory")
