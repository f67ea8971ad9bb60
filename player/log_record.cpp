/*
 * Collects engine log entries and copies them to text outputs. The constructor subscribes Add,
 * which stores an entry and, once there is an output, formats it as one line for Write. Note goes
 * to Write without storing its line, so the searches do not see it. Each of these paths holds
 * mutex_ while it works, which keeps lines from different threads whole.
 */
#include "player/log_record.h"

#include <fmt/format.h>

#include <cerrno>
#include <system_error>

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

// The callback holds `this`, so the record must stay at one address for as long as the
// subscription lives.
LogRecord::LogRecord()
    : listener_(engine::Subscribe(&engine::Debug::AddListener, &engine::Debug::RemoveListener,
                                  [this](const engine::LogEntry& e) { Add(e); })) {}

LogRecord::~LogRecord() = default;

void LogRecord::AddOutput(std::FILE* out, std::string name) {
    std::lock_guard lock(mutex_);
    outputs_.push_back({out, std::move(name)});
}

std::vector<std::string> LogRecord::WriteErrors() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> errors;
    for (const Output& out : outputs_)
        if (out.error)
            errors.push_back(fmt::format("cannot write the log to {}: {}", out.name,
                                         std::generic_category().message(out.error)));
    return errors;
}

std::optional<engine::LogEntry> LogRecord::FirstMatch(const Pattern& pattern,
                                                      std::size_t& from) const {
    std::lock_guard lock(mutex_);
    // A hit leaves `from` on the matching entry, so asking again from there returns the same one.
    for (; from < entries_.size(); ++from)
        if (pattern.Search(entries_[from].message)) return entries_[from];
    return std::nullopt;
}

std::optional<engine::LogEntry> LogRecord::FirstError() const {
    std::lock_guard lock(mutex_);
    for (auto& e : entries_)
        if (e.type == engine::LogType::Error || e.type == engine::LogType::Assert ||
            e.type == engine::LogType::Exception)
            return e;
    return std::nullopt;
}

void LogRecord::Note(std::string_view line) {
    std::lock_guard lock(mutex_);
    Write(std::string(line) + '\n');
}

void LogRecord::Add(const engine::LogEntry& entry) {
    std::lock_guard lock(mutex_);
    entries_.push_back(entry);
    if (outputs_.empty()) return;
    Write(FormatLogLine(entry) + '\n');
}

void LogRecord::Write(const std::string& line) {
    for (Output& out : outputs_) {
        if (out.error) continue;
        errno = 0;
        if (std::fwrite(line.data(), 1, line.size(), out.file) != line.size() ||
            std::fflush(out.file) != 0) {
            // A non-zero `error` is also what makes later writes skip this output, so EIO stands
            // in when the failed call left errno at 0.
            out.error = errno ? errno : EIO;
            std::clearerr(out.file);
        }
    }
}

}  // namespace player
