#include "player/log_record.h"

#include <fmt/format.h>

#include "engine/events/subscribe.h"

namespace player {

std::string FormatLogLine(const engine::LogEntry& entry) {
    std::string line = fmt::format("[{}] ", engine::LogTypeName(entry.type));
    for (char c : entry.message) {
        if (c == '\n')
            line += "\\n";
        else if (c != '\r')
            line += c;
    }
    return line;
}

LogRecord::LogRecord()
    : listener_(engine::Subscribe(&engine::Debug::AddListener, &engine::Debug::RemoveListener,
                                  [this](const engine::LogEntry& e) { Add(e); })) {}

LogRecord::~LogRecord() = default;

void LogRecord::AddOutput(std::FILE* out) {
    std::lock_guard lock(mutex_);
    outputs_.push_back(out);
}

std::optional<engine::LogEntry> LogRecord::FirstMatch(const std::regex& pattern) const {
    std::lock_guard lock(mutex_);
    for (auto& e : entries_)
        if (std::regex_search(e.message, pattern)) return e;
    return std::nullopt;
}

void LogRecord::Add(const engine::LogEntry& entry) {
    std::lock_guard lock(mutex_);
    entries_.push_back(entry);
    if (outputs_.empty()) return;
    std::string line = FormatLogLine(entry);
    line += '\n';
    for (std::FILE* out : outputs_) {
        std::fwrite(line.data(), 1, line.size(), out);
        std::fflush(out);
    }
}

}  // namespace player
