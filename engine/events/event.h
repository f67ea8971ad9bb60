#pragma once
// Multicast events: subscribers run synchronously in the order
// they were added; a raise calls the subscribers it started with (copy-on-write), so handlers
// added during a raise wait for the next one and removed ones still run in this one. An exception
// from a handler skips the rest and reaches the raiser.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using EventHandle = std::uint64_t;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventHandle Add(Handler handler) {
        auto next = std::make_shared<List>(list_ ? *list_ : List{});
        EventHandle id = ++lastId_;
        next->emplace_back(id, std::move(handler));
        list_ = std::move(next);
        return id;
    }
    EventHandle operator+=(Handler handler) { return Add(std::move(handler)); }

    // Returns false when the handle was not subscribed.
    bool Remove(EventHandle id) {
        if (!list_) return false;
        auto next = std::make_shared<List>(*list_);
        auto n = std::erase_if(*next, [id](const auto& e) { return e.first == id; });
        if (n == 0) return false;
        list_ = next->empty() ? nullptr : std::move(next);
        return true;
    }
    void operator-=(EventHandle id) { Remove(id); }

    void Clear() { list_.reset(); }
    std::size_t Count() const { return list_ ? list_->size() : 0; }
    bool Empty() const { return Count() == 0; }

    template <class... A>
    void Invoke(A&&... args) const {
        auto snapshot = list_;
        if (!snapshot) return;
        for (const auto& entry : *snapshot) entry.second(args...);
    }
    template <class... A>
    void operator()(A&&... args) const {
        Invoke(std::forward<A>(args)...);
    }

private:
    using List = std::vector<std::pair<EventHandle, Handler>>;
    std::shared_ptr<const List> list_;
    EventHandle lastId_ = 0;
};

}  // namespace engine
