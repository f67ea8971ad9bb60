#pragma once
// Generic sequence operations: ForEach with or without the position, a typed view of an
// untyped array, lazy random shuffles and taking a fixed count while wrapping round.
#include <algorithm>
#include <any>
#include <chrono>
#include <functional>
#include <iterator>
#include <memory>
#include <ranges>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/random/random.h"

namespace Core::Util::Extensions {

// The source's elements in an order drawn afresh, from one generator, at each enumeration:
// every element gets the generator's next non-negative number as its key, in source order, and
// the elements are sorted by key (equal keys keep source order).
template <class T>
class ShuffledSequence {
public:
    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using reference = const T&;
        using pointer = const T*;
        iterator() = default;
        iterator(std::shared_ptr<const std::vector<T>> items, std::size_t at)
            : items_(std::move(items)), at_(at) {}
        const T& operator*() const { return (*items_)[at_]; }
        iterator& operator++() {
            ++at_;
            return *this;
        }
        iterator operator++(int) {
            auto old = *this;
            ++at_;
            return old;
        }
        friend bool operator==(const iterator& a, const iterator& b) { return a.at_ == b.at_; }

    private:
        std::shared_ptr<const std::vector<T>> items_;
        std::size_t at_ = 0;
    };

    ShuffledSequence(std::vector<T> source, int seed)
        : source_(std::move(source)), random_(std::make_shared<engine::SystemRandom>(seed)) {}

    iterator begin() const {
        std::vector<std::pair<int, std::size_t>> keyed;
        keyed.reserve(source_.size());
        for (std::size_t i = 0; i < source_.size(); ++i) keyed.emplace_back(random_->Next(), i);
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        auto items = std::make_shared<std::vector<T>>();
        items->reserve(keyed.size());
        for (const auto& k : keyed) items->push_back(source_[k.second]);
        return iterator(std::move(items), 0);
    }
    iterator end() const { return iterator(nullptr, source_.size()); }

    std::vector<T> ToList() const { return std::vector<T>(begin(), end()); }

private:
    std::vector<T> source_;
    std::shared_ptr<engine::SystemRandom> random_;
};

class EnumerableExtensions {
public:
    template <class Seq>
    using Element = std::ranges::range_reference_t<Seq>;

    // An empty action leaves the sequence untouched. An exception stops the walk.
    template <std::ranges::input_range Seq>
    static void ForEach(Seq&& sequence, const std::function<void(Element<Seq>)>& action) {
        if (!action) return;
        for (auto&& element : sequence) action(element);
    }
    template <std::ranges::input_range Seq>
    static void ForEach(Seq&& sequence, const std::function<void(Element<Seq>, int)>& action) {
        if (!action) return;
        int index = 0;
        for (auto&& element : sequence) action(element, index++);
    }
    // The sequence may be absent too; throws std::invalid_argument when only it is.
    template <std::ranges::input_range Seq>
    static void ForEach(Seq* sequence, const std::function<void(Element<Seq&>)>& action) {
        if (!action) return;
        if (!sequence) throw std::invalid_argument("source");
        ForEach(*sequence, action);
    }

    // A lazy view; each element is converted when reached, and one that is not a T throws
    // std::bad_any_cast there.
    template <class T>
    static auto ToEnumerable(const std::vector<std::any>& target) {
        return target |
               std::views::transform([](const std::any& a) { return std::any_cast<T>(a); });
    }

    template <std::ranges::input_range Seq>
    static auto Shuffle(const Seq& source) {
        auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
        return Shuffle(source, static_cast<int>(static_cast<unsigned>(ticks) & 0x7fffffff));
    }
    template <std::ranges::input_range Seq>
    static auto Shuffle(const Seq& source, int seed) {
        using T = std::ranges::range_value_t<Seq>;
        return ShuffledSequence<T>(
            std::vector<T>(std::ranges::begin(source), std::ranges::end(source)), seed);
    }

    // Exactly `count` elements, restarting from the first whenever the source runs out; empty
    // for a count below 1. Throws std::invalid_argument for an absent source ("source") or an
    // empty one when elements are asked for.
    template <std::ranges::forward_range Seq>
    static std::vector<std::ranges::range_value_t<Seq>> TakeWrapAround(const Seq& source,
                                                                       int count) {
        std::vector<std::ranges::range_value_t<Seq>> out;
        if (count < 1) return out;
        auto first = std::ranges::begin(source);
        auto last = std::ranges::end(source);
        if (first == last) throw std::invalid_argument("source is empty");
        out.reserve(static_cast<std::size_t>(count));
        auto it = first;
        for (int i = 0; i < count; ++i) {
            if (it == last) it = first;
            out.push_back(*it);
            ++it;
        }
        return out;
    }
    template <std::ranges::forward_range Seq>
    static std::vector<std::ranges::range_value_t<Seq>> TakeWrapAround(const Seq* source,
                                                                       int count) {
        if (!source) throw std::invalid_argument("source");
        return TakeWrapAround(*source, count);
    }
};

}  // namespace Core::Util::Extensions
