#pragma once
// Remote configuration of the mobile backend, as a local stand-in. Defaults come from the game;
// a fetch reads a JSON object of key to value from the source named by `fetchUrl` (a file path,
// a file:// URL, or an http(s) URL fetched with a web request) and keeps it aside until Activate
// makes it the active set. Values are kept as text and read typed, with
// the source they came from. Fetch, defaults and activation complete on a later frame.
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/backend/backend_error.h"
#include "engine/tasks/task.h"

namespace engine {

enum class ValueSource { StaticValue, RemoteValue, DefaultValue };
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

using RemoteDefault = std::variant<std::string, bool, std::int64_t, double>;

class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

    const std::string& StringValue() const { return text_; }
    // "1", "true", "t", "yes", "y", "on" (any case) are true; everything else false.
    bool BooleanValue() const;
    // 0 when the text is not a number; a fractional number is cut towards zero, one past the
    // 64-bit range (1e30, inf) gives the nearest end of the range.
    std::int64_t LongValue() const;
    double DoubleValue() const;  // 0 when the text is not a number
    ValueSource Source() const { return source_; }

private:
    std::string text_;
    ValueSource source_ = ValueSource::StaticValue;
};

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    std::optional<std::chrono::system_clock::time_point> fetchTime;
    std::optional<std::chrono::system_clock::time_point> throttledEndTime;
};

// What a failed fetch task throws; the reason is in Info() as well.
class RemoteConfigFetchError : public BackendException {
public:
    explicit RemoteConfigFetchError(const std::string& message,
                                    MessagingError code = MessagingError::Unknown)
        : BackendException(static_cast<int>(code), message) {}
};

class BackendRemoteConfig {
public:
    const std::string& fetchUrl() const { return fetchUrl_; }
    void SetFetchUrl(std::string url) { fetchUrl_ = std::move(url); }
    // The host's hook for a backend that refuses fetches until `until`.
    void SetThrottledUntil(std::optional<std::chrono::system_clock::time_point> until) {
        throttledUntil_ = until;
    }

    // Replaces the defaults; they are readable once the task has completed.
    Task<> SetDefaultsAsync(std::map<std::string, RemoteDefault> defaults);
    // Reads the source into the fetched set. Faults with RemoteConfigFetchError on failure.
    Task<> FetchAsync();
    // Makes the fetched set active; true when there was a fetched set not yet activated.
    Task<bool> ActivateAsync();
    Task<bool> FetchAndActivateAsync();

    // Active value, else default, else an empty static value.
    ConfigValue GetValue(const std::string& key) const;
    // Keys of the active and default sets, sorted.
    std::vector<std::string> Keys() const;
    std::vector<std::string> GetKeysByPrefix(const std::string& prefix) const;
    const ConfigInfo& Info() const { return info_; }

    void Reset();

private:
    static constexpr int kFetchTimeoutSeconds = 30;

    std::map<std::string, std::string> ReadSource() const;
    Task<std::map<std::string, std::string>> DownloadSource() const;

    std::string fetchUrl_;
    std::optional<std::chrono::system_clock::time_point> throttledUntil_;
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> active_;
    std::optional<std::map<std::string, std::string>> fetched_;
    ConfigInfo info_;
};

}  // namespace engine
