#pragma once
// Extension operations on lists, arrays and routines shared across the game. "None" for an
// element is the element type's default value (null for pointers and handles).
#include <cstddef>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/animation/gradient.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

class MiscExtensions {
public:
    // The curve's value at `time`, mapped from the range of the first and last key times (not
    // values) onto newMin..newMax: made for curves that map 0..1 onto 0..1.
    static float RemapValue(const engine::AnimationCurve& curve, float time, float newMin, float newMax);

    // Same key counts, key times exactly equal, alphas exactly equal and colours equal by the
    // engine's colour test.
    static bool IsEquivalent(const engine::Gradient& gradient, const engine::Gradient& other);

    // Stops a frame-stepped routine on the component that started it.
    static void Stop(const engine::Coroutine& routine, engine::MonoBehaviour* component) {
        component->StopCoroutine(routine);
    }

    template <class T>
    static T GetLast(const std::vector<T>& list) {
        return list.empty() ? T{} : list.back();
    }
    template <class List>
    static int GetLastIndex(const List& list) {
        return static_cast<int>(std::size(list)) - 1;
    }
    template <class Array>
    static auto GetLastItem(const Array& array) {
        using T = std::remove_cvref_t<decltype(*std::begin(array))>;
        return std::size(array) == 0 ? T{} : *(std::end(array) - 1);
    }
    template <class List>
    static bool IsEmpty(const List& list) {
        return std::size(list) == 0;
    }
    // Removes and returns the last element; none, and no change, when empty.
    template <class T>
    static T RemoveLast(std::vector<T>& list) {
        if (list.empty()) return T{};
        T last = std::move(list.back());
        list.pop_back();
        return last;
    }
};
