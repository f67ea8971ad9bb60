/*
 * Builds a vector tween whose getter reads the transform's position and whose setter calls
 * MovePosition, both through copies of one Ref.
 */
#include "engine/tween/tween_physics.h"

#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"

namespace engine {

TweenerPtr<Vector3> TweenMove(Rigidbody* body, const Vector3& end, float duration, bool snapping) {
    Ref<Rigidbody> ref(body);
    auto t =
        Tween::To<Vector3>([ref] { return ref->transform()->position(); },
                           [ref, snapping](Vector3 v) {
                               // Rounds only what is sent to the body; the tween keeps computing
                               // from its unrounded start and change.
                               if (snapping)
                                   v = {Mathf::Round(v.x), Mathf::Round(v.y), Mathf::Round(v.z)};
                               ref->MovePosition(v);
                           },
                           end, duration);
    t->SetTarget(body);
    return t;
}

}  // namespace engine
