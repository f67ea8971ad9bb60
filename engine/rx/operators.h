/*
 * Turns each subscription into a chain of sinks. An operator member captures its source and
 * arguments, and for every observer it builds a new sink, hands that sink upstream as the observer
 * and stores the returned handle inside it. Values travel down through OnNext; an error, a
 * completion or a Dispose also runs back up by disposing the stored handles. Counters and
 * remembered values live in the sink, so two subscribers of one operator never share them. A
 * source may emit or finish inside its own Subscribe, so sinks have their state ready before they
 * are handed upstream.
 */
#pragma once
// Operators and the simple stream factories. Operators catch exceptions of their own lambdas
// only: such a throw becomes OnError downstream and ends the chain. Exceptions of observers
// pass through to whoever emitted the value.
#include <optional>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "engine/events/event.h"
#include "engine/rx/comparer.h"
#include "engine/rx/observable.h"

namespace engine::rx {
namespace detail {

// Base of operator observers: passes values downstream until disposed or terminated, and owns
// the handles of its upstream subscriptions. Terminal calls dispose first, then pass on, so an
// observer that rethrows an error still leaves the chain ended.
template <class TOut>
class Sink : public IDisposable {
public:
    explicit Sink(ObserverPtr<TOut> downstream) : down_(std::move(downstream)) {}

