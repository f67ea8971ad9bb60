/*
 * Logs each screen view and event, then forwards it to the shared FirebaseService. The service is
 * fetched anew for each call; when there is none, the log line is still written and the forwarding
 * is skipped.
 */
#include "app/analytics/firebase_analytics_service.h"

#include <fmt/format.h>

#include "app/backend/firebase_service.h"
#include "engine/log/log.h"

namespace Tamblin::Analytics {

using ::Firebase::Quillmoth::FirebaseService;

FirebaseAnalyticsService::FirebaseAnalyticsService() {
    engine::Debug::Log("Initialize Firebase");
    FirebaseService* service = FirebaseService::Instance();
    if (!service) return;  // the application is quitting
    // These switches belong to the shared service, not to this object, so they stay set after it
    // is destroyed.
    service->SetIsMessagingEnabledOnAppStart(false);
    service->SetIsAnalyticsEnabled(true);
    service->SetIsInAppMessagingEnabled(false);
    service->SetIsRemoteConfigEnabled(true);
    service->SetIsMessagingEnabled(false);
}

void FirebaseAnalyticsService::LogScreenView(const std::string& screenName,
                                             const std::optional<std::string>& className) {
    engine::Debug::Log("[FirebaseAnalyticsService::LogScreenView] Screen (" + screenName +
                       ") Class (" + className.value_or(std::string()) + ")");
    // The optional is passed on as it is, so the service can tell a missing class name from an
    // empty one, which the log line cannot.
    if (FirebaseService* service = FirebaseService::Instance())
        service->TrackScreenviews(screenName, className);
}

void FirebaseAnalyticsService::Send(const ::Quillmoth::Analytics::AnalyticsEvent& analyticsEvent) {
    engine::Debug::Log(
        fmt::format("[FirebaseAnalyticsService::Send] Custom Event ({0})  Params ({1})",
                    analyticsEvent.Name(), ParameterText(analyticsEvent)));
    // Flattens the map into name and value pairs in insertion order; an event without parameters
    // is sent with an empty list.
    engine::BackendParameters parameters;
    for (const auto& [name, value] : analyticsEvent.Values()) parameters.emplace_back(name, value);
    if (FirebaseService* service = FirebaseService::Instance())
        service->LogEvent(analyticsEvent.Name(), parameters);
}

}  // namespace Tamblin::Analytics
