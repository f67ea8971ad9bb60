/*
 * Builds an event name from the pack name and hands it to the analytics service, looked up anew on
 * each call; without a service the event is dropped silently.
 */
#include "coloring/crayon_factory/vorbo_crayon_factory_analytics.h"

#include "app/analytics/analytics_service.h"
#include "core/services/service_container.h"

namespace Tamblin::Activities::VorboCrayonFactory::Analytics {

// The parts are joined with no separator, so "farm_" gives "farm_coloringpack_start".
void VorboCrayonFactoryAnalytics::LogPackStarted(const std::string& packName) {
    if (auto* analytics =
            Quillmoth::Core::ServiceContainer::GetService<Tamblin::Analytics::AnalyticsService>())
        analytics->Send(packName + "coloringpack_start");
}

}  // namespace Tamblin::Activities::VorboCrayonFactory::Analytics
