#pragma once
// Installs the debug service: the window with its log history and the attribute mapping, or,
// when the window's template is missing (an error says so), the null service, whose overlay
// ignores every call and whose history stays empty.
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
        void AddObjectInstanceAsTab(engine::Object*, const engine::TypeInfo*,
                                    const std::string&) override {}
        void AddPlainInstanceAsTab(void*, const engine::TypeInfo&, const std::string&) override {}
        void RemoveObjectInstanceTab(const void*) override {}
        void AddViewForDataProvider(std::shared_ptr<DebugWindow::IDataProvider>) override {}
        void RemoveViewForDataProvider(
            const std::shared_ptr<DebugWindow::IDataProvider>&) override {}
        void AddViewFactory(DebugWindow::UI::IEngineMemberViewFactory*) override {}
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

    // A second call only warns.
    static void Create(std::int32_t logHistoryLength, std::int32_t canvasSortingOrder);
};

}  // namespace Quillmoth::DebugUtility
