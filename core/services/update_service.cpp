#include "core/services/update_service.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/util/cancel_token_handle.h"
#include "core/util/g_debug.h"
#include "engine/di/di_container.h"
#include "engine/events/subscribe.h"
#include "engine/loop/time.h"

namespace Core::UpdateService {

using Core::Util::GDebug::GDebug;
using Quillmoth::Core::Delegate;

// --- the main-thread queue -------------------------------------------------------------------

class UpdateService::MainThreadScheduler final : public engine::IDisposable {
public:
    class CancellableAction {
    public:
        explicit CancellableAction(Action action,
                                   std::optional<engine::CancellationToken> token = std::nullopt)
            : _action(std::move(action)), _cancellationToken(std::move(token)) {
            if (!_action) throw std::invalid_argument("Action cannot be null.");
        }
        void Invoke() const {
            if (_cancellationToken && _cancellationToken->IsCancellationRequested()) return;
            _action();
        }

    private:
        Action _action;
        std::optional<engine::CancellationToken> _cancellationToken;
    };

    void Schedule(Action action) {
        CancellableAction item(std::move(action));
        auto hold = lock_.Hold();
        _queue.push_back(std::move(item));
    }
    void Schedule(Action action, engine::CancellationToken token) {
        CancellableAction item(std::move(action), std::move(token));
        auto hold = lock_.Hold();
        _queue.push_back(std::move(item));
    }

    // The lock is held while the actions run: an action queued by a running one (same thread)
    // runs in this drain, one queued by another thread meanwhile waits for the next frame's.
    void Update(float /*elapsedSeconds*/) {
        auto hold = lock_.Hold();
        while (!_queue.empty()) {
            CancellableAction item = std::move(_queue.front());
            _queue.pop_front();
            try {
                item.Invoke();
            } catch (const std::exception& e) {
                GDebug::LogError(
                    std::string("Exception executing Action in MainThreadScheduler: ") + e.what());
                // C++ exceptions carry no call stack.
                GDebug::LogWarning("Callstack: ");
            }
        }
    }

    void Dispose() override {
        auto hold = lock_.Hold();
        _queue.clear();
    }

private:
    std::deque<CancellableAction> _queue;
    engine::ReentrantLock lock_;  // guards _queue
};

// --- delayed actions -------------------------------------------------------------------------

class UpdateService::DelayedActionCancelToken {
public:
    bool IsCanceled() const { return isCanceled_; }
    void Cancel() { isCanceled_ = true; }

private:
    bool isCanceled_ = false;
};

class UpdateService::DelayedActionHandle final : public engine::IDisposable {
public:
    DelayedActionHandle(engine::Coroutine coroutine, std::weak_ptr<UpdateService> coroutineRunner,
                        std::shared_ptr<DelayedActionCancelToken> cancelToken)
        : _coroutine(std::move(coroutine)),
          _coroutineRunner(std::move(coroutineRunner)),
          _cancelToken(std::move(cancelToken)) {}

