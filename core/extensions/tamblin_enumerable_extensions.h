#pragma once
// Safe element picks with a fallback, a timed walk through a sequence, and sorting any indexable
// list. Sequences are ranges; the element picks count the sequence and then walk it to the
// index, so a sequence that is not random-access is walked twice.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <ranges>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/random/random.h"
#include "engine/rx/rx.h"

namespace Tamblin {

class IEnumerableExtensions {
public:
    template <class Seq>
    using Element = std::ranges::range_value_t<Seq>;

    template <class Seq>
    static std::string Join(const Seq& strings, const std::string& separator) {
        std::string out;
        bool first = true;
        for (const auto& s : strings) {
            if (!first) out += separator;
            out += s;
            first = false;
        }
        return out;
    }

    template <class Seq, class T = Element<Seq>>
    static T FirstElement(const Seq& sequence, T defaultValue) {
        return ElementAtOr(sequence, 0, std::move(defaultValue), false);
    }
    template <class Seq, class T = Element<Seq>>
    static T LastElement(const Seq& sequence, T defaultValue) {
        auto n = std::ranges::distance(sequence);
        return ElementAtOr(sequence, n - 1, std::move(defaultValue), true);
    }
    // A uniformly drawn element (engine random, upper bound exclusive).
    template <class Seq, class T = Element<Seq>>
    static T RandomElement(const Seq& sequence, T defaultValue) {
        auto n = static_cast<int>(std::ranges::distance(sequence));
        if (n == 0) return defaultValue;
        return ElementAtOr(sequence, engine::Random::Range(0, n), std::move(defaultValue), false);
    }

    // Element 0 after `delayInSeconds`, element 0 again one interval later, then one element per
    // interval in cyclic order: n * loopCount + 1 values in all (scaled time), then completion.
    // An empty sequence gives one default value. The elements are copied when called.
    template <class Seq, class T = Element<Seq>>
    static engine::rx::ObservablePtr<T> SetInterval(const Seq& sequence, float intervalInSeconds,
                                                    float delayInSeconds = 0.0f,
                                                    int loopCount = 1) {
        namespace rx = engine::rx;
        auto items = std::make_shared<std::vector<T>>(std::ranges::begin(sequence),
                                                      std::ranges::end(sequence));
        const auto n = static_cast<std::int64_t>(items->size());
        if (n == 0) return rx::Observable::Return(T{});
        auto ticks = rx::Observable::Concat<std::int64_t>(
            {rx::Observable::Timer(delayInSeconds),
             rx::Observable::Interval(intervalInSeconds)->Take(static_cast<int>(n * loopCount))});
        return ticks->Select([items, n](const std::int64_t& i) {
            return (*items)[static_cast<std::size_t>(i % n)];
        });
    }

    // In place, not stable. A std::vector sorts itself; any other indexable list is copied into
    // one, sorted there and written back by index.
    template <class List, class Comparison>
    static void Sort(List& list, Comparison comparison) {
        auto less = [&](const auto& a, const auto& b) { return comparison(a, b) < 0; };
        using T = std::remove_cvref_t<decltype(list[0])>;
        if constexpr (std::is_same_v<List, std::vector<T>>) {
            std::sort(list.begin(), list.end(), less);
        } else {
            std::vector<T> copy(std::begin(list), std::end(list));
            std::sort(copy.begin(), copy.end(), less);
            for (std::size_t i = 0; i < copy.size(); ++i) list[i] = std::move(copy[i]);
        }
    }

private:
    template <class Seq, class T>
    static T ElementAtOr(const Seq& sequence, std::ranges::range_difference_t<Seq> index,
                         T defaultValue, bool counted) {
        if (!counted && std::ranges::distance(sequence) == 0) return defaultValue;
        if (index < 0) return defaultValue;
        return *std::ranges::next(std::ranges::begin(sequence), index);
    }
};

}  // namespace Tamblin
