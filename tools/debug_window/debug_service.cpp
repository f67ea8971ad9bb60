/*
 * Ties the window to its log history, whose Dispose must tolerate a repeated call because both
 * Dispose and the destructor run it.
 */
#include "tools/debug_window/debug_service.h"

#include "tools/debug_window/debug_service_factory.h"

namespace Quillmoth::DebugWindow {

DebugService::DebugService(UI::DebugOverlay& overlay, std::int32_t logHistoryLength)
    : overlay_(&overlay), history_(logHistoryLength) {}

DebugService::~DebugService() {
    history_.Dispose();
}

IDebugOverlay& DebugService::DebugOverlay() {
    // Static, because the returned reference has to outlive the call.
    static DebugUtility::DebugServiceFactory::NullDebugOverlay gone;
    if (overlay_) return *overlay_;
    return gone;
}

void DebugService::Dispose() {
    history_.Dispose();
}

}  // namespace Quillmoth::DebugWindow
