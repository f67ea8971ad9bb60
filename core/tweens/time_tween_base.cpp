/*
 * Runs a step as a chain of one-shot updates: Start calls OnStarted and the first update directly,
 * and each update computes t, calls OnUpdate, then either completes the task or queues its
 * successor. _stopped is shared by completion, failure and Cancel, and is set before the task is
 * settled, so whichever comes first decides the outcome. It is not reset, so a step cannot be run
 * again.
 */
#include "core/tweens/time_tween_base.h"

#include <fmt/format.h>

#include <typeindex>

#include "core/util/g_debug.h"
#include "core/util/type_name.h"
#include "engine/loop/time.h"
#include "engine/rx/dispatcher.h"

namespace Game::Levels::Activities::Activities::Farm::SortItOut::Utils::AsyncTweens::Base {

namespace {

// One run of `action` in the main-thread scheduler's next per-frame pass (an action scheduled
// during a pass waits for the next frame's); disposing the handle before then drops it.
class ScheduledAction final : public engine::IDisposable {
public:
    // Only marks the action; the queued step, and the tween it captured, stay in the scheduler
    // until its pass comes and skips the call.
    void Dispose() override { cancelled = true; }
    bool cancelled = false;
};

template <class Fn>
engine::DisposablePtr ScheduleOnMainThread(Fn action) {
    auto handle = std::make_shared<ScheduledAction>();
    engine::rx::Dispatcher::Instance().AddUpdateStep(
        [handle, action = std::move(action)]() mutable {
            if (!handle->cancelled) action();
            return false;
        });
    return handle;
}

// Rethrows to recover the exception's type, so the pointer must not be null; the callers pass
// std::current_exception() from inside a catch block.
std::string Describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return engine::DescribeException(e);
    } catch (...) {
        return "Unknown exception";
    }
}

}  // namespace

TimeTweenBase::~TimeTweenBase() {
    for (auto& r : registrations_) r->Dispose();
}

void TimeTweenBase::Report(const std::string& message, std::exception_ptr error) const {
    Core::Util::GDebug::GDebug::LogError(fmt::format("{0}.\nError: {1}.\nTween created at: {2}",
                                                     message, Describe(error), "Not available."));
}

void TimeTweenBase::Start(engine::CancellationToken cancellationToken) {
    // Registered before anything runs, so a cancelled token has already set _stopped by the time
    // UpdateAndSchedule tests it.
    RegisterCancellationToken(cancellationToken);
    _started = true;
    _startTime = engine::Time::time();
    try {
        OnStarted();
    } catch (...) {
        Report(fmt::format("Error when starting tween tween {0}",
                           Quillmoth::Core::TypeNameOf(std::type_index(typeid(*this)))),
               std::current_exception());
    }
    UpdateAndSchedule();
}

void TimeTweenBase::UpdateAndSchedule() {
    if (!_started || _stopped) return;
    try {
        // Started at 10 with a duration of 2, the step gets t = 0.5 at time 11 and ends at time
        // 12.01 with t = 1.005.
        float t = (engine::Time::time() - _startTime) / _durationInSeconds;
        try {
            OnUpdate(t);
        } catch (...) {
            Report(fmt::format("Error when updating tween {0} at t:{1}",
                               Quillmoth::Core::TypeNameOf(std::type_index(typeid(*this))), t),
                   std::current_exception());
        }
        if (_stopped) return;  // cancelled from inside the update
        if (t >= 1) {
            // Set before OnComplete, so a Cancel made from inside it does nothing and the task
            // still ends as successful.
            _stopped = true;
            try {
                OnComplete();
            } catch (...) {
                Report(fmt::format("Error when completing tween {0} at t:{1}",
                                   Quillmoth::Core::TypeNameOf(std::type_index(typeid(*this))), t),
                       std::current_exception());
            }
            _updateDisposable.reset();
            // Settled after OnComplete, so its cleanup has run before the task is reported as
            // done.
            _taskCompletionSource.TrySetResult();
            return;
        }
        // The scheduled update keeps the step alive while it runs.
        _updateDisposable =
            ScheduleOnMainThread([self = shared_from_this()] { self->UpdateAndSchedule(); });
    } catch (...) {
        // Reached when scheduling or reporting itself throws, for example when shared_from_this
        // fails because the step is not owned by a shared_ptr.
        _stopped = true;
        _taskCompletionSource.TrySetException(std::current_exception());
    }
}

void TimeTweenBase::Cancel() {
    if (_stopped) return;
    _stopped = true;
    // When called from inside OnUpdate, this handle belongs to the action already running; the
    // _stopped test after OnUpdate is what prevents another update.
    if (auto pending = std::exchange(_updateDisposable, nullptr)) pending->Dispose();
    _taskCompletionSource.TrySetCanceled();
}

void TimeTweenBase::RegisterCancellationToken(engine::CancellationToken cancellationToken) {
    if (!cancellationToken.CanBeCanceled()) return;
    // The registrations end with the step (see the destructor), so `this` never dangles here.
    registrations_.push_back(cancellationToken.Register([this] { Cancel(); }));
}

}  // namespace Game::Levels::Activities::Activities::Farm::SortItOut::Utils::AsyncTweens::Base
