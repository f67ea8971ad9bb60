#pragma once
// The jigsaw's easing curves: t elapsed, b start, c change, d duration; the vector forms ease
// each component. The shadow fade is linear, the fly-in eases out and the finishing zoom eases
// in and out.
#include "engine/math/vector3.h"

namespace Tamblin::Activities::Jigsaw {

struct JigsawEasing {
    static float Linear(float t, float b, float c, float d) { return c * t / d + b; }
    static float QuadIn(float t, float b, float c, float d) {
        t /= d;
        return b + c * t * t;
    }
    static float QuadOut(float t, float b, float c, float d) {
        t /= d;
        return b - c * t * (t - 2);
    }
    static float QuadInOut(float t, float b, float c, float d) {
        float p = t / (d / 2);
        if (p < 1) return b + c / 2 * p * p;
        return b - c / 2 * ((p - 1) * (p - 3) - 1);
    }

    static engine::Vector3 Linear(float t, const engine::Vector3& b, const engine::Vector3& c,
                                  float d) {
        return {Linear(t, b.x, c.x, d), Linear(t, b.y, c.y, d), Linear(t, b.z, c.z, d)};
    }
    static engine::Vector3 QuadIn(float t, const engine::Vector3& b, const engine::Vector3& c,
                                  float d) {
        return {QuadIn(t, b.x, c.x, d), QuadIn(t, b.y, c.y, d), QuadIn(t, b.z, c.z, d)};
    }
    static engine::Vector3 QuadOut(float t, const engine::Vector3& b, const engine::Vector3& c,
                                   float d) {
        return {QuadOut(t, b.x, c.x, d), QuadOut(t, b.y, c.y, d), QuadOut(t, b.z, c.z, d)};
    }
    static engine::Vector3 QuadInOut(float t, const engine::Vector3& b, const engine::Vector3& c,
                                     float d) {
        return {QuadInOut(t, b.x, c.x, d), QuadInOut(t, b.y, c.y, d), QuadInOut(t, b.z, c.z, d)};
    }
};

}  // namespace Tamblin::Activities::Jigsaw
