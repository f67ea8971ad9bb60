#pragma once
// The one subscriber list under every event form of the system: engine::Event, the core's
// delegate lists (and through them the in-app messaging bridges' events), event slots and the
// message channels' dispatchers. Its rules, stated once:
// - Subscribers stay in subscription order. Each gets an id, unique within its list.
// - Every change (add, remove, clear) makes a new list and leaves the old one as it was
//   (copy-on-write). `Invoke` calls the subscribers present when it began, in order: a handler
//   added during a raise waits for the next one, a removed one still runs in this one. An
//   exception from a handler skips the rest and reaches the raiser.
// - A form that must see changes during a raise walks by position, reading `Entries()` afresh at
//   each step (event slots do).
// - With a lock type (`std::mutex`), changes and snapshots may come from any thread; a raise runs
//   outside the lock, so a handler may subscribe or unsubscribe while it runs. Unlocked lists are
//   for one thread.
// - `Subscribe` gives a Subscription that removes its entry when destroyed; it holds the list
//   weakly, so it may outlive the list. A copy of a list has the same entries and subscriptions of
//   its own; a moved list keeps its subscriptions.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/events/subscription.h"

namespace engine {

// The lock of a list used on one thread only.
struct NoLock {
    void lock() {}
    void unlock() {}
};

template <class Handler, class Lock = NoLock>
class SubscriberList {
    static constexpr bool kLocked = !std::is_same_v<Lock, NoLock>;

public:
    using Id = std::uint64_t;
    struct Entry {
        Id id;
        Handler handler;
    };
    using EntryList = std::vector<Entry>;
    // A list as it was at one moment; null when it was empty.
    using Snapshot = std::shared_ptr<const EntryList>;

    SubscriberList() {
        if constexpr (kLocked) state_ = std::make_shared<State>();  // never made by two threads
    }
    SubscriberList(const SubscriberList& other) requires(!kLocked) { CopyFrom(other); }
    SubscriberList& operator=(const SubscriberList& other) requires(!kLocked) {
        if (this != &other) CopyFrom(other);
        return *this;
    }
    SubscriberList(SubscriberList&& other) noexcept requires(!kLocked)
        : state_(std::move(other.state_)) {}
    SubscriberList& operator=(SubscriberList&& other) noexcept requires(!kLocked) {
        state_ = std::move(other.state_);
        return *this;
    }

    Id Add(Handler handler) {
        State& s = EnsureState();
        std::lock_guard guard(s.lock);
        auto next = std::make_shared<EntryList>(s.list ? *s.list : EntryList{});
        Id id = ++s.lastId;
        next->push_back(Entry{id, std::move(handler)});
        s.list = std::move(next);
        return id;
    }
    Subscription Subscribe(Handler handler) {
        Id id = Add(std::move(handler));
        return Subscription([weak = std::weak_ptr<State>(state_), id] {
            if (auto s = weak.lock()) RemoveId(*s, id);
        });
    }

    // False when the id is not subscribed.
    bool Remove(Id id) { return state_ && RemoveId(*state_, id); }
    // The first (or last) subscriber whose handler satisfies `match`; false when none does.
    template <class Match>
    bool RemoveFirst(Match match) {
        return state_ && RemoveWhere(*state_, ByHandler(match), From::First);
    }
    template <class Match>
    bool RemoveLast(Match match) {
        return state_ && RemoveWhere(*state_, ByHandler(match), From::Last);
    }
    void Clear() {
        if (!state_) return;
        std::lock_guard guard(state_->lock);
        state_->list.reset();
    }

    Snapshot Entries() const {
        if (!state_) return nullptr;
        std::lock_guard guard(state_->lock);
        return state_->list;
    }
    std::size_t Count() const {
        if (!state_) return 0;
        std::lock_guard guard(state_->lock);
        return state_->list ? state_->list->size() : 0;
    }
    bool Empty() const { return Count() == 0; }

    template <class... A>
    void Invoke(A&&... args) const {
        auto snapshot = Entries();
        if (!snapshot) return;
        for (const auto& entry : *snapshot) entry.handler(args...);
    }

private:
    struct State {
        Lock lock;
        Snapshot list;
        Id lastId = 0;
    };

    State& EnsureState() {
        if (!state_) state_ = std::make_shared<State>();
        return *state_;
    }
    void CopyFrom(const SubscriberList& other) {
        if (!other.state_) {
            state_.reset();
            return;
        }
        auto copy = std::make_shared<State>();
        copy->list = other.state_->list;  // lists never change once made: sharing one is a copy
        copy->lastId = other.state_->lastId;
        state_ = std::move(copy);
    }
    enum class From { First, Last };

    template <class Match>
    static auto ByHandler(Match& match) {
        return [&match](const Entry& e) { return match(e.handler); };
    }
    static bool RemoveId(State& s, Id id) {
        return RemoveWhere(
            s, [id](const Entry& e) { return e.id == id; }, From::First);
    }
    template <class Match>
    static bool RemoveWhere(State& s, Match match, From from) {
        std::lock_guard guard(s.lock);
        if (!s.list) return false;
        const EntryList& list = *s.list;
        std::size_t n = list.size(), at = n;
        for (std::size_t i = 0; i < n; ++i) {
            std::size_t k = from == From::Last ? n - 1 - i : i;
            if (match(list[k])) {
                at = k;
                break;
            }
        }
        if (at == n) return false;
        auto next = std::make_shared<EntryList>(list);
        next->erase(next->begin() + static_cast<std::ptrdiff_t>(at));
        s.list = next->empty() ? nullptr : std::move(next);
        return true;
    }

    std::shared_ptr<State> state_;
};

}  // namespace engine
