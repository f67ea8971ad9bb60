/*
 * Offers static helpers that rearrange, mask and compare vectors. Picks return a smaller vector,
 * while masks keep the size and put 0 in the other components. Arguments are taken by value except
 * in SetXY and SetZW, which write into the caller's Vector4. The comparisons give only a partial
 * order: for (1, 5) and (2, 3) neither vector is greater or less, so negating one test does not
 * give the opposite one.
 */
#pragma once
// Component picks, masks and all-component comparisons of the engine's vectors.
#include "engine/math/mathf.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

class VectorExtensions {
public:
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;
    using Vector4 = engine::Vector4;

    static Vector2 MaskX(Vector2 v) { return {v.x, 0}; }
    static Vector2 MaskY(Vector2 v) { return {0, v.y}; }
    static Vector3 ToVector3(Vector2 v) { return {v.x, v.y, 0}; }

    static Vector2 XY(Vector3 v) { return {v.x, v.y}; }
    static Vector2 YZ(Vector3 v) { return {v.y, v.z}; }
    // The z component lands in y of the result: (1, 2, 3) gives (1, 3).
    static Vector2 XZ(Vector3 v) { return {v.x, v.z}; }
    static Vector3 MaskX(Vector3 v) { return {v.x, 0, 0}; }
    static Vector3 MaskY(Vector3 v) { return {0, v.y, 0}; }
    static Vector3 MaskZ(Vector3 v) { return {0, 0, v.z}; }
    static Vector3 MaskXY(Vector3 v) { return {v.x, v.y, 0}; }
    static Vector3 MaskYZ(Vector3 v) { return {0, v.y, v.z}; }
    static Vector3 MaskXZ(Vector3 v) { return {v.x, 0, v.z}; }
    // Multiplies component by component, neither dot nor cross product: (1, 2, 3) and (4, 5, 6)
    // give (4, 10, 18).
    static Vector3 Multiply(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

    static Vector2 XY(Vector4 v) { return {v.x, v.y}; }
    static Vector2 ZW(Vector4 v) { return {v.z, v.w}; }
    static void SetXY(Vector4& v, Vector2 xy) {
        v.x = xy.x;
        v.y = xy.y;
    }
    // The inverse of ZW: x of the pair goes to z and its y to w, while x and y of the target stay
    // as they are.
    static void SetZW(Vector4& v, Vector2 zw) {
        v.z = zw.x;
        v.w = zw.y;
    }

    static bool IsGreaterThanOrEqual(Vector2 a, Vector2 b) { return a.x >= b.x && a.y >= b.y; }
    static bool IsGreaterThanOrEqual(Vector3 a, Vector3 b) {
        return a.x >= b.x && a.y >= b.y && a.z >= b.z;
    }
    static bool IsLessThanOrEqual(Vector2 a, Vector2 b) { return a.x <= b.x && a.y <= b.y; }
    static bool IsLessThanOrEqual(Vector3 a, Vector3 b) {
        return a.x <= b.x && a.y <= b.y && a.z <= b.z;
    }

    // 2D: exact comparison, one component strictly beyond.
    static bool IsGreaterThan(Vector2 a, Vector2 b) {
        // (2, 3) is greater than (2, 2), since one equal component is allowed; two equal vectors
        // are not.
        return IsGreaterThanOrEqual(a, b) && (a.x > b.x || a.y > b.y);
    }
    static bool IsLessThan(Vector2 a, Vector2 b) {
        return IsLessThanOrEqual(a, b) && (a.x < b.x || a.y < b.y);
    }
    // 3D: "not equal" is the engine's vector inequality, so a tiny difference does not count.
    static bool IsGreaterThan(Vector3 a, Vector3 b) {
        return IsGreaterThanOrEqual(a, b) && !(a == b);
    }
    static bool IsLessThan(Vector3 a, Vector3 b) { return IsLessThanOrEqual(a, b) && !(a == b); }

    // Each axis is tested by itself, so a close match on one cannot make up for a gap on the
    // other.
    static bool IsApproximately(Vector2 a, Vector2 b) {
        return engine::Mathf::Approximately(a.x, b.x) && engine::Mathf::Approximately(a.y, b.y);
    }
};
