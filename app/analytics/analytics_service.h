#pragma once
// The analytics facade the app registers in the service container. Back ends decide where
// screen views and events go; the helpers here only build events.
#include <optional>
#include <string>

#include "app/analytics/i_analytics_service.h"

namespace Tamblin::Analytics {

class AnalyticsService : public ::Quillmoth::Analytics::IAnalyticsService {
public:
    // Without a class name the back end reports the screen alone.
    virtual void LogScreenView(const std::string& screenName,
                               const std::optional<std::string>& className) = 0;
    void Send(const ::Quillmoth::Analytics::AnalyticsEvent& analyticsEvent) override = 0;

    void Send(const std::string& id);
    void Send(const std::string& id, const std::string& parameterName, const std::string& value);
    void ActivityEntered(const std::string& activityName);
    void ActivityExited(const std::string& activityName, double timeSpent);

    // The bucket an activity's time in seconds falls in; each bound belongs to the lower bucket.
    static std::string TimeSpentBucket(double seconds);
    // " [name]=[value] " per parameter, in order: the parameter text of the back ends' logs.
    static std::string ParameterText(const ::Quillmoth::Analytics::AnalyticsEvent& analyticsEvent);
};

}  // namespace Tamblin::Analytics
