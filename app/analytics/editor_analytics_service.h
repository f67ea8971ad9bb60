#pragma once
// The analytics back end outside devices: it only logs.
#include "app/analytics/analytics_service.h"

namespace Tamblin::Analytics {

class EditorAnalyticsService : public AnalyticsService {
public:
    using AnalyticsService::Send;
    void LogScreenView(const std::string& screenName,
                       const std::optional<std::string>& className) override;
    void Send(const ::Quillmoth::Analytics::AnalyticsEvent& analyticsEvent) override;
};

}  // namespace Tamblin::Analytics
