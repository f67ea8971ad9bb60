/*
 * Wraps a vector and turns every change into events on a set of subjects. A change follows one
 * path: check the index, alter the vector, send the specific event, then send the count if the
 * size may have changed. Single additions and removals all pass through Insert and RemoveAt, which
 * keeps event and count in step. Vector, subjects and the disposed flag sit in one shared State,
 * so a stream given out earlier can find out through a weak pointer whether the collection still
 * exists.
 */
#pragma once
// A list that reports its changes as streams. Each change is reported after it was made; the
// streams are hot (nothing is replayed to a new subscriber, but ObserveCountChanged(true) sends
// the current count first).
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/rx/observable.h"
#include "engine/rx/subject.h"

namespace engine::rx {

template <class T>
struct CollectionAddEvent {
    int Index;
    T Value;
};
template <class T>
struct CollectionRemoveEvent {
    // The position before the removal; whatever followed the value has since moved up into it.
    int Index;
    T Value;
};
template <class T>
struct CollectionReplaceEvent {
    int Index;
    T OldValue;
    T NewValue;
};
template <class T>
struct CollectionMoveEvent {
    int OldIndex;
    // The position in the finished list, counted with the element already taken out of its old
    // place.
    int NewIndex;
    T Value;
};

template <class T>
class ReactiveCollection : public IDisposable {
public:
    ReactiveCollection() : state_(std::make_shared<State>()) {}
    explicit ReactiveCollection(std::vector<T> items) : ReactiveCollection() {
        state_->items = std::move(items);
    }
    ReactiveCollection(const ReactiveCollection&) = delete;
    ReactiveCollection& operator=(const ReactiveCollection&) = delete;

    int Count() const { return static_cast<int>(state_->items.size()); }
    // The reference points into the vector, so an insertion or removal can invalidate it. The same
    // goes for the iterators below: do not change the collection while looping over it.
    const T& operator[](int index) const { return state_->items.at(Checked(index)); }
    const std::vector<T>& Items() const { return state_->items; }
    auto begin() const { return state_->items.begin(); }
    auto end() const { return state_->items.end(); }
    int IndexOf(const T& value) const {
        auto it = std::find(state_->items.begin(), state_->items.end(), value);
        return it == state_->items.end() ? -1 : static_cast<int>(it - state_->items.begin());
    }
    bool Contains(const T& value) const { return IndexOf(value) >= 0; }

    void Add(T value) { Insert(Count(), std::move(value)); }
    void Insert(int index, T value) {
        // Equal to Count() is allowed and appends, which Add relies on.
        if (index < 0 || index > Count())
            throw std::out_of_range("Index must be within the bounds of the List.");
        // The list gets a copy, because the original is moved into the event on the next line.
        state_->items.insert(state_->items.begin() + index, value);
        state_->add->OnNext({index, std::move(value)});
        // Read again after the add handlers ran, so it includes changes they made themselves.
        state_->count->OnNext(Count());
    }
    bool Remove(const T& value) {
        // Finds the first equal element; later duplicates stay. Without a match no event is sent.
        int i = IndexOf(value);
        if (i < 0) return false;
        RemoveAt(i);
        return true;
    }
    void RemoveAt(int index) {
        // Copied out because erase destroys the element the event has to carry. A bad index throws
        // here, before anything is changed or sent.
        T old = state_->items.at(Checked(index));
        state_->items.erase(state_->items.begin() + index);
        state_->remove->OnNext({index, std::move(old)});
        state_->count->OnNext(Count());
    }
    // Sets one element: a Replace, the count stays.
    void SetItem(int index, T value) {
        // The old value is not compared with the new one, so setting an equal value still sends a
        // Replace.
        T old = std::exchange(state_->items.at(Checked(index)), value);
        state_->replace->OnNext({index, std::move(old), std::move(value)});
    }
    void Move(int oldIndex, int newIndex) {
        // Both indices are checked before the erase, so a bad one leaves the list untouched.
        Checked(newIndex);
        T value = state_->items.at(Checked(oldIndex));
        state_->items.erase(state_->items.begin() + oldIndex);
        // The list is one shorter now, hence the extra 1. Move(0, 3) on a, b, c, d leaves b, c, d,
        // and index 3 is its end, giving b, c, d, a.
        state_->items.insert(state_->items.begin() + Checked(newIndex, 1), value);
        state_->move->OnNext({oldIndex, newIndex, std::move(value)});
    }
    // One Reset, no Removes; the count is reported when it changed.
    void Clear() {
        bool had = !state_->items.empty();
        state_->items.clear();
        // Sent even when the list was already empty.
        state_->reset->OnNext(Unit{});
        if (had) state_->count->OnNext(0);
    }

    ObservablePtr<CollectionAddEvent<T>> ObserveAdd() const { return state_->add->AsObservable(); }
    ObservablePtr<CollectionRemoveEvent<T>> ObserveRemove() const {
        return state_->remove->AsObservable();
    }
    ObservablePtr<CollectionReplaceEvent<T>> ObserveReplace() const {
        return state_->replace->AsObservable();
    }
    ObservablePtr<CollectionMoveEvent<T>> ObserveMove() const {
        return state_->move->AsObservable();
    }
    ObservablePtr<Unit> ObserveReset() const { return state_->reset->AsObservable(); }
    ObservablePtr<int> ObserveCountChanged(bool notifyCurrentCount = false) const {
        if (!notifyCurrentCount) return state_->count->AsObservable();
        // Defer reads the count at subscription time, not when this method is called. The weak
        // pointer keeps a stored stream from holding the State; once the collection is gone, a new
        // subscriber just gets completion.
        return Observable::Defer<int>([w = std::weak_ptr<State>(state_)]() -> ObservablePtr<int> {
            auto s = w.lock();
            if (!s) return Observable::Empty<int>();
            return Observable::Return(static_cast<int>(s->items.size()))
                ->Concat(s->count->AsObservable());
        });
    }

    // Completes every stream.
    void Dispose() override {
        if (state_->disposed) return;
        // Set first, so a completion handler that calls Dispose again returns at once. The items
        // are kept and can still be read.
        state_->disposed = true;
        state_->add->OnCompleted();
        state_->remove->OnCompleted();
        state_->replace->OnCompleted();
        state_->move->OnCompleted();
        state_->reset->OnCompleted();
        state_->count->OnCompleted();
    }

private:
    struct State {
        std::vector<T> items;
        std::shared_ptr<Subject<CollectionAddEvent<T>>> add =
            std::make_shared<Subject<CollectionAddEvent<T>>>();
        std::shared_ptr<Subject<CollectionRemoveEvent<T>>> remove =
            std::make_shared<Subject<CollectionRemoveEvent<T>>>();
        std::shared_ptr<Subject<CollectionReplaceEvent<T>>> replace =
            std::make_shared<Subject<CollectionReplaceEvent<T>>>();
        std::shared_ptr<Subject<CollectionMoveEvent<T>>> move =
            std::make_shared<Subject<CollectionMoveEvent<T>>>();
        std::shared_ptr<Subject<Unit>> reset = std::make_shared<Subject<Unit>>();
        std::shared_ptr<Subject<int>> count = std::make_shared<Subject<int>>();
        bool disposed = false;
    };

    // Accepts 0 up to Count() + extra - 1. Negative values are refused before the cast, which
    // would turn them into huge unsigned numbers.
    std::size_t Checked(int index, int extra = 0) const {
        if (index < 0 || index >= Count() + extra)
            throw std::out_of_range("Index was out of range.");
        return static_cast<std::size_t>(index);
    }

    std::shared_ptr<State> state_;
};

}  // namespace engine::rx
