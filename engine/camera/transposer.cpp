/*
 * Follows a target by damping a tracked point towards it and hanging the camera from that point at
 * a fixed offset. Each update picks a reference rotation from the binding mode, turns the stored
 * one towards it, moves the tracked point in that frame, and then adds the rotated offset. The
 * tracked point, reference and camera position carry over between updates; a new target, a first
 * run or a negative delta time makes all of them jump.
 */
#include "engine/camera/transposer.h"

#include "engine/content/field_codec.h"
#include "engine/math/mathf.h"

namespace engine {

template <>
struct EnumNames<TransposerBindingMode> {
    static const std::vector<std::pair<TransposerBindingMode, const char*>>& Get() {
        using M = TransposerBindingMode;
        static const std::vector<std::pair<M, const char*>> names = {
            {M::LockToTargetOnAssign, "LockToTargetOnAssign"},
            {M::LockToTargetWithWorldUp, "LockToTargetWithWorldUp"},
            {M::LockToTargetNoRoll, "LockToTargetNoRoll"},
            {M::LockToTarget, "LockToTarget"},
            {M::WorldSpace, "WorldSpace"},
            {M::SimpleFollowWithWorldUp, "SimpleFollowWithWorldUp"}};
        return names;
    }
};

namespace {
// Compared with squared lengths, so it stands for a length of 0.01. A unit forward vector falls
// under it within about 0.6 degrees of the up axis.
constexpr float kTiny = 1e-4f;

// Turned about `up` only, facing `forward` flattened; identity when it has no horizontal part.
Quaternion Yaw(const Vector3& forward, const Vector3& up) {
    Vector3 flat = Vector3::ProjectOnPlane(forward, up);
    if (flat.sqrMagnitude() < kTiny) return Quaternion::identity();
    return Quaternion::LookRotation(flat, up);
}
}  // namespace

Vector3 Transposer::EffectiveOffset() const {
    if (m_BindingMode != TransposerBindingMode::SimpleFollowWithWorldUp) return m_FollowOffset;
    // An offset of (3, 2, 10) becomes (0, 2, -10): the sign of z is ignored, so the camera stays
    // on the near side of the target.
    return {0.0f, m_FollowOffset.y, -Mathf::Abs(m_FollowOffset.z)};
}

Quaternion Transposer::ReferenceOrientation(const Transform& target,
                                            const CameraState& state) const {
    Quaternion rot = target.rotation();
    const Vector3& up = state.ReferenceUp;
    switch (m_BindingMode) {
        case TransposerBindingMode::LockToTargetOnAssign:
            return assignedRotation_;
        case TransposerBindingMode::LockToTargetWithWorldUp:
            return Yaw(rot * Vector3::forward(), up);
        case TransposerBindingMode::LockToTargetNoRoll:
            return Quaternion::LookRotation(rot * Vector3::forward(), up);
        case TransposerBindingMode::LockToTarget:
            return rot;
        case TransposerBindingMode::WorldSpace:
            return Quaternion::identity();
        case TransposerBindingMode::SimpleFollowWithWorldUp: {
            // The direction is measured from where the camera was, so a target that merely turns
            // on the spot does not swing the camera round.
            Vector3 from = hasPrevious_ ? cameraPosition_ : state.RawPosition;
            Vector3 toTarget = Vector3::ProjectOnPlane(target.position() - from, up);
            // With the target almost straight above or below there is no horizontal direction to
            // use. The last reference is kept, or on a first run the yaw of the camera's own
            // orientation.
            if (toTarget.sqrMagnitude() < kTiny)
                return hasPrevious_ ? reference_
                                    : Yaw(state.RawOrientation * Vector3::forward(), up);
            return Quaternion::LookRotation(toTarget, up);
        }
    }
    return Quaternion::identity();
}

void Transposer::MutateCameraState(VirtualCamera& vcam, CameraState& state, float deltaTime) {
    Transform* target = vcam.Follow();
    // Worked out before assignedTarget_ changes below; otherwise a switch of target would be
    // damped like ordinary movement.
    bool snap = deltaTime < 0.0f || !hasPrevious_ || target != assignedTarget_.get();
    if (target != assignedTarget_.get()) {
        assignedTarget_ = target;
        // Must be set before ReferenceOrientation runs, which returns it in LockToTargetOnAssign
        // mode.
        assignedRotation_ = target->rotation();
    }
    Quaternion reference = ReferenceOrientation(*target, state);
    if (!snap)
        reference = Quaternion::Slerp(reference_, reference,
                                      CameraDamping::Fraction(m_AngularDamping, deltaTime));
    Vector3 targetPosition = target->position();
    Vector3 tracked = targetPosition;
    if (!snap) {
        // Damped in the axes of the offset's frame.
        Vector3 local = Quaternion::Inverse(reference) * (targetPosition - trackedPoint_);
        Vector3 applied =
            CameraDamping::Damp(local, {m_XDamping, m_YDamping, m_ZDamping}, deltaTime);
        tracked = trackedPoint_ + reference * applied;
    }
    trackedPoint_ = tracked;
    reference_ = reference;
    // Only the tracked point lags, not the offset: a point at (0, 0, 5) with an identity reference
    // and offset (0, 0, -10) puts the camera at (0, 0, -5).
    cameraPosition_ = tracked + reference * EffectiveOffset();
    hasPrevious_ = true;
    state.RawPosition = cameraPosition_;
}

}  // namespace engine

ENGINE_REGISTER(engine::Transposer, engine::VirtualCameraStage, "Engine.Transposer",
                t.Field("m_BindingMode", &engine::Transposer::m_BindingMode);
                t.Field("m_FollowOffset", &engine::Transposer::m_FollowOffset);
                t.Field("m_XDamping", &engine::Transposer::m_XDamping);
                t.Field("m_YDamping", &engine::Transposer::m_YDamping);
                t.Field("m_ZDamping", &engine::Transposer::m_ZDamping);
                t.Field("m_AngularDamping", &engine::Transposer::m_AngularDamping))
