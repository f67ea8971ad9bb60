#pragma once
// Reactive streams, in namespace engine::rx: the prefix `rx::` keeps stream factories such as
// rx::Observable::NextFrame apart from the engine's routine wait engine::NextFrame.
//
// Map: this header (observers, observables, Subscribe), operators.h (operators, Return, Empty,
// Never, Create, Defer, Merge, Concat, FromEvent), subject.h, reactive_property.h,
// reactive_collection.h, disposables.h (CompositeDisposable, SerialDisposable), time.h (timers
// and frame streams on the main-thread scheduler of dispatcher.h), lifetime.h (AddTo and
// TakeUntilDestroy for scene objects). rx.h includes them all.
//
// Ownership: a subscription chain is owned by its source (a subject's observer list, a timer's
// routine, an event's handler list), as in a garbage-collected runtime. The disposable Subscribe
// returns does not keep the chain alive; dropping it leaves the subscription running, disposing
// it ends the subscription. Observables that operators are chained on must be owned by a
// std::shared_ptr (make them with std::make_shared).
//
// Everything runs on the main thread; nothing here takes a lock.
#include <concepts>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/core/disposable.h"
#include "engine/core/errors.h"

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace engine::rx {

// The value of streams that only say "it happened".
struct Unit {
    friend constexpr bool operator==(Unit, Unit) { return true; }
};

template <class T>
class IObserver {
public:
    virtual ~IObserver() = default;
    virtual void OnNext(const T& value) = 0;
    virtual void OnError(std::exception_ptr error) = 0;
    virtual void OnCompleted() = 0;
};

template <class T>
using ObserverPtr = std::shared_ptr<IObserver<T>>;

template <class T>
class IObservable;
template <class T>
using ObservablePtr = std::shared_ptr<IObservable<T>>;

template <class T>
class ReadOnlyReactiveProperty;

template <class F, class T>
concept OnNextFor = std::invocable<F&, const T&> ||(std::is_same_v<T, Unit>&& std::invocable<F&>);
template <class F>
concept OnErrorFn = std::invocable<F&, std::exception_ptr>;
template <class F>
concept OnCompletedFn = std::invocable<F&>;

namespace detail {

template <class T, class F>
std::function<void(const T&)> AdaptOnNext(F f) {
    if constexpr (std::invocable<F&, const T&>)
        return f;
    else
        return [f = std::move(f)](const T&) mutable { f(); };
}

// The observer behind the lambda forms of Subscribe. It stops at the first terminal call, but
// not when its subscription is disposed: a subject already dispatching still reaches it.
template <class T>
class AnonymousObserver final : public IObserver<T> {
public:
    AnonymousObserver(std::function<void(const T&)> next,
                      std::function<void(std::exception_ptr)> error,
                      std::function<void()> completed)
        : next_(std::move(next)), error_(std::move(error)), completed_(std::move(completed)) {}
    void OnNext(const T& value) override {
        if (!stopped_ && next_) next_(value);
    }
    void OnError(std::exception_ptr error) override {
        if (stopped_) return;
        stopped_ = true;
        // Without an error handler the error goes back to whoever sent it.
        if (!error_) std::rethrow_exception(error);
        error_(error);
    }
    void OnCompleted() override {
        if (stopped_) return;
        stopped_ = true;
        if (completed_) completed_();
    }

private:
    std::function<void(const T&)> next_;
    std::function<void(std::exception_ptr)> error_;
    std::function<void()> completed_;
    bool stopped_ = false;
};

// A handle that ends a subscription without owning it.
inline DisposablePtr WeakHandle(const std::shared_ptr<IDisposable>& target) {
    return Disposable::Create([w = std::weak_ptr<IDisposable>(target)] {
        if (auto t = w.lock()) t->Dispose();
    });
}

}  // namespace detail

// Implementations override SubscribeCore; Subscribe and the operators are shared by all.
template <class T>
class IObservable : public std::enable_shared_from_this<IObservable<T>> {
public:
    using ValueType = T;
    virtual ~IObservable() = default;

    DisposablePtr Subscribe(ObserverPtr<T> observer) { return SubscribeCore(std::move(observer)); }

    template <OnNextFor<T> N>
    DisposablePtr Subscribe(N onNext) {
        return Subscribe(std::make_shared<detail::AnonymousObserver<T>>(
            detail::AdaptOnNext<T>(std::move(onNext)), nullptr, nullptr));
    }
    template <OnNextFor<T> N, OnErrorFn E>
    DisposablePtr Subscribe(N onNext, E onError) {
        return Subscribe(std::make_shared<detail::AnonymousObserver<T>>(
            detail::AdaptOnNext<T>(std::move(onNext)), std::move(onError), nullptr));
    }
    template <OnNextFor<T> N, OnCompletedFn C>
    requires(!OnErrorFn<C>) DisposablePtr Subscribe(N onNext, C onCompleted) {
        return Subscribe(std::make_shared<detail::AnonymousObserver<T>>(
            detail::AdaptOnNext<T>(std::move(onNext)), nullptr, std::move(onCompleted)));
    }
    template <OnNextFor<T> N, OnErrorFn E, OnCompletedFn C>
    DisposablePtr Subscribe(N onNext, E onError, C onCompleted) {
        return Subscribe(std::make_shared<detail::AnonymousObserver<T>>(
            detail::AdaptOnNext<T>(std::move(onNext)), std::move(onError), std::move(onCompleted)));
    }

    // --- operators (defined in operators.h and time.h) ---
    // Maps each value; F takes the value, or the value and its index.
    template <class F>
    auto Select(F selector);
    template <class P>
    ObservablePtr<T> Where(P predicate);
    ObservablePtr<T> Take(int count);
    ObservablePtr<T> Skip(int count);
    // The first value, then completion; an empty stream fails with InvalidOperationException.
    ObservablePtr<T> First();
    ObservablePtr<T> DistinctUntilChanged();
    template <class O, class F>
    auto CombineLatest(std::shared_ptr<O> other, F selector);
    // Each value becomes a stream (F returns an ObservablePtr) whose values are all passed on;
    // completes once the source and every stream made from it have completed.
    template <class F>
    auto SelectMany(F selector);
    ObservablePtr<T> Merge(ObservablePtr<T> other);
    ObservablePtr<T> Concat(ObservablePtr<T> other);
    // Ends with completion at the other stream's first value or its completion.
    template <class O>
    ObservablePtr<T> TakeUntil(std::shared_ptr<O> other);
    ObservablePtr<T> TakeUntilDestroy(Component* component);
    ObservablePtr<T> TakeUntilDestroy(SceneObject* sceneObject);
    ObservablePtr<T> AsObservable();
    ObservablePtr<Unit> AsUnitObservable();
    // Debounce: a value is passed on once `seconds` of scaled time went by without another.
    ObservablePtr<T> Throttle(float seconds);
    ObservablePtr<T> ThrottleFrame(int frames);
    std::shared_ptr<ReadOnlyReactiveProperty<T>> ToReadOnlyReactiveProperty();
    std::shared_ptr<ReadOnlyReactiveProperty<T>> ToReadOnlyReactiveProperty(T initialValue);
    // Every source value is passed on, equal or not.
    std::shared_ptr<ReadOnlyReactiveProperty<T>> ToSequentialReadOnlyReactiveProperty();

protected:
    virtual DisposablePtr SubscribeCore(ObserverPtr<T> observer) = 0;

    ObservablePtr<T> Self() {
        auto self = this->weak_from_this().lock();
        if (!self)
            throw std::logic_error("Operators need an observable owned by a std::shared_ptr");
        return self;
    }
};

// A subject is an observer and an observable at once.
template <class T>
class ISubject : public IObserver<T>, public IObservable<T> {};

}  // namespace engine::rx

#include "engine/rx/operators.h"
