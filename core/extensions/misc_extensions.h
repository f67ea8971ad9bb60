#pragma once
// Extension operations on lists, arrays and routines shared across the game. "None" for an
// element is the element type's default value (null for pointers and handles).
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/animation/gradient.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace engine {
class AudioSource;
class Texture2D;
}  // namespace engine

class MiscExtensions {
public:
    // The curve's value at `time`, mapped from the range of the first and last key times (not
    // values) onto newMin..newMax: made for curves that map 0..1 onto 0..1.
    static float RemapValue(const engine::AnimationCurve& curve, float time, float newMin,
                            float newMax);

    // Same key counts, key times exactly equal, alphas exactly equal and colours equal by the
    // engine's colour test.
    static bool IsEquivalent(const engine::Gradient& gradient, const engine::Gradient& other);

    // The source's own clip once more, at full volume scale, over what it already plays.
    static void PlayOneShot(engine::AudioSource* source);

    // A new RGBA texture (no mipmaps, owned by the caller) painted with the gradient: row i
    // (vertical) or column i gets the colour at i / (steps - 1). Callers pass at least 2 steps.
    static std::unique_ptr<engine::Texture2D> ToGradientTexture(const engine::Gradient& gradient,
                                                                int outputWidth, int outputHeight,
                                                                bool isVertical = true);

    // Stops a frame-stepped routine on the component that started it.
    static void Stop(const engine::Coroutine& routine, engine::GameBehaviour* component) {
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
