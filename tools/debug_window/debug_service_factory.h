#pragma once
// Installs the debug service. The one it installs is the null service: its overlay ignores every
// call and its history stays empty.
#include <cstdint>

#include "tools/debug_window/debug_service_container.h"

namespace Quillmoth::DebugUtility {

class DebugServiceFactory {
public:
    class NullDebugOverlay : public DebugWindow::IDebugOverlay {
    public:
        void Show() override {}
        void Hide() override {}
        void SetIconAlignment(DebugWindow::IconAlignment) override {}
        engine::Canvas* GetRootDebugCanvas() override { return nullptr; }
        void DestroyDebugOverlay() override {}
    };

    class NullLogHistoryService : public DebugWindow::ILogHistory {
    public:
        std::size_t Count() const override { return 0; }
        std::vector<DebugWindow::LogMessage> Messages() const override { return {}; }
        engine::Event<const DebugWindow::LogMessage&>& LogReceived() override {
            return logReceived_;
        }
        void Dispose() override {}

    private:
        engine::Event<const DebugWindow::LogMessage&> logReceived_;
    };

    class NullDebugService : public DebugWindow::IDebugService {
    public:
        DebugWindow::IDebugOverlay& DebugOverlay() override { return overlay_; }
        DebugWindow::ILogHistory& LogHistory() override { return history_; }
        bool TryGetAttributeMapping(
            std::shared_ptr<DebugWindow::IDebugAttributeMapping>& mapping) override {
            mapping.reset();
            return false;
        }
        void Dispose() override {}

    private:
        NullDebugOverlay overlay_;
        NullLogHistoryService history_;
    };

    // The two arguments are for the full window; the null service needs neither. A second call
    // only warns.
    static void Create(std::int32_t logHistoryLength, std::int32_t canvasSortingOrder);
};

}  // namespace Quillmoth::DebugUtility
