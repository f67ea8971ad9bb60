/*
 * Integer pair for exact 2D coordinates, such as grid cells. It converts to Vector2 implicitly,
 * while the way back has to name its rounding through FloorToInt, CeilToInt or RoundToInt. Exact
 * equality and the std::hash specialization at the end belong together and let the type serve as a
 * key in unordered containers.
 */
#pragma once
// Integer 2D vector; compares exactly.
#include <cstddef>
#include <functional>
#include <string>

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"

namespace engine {

struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
    // Integers beyond 16777216 in magnitude may be rounded, as a float cannot hold them all.
    constexpr operator Vector2() const {  // NOLINT: implicit, as game code mixes the two
        return {static_cast<float>(x), static_cast<float>(y)};
    }

    static constexpr Vector2Int zero() { return {0, 0}; }
    static constexpr Vector2Int one() { return {1, 1}; }
    static constexpr Vector2Int up() { return {0, 1}; }
    static constexpr Vector2Int down() { return {0, -1}; }
    static constexpr Vector2Int left() { return {-1, 0}; }
    static constexpr Vector2Int right() { return {1, 0}; }

    // Throws std::out_of_range outside 0..1.
    int operator[](int i) const { return const_cast<Vector2Int&>(*this)[i]; }
    int& operator[](int i);
    void Set(int x_, int y_) { x = x_, y = y_; }

    // The squares are summed as int before the conversion, so the sum has to fit: (32767,32767)
    // gives 2147352578, just within 32 bits.
    float magnitude() const { return Mathf::Sqrt(static_cast<float>(x * x + y * y)); }
    constexpr int sqrMagnitude() const { return x * x + y * y; }
    // The upper bound is applied last, so it wins on an axis where min exceeds max.
    void Clamp(const Vector2Int& min, const Vector2Int& max) { *this = Min(max, Max(min, *this)); }
    std::string ToString() const;

    static float Distance(const Vector2Int& a, const Vector2Int& b) {
        // Subtracts as int but squares as float, so a long distance does not need its square to
        // fit an int.
        float dx = static_cast<float>(a.x - b.x), dy = static_cast<float>(a.y - b.y);
        return Mathf::Sqrt(dx * dx + dy * dy);
    }
    static constexpr Vector2Int Min(const Vector2Int& a, const Vector2Int& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2Int Max(const Vector2Int& a, const Vector2Int& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    static constexpr Vector2Int Scale(const Vector2Int& a, const Vector2Int& b) {
        return {a.x * b.x, a.y * b.y};
    }
    static Vector2Int FloorToInt(const Vector2& v) {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)};
    }
    static Vector2Int CeilToInt(const Vector2& v) {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)};
    }
    static Vector2Int RoundToInt(const Vector2& v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)};
    }

    friend constexpr Vector2Int operator+(const Vector2Int& a, const Vector2Int& b) {
        return {a.x + b.x, a.y + b.y};
    }
    friend constexpr Vector2Int operator-(const Vector2Int& a, const Vector2Int& b) {
        return {a.x - b.x, a.y - b.y};
    }
    friend constexpr Vector2Int operator-(const Vector2Int& a) { return {-a.x, -a.y}; }
    friend constexpr Vector2Int operator*(const Vector2Int& a, const Vector2Int& b) {
        return Scale(a, b);
    }
    friend constexpr Vector2Int operator*(const Vector2Int& a, int d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2Int operator*(int d, const Vector2Int& a) { return a * d; }
    // Integer division drops the fraction towards zero, so (-3,3) / 2 gives (-1,1). d must not be
    // zero.
    friend constexpr Vector2Int operator/(const Vector2Int& a, int d) { return {a.x / d, a.y / d}; }
    Vector2Int& operator+=(const Vector2Int& o) { return *this = *this + o; }
    Vector2Int& operator-=(const Vector2Int& o) { return *this = *this - o; }
    friend constexpr bool operator==(const Vector2Int&, const Vector2Int&) = default;
};

}  // namespace engine

template <>
struct std::hash<engine::Vector2Int> {
    std::size_t operator()(const engine::Vector2Int& v) const {
        // Weighting x by 31 keeps swapped pairs apart: where hash<int> returns its argument, (1,2)
        // gives 33 and (2,1) gives 63. The arithmetic is unsigned, so large values wrap around. A
        // new field in the type's equality may be left out here, but a field ignored by equality
        // must not be added.
        return std::hash<int>{}(v.x) * 31u + std::hash<int>{}(v.y);
    }
};
