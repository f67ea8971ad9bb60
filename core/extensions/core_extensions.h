#pragma once
// Text-to-bool, cyclic and random picks and in-place shuffles, all drawing from one generator per
// world (seeded from the clock when the world first draws; tests re-seed it through Random()).
// The cyclic positions belong to the world too.
#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/random/random.h"

class CoreExtensions {
public:
    // True exactly for "true" in any letter case; false for null or empty text.
    static bool ToBoolean(std::string_view value);
    static bool ToBoolean(const char* value) { return value && ToBoolean(std::string_view(value)); }

    // The next element of this array object in cyclic order, starting at element 0. The array
    // must be non-empty; its position is kept by identity until ClearNextIndexes or the end of
    // the world.
    template <class T>
    static T Next(const std::vector<T>& array) {
        auto& stored = Indexes()[&array];
        if (stored.has)
            stored.index = (stored.index + 1) % static_cast<int>(array.size());
        else
            stored = {true, 0};
        return array[static_cast<std::size_t>(stored.index)];
    }
    static void ClearNextIndexes() { Indexes().clear(); }

    // An element at a uniformly drawn index; T's default value for a null or empty array.
    template <class T>
    static T Pick(const std::vector<T>* array) {
        if (!array || array->empty()) return T{};
        return (*array)[static_cast<std::size_t>(Random().Next(static_cast<int>(array->size())))];
    }
    template <class T>
    static T Pick(const std::vector<T>& array) {
        return Pick(&array);
    }

    // Fisher–Yates from the end, in place; returns the list.
    template <class List>
    static List& Shuffle(List& list) {
        int n = static_cast<int>(std::size(list));
        while (n > 1) {
            int k = Random().Next(n);
            --n;
            using std::swap;
            swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
        return list;
    }

    static engine::SystemRandom& Random();

private:
    struct Position {
        bool has = false;
        int index = 0;
    };
    struct State;  // the world system
    static std::unordered_map<const void*, Position>& Indexes();
};