    // The source may have ended the sink before its handle gets here. With Return(5) under First,
    // the value and the completion both run inside Subscribe, so disposed_ is already true when
    // the handle arrives and it is disposed on the spot instead of being stored. A null handle is
    // ignored.
    void AddUpstream(DisposablePtr upstream) {
        if (!upstream) return;
        if (disposed_)
            upstream->Dispose();
        else
            upstreams_.push_back(std::move(upstream));
    }
    void Dispose() override {
        if (disposed_) return;
        // Set before any handle runs, so a handle that leads back into Dispose returns at once.
        disposed_ = true;
        down_.reset();
        // Moved to a local so the loop does not depend on the member while foreign Dispose code
        // runs.
        auto ups = std::move(upstreams_);
        for (auto& u : ups) u->Dispose();
    }
    bool disposed() const { return disposed_; }

protected:
    void Next(const TOut& value) {
        // The local pointer keeps the observer alive through its own OnNext, even when that call
        // disposes this sink and clears down_. Once the sink has ended, down_ is null and late
        // values are dropped here.
        if (auto d = down_) d->OnNext(value);
    }
    void Error(std::exception_ptr error) {
        // Copied first because Dispose clears down_. A second terminal call finds it null and
        // sends nothing, so downstream gets at most one OnError or OnCompleted from this sink.
        auto d = down_;
        Dispose();
        if (d) d->OnError(error);
    }
    void Completed() {
        auto d = down_;
        Dispose();
        if (d) d->OnCompleted();
    }

private:
    ObserverPtr<TOut> down_;
    std::vector<DisposablePtr> upstreams_;
    bool disposed_ = false;
};

// A sink over one source whose terminal calls pass straight on.
template <class TIn, class TOut>
class UnarySink : public Sink<TOut>, public IObserver<TIn> {
public:
    using Sink<TOut>::Sink;
    void OnError(std::exception_ptr error) override { this->Error(error); }
    void OnCompleted() override { this->Completed(); }
};

// Forwards one source's calls to a parent sink that listens to several.
template <class T, class Parent, int Tag>
class InnerObserver final : public IObserver<T> {
public:
    // Holds the parent strongly: whoever keeps this observer keeps the sink alive. Tag is passed
    // on at compile time, which lets a sink tell its sources apart even when their value types are
    // the same. Parent must offer Next, Error and Completed as public templates that take the tag
    // first.
    explicit InnerObserver(std::shared_ptr<Parent> parent) : parent_(std::move(parent)) {}
    void OnNext(const T& v) override { parent_->template Next<Tag>(v); }
    void OnError(std::exception_ptr e) override { parent_->template Error<Tag>(e); }
    void OnCompleted() override { parent_->template Completed<Tag>(); }

private:
    std::shared_ptr<Parent> parent_;
};

// Adapts a function to IObservable. The function runs once per subscription and its result is the
// subscription's handle, so per-subscriber state has to be created inside it, not captured by it.
template <class T>
class AnonymousObservable final : public IObservable<T> {
public:
    using Fn = std::function<DisposablePtr(ObserverPtr<T>)>;
    explicit AnonymousObservable(Fn fn) : fn_(std::move(fn)) {}

protected:
    DisposablePtr SubscribeCore(ObserverPtr<T> observer) override {
        return fn_(std::move(observer));
    }

private:
    Fn fn_;
};

template <class T>
ObservablePtr<T> MakeObservable(typename AnonymousObservable<T>::Fn fn) {
    return std::make_shared<AnonymousObservable<T>>(std::move(fn));
}

// An operator over `source`: `make` builds the sink for one downstream observer.
template <class TOut, class TIn, class Make>
ObservablePtr<TOut> Lift(ObservablePtr<TIn> source, Make make) {
    return MakeObservable<TOut>(
        [source = std::move(source), make = std::move(make)](ObserverPtr<TOut> observer) {
            // The closure is const and serves every subscriber, so make must be callable as const
            // and must copy its captured arguments into the sink rather than move them out.
            auto sink = make(std::move(observer));
            // The sink is both the observer given to the source and the owner of the resulting
            // handle; that is how disposing the sink also stops the source.
            sink->AddUpstream(source->Subscribe(sink));
            return WeakHandle(sink);
        });
}

// Runs an operator's own lambda; its exception is returned rather than thrown.
template <class F>
std::exception_ptr Guard(F&& f) {
    try {
        f();
    } catch (...) {
        return std::current_exception();
    }
    // Null means f ran to its end; callers test the result like a bool.
    return nullptr;
}

// Works out the output type of Select. If the selector accepts a value and an int, that form wins,
// even when it would also accept the value alone. SelectSink::OnNext tests the same condition, and
// the two must stay in step or the type found here will not fit the call made there. The decay
// makes a selector that returns a const reference produce plain values.
template <class F, class T, bool Indexed = std::invocable<F&, const T&, int>>
struct SelectResult {
    using type = std::decay_t<std::invoke_result_t<F&, const T&, int>>;
};
template <class F, class T>
struct SelectResult<F, T, false> {
    using type = std::decay_t<std::invoke_result_t<F&, const T&>>;
};

template <class TIn, class TOut, class F>
class SelectSink final : public UnarySink<TIn, TOut> {
public:
    SelectSink(ObserverPtr<TOut> d, F f) : UnarySink<TIn, TOut>(std::move(d)), f_(std::move(f)) {}
    void OnNext(const TIn& v) override {
        // The optional carries the result out of the guarded lambda, so that Next runs outside the
        // guard, and it spares TOut a default constructor.
        std::optional<TOut> out;
        if (auto e = Guard([&] {
                if constexpr (std::invocable<F&, const TIn&, int>)
                    out.emplace(f_(v, index_++));
                else
                    out.emplace(f_(v));
            }))
            return this->Error(e);
        this->Next(*out);
    }

private:
    F f_;
    // Belongs to one subscription: three values get 0, 1 and 2, and the next subscriber starts at
    // 0 again.
    int index_ = 0;
};

template <class T, class P>
class WhereSink final : public UnarySink<T, T> {
public:
    WhereSink(ObserverPtr<T> d, P p) : UnarySink<T, T>(std::move(d)), p_(std::move(p)) {}
    void OnNext(const T& v) override {
        bool pass = false;
        // When the predicate throws, the stream ends with that error and the value is not
        // forwarded.
        if (auto e = Guard([&] { pass = p_(v); })) return this->Error(e);
        if (pass) this->Next(v);
    }

private:
    P p_;
};

template <class T>
class TakeSink final : public UnarySink<T, T> {
public:
    TakeSink(ObserverPtr<T> d, int n) : UnarySink<T, T>(std::move(d)), left_(n) {}
    void OnNext(const T& v) override {
        // Catches values that arrive while the last one is still being delivered, before Completed
        // has run.
        if (left_ <= 0) return;
        // Lowered before the value goes out, so a source that emits again from inside Next meets
        // the reduced number. Take(2) on 7, 8, 9: 7 leaves 1, 8 leaves 0 and is followed by
        // completion, 9 is not forwarded.
        --left_;
        this->Next(v);
        if (left_ == 0) this->Completed();
    }

private:
    int left_;
};

template <class T>
class SkipSink final : public UnarySink<T, T> {
public:
    SkipSink(ObserverPtr<T> d, int n) : UnarySink<T, T>(std::move(d)), left_(n) {}
    void OnNext(const T& v) override {
        // Skip(2) on 7, 8, 9 uses up the count on 7 and 8 and forwards 9. A zero or negative count
        // forwards everything from the first value on.
        if (left_ > 0)
            --left_;
        else
            this->Next(v);
    }

private:
    int left_;
};

template <class T>
class FirstSink final : public UnarySink<T, T> {
public:
    using UnarySink<T, T>::UnarySink;
    void OnNext(const T& v) override {
        this->Next(v);
        // Ends the chain from this side, which also disposes the upstream handle, so a source that
        // never completes is still let go.
        this->Completed();
    }
    // An empty source ends in an error instead of a completion. A source that completes after its
    // value has ended the sink also lands here, but down_ is null by then and the error reaches
    // nobody.
    void OnCompleted() override {
        this->Error(
            std::make_exception_ptr(InvalidOperationException("Sequence contains no elements.")));
    }
};

template <class T>
class DistinctSink final : public UnarySink<T, T> {
public:
    using UnarySink<T, T>::UnarySink;
    void OnNext(const T& v) override {
        // Only the last forwarded value counts, not all earlier ones: 1, 1, 2, 1 comes out as 1,
        // 2, 1. While last_ is empty, the first value passes whatever it is, a default value
        // included.
        if (last_ && ValueEquals(*last_, v)) return;
        // Stored before it is passed on, so a value emitted from inside Next is compared with this
        // one.
        last_ = v;
        this->Next(v);
    }

private:
    std::optional<T> last_;
};

template <class T>
class PassSink final : public UnarySink<T, T> {
public:
    using UnarySink<T, T>::UnarySink;
    void OnNext(const T& v) override { this->Next(v); }
};

template <class A, class B, class TOut, class F>
class CombineLatestSink final : public Sink<TOut> {
public:
    CombineLatestSink(ObserverPtr<TOut> d, F f) : Sink<TOut>(std::move(d)), f_(std::move(f)) {}

