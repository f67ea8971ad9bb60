#pragma once
// Explicit listener lists: the owner keeps an EventSlot and triggers it, subscribers see only
// IEventRegister. EventSlot<> takes argument-free listeners; EventSlot<T> and EventSlot<T1, T2>
// take typed ones as well, and their Trigger(args) first tells the argument-free listeners that
// the event happened.
//
// Trigger walks the live list by index, re-reading its length each step: a listener added
// during a trigger is called in it, and a listener removed at or before the current position
// makes the one after it be skipped this time. Exceptions reach the caller.
#include <algorithm>
#include <optional>
#include <vector>

#include "core/delegate.h"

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
void AddTo(std::optional<std::vector<Listener<T...>>>& list, Listener<T...> listener) {
    if (!list) list.emplace();
    list->push_back(std::move(listener));
}

template <class... T>
void RemoveFrom(std::optional<std::vector<Listener<T...>>>& list, const Listener<T...>& listener) {
    if (!list) return;
    if (auto it = std::find(list->begin(), list->end(), listener); it != list->end()) list->erase(it);
}

template <class... T, class... A>
void Call(const std::optional<std::vector<Listener<T...>>>& list, A&... args) {
    if (!list) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        Listener<T...> listener = (*list)[i];  // the call may change the list
        listener(args...);
    }
}

}  // namespace detail

template <class... T>
class EventSlot;

template <>
class EventSlot<> : public virtual IEventRegister<>, public IEventTrigger<> {
public:
    void AddListener(Listener<> listener) override { detail::AddTo(m_actions, std::move(listener)); }
    void RemoveListener(const Listener<>& listener) override { detail::RemoveFrom(m_actions, listener); }
    void Trigger() override { detail::Call(m_actions); }

private:
    std::optional<std::vector<Listener<>>> m_actions;  // absent until the first AddListener
};

template <class... T>
class EventSlot : public EventSlot<>, public IEventRegister<T...>, public IEventTrigger<T...> {
    static_assert(sizeof...(T) == 1 || sizeof...(T) == 2, "slots take one or two arguments");

public:
    using EventSlot<>::AddListener;
    using EventSlot<>::RemoveListener;
    using EventSlot<>::Trigger;

    void AddListener(Listener<T...> listener) override { detail::AddTo(m_actions, std::move(listener)); }
    void RemoveListener(const Listener<T...>& listener) override {
        detail::RemoveFrom(m_actions, listener);
    }
    void Trigger(T... args) override {
        EventSlot<>::Trigger();
        detail::Call(m_actions, args...);
    }

private:
    std::optional<std::vector<Listener<T...>>> m_actions;
};

}  // namespace Quillmoth::Events
