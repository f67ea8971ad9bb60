/*
 * Provides a three-component integer vector whose arithmetic, comparison and hash all work
 * component by component. Arithmetic stays in int; the length functions end in float. Conversion
 * to Vector3 is implicit, while getting back needs one of the three ToInt functions, so dropping a
 * fraction has to be spelled out. The exact equality is what lets the std::hash specialisation at
 * the end serve unordered containers.
 */
#pragma once
// Integer 3D vector; compares exactly.
#include <cstddef>
#include <functional>
#include <string>

#include "engine/math/mathf.h"
#include "engine/math/vector2int.h"
#include "engine/math/vector3.h"

namespace engine {

struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr explicit Vector3Int(const Vector2Int& v) : x(v.x), y(v.y), z(0) {}
    constexpr explicit operator Vector2Int() const { return {x, y}; }
    constexpr operator Vector3() const {  // NOLINT: implicit, as game code mixes the two
        // The casts are required because brace initialisation rejects a narrowing int to float.
        // Above 2^24 a float can't hold each int, so 16777217 becomes 16777216.
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }

    static constexpr Vector3Int zero() { return {0, 0, 0}; }
    static constexpr Vector3Int one() { return {1, 1, 1}; }
    static constexpr Vector3Int up() { return {0, 1, 0}; }
    static constexpr Vector3Int down() { return {0, -1, 0}; }
    static constexpr Vector3Int left() { return {-1, 0, 0}; }
    static constexpr Vector3Int right() { return {1, 0, 0}; }
    static constexpr Vector3Int forward() { return {0, 0, 1}; }
    static constexpr Vector3Int back() { return {0, 0, -1}; }

    // Throws std::out_of_range outside 0..2.
    int operator[](int i) const { return const_cast<Vector3Int&>(*this)[i]; }
    int& operator[](int i);
    void Set(int x_, int y_, int z_) { x = x_, y = y_, z = z_; }

    float magnitude() const { return Mathf::Sqrt(static_cast<float>(sqrMagnitude())); }
    // The sum is computed in int and has to fit: components of 20000 give 1200000000, which does.
    // magnitude() depends on the same limit.
    constexpr int sqrMagnitude() const { return x * x + y * y + z * z; }
    // The lower bound is applied first, so max wins if the two bounds cross. With 12 in 0..10, Max
    // gives 12 and Min then gives 10.
    void Clamp(const Vector3Int& min, const Vector3Int& max) { *this = Min(max, Max(min, *this)); }
    std::string ToString() const;

    static float Distance(const Vector3Int& a, const Vector3Int& b) {
        // Converts the difference to float before squaring, so only the difference has to fit in
        // an int, not its square.
        return static_cast<Vector3>(a - b).magnitude();
    }
    static constexpr Vector3Int Min(const Vector3Int& a, const Vector3Int& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3Int Max(const Vector3Int& a, const Vector3Int& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static constexpr Vector3Int Scale(const Vector3Int& a, const Vector3Int& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static Vector3Int FloorToInt(const Vector3& v) {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    static Vector3Int CeilToInt(const Vector3& v) {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
    }
    static Vector3Int RoundToInt(const Vector3& v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }

    friend constexpr Vector3Int operator+(const Vector3Int& a, const Vector3Int& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3Int operator-(const Vector3Int& a, const Vector3Int& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr Vector3Int operator-(const Vector3Int& a) { return {-a.x, -a.y, -a.z}; }
    // Component-wise, neither dot nor cross product: (1, 2, 3) * (4, 5, 6) is (4, 10, 18).
    friend constexpr Vector3Int operator*(const Vector3Int& a, const Vector3Int& b) {
        return Scale(a, b);
    }
    friend constexpr Vector3Int operator*(const Vector3Int& a, int d) {
        return {a.x * d, a.y * d, a.z * d};
    }
    friend constexpr Vector3Int operator*(int d, const Vector3Int& a) { return a * d; }
    // Integer division truncates toward zero, so -3 / 2 gives -1, not the floor -2. The divisor
    // must not be zero.
    friend constexpr Vector3Int operator/(const Vector3Int& a, int d) {
        return {a.x / d, a.y / d, a.z / d};
    }
    Vector3Int& operator+=(const Vector3Int& o) { return *this = *this + o; }
    Vector3Int& operator-=(const Vector3Int& o) { return *this = *this - o; }
    friend constexpr bool operator==(const Vector3Int&, const Vector3Int&) = default;
};

}  // namespace engine

template <>
struct std::hash<engine::Vector3Int> {
    // Equal vectors hash alike, as the exact == requires. Multiplying by 31 between components
    // makes their order count; where std::hash<int> returns its argument, (1, 2, 3) gives (1 * 31
    // + 2) * 31 + 3 = 1026. Overflow wraps, since the arithmetic is unsigned.
    std::size_t operator()(const engine::Vector3Int& v) const {
        std::size_t h = std::hash<int>{}(v.x);
        h = h * 31u + std::hash<int>{}(v.y);
        return h * 31u + std::hash<int>{}(v.z);
    }
};
