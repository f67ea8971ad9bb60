/*
 * Chooses at compile time how two values are compared. ValueEquals forwards to EqualityComparer,
 * whose general form uses the type's own == and whose specializations replace it for floating
 * point and the math types. Those all end in detail::ExactEquals: directly, through
 * ExactComponents or, for Bounds, through the Vector3 comparer.
 */
#pragma once
// The equality reactive properties, DistinctUntilChanged and ObserveEveryValueChanged decide
// "changed" with. Floats and the engine's float math types compare exactly per component, with
// NaN equal to NaN and +0 equal to -0; this is deliberately not the math types' approximate ==.
#include <cmath>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine::rx {

// A type without a specialization needs an operator==. If it holds floats, that operator decides,
// so the NaN rule does not reach inside it.
template <class T>
struct EqualityComparer {
    static bool Equals(const T& a, const T& b) { return a == b; }
};

namespace detail {
// NaN is unequal to itself under ==, so without the isnan half a stream repeating NaN would report
// a change each time. NaN against 1 is still unequal, and so is 1.0f against 1.0000001f.
template <class F>
bool ExactEquals(F a, F b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}
}  // namespace detail

template <>
struct EqualityComparer<float> {
    static bool Equals(float a, float b) { return detail::ExactEquals(a, b); }
};
template <>
struct EqualityComparer<double> {
    static bool Equals(double a, double b) { return detail::ExactEquals(a, b); }
};
namespace detail {
// V needs an operator[] that accepts 0 to N - 1.
template <class V, int N>
struct ExactComponents {
    static bool Equals(const V& a, const V& b) {
        for (int i = 0; i < N; ++i)
            if (!ExactEquals(a[i], b[i])) return false;
        return true;
    }
};
}  // namespace detail

template <>
struct EqualityComparer<Vector2> : detail::ExactComponents<Vector2, 2> {};
template <>
struct EqualityComparer<Vector3> : detail::ExactComponents<Vector3, 3> {};
template <>
struct EqualityComparer<Vector4> : detail::ExactComponents<Vector4, 4> {};
template <>
struct EqualityComparer<Quaternion> : detail::ExactComponents<Quaternion, 4> {};
template <>
struct EqualityComparer<Color> : detail::ExactComponents<Color, 4> {};
template <>
struct EqualityComparer<Rect> {
    static bool Equals(const Rect& a, const Rect& b) {
        return detail::ExactEquals(a.x, b.x) && detail::ExactEquals(a.y, b.y) &&
               detail::ExactEquals(a.width, b.width) && detail::ExactEquals(a.height, b.height);
    }
};
template <>
struct EqualityComparer<Bounds> {
    static bool Equals(const Bounds& a, const Bounds& b) {
        return EqualityComparer<Vector3>::Equals(a.center, b.center) &&
               EqualityComparer<Vector3>::Equals(a.extents, b.extents);
    }
};

template <class T>
bool ValueEquals(const T& a, const T& b) {
    return EqualityComparer<T>::Equals(a, b);
}

}  // namespace engine::rx
