#pragma once
// Multicast events, raised by the rules of engine::SubscriberList (subscriber_list.h):
// subscription order, copy-on-write raises, an exception from a handler skips the rest and
// reaches the raiser. Remove a handler by the handle `Add` returned, or hold the Subscription
// that `Subscribe` returns.
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/events/subscriber_list.h"
#include "engine/events/subscription.h"

namespace engine {

using EventHandle = std::uint64_t;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventHandle Add(Handler handler) { return list_.Add(std::move(handler)); }
    EventHandle operator+=(Handler handler) { return Add(std::move(handler)); }
    // Removes the handler when the subscription ends.
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        return list_.Subscribe(std::move(handler));
    }

    // Returns false when the handle was not subscribed.
    bool Remove(EventHandle id) { return list_.Remove(id); }
    void operator-=(EventHandle id) { Remove(id); }

    void Clear() { list_.Clear(); }
    std::size_t Count() const { return list_.Count(); }
    bool Empty() const { return list_.Empty(); }

    template <class... A>
    void Invoke(A&&... args) const {
        list_.Invoke(args...);
    }
    template <class... A>
    void operator()(A&&... args) const {
        Invoke(std::forward<A>(args)...);
    }

private:
    SubscriberList<Handler> list_;
};

}  // namespace engine
