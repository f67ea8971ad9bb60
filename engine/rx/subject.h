#pragma once
// Subjects: hot streams pushed by hand. A push reaches the observers subscribed when it began,
// in subscription order (a snapshot): one subscribed during the push misses it, one
// unsubscribed during it still gets it unless it sits behind an operator. An observer's
// exception reaches the pusher and the observers after it miss that value; nobody is
// unsubscribed by it.
#include <deque>
#include <vector>

#include "engine/rx/observable.h"

namespace engine::rx {
namespace detail {

// Observer list, terminal state and disposal shared by the three subjects.
template <class T>
class SubjectCore {
public:
    using List = std::vector<std::pair<std::uint64_t, ObserverPtr<T>>>;

    struct State {
        std::shared_ptr<const List> observers = std::make_shared<const List>();
        std::uint64_t lastId = 0;
        bool stopped = false;
        std::exception_ptr error;
        bool disposed = false;
    };

    SubjectCore() : state_(std::make_shared<State>()) {}

    void ThrowIfDisposed() const {
        if (state_->disposed) throw ObjectDisposedException("Cannot access a disposed object.");
    }
    bool stopped() const { return state_->stopped; }
    bool HasObservers() const { return !state_->stopped && !state_->observers->empty(); }

    void PushNext(const T& value) {
        ThrowIfDisposed();
        if (state_->stopped) return;
        auto snapshot = state_->observers;
        for (auto& [id, o] : *snapshot) o->OnNext(value);
    }
    void PushError(std::exception_ptr error) {
        ThrowIfDisposed();
        if (state_->stopped) return;
        state_->stopped = true;
        state_->error = error;
        auto snapshot = std::exchange(state_->observers, std::make_shared<const List>());
        for (auto& [id, o] : *snapshot) o->OnError(error);
    }
    void PushCompleted() {
        ThrowIfDisposed();
        if (state_->stopped) return;
        state_->stopped = true;
        auto snapshot = std::exchange(state_->observers, std::make_shared<const List>());
        for (auto& [id, o] : *snapshot) o->OnCompleted();
    }
    // After the stream ended: the terminal call at once. Returns true when it was sent.
    bool SendTerminal(const ObserverPtr<T>& observer) const {
        if (!state_->stopped) return false;
        if (state_->error)
            observer->OnError(state_->error);
        else
            observer->OnCompleted();
        return true;
    }
    DisposablePtr Add(ObserverPtr<T> observer) {
        auto next = std::make_shared<List>(*state_->observers);
        auto id = ++state_->lastId;
        next->emplace_back(id, std::move(observer));
        state_->observers = std::move(next);
        return Disposable::Create([w = std::weak_ptr<State>(state_), id] {
            auto s = w.lock();
            if (!s || s->disposed) return;
            auto rest = std::make_shared<List>(*s->observers);
            std::erase_if(*rest, [id](const auto& e) { return e.first == id; });
            s->observers = std::move(rest);
        });
    }
    void Dispose() {
        state_->disposed = true;
        state_->observers = std::make_shared<const List>();
    }

private:
    std::shared_ptr<State> state_;
};

}  // namespace detail

// What the three subjects share: terminal calls, disposal, the observer list.
template <class T>
class SubjectBase : public ISubject<T>, public IDisposable {
public:
    void OnError(std::exception_ptr error) override { core_.PushError(error); }
    void OnCompleted() override { core_.PushCompleted(); }
    // Drops every observer without a terminal call; every later call throws
    // ObjectDisposedException.
    void Dispose() override { core_.Dispose(); }
    bool HasObservers() const { return core_.HasObservers(); }

protected:
    detail::SubjectCore<T> core_;
};

template <class T>
class Subject : public SubjectBase<T> {
public:
    void OnNext(const T& value) override { this->core_.PushNext(value); }

protected:
    DisposablePtr SubscribeCore(ObserverPtr<T> observer) override {
        this->core_.ThrowIfDisposed();
        if (this->core_.SendTerminal(observer)) return Disposable::Empty();
        return this->core_.Add(std::move(observer));
    }
};

// Holds the last value and sends it to each new subscriber; equal values are pushed too.
template <class T>
class BehaviorSubject : public SubjectBase<T> {
public:
    explicit BehaviorSubject(T initial) : value_(std::move(initial)) {}
    const T& Value() const {
        this->core_.ThrowIfDisposed();
        return value_;
    }
    void OnNext(const T& value) override {
        this->core_.ThrowIfDisposed();
        if (this->core_.stopped()) return;
        value_ = value;
        this->core_.PushNext(value);
    }

protected:
    DisposablePtr SubscribeCore(ObserverPtr<T> observer) override {
        this->core_.ThrowIfDisposed();
        if (this->core_.SendTerminal(observer)) return Disposable::Empty();
        auto handle = this->core_.Add(observer);
        observer->OnNext(value_);
        return handle;
    }

private:
    T value_;
};

// Replays what it was sent (the last `bufferSize` values; all by default) to each new
// subscriber, then goes on live; after the end, the replay and then the terminal call.
template <class T>
class ReplaySubject : public SubjectBase<T> {
public:
    explicit ReplaySubject(std::size_t bufferSize = SIZE_MAX) : bufferSize_(bufferSize) {}
    void OnNext(const T& value) override {
        this->core_.ThrowIfDisposed();
        if (this->core_.stopped()) return;
        buffer_.push_back(value);
        if (buffer_.size() > bufferSize_) buffer_.pop_front();
        this->core_.PushNext(value);
    }

protected:
    DisposablePtr SubscribeCore(ObserverPtr<T> observer) override {
        this->core_.ThrowIfDisposed();
        auto replay = std::vector<T>(buffer_.begin(), buffer_.end());
        for (auto& v : replay) observer->OnNext(v);
        if (this->core_.SendTerminal(observer)) return Disposable::Empty();
        return this->core_.Add(std::move(observer));
    }

private:
    std::deque<T> buffer_;
    std::size_t bufferSize_;
};

}  // namespace engine::rx
