/*
 * Looks the analytics service up on every call and hands both strings on; when the lookup gives
 * null, nothing is sent.
 */
#include "ui/parent_centre/screen_view.h"

#include "app/analytics/analytics_service.h"
#include "core/services/service_container.h"

namespace Tamblin::UI {

void ReportScreenView(const char* screen, const char* className) {
    if (auto* analytics =
            Quillmoth::Core::ServiceContainer::GetService<Analytics::AnalyticsService>())
        analytics->LogScreenView(screen, className);
}

}  // namespace Tamblin::UI
