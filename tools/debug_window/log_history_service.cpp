/*
 * Records the main thread's log entries from construction until Dispose and passes each one on.
 */
#include "tools/debug_window/log_history_service.h"

#include "engine/events/subscribe.h"

namespace Quillmoth::DebugWindow {

LogHistoryService::LogHistoryService(std::int32_t historyLength) : messageBuffer_(historyLength) {
    logListener_ =
        engine::Subscribe(&engine::Debug::AddListener, &engine::Debug::RemoveListener,
                          [this](const engine::LogEntry& entry) { OnLogReceived(entry); });
}

void LogHistoryService::OnLogReceived(const engine::LogEntry& entry) {
    if (entry.frame < 0) return;  // the main thread's entries only
    LogMessage message{entry.message, entry.stackTrace, entry.type};
    // Stored before the event, so a listener that reads the history finds this message in it.
    messageBuffer_.Add(message);
    logReceived_.Invoke(message);
}

void LogHistoryService::Dispose() {
    // Incoming entries stop before the listeners are dropped; the recorded messages are kept.
    logListener_.Reset();
    logReceived_.Clear();
}

}  // namespace Quillmoth::DebugWindow
