#pragma once
// Every engine log entry of a run, kept for the session's log expectations and echoed, one line
// per entry, to any number of text outputs (the console, the --log file).
#include <cstdio>
#include <mutex>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/events/subscription.h"
#include "engine/log/log.h"

namespace player {

// "[Type] message", with line breaks inside the message written as "\n" so an entry stays one line.
std::string FormatLogLine(const engine::LogEntry& entry);

class LogRecord {
public:
    LogRecord();
    ~LogRecord();
    LogRecord(const LogRecord&) = delete;
    LogRecord& operator=(const LogRecord&) = delete;

    // Echoes every later entry to `out` (not owned), flushed per line so a crash loses nothing.
    void AddOutput(std::FILE* out);

    // The first entry so far whose message the pattern matches (searched anywhere in it).
    // Guarded: the engine may log from worker threads.
    std::optional<engine::LogEntry> FirstMatch(const std::regex& pattern) const;

private:
    void Add(const engine::LogEntry& entry);

    mutable std::mutex mutex_;
    std::vector<engine::LogEntry> entries_;
    std::vector<std::FILE*> outputs_;
    engine::Subscription listener_;  // last, so it ends before what it writes to
};

}  // namespace player
