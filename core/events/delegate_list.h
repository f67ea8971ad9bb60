#pragma once
// The listener list behind the events of interfaces and plain classes (`AddX` / `RemoveX`),
// on engine::SubscriberList and raised by its rules (engine/events/subscriber_list.h): a
// snapshot in subscription order, an exception skips the rest and reaches the raiser. Adding an
// empty delegate does nothing; removing drops the last subscription equal to the given delegate.
// `LockedDelegateList` may be changed from any thread (the in-app messaging bridges' events).
#include <cstddef>
#include <mutex>
#include <utility>

#include "core/events/delegate.h"
#include "engine/events/subscriber_list.h"

namespace Quillmoth::Core {

template <class Lock, class... Args>
class BasicDelegateList {
public:
    using Handler = Delegate<Args...>;

    void Add(Handler handler) {
        if (handler) list_.Add(std::move(handler));
    }
    // Removes the subscription when it ends (nothing for an empty delegate).
    [[nodiscard]] engine::Subscription Subscribe(Handler handler) {
        if (!handler) return {};
        return list_.Subscribe(std::move(handler));
    }
    // False when no equal subscription was found.
    bool Remove(const Handler& handler) {
        return list_.RemoveLast([&](const Handler& h) { return h == handler; });
    }
    void Clear() { list_.Clear(); }
    std::size_t Count() const { return list_.Count(); }
    bool Empty() const { return list_.Empty(); }

    template <class... A>
    void Invoke(A&&... args) const {
        list_.Invoke(args...);
    }

private:
    engine::SubscriberList<Handler, Lock> list_;
};

template <class... Args>
using DelegateList = BasicDelegateList<engine::NoLock, Args...>;
template <class... Args>
using LockedDelegateList = BasicDelegateList<std::mutex, Args...>;

}  // namespace Quillmoth::Core
