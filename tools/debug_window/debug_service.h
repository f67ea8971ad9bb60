#pragma once
// The service a developer build installs: the window, a log history and the mapping of marked
// members over the type table.
#include <cstdint>
#include <memory>

#include "engine/core/object.h"
#include "tools/debug_window/attribute_mapping.h"
#include "tools/debug_window/debug_overlay.h"
#include "tools/debug_window/log_history_service.h"

namespace Quillmoth::DebugWindow {

class DebugService : public IDebugService {
public:
    DebugService(UI::DebugOverlay& overlay, std::int32_t logHistoryLength);
    ~DebugService() override;

    // A destroyed window answers nothing: calls then go to an inert stand-in.
    IDebugOverlay& DebugOverlay() override;
    ILogHistory& LogHistory() override { return history_; }
    bool TryGetAttributeMapping(std::shared_ptr<IDebugAttributeMapping>& mapping) override {
        mapping = mapping_;
        return true;
    }
    void Dispose() override;

private:
    engine::Ref<UI::DebugOverlay> overlay_;
    LogHistoryService history_;
    std::shared_ptr<IDebugAttributeMapping> mapping_ =
        std::make_shared<TypeTableAttributeMapping>();
};

}  // namespace Quillmoth::DebugWindow
