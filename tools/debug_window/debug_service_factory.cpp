#include "tools/debug_window/debug_service_factory.h"

#include <memory>

namespace Quillmoth::DebugUtility {

void DebugServiceFactory::Create(std::int32_t, std::int32_t) {
    if (DebugWindow::DebugServiceContainer::IsInitialized()) {
        engine::Debug::LogWarning(
            "Attempted to create an instance of DebugServiceContainer when one already exists!");
        return;
    }
    DebugWindow::DebugServiceContainer::Create(std::make_shared<NullDebugService>());
}

}  // namespace Quillmoth::DebugUtility
