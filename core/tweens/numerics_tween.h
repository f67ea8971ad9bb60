#pragma once
// Quillmoth::Numerics::Tween, the core library's small set of four-argument curves (the larger
// Tamblin::Tween is in core/tweens/tween.h; these compute the same values as its curves of the same
// name).
#include "core/tweens/tween.h"
#include "engine/math/vector3.h"

namespace Quillmoth::Numerics {

class Tween {
public:
    using Vector3 = engine::Vector3;

    static float Linear(float t, float b, float c, float d) {
        return Tamblin::Tween::Linear(t, b, c, d);
    }
    static Vector3 Linear(float time, const Vector3& startValue, const Vector3& changeValue,
                          float duration) {
        return Tamblin::Tween::Linear(time, startValue, changeValue, duration);
    }
    static float QuadOut(float t, float b, float c, float d) {
        return Tamblin::Tween::QuadOut(t, b, c, d);
    }
    static Vector3 QuadOut(float t, const Vector3& b, const Vector3& c, float d) {
        return Tamblin::Tween::QuadOut(t, b, c, d);
    }
    static float QuadInOut(float t, float b, float c, float d) {
        return Tamblin::Tween::QuadInOut(t, b, c, d);
    }
};

}  // namespace Quillmoth::Numerics
