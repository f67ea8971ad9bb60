#pragma once
// The analytics back end of devices: screen views and events go to the backend wrapper. Its
// construction sets the wrapper's feature switches (analytics and remote configuration on,
// messaging off), creating the wrapper when it does not exist yet.
#include "app/analytics/analytics_service.h"

namespace Tamblin::Analytics {

class FirebaseAnalyticsService : public AnalyticsService {
public:
    FirebaseAnalyticsService();

    using AnalyticsService::Send;
    void LogScreenView(const std::string& screenName,
                       const std::optional<std::string>& className) override;
    void Send(const ::Quillmoth::Analytics::AnalyticsEvent& analyticsEvent) override;
};

}  // namespace Tamblin::Analytics
