#pragma once
// Counts sessions and seconds spent in the app in the player preferences. A session starts when
// the component is created and each time the app comes back from the background. Pause reports
// in the first seconds after creation are ignored: the platform reports one as the app starts.
#include "app/review/i_app_metrics_service.h"
#include "core/services/singleton.h"

namespace Quillmoth::InAppReview {

class AppMetrics : public Core::Singleton<AppMetrics>, public IAppMetricsService {
    ENGINE_OBJECT(AppMetrics, Core::Singleton<AppMetrics>)
public:
    int SessionCount() const override;
    float SessionDuration() const override;
    float TimeInApp() const override;
    float TimeSinceLastRateReqeustSeconds() const override;
    void ResetTimeInAppSinceLastRateRequest() override;

protected:
    void OnInitialize() override;
    void OnApplicationPause(bool paused) override;

private:
    static constexpr float _sBlockPauseTime = 5.0f;

    float _lastSuspendTime = 0.0f;  // unscaled run time
    float _awakeTime = 0.0f;
    bool _awakeCalled = false;
};

}  // namespace Quillmoth::InAppReview
