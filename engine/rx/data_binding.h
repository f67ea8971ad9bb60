#pragma once
// Data bindings over the reactive streams: a target property follows a source property, stream or
// per-frame getter, one way or both ways, through filters (which change or drop values) and
// converters (which turn one type into another and back). Every binding returns one disposable
// for all its directions.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/rx/disposables.h"
#include "engine/rx/reactive_property.h"
#include "engine/rx/time.h"

namespace engine::rx {

enum class BindingTypes { Default = 0, OneWay = 1, TwoWay = 2 };

// Changes a value on its way, or drops it (nothing).
template <class T>
using Filter = std::function<std::optional<T>(const T&)>;
template <class T>
using Filters = std::vector<Filter<T>>;

// Between a target's type A and a source's type B; `From` works in both directions.
template <class A, class B>
struct Converter {
    std::function<A(const B&)> fromSource;
    std::function<B(const A&)> fromTarget;
    A From(const B& b) const { return fromSource(b); }
    B From(const A& a) const requires(!std::is_same_v<A, B>) { return fromTarget(a); }
};

// A two-way binding needs a way back.
class MissingSetterException : public std::invalid_argument {
public:
    MissingSetterException() : std::invalid_argument("A two-way binding needs a setter") {}
};

template <class T>
Converter<T, T> Identity() {
    return {[](const T& v) { return v; }, [](const T& v) { return v; }};
}

namespace detail {
template <class T>
std::optional<T> Pass(const T& value, const Filters<T>& filters) {
    std::optional<T> v = value;
    for (const auto& f : filters) {
        if (!v) break;
        v = f(*v);
    }
    return v;
}

inline DisposablePtr Both(DisposablePtr a, DisposablePtr b) {
    auto group = std::make_shared<CompositeDisposable>();
    group->Add(std::move(a));
    if (b) group->Add(std::move(b));
    return group;
}
}  // namespace detail

// Each value of the stream, converted and filtered, is written with `set`.
template <class A, class B>
DisposablePtr BindStream(ObservablePtr<B> source, std::function<void(A)> set,
                         std::function<A(const B&)> convert, Filters<A> filters = {}) {
    return source->Subscribe([set = std::move(set), convert = std::move(convert),
                              filters = std::move(filters)](const B& b) {
        if (auto v = detail::Pass<A>(convert(b), filters)) set(*v);
    });
}

// Target A follows the read-only B.
template <class A, class B>
DisposablePtr Bind(IReactiveProperty<A>& target, IReadOnlyReactiveProperty<B>& source,
                   const Converter<A, B>& converter, Filters<A> filters = {}) {
    return source.Subscribe(
        [&target, convert = converter.fromSource, filters = std::move(filters)](const B& b) {
            if (auto v = detail::Pass<A>(convert(b), filters)) target.SetValue(*v);
        });
}

// Target A follows the getter, sampled every frame; both ways, the setter hears A's values.
template <class T>
DisposablePtr Bind(IReactiveProperty<T>& target, std::function<T()> getter,
                   std::function<void(T)> setter, BindingTypes direction, Filters<T> filters = {}) {
    if (direction != BindingTypes::OneWay && !setter) throw MissingSetterException();
    auto forth = Observable::EveryUpdate()->Subscribe([&target, getter, filters](std::int64_t) {
        if (auto v = detail::Pass<T>(getter(), filters)) target.SetValue(*v);
    });
    if (direction == BindingTypes::OneWay) return forth;
    auto back = target.Subscribe([setter, filters](const T& a) {
        if (auto v = detail::Pass<T>(a, filters)) setter(*v);
    });
    return detail::Both(std::move(forth), std::move(back));
}

// Property to property: B's values reach A; both ways A's reach B too (through the converter).
template <class A, class B>
DisposablePtr BindTo(IReactiveProperty<A>& target, IReactiveProperty<B>& source,
                     const Converter<A, B>& converter, BindingTypes direction,
                     Filters<A> filters = {}) {
    auto forth =
        Bind(target, static_cast<IReadOnlyReactiveProperty<B>&>(source), converter, filters);
    if (direction == BindingTypes::OneWay) return forth;
    auto back = target.Subscribe([&source, converter, filters](const A& a) {
        if (auto v = detail::Pass<A>(a, filters)) source.SetValue(converter.From(*v));
    });
    return detail::Both(std::move(forth), std::move(back));
}
template <class T>
DisposablePtr BindTo(IReactiveProperty<T>& target, IReactiveProperty<T>& source,
                     BindingTypes direction, Filters<T> filters = {}) {
    return BindTo(target, source, Identity<T>(), direction, std::move(filters));
}
template <class T>
DisposablePtr BindTo(IReactiveProperty<T>& target, IReadOnlyReactiveProperty<T>& source,
                     Filters<T> filters = {}) {
    return Bind(target, source, Identity<T>(), std::move(filters));
}
template <class A, class B>
DisposablePtr BindTo(IReactiveProperty<A>& target, IReadOnlyReactiveProperty<B>& source,
                     const Converter<A, B>& converter, Filters<A> filters = {}) {
    return Bind(target, source, converter, std::move(filters));
}

// Text on one side, a number, date or span of time on the other.
Converter<std::string, int> TextToInt();
Converter<std::string, float> TextToFloat();
Converter<std::string, double> TextToDouble();

// A point in time, and a span of time in ticks of 100 ns.
using DateTime = std::chrono::system_clock::time_point;
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;
// Dates as text in a strftime `format`, in UTC; text that does not parse gives the epoch.
Converter<std::string, DateTime> TextToDate(std::string format);
// Spans as "[-][d.]hh:mm:ss[.fffffff]"; text that does not parse gives zero.
Converter<std::string, TimeSpan> TextToTimeSpan();

}  // namespace engine::rx
