#pragma once
// Reactive properties: a value that tells its observers when it changes.
//
// Their observers sit in a live list walked link by link, unlike a subject's snapshot: an
// observer added during a notification is reached in that same pass, one that removes itself is
// safe, and a later one removed during the pass is skipped. Setting the value inside a handler
// notifies everyone at once, nested; the outer pass then goes on with the older value.
#include <optional>
#include <vector>

#include "engine/rx/comparer.h"
#include "engine/rx/observable.h"

namespace engine::rx {
namespace detail {

template <class T>
class ObserverList {
public:
    struct Node {
        ObserverPtr<T> observer;
        std::shared_ptr<Node> next;  // kept after removal so a pass standing here can go on
        Node* prev = nullptr;
        bool removed = false;
    };

    ObserverList() = default;
    ObserverList(const ObserverList&) = delete;
    ObserverList& operator=(const ObserverList&) = delete;
    ~ObserverList() {
        // Unlink iteratively: a long chain of shared links would recurse in its destructor.
        auto n = std::move(head_);
        while (n && n.use_count() == 1) n = std::move(n->next);
    }

    std::shared_ptr<Node> Append(ObserverPtr<T> observer) {
        auto node = std::make_shared<Node>();
        node->observer = std::move(observer);
        node->prev = tail_;
        if (tail_)
            tail_->next = node;
        else
            head_ = node;
        tail_ = node.get();
        return node;
    }
    void Remove(Node* node) {
        if (node->removed) return;
        node->removed = true;
        auto keep = node->prev ? node->prev->next : head_;  // the link that owns the node
        if (node->prev)
            node->prev->next = node->next;
        else
            head_ = node->next;
        if (node->next)
            node->next->prev = node->prev;
        else
            tail_ = node->prev;
        node->observer.reset();
    }
    bool Empty() const { return !head_; }

    template <class Fn>
    void ForEach(Fn&& fn) {
        for (auto n = head_; n; n = n->next) {
            if (n->removed) continue;
            auto observer = n->observer;  // the observer may remove itself while it runs
            fn(*observer);
        }
    }
    // Empties the list and returns the observers in order.
    std::vector<ObserverPtr<T>> TakeAll() {
        std::vector<ObserverPtr<T>> out;
        for (auto n = head_; n; n = n->next)
            if (!n->removed) out.push_back(n->observer);
        while (head_) Remove(head_.get());
        return out;
    }

private:
    std::shared_ptr<Node> head_;
    Node* tail_ = nullptr;
};

// The list of a property plus what a subscription handle needs to leave it.
template <class T>
struct PropertyCore {
    ObserverList<T> observers;

    static DisposablePtr Handle(const std::shared_ptr<PropertyCore>& core,
                                const std::shared_ptr<typename ObserverList<T>::Node>& node) {
        return Disposable::Create([c = std::weak_ptr<PropertyCore>(core),
                                   n = std::weak_ptr<typename ObserverList<T>::Node>(node)] {
            auto owner = c.lock();
            auto nd = n.lock();
            if (owner && nd) owner->observers.Remove(nd.get());
        });
    }
    void NotifyNext(const T& value) {
        observers.ForEach([&](IObserver<T>& o) { o.OnNext(value); });
    }
};

}  // namespace detail

template <class T>
class IReadOnlyReactiveProperty : public IObservable<T> {
public:
    virtual const T& Value() const = 0;
    virtual bool HasValue() const = 0;
};

template <class T>
class IReactiveProperty : public IReadOnlyReactiveProperty<T> {
public:
    virtual void SetValue(T value) = 0;
};

template <class T>
class ReactiveProperty : public IReactiveProperty<T>, public IDisposable {
public:
    ReactiveProperty() : ReactiveProperty(T{}) {}
    explicit ReactiveProperty(T initial)
        : value_(std::move(initial)), core_(std::make_shared<Core>()) {}

    const T& Value() const override { return value_; }
    bool HasValue() const override { return true; }

    // Equal to the current value (exact equality, see comparer.h): nothing happens.
    void SetValue(T value) override {
        if (ValueEquals(value_, value)) return;
        SetValueAndForceNotify(std::move(value));
    }
    void SetValueAndForceNotify(T value) {
        value_ = std::move(value);
        if (disposed_) return;
        T sent = value_;  // a nested set must not change what the rest of this pass sees
        core_->NotifyNext(sent);
    }
    bool HasObservers() const { return !core_->observers.Empty(); }

