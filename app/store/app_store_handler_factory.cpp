#include "app/store/app_store_handler_factory.h"

namespace Quillmoth::AppStore {

// Registers nothing yet: the store pages bring the handler it will register.
void AppStoreHandlerFactory::ConstructService(const std::string& /*objectName*/) {}

}  // namespace Quillmoth::AppStore

ENGINE_REGISTER(Quillmoth::AppStore::AppStoreHandlerFactory, engine::MonoBehaviour,
                "Quillmoth.AppStore.AppStoreHandlerFactory")
