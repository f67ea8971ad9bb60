#pragma once
// Sessions and seconds spent in the app, kept in the player preferences. Times are seconds.
namespace Quillmoth::InAppReview {

class IAppMetricsService {
public:
    virtual ~IAppMetricsService() = default;
    virtual int SessionCount() const = 0;
    // Since the app last came back from the background (or started).
    virtual float SessionDuration() const = 0;
    virtual float TimeInApp() const = 0;
    virtual float TimeSinceLastRateReqeustSeconds() const = 0;
    virtual void ResetTimeInAppSinceLastRateRequest() = 0;
};

}  // namespace Quillmoth::InAppReview
