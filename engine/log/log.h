#pragma once
// The engine log: every message of the game and the engine goes through here, to any number of
// listeners (the player's console, a log file, a test's capture).
#include <fmt/format.h>

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

// Fixed numbers: content and stored records may hold them.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

std::string_view LogTypeName(LogType type);

struct LogEntry {
    LogType type = LogType::Log;
    std::string message;
    std::string stackTrace;
    std::string contextName;  // name of the context object, empty without one
    int frame = 0;            // -1 when logged from another thread
};

using LogListener = std::function<void(const LogEntry&)>;

// The static entry points of the log. Thread-safe: listeners are called under a lock,
// in registration order, on the thread that logged.
class Debug {
public:
    static void Log(std::string_view message, const Object* context = nullptr);
    static void LogWarning(std::string_view message, const Object* context = nullptr);
    static void LogError(std::string_view message, const Object* context = nullptr);
    static void LogException(const std::exception& e, const Object* context = nullptr);
    static void LogAssertion(std::string_view message, const Object* context = nullptr);
    static void Write(LogType type, std::string_view message, const Object* context = nullptr,
                      std::string_view stackTrace = {});

    template <class... A>
    static void LogFormat(fmt::format_string<A...> f, A&&... a) {
        Log(fmt::format(f, std::forward<A>(a)...));
    }

    // Returns an id for RemoveListener.
    static int AddListener(LogListener listener);
    static void RemoveListener(int id);
};

// The text an exception logs as: its type name and message.
std::string DescribeException(const std::exception& e);

}  // namespace engine
