/*
 * Builds events from ids and parameters and hands them to the virtual Send, which each back end
 * implements.
 */
#include "app/analytics/analytics_service.h"

namespace Tamblin::Analytics {

using ::Quillmoth::Analytics::AnalyticsEvent;

void AnalyticsService::Send(const std::string& id) {
    // Wrapping the id selects the event overload; passing the string on would call this method
    // again.
    Send(AnalyticsEvent(id));
}

void AnalyticsService::Send(const std::string& id, const std::string& parameterName,
                            const std::string& value) {
    AnalyticsEvent analyticsEvent(id);
    analyticsEvent.Values().insert_or_assign(parameterName, value);
    Send(analyticsEvent);
}

void AnalyticsService::ActivityEntered(const std::string& activityName) {
    Send("pack_entered", "activity_name", activityName);
}

void AnalyticsService::ActivityExited(const std::string& activityName, double timeSpent) {
    AnalyticsEvent analyticsEvent("pack_exited");
    analyticsEvent.Values().insert_or_assign("activity_name", activityName);
    // Added after the activity name, and ParameterText lists the parameters in that order.
    analyticsEvent.Values().insert_or_assign("timespent", TimeSpentBucket(timeSpent));
    Send(analyticsEvent);
}

std::string AnalyticsService::TimeSpentBucket(double seconds) {
    if (seconds <= 5) return "<5_seconds";
    if (seconds <= 30) return "5-30_seconds";
    if (seconds <= 60) return "30-60_seconds";
    if (seconds <= 120) return "1-2_minutes";
    if (seconds <= 300) return "2-5_minutes";
    if (seconds <= 600) return "5-10_minutes";
    return ">10_minutes";
}

// Parameters a=1 and b=2 give " [a]=[1]  [b]=[2] ", with two blanks in the middle; no parameters
// give an empty text.
std::string AnalyticsService::ParameterText(const AnalyticsEvent& analyticsEvent) {
    std::string text;
    for (const auto& [name, value] : analyticsEvent.Values())
        text += " [" + name + "]=[" + value + "] ";
    return text;
}

}  // namespace Tamblin::Analytics