    template <int Tag, class V>
    void Next(const V& v) {
        if constexpr (Tag == 0)
            a_ = v;
        else
            b_ = v;
        // With a = 1, then b = x, then a = 2, the first value finds no b_ and is only stored;
        // after that f_ runs for (1, x) and (2, x).
        bool otherHas = Tag == 0 ? b_.has_value() : a_.has_value();
        bool otherDone = Tag == 0 ? bDone_ : aDone_;
        if (otherHas) {
            std::optional<TOut> out;
            if (auto e = Guard([&] { out.emplace(f_(*a_, *b_)); })) return Sink<TOut>::Error(e);
            // Must be qualified: the Next template of this class hides the one in the base.
            Sink<TOut>::Next(*out);
        } else if (otherDone) {
            Sink<TOut>::Completed();  // the other side ended empty: nothing can be combined any
                                      // more
        }
    }
    template <int Tag>
    void Error(std::exception_ptr e) {
        Sink<TOut>::Error(e);
    }
    template <int Tag>
    void Completed() {
        (Tag == 0 ? aDone_ : bDone_) = true;
        // One side ending is not enough, since its last value can still be combined with new ones
        // from the other side. If it ended without a value, the result completes when the other
        // side next emits, in Next above.
        if (aDone_ && bDone_) Sink<TOut>::Completed();
    }

private:
    F f_;
    std::optional<A> a_;
    std::optional<B> b_;
    bool aDone_ = false, bDone_ = false;
};

// A sink over several sources of one type whose values and errors pass straight on.
template <class T>
class ForwardingSink : public Sink<T> {
public:
    using Sink<T>::Sink;
    template <int>
    void Next(const T& v) {
        Sink<T>::Next(v);
    }
    template <int>
    void Error(std::exception_ptr e) {
        Sink<T>::Error(e);
    }
};

template <class T>
class MergeSink final : public ForwardingSink<T> {
public:
    MergeSink(ObserverPtr<T> d, int sources) : ForwardingSink<T>(std::move(d)), left_(sources) {}
    template <int>
    void Completed() {
        // Starts at the full number of sources before the first one is subscribed. With two
        // sources, a first one that completes inside Subscribe takes it from 2 to 1, and the
        // result stays open for the second.
        if (--left_ <= 0) Sink<T>::Completed();
    }

private:
    int left_;
};

template <class T>
class ConcatSink final : public ForwardingSink<T>,
                         public std::enable_shared_from_this<ConcatSink<T>> {
public:
    ConcatSink(ObserverPtr<T> d, std::vector<ObservablePtr<T>> sources)
        : ForwardingSink<T>(std::move(d)), sources_(std::move(sources)) {}
    // Uses shared_from_this, so a shared_ptr must already own the sink; that is why Concat calls
    // it after make_shared and the constructor does not.
    void SubscribeNext() {
        if (this->disposed()) return;
        // Covers an empty list as well: 0 >= 0 completes at once.
        if (index_ >= sources_.size()) return Sink<T>::Completed();
        // Let go of each source once subscribed: one that holds what feeds this sink would
        // otherwise keep the chain alive in a cycle.
        auto source = std::exchange(sources_[index_++], nullptr);
        // A source that completes inside Subscribe calls SubscribeNext again from within this
        // statement. index_ has already moved on, so the nested call takes the following source; a
        // run of such sources nests one level deeper for each.
        this->AddUpstream(source->Subscribe(
            std::make_shared<InnerObserver<T, ConcatSink, 0>>(this->shared_from_this())));
    }
    template <int>
    void Completed() {
        SubscribeNext();
    }

private:
    std::vector<ObservablePtr<T>> sources_;
    std::size_t index_ = 0;
};

template <class T>
class TakeUntilSink final : public Sink<T> {
public:
    using Sink<T>::Sink;
    // Tag 0: the source; tag 1: the stream that ends it.
    template <int Tag, class V>
    void Next(const V& v) {
        if constexpr (Tag == 0)
            Sink<T>::Next(v);
        else
            Sink<T>::Completed();
    }
    template <int>
    void Error(std::exception_ptr e) {
        Sink<T>::Error(e);
    }
    template <int>
    void Completed() {
        // Reached from either side, so the result also ends when the ending stream completes
        // without having sent a value.
        Sink<T>::Completed();
    }
};

// Tag 0: the source, whose values start inner streams; tag 1: the inner streams.
template <class TIn, class TOut, class F>
class SelectManySink final : public Sink<TOut>,
                             public std::enable_shared_from_this<SelectManySink<TIn, TOut, F>> {
public:
    SelectManySink(ObserverPtr<TOut> d, F f) : Sink<TOut>(std::move(d)), f_(std::move(f)) {}

    template <int Tag, class V>
    void Next(const V& v) {
        if constexpr (Tag == 0) {
            ObservablePtr<TOut> inner;
            if (auto e = Guard([&] { inner = f_(v); })) return Sink<TOut>::Error(e);
            if (!inner)
                return Sink<TOut>::Error(std::make_exception_ptr(
                    std::invalid_argument("SelectMany: the selector gave no stream")));
            // Counted before subscribing, because an inner stream may complete inside Subscribe.
            // Counted afterwards, running_ would drop from 1 to 0 and complete the result while
            // the source is still active.
            ++running_;
            this->AddUpstream(
                inner->Subscribe(std::make_shared<InnerObserver<TOut, SelectManySink, 1>>(
                    this->shared_from_this())));
        } else {
            Sink<TOut>::Next(v);
        }
    }
    template <int>
    void Error(std::exception_ptr e) {
        Sink<TOut>::Error(e);
    }
    template <int>
    void Completed() {
        // If the source sends two values and then completes, running_ goes from 1 to 3 and back to
        // 2; the ends of the two inner streams bring it to 0 and only then does the result
        // complete.
        if (--running_ <= 0) Sink<TOut>::Completed();
    }

private:
    F f_;
    int running_ = 1;  // the source counts as one
};

// Stands between a caller's subscribe function and the real observer. It changes no values; it is
// there so that whatever the function sends after a terminal call or a Dispose goes nowhere.
template <class T>
class CreateSink final : public UnarySink<T, T> {
public:
    using UnarySink<T, T>::UnarySink;
    void OnNext(const T& v) override { this->Next(v); }
};

// The decay makes stream values own their data: an event with parameters const int& and float
// yields a tuple of int and float, with no reference to an argument that is gone after the call.
template <class... Args>
struct EventValueOf {
    using type = std::tuple<std::decay_t<Args>...>;
};
template <>
struct EventValueOf<> {
    using type = Unit;
};
template <class A>
struct EventValueOf<A> {
    using type = std::decay_t<A>;
};

}  // namespace detail

// The value type FromEvent gives an Event<Args...>: Unit, the one argument, or a tuple.
template <class... Args>
using EventValue = typename detail::EventValueOf<Args...>::type;

namespace Observable {

template <class T>
ObservablePtr<T> Create(std::function<DisposablePtr(ObserverPtr<T>)> subscribe) {
    return detail::MakeObservable<T>([subscribe = std::move(subscribe)](ObserverPtr<T> observer) {
        auto sink = std::make_shared<detail::CreateSink<T>>(std::move(observer));
        // The function may send values, or even finish, before it returns its handle. It may
        // return null when there is nothing to undo. An exception it throws is not turned into
        // OnError; it leaves through Subscribe.
        sink->AddUpstream(subscribe(sink));
        return detail::WeakHandle(sink);
    });
}

// One value and completion, inside Subscribe.
template <class T>
ObservablePtr<std::decay_t<T>> Return(T value) {
    using V = std::decay_t<T>;
    return detail::MakeObservable<V>([value = V(std::move(value))](ObserverPtr<V> observer) {
        observer->OnNext(value);
        observer->OnCompleted();
        return Disposable::Empty();
    });
}
inline ObservablePtr<Unit> ReturnUnit() {
    return Return(Unit{});
}

template <class T>
ObservablePtr<T> Empty() {
    return detail::MakeObservable<T>([](ObserverPtr<T> observer) {
        observer->OnCompleted();
        return Disposable::Empty();
    });
}

template <class T>
ObservablePtr<T> Never() {
    // The observer is released as soon as this returns, since nothing stores it.
    return detail::MakeObservable<T>([](ObserverPtr<T>) { return Disposable::Empty(); });
}

template <class T>
ObservablePtr<T> Throw(std::exception_ptr error) {
    return detail::MakeObservable<T>([error](ObserverPtr<T> observer) {
        observer->OnError(error);
        return Disposable::Empty();
    });
}

// Builds the stream anew for every subscriber.
template <class T>
ObservablePtr<T> Defer(std::function<ObservablePtr<T>()> factory) {
    return detail::MakeObservable<T>([factory = std::move(factory)](ObserverPtr<T> observer) {
        // The factory runs inside Subscribe, and an exception from it goes to the subscriber's
        // caller, not to OnError. The handle returned is that of the stream just built.
        return factory()->Subscribe(std::move(observer));
    });
}

template <class T>
ObservablePtr<T> Merge(std::vector<ObservablePtr<T>> sources) {
    // Without sources nothing would ever count MergeSink down, and the result would never
    // complete.
    if (sources.empty()) return Empty<T>();
    return detail::MakeObservable<T>([sources = std::move(sources)](ObserverPtr<T> observer) {
        auto sink = std::make_shared<detail::MergeSink<T>>(std::move(observer),
                                                           static_cast<int>(sources.size()));
        for (auto& s : sources) {
            // An earlier source may have failed inside Subscribe, or downstream may have had
            // enough; the remaining sources are then not started.
            if (sink->disposed()) break;
            sink->AddUpstream(s->Subscribe(
                std::make_shared<detail::InnerObserver<T, detail::MergeSink<T>, 0>>(sink)));
        }
        return detail::WeakHandle(sink);
    });
}

// Each source after the previous one completed.
template <class T>
ObservablePtr<T> Concat(std::vector<ObservablePtr<T>> sources) {
    return detail::MakeObservable<T>([sources = std::move(sources)](ObserverPtr<T> observer) {
        // The list is copied for each subscriber because ConcatSink empties its own as it goes;
        // the closure's list has to stay whole for the next one.
        auto sink = std::make_shared<detail::ConcatSink<T>>(std::move(observer), sources);
        sink->SubscribeNext();
        return detail::WeakHandle(sink);
    });
}

// Attaches one handler per subscription through `add` and detaches it through `remove`.
template <class T>
ObservablePtr<T> FromEvent(std::function<EventHandle(std::function<void(const T&)>)> add,
                           std::function<void(EventHandle)> remove) {
    return detail::MakeObservable<T>(
        [add = std::move(add), remove = std::move(remove)](ObserverPtr<T> observer) {
            // The handler holds the observer strongly for as long as it exists. Only OnNext is
            // ever called: an event has no end, so this stream neither completes nor fails by
            // itself.
            EventHandle id = add([observer](const T& v) { observer->OnNext(v); });
            return Disposable::Create([remove, id] { remove(id); });
        });
}

// Over an engine event; the event must outlive the subscriptions.
template <class... Args>
ObservablePtr<EventValue<Args...>> FromEvent(Event<Args...>& event) {
    using V = EventValue<Args...>;
    return FromEvent<V>(
        [&event](std::function<void(const V&)> push) {
            return event.Add([push = std::move(push)](Args... args) {
                // push takes exactly one value, so the form is chosen at compile time: no argument
                // becomes a Unit, a single one goes through as it is, and several, such as 3 and
                // 0.5f, are packed into one tuple.
                if constexpr (sizeof...(Args) == 0)
                    push(Unit{});
                else if constexpr (sizeof...(Args) == 1)
                    push(args...);
                else
                    push(V(args...));
            });
        },
        [&event](EventHandle id) { event.Remove(id); });
}

}  // namespace Observable

// --- operator members of IObservable ---

template <class T>
template <class F>
auto IObservable<T>::Select(F selector) {
    using U = typename detail::SelectResult<F, T>::type;
    return detail::Lift<U>(Self(), [selector = std::move(selector)](ObserverPtr<U> o) {
        // Copied, not moved, since the closure serves later subscribers too. A selector that
        // changes its own state therefore starts from the captured state in each subscription.
        return std::make_shared<detail::SelectSink<T, U, F>>(std::move(o), selector);
    });
}

template <class T>
template <class P>
ObservablePtr<T> IObservable<T>::Where(P predicate) {
    return detail::Lift<T>(Self(), [predicate = std::move(predicate)](ObserverPtr<T> o) {
        return std::make_shared<detail::WhereSink<T, P>>(std::move(o), predicate);
    });
}

template <class T>
ObservablePtr<T> IObservable<T>::Take(int count) {
    // A TakeSink starting at 0 would swallow values until the source ended. This completes at once
    // and never subscribes to the source.
    if (count <= 0) return Observable::Empty<T>();
    return detail::Lift<T>(Self(), [count](ObserverPtr<T> o) {
        return std::make_shared<detail::TakeSink<T>>(std::move(o), count);
    });
}

template <class T>
ObservablePtr<T> IObservable<T>::Skip(int count) {
    return detail::Lift<T>(Self(), [count](ObserverPtr<T> o) {
        return std::make_shared<detail::SkipSink<T>>(std::move(o), count);
    });
}

template <class T>
ObservablePtr<T> IObservable<T>::First() {
    return detail::Lift<T>(Self(), [](ObserverPtr<T> o) {
        return std::make_shared<detail::FirstSink<T>>(std::move(o));
    });
}

template <class T>
ObservablePtr<T> IObservable<T>::DistinctUntilChanged() {
    return detail::Lift<T>(Self(), [](ObserverPtr<T> o) {
        return std::make_shared<detail::DistinctSink<T>>(std::move(o));
    });
}

template <class T>
ObservablePtr<T> IObservable<T>::AsObservable() {
    // Gives out a separate object, so a receiver cannot cast it back to the source's own type, a
    // subject for example, and push values into it.
    return detail::Lift<T>(Self(), [](ObserverPtr<T> o) {
        return std::make_shared<detail::PassSink<T>>(std::move(o));
    });
}

template <class T>
ObservablePtr<Unit> IObservable<T>::AsUnitObservable() {
    return Select([](const T&) { return Unit{}; });
}

template <class T>
template <class O, class F>
auto IObservable<T>::CombineLatest(std::shared_ptr<O> other, F selector) {
    using B = typename O::ValueType;
    using U = std::decay_t<std::invoke_result_t<F&, const T&, const B&>>;
    using SinkT = detail::CombineLatestSink<T, B, U, F>;
    ObservablePtr<T> a = Self();
    // The conversion to the base pointer lets O be any type derived from the stream of B. Both
    // pointers are captured below and keep the sources alive as long as the combined stream.
    ObservablePtr<B> b = std::move(other);
    return detail::MakeObservable<U>([a, b, selector = std::move(selector)](ObserverPtr<U> o) {
        auto sink = std::make_shared<SinkT>(std::move(o), selector);
        // The order shows in the results. If the first source sends 1, 2, 3 inside Subscribe and
        // the second then sends x, only (3, x) is produced, because 1 and 2 were overwritten
        // before the second was subscribed.
        sink->AddUpstream(a->Subscribe(std::make_shared<detail::InnerObserver<T, SinkT, 0>>(sink)));
        sink->AddUpstream(b->Subscribe(std::make_shared<detail::InnerObserver<B, SinkT, 1>>(sink)));
        return detail::WeakHandle(sink);
    });
}

template <class T>
template <class F>
auto IObservable<T>::SelectMany(F selector) {
    using U = typename std::decay_t<std::invoke_result_t<F&, const T&>>::element_type::ValueType;
    using SinkT = detail::SelectManySink<T, U, F>;
    ObservablePtr<T> source = Self();
    return detail::MakeObservable<U>([source, selector = std::move(selector)](ObserverPtr<U> o) {
        auto sink = std::make_shared<SinkT>(std::move(o), selector);
        sink->AddUpstream(
            source->Subscribe(std::make_shared<detail::InnerObserver<T, SinkT, 0>>(sink)));
        return detail::WeakHandle(sink);
    });
}

template <class T>
ObservablePtr<T> IObservable<T>::Merge(ObservablePtr<T> other) {
    // This stream is subscribed before the other, so values both send inside Subscribe come out in
    // that order.
    return Observable::Merge<T>({Self(), std::move(other)});
}

template <class T>
ObservablePtr<T> IObservable<T>::Concat(ObservablePtr<T> other) {
    return Observable::Concat<T>({Self(), std::move(other)});
}

template <class T>
template <class O>
ObservablePtr<T> IObservable<T>::TakeUntil(std::shared_ptr<O> other) {
    using V = typename O::ValueType;
    using SinkT = detail::TakeUntilSink<T>;
    ObservablePtr<T> source = Self();
    ObservablePtr<V> trigger = std::move(other);
    return detail::MakeObservable<T>([source, trigger](ObserverPtr<T> o) {
        auto sink = std::make_shared<SinkT>(std::move(o));
        // The ending stream goes first. If it fires, fails or completes inside Subscribe, the sink
        // is already disposed at the check below and the source is never started.
        sink->AddUpstream(
            trigger->Subscribe(std::make_shared<detail::InnerObserver<V, SinkT, 1>>(sink)));
        if (!sink->disposed())
            sink->AddUpstream(
                source->Subscribe(std::make_shared<detail::InnerObserver<T, SinkT, 0>>(sink)));
        return detail::WeakHandle(sink);
    });
}

}  // namespace engine::rx

#include "engine/rx/lifetime.h"
#include "engine/rx/reactive_property.h"
#include "engine/rx/time.h"
