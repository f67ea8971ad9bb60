#pragma once
// Streams driven by the frame loop, and the operators that wait on them.
//
// Time streams (Timer, Interval, Throttle) wait in scaled time on the main-thread scheduler
// (dispatcher.h): nothing fires at time scale 0, a wait of zero or less ends next frame, and an
// interval waits its period again after each tick, so it drifts and never catches up (at most
// one tick per frame). Scheduler::MainThreadIgnoreTimeScale counts unscaled time instead.
// Frame streams count steps of the per-frame runner.
//
// An exception an observer throws into any of these sources is logged and ends that
// subscription for good; the frame goes on.
#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/core/object.h"
#include "engine/loop/time.h"
#include "engine/loop/world.h"
#include "engine/routines/routine.h"
#include "engine/rx/dispatcher.h"
#include "engine/rx/disposables.h"
#include "engine/rx/observable.h"

namespace engine::rx {

enum class Scheduler {
    MainThread,                 // scaled time
    MainThreadIgnoreTimeScale,  // unscaled time, counted per frame
};

namespace detail {

// The sink a scheduled source emits into.
template <class T>
class ScheduledSink final : public Sink<T> {
public:
    using Sink<T>::Sink;

    // False once the subscription has ended, by disposal or because the observer threw.
    bool TryNext(const T& v) {
        if (this->disposed()) return false;
        return Try([&] { this->Next(v); });
    }
    bool TryCompleted() {
        if (this->disposed()) return false;
        Try([&] { this->Completed(); });
        return false;
    }
    void OnDispose(std::function<void()> fn) { onDispose_ = std::move(fn); }
    void Dispose() override {
        Sink<T>::Dispose();
        if (auto fn = std::exchange(onDispose_, nullptr)) fn();
    }

private:
    template <class F>
    bool Try(F&& f) {
        if (auto e = Guard(f)) {
            Dispatcher::LogUnhandled(e);
            Dispose();
            return false;
        }
        return !this->disposed();
    }
    std::function<void()> onDispose_;
};

inline Routine TimerRoutine(std::shared_ptr<ScheduledSink<std::int64_t>> sink, float due,
                            std::optional<float> period) {
    if (due > 0)
        co_await WaitForSeconds(due);
    else
        co_await engine::NextFrame{};
    for (std::int64_t tick = 0;; ++tick) {
        if (!sink->TryNext(tick)) co_return;
        if (!period) {
            sink->TryCompleted();
            co_return;
        }
        if (*period > 0)
            co_await WaitForSeconds(*period);
        else
            co_await engine::NextFrame{};
    }
}

// The unscaled variant steps every frame from the next one on, adding the unscaled delta, and
// fires once the sum reaches the wait (as a 32-bit float); a periodic timer then starts again
// from zero.
inline Routine UnscaledTimerRoutine(std::shared_ptr<ScheduledSink<std::int64_t>> sink, float due,
                                    std::optional<float> period) {
    float wait = due;
    float elapsed = 0;
    for (std::int64_t tick = 0;;) {
        co_await engine::NextFrame{};
        elapsed += Time::unscaledDeltaTime();
        if (elapsed < wait) continue;
        if (!sink->TryNext(tick++)) co_return;
        if (!period) {
            sink->TryCompleted();
            co_return;
        }
        wait = *period;
        elapsed = 0;
    }
}

inline ObservablePtr<std::int64_t> MakeTimer(float due, std::optional<float> period,
                                             Scheduler scheduler) {
    return MakeObservable<std::int64_t>(
        [due, period, scheduler](ObserverPtr<std::int64_t> observer) {
            auto sink = std::make_shared<ScheduledSink<std::int64_t>>(std::move(observer));
            Coroutine routine = Dispatcher::Instance().StartCoroutine(
                scheduler == Scheduler::MainThread ? TimerRoutine(sink, due, period)
                                                   : UnscaledTimerRoutine(sink, due, period));
            sink->OnDispose([routine] {
                if (auto* w = World::TryCurrent()) w->StopRoutine(routine);
            });
            return WeakHandle(sink);
        });
}

// A frame stream: `step(sink, n)` runs at the n-th step (from 1) and returns false when done.
template <class T, class StepFn>
ObservablePtr<T> MakeFrameStream(StepFn step) {
    return MakeObservable<T>([step](ObserverPtr<T> observer) {
        auto sink = std::make_shared<ScheduledSink<T>>(std::move(observer));
        Dispatcher::Instance().AddUpdateStep([sink, step, n = 0]() mutable {
            if (sink->disposed()) return false;
            return step(*sink, ++n);
        });
        return WeakHandle(sink);
    });
}

template <class T>
class ThrottleSink final : public UnarySink<T, T>,
                           public std::enable_shared_from_this<ThrottleSink<T>> {
public:
    ThrottleSink(ObserverPtr<T> d, std::function<ObservablePtr<std::int64_t>()> timer)
        : UnarySink<T, T>(std::move(d)), makeTimer_(std::move(timer)) {}

    void OnNext(const T& v) override {
        latest_ = v;
        auto id = ++id_;
        timer_.SetDisposable(makeTimer_()->Subscribe(
            [self = this->shared_from_this(), id](std::int64_t) { self->Fire(id); }));
    }
    void OnError(std::exception_ptr e) override {
        latest_.reset();
        this->Error(e);
    }
    void OnCompleted() override {
        timer_.Dispose();
        if (latest_) {
            T v = std::move(*latest_);
            latest_.reset();
            this->Next(v);
        }
        this->Completed();
    }
    void Dispose() override {
        Sink<T>::Dispose();
        timer_.Dispose();
    }

private:
    void Fire(std::uint64_t id) {
        if (id != id_ || !latest_ || this->disposed()) return;
        T v = std::move(*latest_);
        latest_.reset();
        try {
            this->Next(v);
        } catch (...) {
            Dispose();  // the timer logs it; the throttled subscription ends with it
            throw;
        }
    }

    std::function<ObservablePtr<std::int64_t>()> makeTimer_;
    std::optional<T> latest_;
    std::uint64_t id_ = 0;
    SerialDisposable timer_;
};

// The polling behind ObserveEveryValueChanged; `lock` yields the target or null once it is gone.
template <class O, class Lock, class F>
auto ObserveValues(Lock lock, F selector) {
    using V = std::decay_t<std::invoke_result_t<F&, O&>>;
    return MakeObservable<V>([lock, selector](ObserverPtr<V> observer) {
        auto sink = std::make_shared<ScheduledSink<V>>(std::move(observer));
        auto target = lock();
        if (!target) {
            sink->TryCompleted();
            return WeakHandle(sink);
        }
        V first = selector(*target);
        target = {};
        if (!sink->TryNext(first)) return WeakHandle(sink);
        Dispatcher::Instance().AddUpdateStep(
            [sink, lock, selector, last = std::move(first)]() mutable {
                if (sink->disposed()) return false;
                auto alive = lock();
                if (!alive) return sink->TryCompleted();
                V now = selector(*alive);
                if (ValueEquals(now, last)) return true;
                last = now;
                return sink->TryNext(now);
            });
        return WeakHandle(sink);
    });
}

inline Routine RunThenSignal(std::function<Routine()> body, ObserverPtr<Unit> observer) {
    co_await body();
    observer->OnNext(Unit{});
    observer->OnCompleted();
}

}  // namespace detail

namespace Observable {

// 0 after `seconds`, then completion.
inline ObservablePtr<std::int64_t> Timer(float seconds,
                                         Scheduler scheduler = Scheduler::MainThread) {
    return detail::MakeTimer(seconds, std::nullopt, scheduler);
}
// 0 after `seconds`, then 1, 2, ... every `period` seconds.
inline ObservablePtr<std::int64_t> Timer(float seconds, float period,
                                         Scheduler scheduler = Scheduler::MainThread) {
    return detail::MakeTimer(seconds, period, scheduler);
}
// 0, 1, 2, ... every `period` seconds.
inline ObservablePtr<std::int64_t> Interval(float period,
                                            Scheduler scheduler = Scheduler::MainThread) {
    return detail::MakeTimer(period, period, scheduler);
}

// 0 at the second step of the per-frame runner, then one more each frame: subscribed during
// Update of frame F, it sends 0 in F + 1.
inline ObservablePtr<std::int64_t> EveryUpdate() {
    return detail::MakeFrameStream<std::int64_t>(
        [](detail::ScheduledSink<std::int64_t>& sink, int step) {
            return step == 1 || sink.TryNext(step - 2);
        });
}

// One value and completion at the second step.
inline ObservablePtr<Unit> NextFrame() {
    return detail::MakeFrameStream<Unit>([](detail::ScheduledSink<Unit>& sink, int step) {
        if (step < 2) return true;
        if (sink.TryNext(Unit{})) sink.TryCompleted();
        return false;
    });
}

// 0 and completion at step frames + 1.
inline ObservablePtr<std::int64_t> TimerFrame(int frames) {
    return detail::MakeFrameStream<std::int64_t>(
        [frames](detail::ScheduledSink<std::int64_t>& sink, int step) {
            if (step < frames + 1) return true;
            if (sink.TryNext(0)) sink.TryCompleted();
            return false;
        });
}

// 0 at step frames + 1, then one more every `frames` steps.
inline ObservablePtr<std::int64_t> IntervalFrame(int frames) {
    frames = std::max(frames, 1);
    return detail::MakeFrameStream<std::int64_t>(
        [frames](detail::ScheduledSink<std::int64_t>& sink, int step) {
            if (step <= frames || (step - 1) % frames != 0) return true;
            return sink.TryNext((step - 1) / frames - 1);
        });
}

// Sends the selected value at once, then again each frame it differs (exact equality, see
// comparer.h); completes once the target is destroyed.
template <class O, class F>
auto ObserveEveryValueChanged(O* target, F selector) {
    static_assert(std::is_base_of_v<Object, O>,
                  "plain objects are watched through a std::shared_ptr");
    return detail::ObserveValues<O>([ref = Ref<O>(target)] { return ref.get(); },
                                    std::move(selector));
}

// The same over a plain object, held weakly: completes once it is gone.
template <class O, class F>
auto ObserveEveryValueChanged(const std::shared_ptr<O>& target, F selector) {
    return detail::ObserveValues<O>([weak = std::weak_ptr<O>(target)] { return weak.lock(); },
                                    std::move(selector));
}

// Unit once the routine has run to its end; disposing stops the routine.
inline ObservablePtr<Unit> FromCoroutine(std::function<Routine()> body);

// The routine pushes values itself through the observer it is given.
template <class T>
ObservablePtr<T> FromCoroutine(std::function<Routine(ObserverPtr<T>)> body) {
    return detail::MakeObservable<T>([body](ObserverPtr<T> observer) {
        auto sink = std::make_shared<detail::CreateSink<T>>(std::move(observer));
        Coroutine routine = Dispatcher::Instance().StartCoroutine(body(sink));
        sink->AddUpstream(Disposable::Create([routine] {
            if (auto* w = World::TryCurrent()) w->StopRoutine(routine);
        }));
        return detail::WeakHandle(sink);
    });
}

inline ObservablePtr<Unit> FromCoroutine(std::function<Routine()> body) {
    return FromCoroutine<Unit>(
        std::function<Routine(ObserverPtr<Unit>)>([body](ObserverPtr<Unit> observer) {
            return detail::RunThenSignal(body, std::move(observer));
        }));
}

}  // namespace Observable

template <class T>
ObservablePtr<T> IObservable<T>::Throttle(float seconds) {
    return detail::Lift<T>(Self(), [seconds](ObserverPtr<T> o) {
        return std::make_shared<detail::ThrottleSink<T>>(
            std::move(o), [seconds] { return Observable::Timer(seconds); });
    });
}

template <class T>
ObservablePtr<T> IObservable<T>::ThrottleFrame(int frames) {
    return detail::Lift<T>(Self(), [frames](ObserverPtr<T> o) {
        return std::make_shared<detail::ThrottleSink<T>>(
            std::move(o), [frames] { return Observable::TimerFrame(frames); });
    });
}

}  // namespace engine::rx
