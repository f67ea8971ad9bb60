/*
 * Writes screen views and events to the engine log and forwards them nowhere; the base class's
 * event helpers end in the Send below.
 */
#include "app/analytics/editor_analytics_service.h"

#include <fmt/format.h>

#include "engine/log/log.h"

namespace Tamblin::Analytics {

void EditorAnalyticsService::LogScreenView(const std::string& screenName,
                                           const std::optional<std::string>& className) {
    // A missing class name is logged as "Class ()", the same as an empty one.
    engine::Debug::Log("[AnalyticsService::LogScreenView] Screen (" + screenName + ") Class (" +
                       className.value_or(std::string()) + ")");
}

void EditorAnalyticsService::Send(const ::Quillmoth::Analytics::AnalyticsEvent& analyticsEvent) {
    engine::Debug::Log(fmt::format("[AnalyticsService::Send] Custom Event Name ({0}) Params ({1})",
                                   analyticsEvent.Name(), ParameterText(analyticsEvent)));
}

}  // namespace Tamblin::Analytics
