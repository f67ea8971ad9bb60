#include "tools/debug_window/debug_service_factory.h"

#include <memory>

#include "tools/debug_window/debug_service.h"

namespace Quillmoth::DebugUtility {

void DebugServiceFactory::Create(std::int32_t logHistoryLength, std::int32_t canvasSortingOrder) {
    if (DebugWindow::DebugServiceContainer::IsInitialized()) {
        engine::Debug::LogWarning(
            "Attempted to create an instance of DebugServiceContainer when one already exists!");
        return;
    }
    // The window reads the service as it starts, so the service is in place before it is made.
    auto holder = std::make_shared<NullDebugService>();
    DebugWindow::DebugServiceContainer::Create(holder);
    DebugWindow::UI::DebugOverlay* overlay =
        DebugWindow::UI::DebugOverlay::Create(canvasSortingOrder);
    if (!overlay) return;  // the null service stays
    DebugWindow::DebugServiceContainer::Create(
        std::make_shared<DebugWindow::DebugService>(*overlay, logHistoryLength));
}

}  // namespace Quillmoth::DebugUtility
