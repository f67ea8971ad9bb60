#pragma once
// A move-only subscription: it removes its handler when destroyed or reset, once. Hold it where
// the subscriber's life ends (a member, a component field) instead of pairing every add with a
// hand-written remove. Lists made by engine::SubscriberList (engine::Event, the core's delegate
// lists) hand out subscriptions that are safe when the list is gone first; one built from any
// other remove call is as safe as that call is when it runs.
#include <functional>
#include <utility>

namespace engine {

class Subscription {
public:
    Subscription() = default;
    // `unsubscribe` runs once, at the reset or destruction; it must not throw.
    explicit Subscription(std::function<void()> unsubscribe)
        : unsubscribe_(std::move(unsubscribe)) {}

    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept
        : unsubscribe_(std::exchange(other.unsubscribe_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            unsubscribe_ = std::exchange(other.unsubscribe_, nullptr);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    // Removes the handler now; afterwards the subscription is empty.
    void Reset() noexcept {
        if (auto unsubscribe = std::exchange(unsubscribe_, nullptr)) unsubscribe();
    }
    // Whether a handler is still to be removed.
    explicit operator bool() const { return static_cast<bool>(unsubscribe_); }

private:
    std::function<void()> unsubscribe_;
};

}  // namespace engine