    void Dispose() override {
        if (_isDisposed) return;
        _cancelToken->Cancel();
        if (auto service = _coroutineRunner.lock()) service->StopCoroutine(_coroutine);
        _isDisposed = true;
    }

private:
    engine::Coroutine _coroutine;
    std::weak_ptr<UpdateService> _coroutineRunner;
    std::shared_ptr<DelayedActionCancelToken> _cancelToken;
    bool _isDisposed = false;
};

engine::Routine UpdateService::DelayRoutine(Action action, float seconds,
                                            std::shared_ptr<DelayedActionCancelToken> cancelToken) {
    co_await engine::WaitForSeconds(seconds);
    if (cancelToken->IsCanceled() || !action) co_return;
    try {
        action();
    } catch (const std::exception& e) {
        GDebug::LogError(
            fmt::format("Delayed action caused error: {0}", engine::DescribeException(e)));
    }
}

// --- UpdateService ---------------------------------------------------------------------------

UpdateService::UpdateService() : _mainThreadScheduler(std::make_unique<MainThreadScheduler>()) {}

UpdateService::~UpdateService() = default;

void UpdateService::Initialize() {
    disposed_ = false;
    if (auto* o = dynamic_cast<engine::Object*>(_coroutineRunner.get())) runnerLife_ = o->life();
    using Interfaces::ICoroutineRunner;
    runnerUpdate_ = engine::Subscribe(_coroutineRunner, &ICoroutineRunner::AddOnUpdate,
                                      &ICoroutineRunner::RemoveOnUpdate,
                                      Delegate<>(this, &UpdateService::Update));
}

bool UpdateService::RunnerExists() const {
    return _coroutineRunner && (!runnerLife_ || runnerLife_->object);
}

void UpdateService::Update() {
    if (!OnUpdateEvent.Empty()) OnUpdateEvent.Invoke();
    _mainThreadScheduler->Update(engine::Time::deltaTime());
}

engine::Coroutine UpdateService::StartCoroutine(engine::Routine routine) {
    if (!RunnerExists()) return {};
    return _coroutineRunner->StartCoroutine(std::move(routine));
}

void UpdateService::StopCoroutine(const engine::Coroutine& routine) {
    if (RunnerExists()) _coroutineRunner->StopCoroutine(routine);
}

engine::DisposablePtr UpdateService::StartCoroutineWithHandle(engine::Routine routine) {
    auto coroutine = StartCoroutine(std::move(routine));
    return std::make_shared<CoroutineDisposableHandle>(std::move(coroutine), weak_from_this());
}

engine::DisposablePtr UpdateService::ScheduleAction(Action action, TimeSpan delay) {
    auto token = std::make_shared<DelayedActionCancelToken>();
    auto routine = DelayRoutine(std::move(action), static_cast<float>(delay.count()), token);
    auto coroutine = StartCoroutine(std::move(routine));
    return std::make_shared<DelayedActionHandle>(std::move(coroutine), weak_from_this(),
                                                 std::move(token));
}

engine::DisposablePtr UpdateService::ScheduleToMainThread(Action action) {
    engine::CancellationTokenSource source;
    if (!disposed_) _mainThreadScheduler->Schedule(std::move(action), source.Token());
    return std::make_shared<Core::Util::Async::CancelTokenHandle>(source);
}

void UpdateService::ScheduleToMainThreadAndForget(Action action) {
    if (!disposed_) _mainThreadScheduler->Schedule(std::move(action));
}

engine::DisposablePtr UpdateService::ScheduleForNextFrame(Action action) {
    return ScheduleToMainThread(std::move(action));
}

void UpdateService::ScheduleForNextFrameAndForget(Action action) {
    ScheduleToMainThreadAndForget(std::move(action));
}

void UpdateService::Dispose() {
    // Nothing drains the queue any more: an action queued now (and whatever it holds, which may
    // be this service) would stay there for good.
    disposed_ = true;
    runnerUpdate_.Reset();
    _mainThreadScheduler->Dispose();
}

void UpdateService::DisposeDelayedActions() {
    _mainThreadScheduler->Dispose();
}

// --- CoroutineDisposableHandle ---------------------------------------------------------------

CoroutineDisposableHandle::CoroutineDisposableHandle(engine::Coroutine coroutine,
                                                     std::weak_ptr<UpdateService> updateService)
    : _updateService(std::move(updateService)) {
    if (coroutine.valid()) _coroutine = std::move(coroutine);
}

void CoroutineDisposableHandle::Dispose() {
    if (!_coroutine) return;
    if (auto service = _updateService.lock()) service->StopCoroutine(*_coroutine);
    _coroutine.reset();
}

ENGINE_REGISTER(UpdateService, void, "Core.UpdateService.UpdateService",
                t.Inject("_coroutineRunner", &UpdateService::_coroutineRunner);
                t.InjectMethod("Initialize", &UpdateService::Initialize);
                t.Interface<Interfaces::IUpdateService>(); t.Interface<engine::IDisposable>())

}  // namespace Core::UpdateService
