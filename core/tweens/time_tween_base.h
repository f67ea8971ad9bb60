#pragma once
// The time-driven awaitable steps: t = (scaled game time − start time) / duration, passed to
// OnUpdate once at Start and then once per frame from the main-thread scheduler, unclamped (the
// last update usually passes a t a little above 1). The step completes on the first update with
// t ≥ 1. Exceptions from the overridable steps are reported and the tween goes on.
//
// Steps are shared objects (std::make_shared): a running step keeps itself alive through its
// scheduled update, so the caller may drop its handle and still await the task.
#include <memory>
#include <string>
#include <vector>

#include "core/tweens/i_tween.h"
#include "engine/core/disposable.h"

namespace Game::Levels::Activities::Activities::Farm::SortItOut::Utils::AsyncTweens::Base {

class TimeTweenBase : public ITween,
                      public engine::IDisposable,
                      public std::enable_shared_from_this<TimeTweenBase> {
public:
    explicit TimeTweenBase(float durationInSeconds) : _durationInSeconds(durationInSeconds) {}
    ~TimeTweenBase() override;

    // Once. A token that is already cancelled cancels at once (OnStarted still runs, no update).
    void Start(engine::CancellationToken cancellationToken = {}) override;
    // Ends the task as cancelled; OnComplete is not called. Nothing once stopped.
    void Cancel() override;
    void RegisterCancellationToken(engine::CancellationToken cancellationToken) override;
    engine::Task<> Task() const override { return _taskCompletionSource.Task(); }
    void Dispose() override { Cancel(); }

protected:
    virtual void OnStarted() {}
    virtual void OnUpdate(float t) = 0;
    virtual void OnComplete() {}

    bool _started = false;
    bool _stopped = false;
    float _durationInSeconds;
    float _startTime = 0;
    engine::TaskCompletionSource<> _taskCompletionSource;
    engine::DisposablePtr _updateDisposable;

private:
    void UpdateAndSchedule();
    void Report(const std::string& message, std::exception_ptr error) const;
    std::vector<engine::DisposablePtr> registrations_;
};

}  // namespace Game::Levels::Activities::Activities::Farm::SortItOut::Utils::AsyncTweens::Base
