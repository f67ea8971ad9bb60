#pragma once
// Shared by the geometry tests: vector closeness with a readable failure, and the worked sizes of
// the default camera (60 degree vertical view) on the default 1920 x 1080 screen.
#include <gtest/gtest.h>

#include "engine/math/vector3.h"

namespace coretest {

inline testing::AssertionResult Near(const engine::Vector3& a, const engine::Vector3& b,
                                     float tol = 2e-3f) {
    if ((a - b).magnitude() <= tol) return testing::AssertionSuccess();
    return testing::AssertionFailure() << a.ToString() << " vs " << b.ToString();
}

// At depth 10 the view is 2 x 10 tan 30 high and 16 / 9 of that wide.
constexpr float kHalfHeight10 = 5.773503f;
constexpr float kHalfWidth10 = kHalfHeight10 * 16.0f / 9.0f;
// One screen pixel at depth 10, in world units.
constexpr float kPixelAt10 = 2.0f * kHalfHeight10 / 1080.0f;

}  // namespace coretest
