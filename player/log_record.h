#pragma once
// Every engine log entry of a run, kept for the session's log expectations and echoed, one line
// per entry, to any number of text outputs (the console, the --log file).
#include <cstdio>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/events/subscription.h"
#include "engine/log/log.h"
#include "player/pattern.h"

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
    // `name` says which output it is in messages ("stdout", the --log file's path).
    void AddOutput(std::FILE* out, std::string name);

    // One message per output that failed a write, with the system's reason of its first
    // failure; later entries still go to the other outputs.
    std::vector<std::string> WriteErrors() const;

    // The first entry so far whose message the pattern matches (searched anywhere in it).
    // Guarded: the engine may log from worker threads.
    std::optional<engine::LogEntry> FirstMatch(const Pattern& pattern) const {
        std::size_t from = 0;
        return FirstMatch(pattern, from);
    }
    // The same from the entry `from` on; `from` then counts the entries searched, so a caller
    // that asks again each frame searches every entry once.
    std::optional<engine::LogEntry> FirstMatch(const Pattern& pattern, std::size_t& from) const;
    // The first entry so far of an error type: Error, Assert or Exception.
    std::optional<engine::LogEntry> FirstError() const;

    // A line of the player's own (not an engine entry, so no expectation sees it) to every
    // output.
    void Note(std::string_view line);

private:
    void Add(const engine::LogEntry& entry);
    void Write(const std::string& line);  // to every output; the mutex is held

    mutable std::mutex mutex_;
    std::vector<engine::LogEntry> entries_;
    struct Output {
        std::FILE* file;
        std::string name;
        int error = 0;  // errno of the first failed write
    };
    std::vector<Output> outputs_;
    engine::Subscription listener_;  // last, so it ends before what it writes to
};

}  // namespace player
