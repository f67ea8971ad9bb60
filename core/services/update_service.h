#pragma once
// The game scene's per-frame hub for plain objects: a per-frame event, frame-stepped routines on
// the scene's CoroutineRunner, delayed actions with cancellable handles, and a locked queue of
// actions for the main thread that any thread may fill.
#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "core/events/delegate_list.h"
#include "core/services/coroutine_runner.h"
#include "engine/core/disposable.h"
#include "engine/core/type_info.h"
#include "engine/events/subscription.h"
#include "engine/routines/routine.h"
#include "engine/tasks/cancellation.h"
#include "engine/threading/reentrant_lock.h"

namespace Core::UpdateService::Interfaces {

class IUpdateService {
public:
    using Action = std::function<void()>;
    using TimeSpan = std::chrono::duration<double>;

    virtual ~IUpdateService() = default;
    virtual void AddOnUpdateEvent(Quillmoth::Core::Delegate<> handler) = 0;
    virtual void RemoveOnUpdateEvent(const Quillmoth::Core::Delegate<>& handler) = 0;
    // An empty handle when the runner's component is gone.
    virtual engine::Coroutine StartCoroutine(engine::Routine routine) = 0;
    virtual void StopCoroutine(const engine::Coroutine& routine) = 0;
    virtual engine::DisposablePtr StartCoroutineWithHandle(engine::Routine routine) = 0;
    // Once, after the delay in scaled time (never inside the call), unless the handle is
    // disposed first.
    virtual engine::DisposablePtr ScheduleAction(Action action, TimeSpan delay) = 0;
    // Any thread. Disposing the handle before the next drain keeps the action from running. A
    // missing action throws std::invalid_argument "Action cannot be null.".
    virtual engine::DisposablePtr ScheduleToMainThread(Action action) = 0;
    virtual void ScheduleToMainThreadAndForget(Action action) = 0;
    // The same queue and drain as ScheduleToMainThread.
    virtual engine::DisposablePtr ScheduleForNextFrame(Action action) = 0;
    virtual void ScheduleForNextFrameAndForget(Action action) = 0;
};

}  // namespace Core::UpdateService::Interfaces

namespace Core::UpdateService {

class UpdateService final : public Interfaces::IUpdateService,
                            public engine::IDisposable,
                            public std::enable_shared_from_this<UpdateService> {
    ENGINE_STRUCT(UpdateService)
public:
    UpdateService();
    ~UpdateService() override;

    // Injected once _coroutineRunner is filled: subscribes Update to the runner's OnUpdate.
    void Initialize();
    // The per-frame step: OnUpdateEvent's subscribers (an exception reaches the runner), then
    // the main-thread queue's drain.
    void Update();

    void AddOnUpdateEvent(Quillmoth::Core::Delegate<> handler) override {
        OnUpdateEvent.Add(std::move(handler));
    }
    void RemoveOnUpdateEvent(const Quillmoth::Core::Delegate<>& handler) override {
        OnUpdateEvent.Remove(handler);
    }
    engine::Coroutine StartCoroutine(engine::Routine routine) override;
    void StopCoroutine(const engine::Coroutine& routine) override;
    engine::DisposablePtr StartCoroutineWithHandle(engine::Routine routine) override;
    engine::DisposablePtr ScheduleAction(Action action, TimeSpan delay) override;
    engine::DisposablePtr ScheduleToMainThread(Action action) override;
    void ScheduleToMainThreadAndForget(Action action) override;
    engine::DisposablePtr ScheduleForNextFrame(Action action) override;
    void ScheduleForNextFrameAndForget(Action action) override;

    // Unsubscribes from the runner (while it exists) and empties the main-thread queue; until
    // the next Initialize, actions scheduled to the main thread are dropped.
    void Dispose() override;
    // Empties the main-thread queue only; running delays go on.
    void DisposeDelayedActions();

private:
    class MainThreadScheduler;
    class DelayedActionCancelToken;
    class DelayedActionHandle;

    bool RunnerExists() const;
    static engine::Routine DelayRoutine(Action action, float seconds,
                                        std::shared_ptr<DelayedActionCancelToken> cancelToken);

    std::shared_ptr<Interfaces::ICoroutineRunner> _coroutineRunner;
    std::shared_ptr<engine::ObjectLife> runnerLife_;  // when the runner is an engine object
    Quillmoth::Core::DelegateList<> OnUpdateEvent;
    std::unique_ptr<MainThreadScheduler> _mainThreadScheduler;
    // Update on the runner's OnUpdate; the runner may outlive the scene's container, which owns
    // this service.
    engine::Subscription runnerUpdate_;
    std::atomic<bool> disposed_{false};
};

// The handle of StartCoroutineWithHandle: disposing it stops the routine, once.
class CoroutineDisposableHandle final : public engine::IDisposable {
public:
    CoroutineDisposableHandle(engine::Coroutine coroutine,
                              std::weak_ptr<UpdateService> updateService);
    void Dispose() override;

private:
    std::optional<engine::Coroutine> _coroutine;
    std::weak_ptr<UpdateService> _updateService;
};

}  // namespace Core::UpdateService
