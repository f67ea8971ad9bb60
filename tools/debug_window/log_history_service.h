#pragma once
// Records every main-thread log entry, the newest `historyLength` of them, from its construction
// until it is disposed.
#include <cstdint>

#include "engine/events/subscription.h"
#include "tools/debug_window/i_debug_service.h"
#include "tools/debug_window/ring_buffer.h"

namespace Quillmoth::DebugWindow {

class LogHistoryService : public ILogHistory {
public:
    explicit LogHistoryService(std::int32_t historyLength);
    std::size_t Count() const override { return messageBuffer_.Count(); }
    std::vector<LogMessage> Messages() const override {
        return {messageBuffer_.begin(), messageBuffer_.end()};
    }
    engine::Event<const LogMessage&>& LogReceived() override { return logReceived_; }
    // Stops recording and drops every listener; what is held stays.
    void Dispose() override;

private:
    void OnLogReceived(const engine::LogEntry& entry);
    engine::Event<const LogMessage&> logReceived_;
    RingBuffer<LogMessage> messageBuffer_;
    engine::Subscription logListener_;
};

}  // namespace Quillmoth::DebugWindow
