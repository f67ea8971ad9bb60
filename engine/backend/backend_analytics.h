#pragma once
// Analytics of the mobile backend, as a local stand-in: every event and screen view is kept in
// memory and appended as one JSON line to "analytics.jsonl" in the data folder, so a run can be
// examined afterwards. Nothing leaves the device. Main thread only.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/tasks/task.h"

namespace engine {

using BackendParameters = std::vector<std::pair<std::string, std::string>>;

struct BackendAnalyticsRecord {
    enum class Kind { Event, ScreenView };
    Kind kind = Kind::Event;
    std::string name;              // event name; "screen_view" for screen views
    BackendParameters parameters;  // in the order given
};

class BackendAnalytics {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kScreenViewEvent = "screen_view";

    // Off: events, screen views and user data are dropped. Starts on.
    bool analyticsCollectionEnabled() const { return collectionEnabled_; }
    void SetAnalyticsCollectionEnabled(bool enabled) { collectionEnabled_ = enabled; }
    double sessionTimeoutSeconds() const { return sessionTimeoutSeconds_; }
    void SetSessionTimeoutDuration(double seconds) { sessionTimeoutSeconds_ = seconds; }

    void LogEvent(const std::string& name, BackendParameters parameters = {});
    // A screen view: "screen_name" and, when given, "screen_class".
    void SetCurrentScreen(const std::string& screenName,
                          const std::optional<std::string>& className);

    void SetUserId(const std::string& id);
    const std::optional<std::string>& userId() const { return userId_; }
    // Latest value per name, in first-set order.
    void SetUserProperty(const std::string& name, const std::string& value);
    const BackendParameters& userProperties() const { return userProperties_; }
    // Forgets the user id and properties (the recorded events stay).
    void ResetAnalyticsData();

    // This installation's analytics instance id (random, kept until Reset); next frame.
    Task<std::string> GetAnalyticsInstanceIdAsync();

    const std::vector<BackendAnalyticsRecord>& records() const { return records_; }
    // The file the lines go to; empty while the data folder is not set.
    static std::string FilePath();

    void Reset();

private:
    void Record(BackendAnalyticsRecord record);

    bool collectionEnabled_ = true;
    double sessionTimeoutSeconds_ = 1800.0;
    std::optional<std::string> userId_;
    std::string instanceId_;
    BackendParameters userProperties_;
    std::vector<BackendAnalyticsRecord> records_;
    bool writeFailureReported_ = false;
};

}  // namespace engine
