#pragma once
// An idle timer: each time its period runs out it asks one randomly chosen registered handler to
// react (an idle prompt). The timer keeps ticking after a time-out; callers that want one prompt
// per idle spell call ResetTimer on every user action and Stop when prompts are no longer wanted.
#include <cstdint>
#include <vector>

#include "engine/core/disposable.h"

namespace Tamblin {

class ITimeOutHandler {
public:
    virtual ~ITimeOutHandler() = default;
    virtual void HandleTimeOut() = 0;
};

class ITimeOutController : public ITimeOutHandler {
public:
    virtual void ResetTimeout() = 0;
    virtual void CancelTimeout() = 0;
};

class TimeOutManager {
public:
    explicit TimeOutManager(float timeOutPeriod) : timeOutPeriod(timeOutPeriod) {}
    virtual ~TimeOutManager() { Stop(); }
    TimeOutManager(const TimeOutManager&) = delete;
    TimeOutManager& operator=(const TimeOutManager&) = delete;

    // Restarts the period from now; ticks every period (scaled time) until stopped.
    void ResetTimer();
    void Stop();
    // No duplicates; handlers are not owned and must outlive their registration.
    void Register(ITimeOutHandler* handler);
    void Unregister(ITimeOutHandler* handler);
    // Stop, then forget every handler.
    void Clear();

    bool running() const { return timer != nullptr; }

    // Each tick: one registered handler, drawn uniformly; nothing when none is registered.
    // Exceptions of the handler are not caught here. Subclasses may replace it.
    virtual void HandleTimeOut(std::int64_t counter);

protected:
    std::vector<ITimeOutHandler*> timeOutHandlers;

private:
    float timeOutPeriod;
    engine::DisposablePtr timer;
};

}  // namespace Tamblin
