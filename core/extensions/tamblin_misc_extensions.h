#pragma once
// Tamblin::MiscExtensions: copies of vectors and colours with some components replaced or
// shifted, wrapping, quaternion scaling and a safe routine stop (the global MiscExtensions of
// core/extensions/misc_extensions.h is the other one). An absent optional leaves its component
// alone.
#include <optional>

#include "core/extensions/tamblin_utils.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace Tamblin {

class MiscExtensions {
public:
    using Opt = std::optional<float>;

    static engine::Vector3 With(const engine::Vector3& v, Opt x = {}, Opt y = {}, Opt z = {}) {
        return {x.value_or(v.x), y.value_or(v.y), z.value_or(v.z)};
    }
    static engine::Vector2 With(const engine::Vector2& v, Opt x = {}, Opt y = {}) {
        return {x.value_or(v.x), y.value_or(v.y)};
    }
    static engine::Color With(const engine::Color& c, Opt r = {}, Opt g = {}, Opt b = {},
                              Opt a = {}) {
        return {r.value_or(c.r), g.value_or(c.g), b.value_or(c.b), a.value_or(c.a)};
    }
    static engine::Vector3 Add(const engine::Vector3& v, Opt x = {}, Opt y = {}, Opt z = {}) {
        return {v.x + x.value_or(0.0f), v.y + y.value_or(0.0f), v.z + z.value_or(0.0f)};
    }
    static engine::Vector2 Add(const engine::Vector2& v, Opt x = {}, Opt y = {}) {
        return {v.x + x.value_or(0.0f), v.y + y.value_or(0.0f)};
    }
    static engine::Vector2 Loop(const engine::Vector2& v, const engine::Vector2& repeatVector) {
        return {Utils::Loop(v.x, repeatVector.x), Utils::Loop(v.y, repeatVector.y)};
    }
    // Not normalised.
    static engine::Quaternion ScaleBy(const engine::Quaternion& q, float scalar) {
        return {q.x * scalar, q.y * scalar, q.z * scalar, q.w * scalar};
    }
    // An empty handle (nothing was started) is ignored.
    static void Stop(const engine::Coroutine& c, engine::GameBehaviour* startingBehaviour) {
        if (c.valid()) startingBehaviour->StopCoroutine(c);
    }
};

}  // namespace Tamblin
