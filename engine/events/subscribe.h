#pragma once
// Subscriptions made from an add/remove pair, for sources that do not hand one out themselves:
// `Subscribe(add, remove, handler)` for static or free functions and
// `Subscribe(source, &T::AddX, &T::RemoveX, handler)` for members. When `add` returns a handle,
// the removal is given that handle, otherwise the handler again.
// The source is watched as it is given: a shared_ptr is kept (as by the subscriber's own copy;
// injected instances may share no ownership, so a weak hold would not do); an engine object,
// also behind an interface pointer, is not called once destroyed; any other pointer must outlive
// the subscription.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/object.h"
#include "engine/events/subscription.h"

namespace engine {

namespace detail {

template <class T>
std::shared_ptr<ObjectLife> LifeOf(T* source) {
    if constexpr (std::is_polymorphic_v<T>) {
        if (auto* object = dynamic_cast<const Object*>(source)) return object->life();
    }
    return nullptr;
}

// `reach()` gives the source (or null once it is gone) as a pointer-like value.
template <class Reach, class Add, class Remove, class Handler>
Subscription SubscribeThrough(Reach reach, Add add, Remove remove, Handler handler) {
    auto source = reach();
    if (!source) return {};
    using Result = std::invoke_result_t<Add&, decltype(*source), Handler&>;
    if constexpr (std::is_void_v<Result>) {
        std::invoke(add, *source, handler);
        return Subscription([reach, remove, handler = std::move(handler)] {
            if (auto s = reach()) std::invoke(remove, *s, handler);
        });
    } else {
        Result handle = std::invoke(add, *source, std::move(handler));
        return Subscription([reach, remove, handle] {
            if (auto s = reach()) std::invoke(remove, *s, handle);
        });
    }
}

}  // namespace detail

template <class Add, class Remove, class Handler>
requires(!std::is_member_function_pointer_v<Add>) [[nodiscard]] Subscription
    Subscribe(Add add, Remove remove, Handler handler) {
    using Result = std::invoke_result_t<Add&, Handler&>;
    if constexpr (std::is_void_v<Result>) {
        std::invoke(add, handler);
        return Subscription(
            [remove, handler = std::move(handler)] { std::invoke(remove, handler); });
    } else {
        Result handle = std::invoke(add, std::move(handler));
        return Subscription([remove, handle] { std::invoke(remove, handle); });
    }
}

template <class T, class Add, class Remove, class Handler>
requires std::is_member_function_pointer_v<Add>
[[nodiscard]] Subscription Subscribe(T* source, Add add, Remove remove, Handler handler) {
    auto reach = [source, life = detail::LifeOf(source)]() -> T* {
        return !life || life->object ? source : nullptr;
    };
    return detail::SubscribeThrough(reach, add, remove, std::move(handler));
}

template <class T, class Add, class Remove, class Handler>
requires std::is_member_function_pointer_v<Add>
[[nodiscard]] Subscription Subscribe(const std::shared_ptr<T>& source, Add add, Remove remove,
                                     Handler handler) {
    auto reach = [source, life = detail::LifeOf(source.get())]() -> T* {
        return !life || life->object ? source.get() : nullptr;
    };
    return detail::SubscribeThrough(reach, add, remove, std::move(handler));
}

}  // namespace engine
