#pragma once
// Random numbers and picks from the engine's shared random source.
#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/extensions/core_extensions.h"
#include "core/util/g_debug.h"
#include "engine/random/random.h"

namespace Tamblin {

class RandomExtension {
public:
    // howMany draws from 0 .. maxExclusive - 1. Without repeats the first maxExclusive numbers
    // are all different and later ones may repeat. Empty when either count is 0 or less.
    static std::vector<int> GetRandomNumbers(int howMany, int maxExclusive, bool allowRepeat) {
        std::vector<int> out;
        if (maxExclusive <= 0 || howMany <= 0) return out;
        for (int i = 0; i < howMany; ++i) {
            int a = engine::Random::Range(0, maxExclusive);
            if (!allowRepeat && i < maxExclusive)
                while (std::find(out.begin(), out.end(), a) != out.end())
                    a = engine::Random::Range(0, maxExclusive);
            out.push_back(a);
        }
        return out;
    }

    // howMany items of a shuffled copy; past the list's length the same shuffled order repeats.
    // allowRepeat changes nothing. An empty list logs an error and gives an empty list.
    template <class T>
    static std::vector<T> PickRandomItems(const std::vector<T>& list, int howMany,
                                          bool /*allowRepeat*/) {
        std::vector<T> copy = list;
        if (copy.empty()) {
            Core::Util::GDebug::GDebug::LogError("PickRandomItems --> Input list.Count = 0 !!!");
            return copy;
        }
        CoreExtensions::Shuffle(copy);
        std::vector<T> result;
        while (static_cast<int>(result.size()) < howMany) {
            auto take = std::min<std::size_t>(static_cast<std::size_t>(howMany) - result.size(),
                                              copy.size());
            result.insert(result.end(), copy.begin(),
                          copy.begin() + static_cast<std::ptrdiff_t>(take));
        }
        return result;
    }

    // Swaps each position of fromIndex..toIndex with a uniformly drawn one of the same range (not
    // an evenly distributed shuffle). Nothing when toIndex < fromIndex; a range outside the list
    // throws std::out_of_range before anything moves.
    template <class List>
    static void ShuffleRange(List& list, int fromIndex, int toIndex) {
        if (toIndex < fromIndex) return;
        if (fromIndex < 0 || static_cast<std::size_t>(toIndex) >= std::size(list))
            throw std::out_of_range(
                "Index was out of range. Must be non-negative and less than the size of the "
                "collection.");
        for (int i = fromIndex; i <= toIndex; ++i) {
            int j = engine::Random::Range(fromIndex, toIndex + 1);
            using std::swap;
            swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        }
    }
};

}  // namespace Tamblin
