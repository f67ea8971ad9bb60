/*
 * Lets code send an event without knowing which back end receives it.
 */
#pragma once
#include "app/analytics/analytics_event.h"

namespace Quillmoth::Analytics {

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void Send(const AnalyticsEvent& analyticsEvent) = 0;
};

}  // namespace Quillmoth::Analytics
