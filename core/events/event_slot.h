#pragma once
// Explicit listener lists: the owner keeps an EventSlot and triggers it, subscribers see only
// IEventRegister. EventSlot<> takes argument-free listeners; EventSlot<T> and EventSlot<T1, T2>
// take typed ones as well, and their Trigger(args) first tells the argument-free listeners that
// the event happened.
//
// The lists are engine::SubscriberList (engine/events/subscriber_list.h), but Trigger walks the
// live list by position, re-reading it each step: a listener added during a trigger is called
// in it, and a listener removed at or before the current position makes the one after it be
// skipped this time. Removing drops the first equal listener. Exceptions reach the caller.
#include <cstddef>

#include "core/events/delegate.h"
#include "engine/events/subscriber_list.h"

namespace Quillmoth::Events {

template <class... T>
using Listener = Quillmoth::Core::Delegate<T...>;

template <class... T>
class IEventRegister;

template <>
class IEventRegister<> {
public:
    virtual ~IEventRegister() = default;
    virtual void AddListener(Listener<> listener) = 0;
    virtual void RemoveListener(const Listener<>& listener) = 0;
};

template <class... T>
class IEventRegister : public virtual IEventRegister<> {
public:
    using IEventRegister<>::AddListener;
    using IEventRegister<>::RemoveListener;
    virtual void AddListener(Listener<T...> listener) = 0;
    virtual void RemoveListener(const Listener<T...>& listener) = 0;
};

template <class... T>
class IEventTrigger {
public:
    virtual ~IEventTrigger() = default;
    virtual void Trigger(T... args) = 0;
};

namespace detail {

template <class... T>
using Listeners = engine::SubscriberList<Listener<T...>>;

template <class... T>
void RemoveFrom(Listeners<T...>& list, const Listener<T...>& listener) {
    list.RemoveFirst([&](const Listener<T...>& l) { return l == listener; });
}

template <class... T, class... A>
void Call(const Listeners<T...>& list, A&... args) {
    for (std::size_t i = 0;; ++i) {
        auto live = list.Entries();  // the list as it is now; the call may change it
        if (!live || i >= live->size()) return;
        (*live)[i].handler(args...);
    }
}

}  // namespace detail

template <class... T>
class EventSlot;

template <>
class EventSlot<> : public virtual IEventRegister<>, public IEventTrigger<> {
public:
    void AddListener(Listener<> listener) override { m_actions.Add(std::move(listener)); }
    void RemoveListener(const Listener<>& listener) override {
        detail::RemoveFrom(m_actions, listener);
    }
    void Trigger() override { detail::Call(m_actions); }

private:
    detail::Listeners<> m_actions;
};

template <class... T>
class EventSlot : public EventSlot<>, public IEventRegister<T...>, public IEventTrigger<T...> {
    static_assert(sizeof...(T) == 1 || sizeof...(T) == 2, "slots take one or two arguments");

public:
    using EventSlot<>::AddListener;
    using EventSlot<>::RemoveListener;
    using EventSlot<>::Trigger;

    void AddListener(Listener<T...> listener) override { m_actions.Add(std::move(listener)); }
    void RemoveListener(const Listener<T...>& listener) override {
        detail::RemoveFrom(m_actions, listener);
    }
    void Trigger(T... args) override {
        EventSlot<>::Trigger();
        detail::Call(m_actions, args...);
    }

private:
    detail::Listeners<T...> m_actions;
};

}  // namespace Quillmoth::Events