    // Completes every observer in order and drops them. Later sets only store the value.
    void Dispose() override {
        if (disposed_) return;
        disposed_ = true;
        for (auto& o : core_->observers.TakeAll()) o->OnCompleted();
    }

protected:
    // The current value goes out inside Subscribe, before the observer joins the list, so an
    // observer that throws on it is never subscribed.
    DisposablePtr SubscribeCore(ObserverPtr<T> observer) override {
        if (disposed_) {
            observer->OnCompleted();
            return Disposable::Empty();
        }
        observer->OnNext(value_);
        return Core::Handle(core_, core_->observers.Append(std::move(observer)));
    }

private:
    using Core = detail::PropertyCore<T>;
    T value_;
    std::shared_ptr<Core> core_;
    bool disposed_ = false;
};

// A property that follows a stream. Without an initial value it sends nothing until the stream
// sends a value. A source error is passed on and kept for later subscribers; the source's
// completion drops the current observers without a call and later ones get the last value and
// completion.
template <class T>
class ReadOnlyReactiveProperty : public IReadOnlyReactiveProperty<T>, public IDisposable {
public:
    ReadOnlyReactiveProperty(ObservablePtr<T> source, bool distinctUntilChanged = true)
        : state_(std::make_shared<State>()) {
        state_->distinct = distinctUntilChanged;
        Connect(source);
    }
    ReadOnlyReactiveProperty(ObservablePtr<T> source, T initialValue,
                             bool distinctUntilChanged = true)
        : state_(std::make_shared<State>()) {
        state_->distinct = distinctUntilChanged;
        state_->value = std::move(initialValue);
        Connect(source);
    }
    ~ReadOnlyReactiveProperty() override {
        if (auto s = std::exchange(state_->source, nullptr)) s->Dispose();
    }

    const T& Value() const override {
        static const T kDefault{};
        return state_->value ? *state_->value : kDefault;
    }
    bool HasValue() const override { return state_->value.has_value(); }

    void Dispose() override {
        auto& s = *state_;
        if (s.disposed) return;
        s.disposed = true;
        if (auto src = std::exchange(s.source, nullptr)) src->Dispose();
        for (auto& o : s.core->observers.TakeAll()) o->OnCompleted();
    }

protected:
    DisposablePtr SubscribeCore(ObserverPtr<T> observer) override {
        auto& s = *state_;
        if (s.error) {
            observer->OnError(s.error);
            return Disposable::Empty();
        }
        if (s.disposed || s.sourceCompleted) {
            if (s.value && !s.disposed) observer->OnNext(*s.value);
            observer->OnCompleted();
            return Disposable::Empty();
        }
        if (s.value) observer->OnNext(*s.value);
        return detail::PropertyCore<T>::Handle(s.core,
                                               s.core->observers.Append(std::move(observer)));
    }

private:
    struct State {
        std::optional<T> value;
        std::shared_ptr<detail::PropertyCore<T>> core = std::make_shared<detail::PropertyCore<T>>();
        DisposablePtr source;
        std::exception_ptr error;
        bool distinct = true;
        bool sourceCompleted = false;
        bool disposed = false;
    };

    class SourceObserver final : public IObserver<T> {
    public:
        explicit SourceObserver(std::weak_ptr<State> s) : state_(std::move(s)) {}
        void OnNext(const T& v) override {
            auto s = state_.lock();
            if (!s || s->disposed) return;
            if (s->distinct && s->value && ValueEquals(*s->value, v)) return;
            s->value = v;
            T sent = v;
            s->core->NotifyNext(sent);
        }
        void OnError(std::exception_ptr e) override {
            auto s = state_.lock();
            if (!s || s->disposed) return;
            s->error = e;
            for (auto& o : s->core->observers.TakeAll()) o->OnError(e);
        }
        void OnCompleted() override {
            auto s = state_.lock();
            if (!s || s->disposed) return;
            s->sourceCompleted = true;
            s->core->observers.TakeAll();
        }

    private:
        std::weak_ptr<State> state_;
    };

    void Connect(const ObservablePtr<T>& source) {
        auto handle = source->Subscribe(std::make_shared<SourceObserver>(state_));
        if (state_->disposed)
            handle->Dispose();
        else
            state_->source = std::move(handle);
    }

    std::shared_ptr<State> state_;
};

template <class T>
std::shared_ptr<ReadOnlyReactiveProperty<T>> IObservable<T>::ToReadOnlyReactiveProperty() {
    return std::make_shared<ReadOnlyReactiveProperty<T>>(Self());
}
template <class T>
std::shared_ptr<ReadOnlyReactiveProperty<T>> IObservable<T>::ToReadOnlyReactiveProperty(
    T initialValue) {
    return std::make_shared<ReadOnlyReactiveProperty<T>>(Self(), std::move(initialValue));
}
template <class T>
std::shared_ptr<ReadOnlyReactiveProperty<T>>
IObservable<T>::ToSequentialReadOnlyReactiveProperty() {
    return std::make_shared<ReadOnlyReactiveProperty<T>>(Self(), false);
}

}  // namespace engine::rx
