/*
 * Places the camera on a path and damps its movement in the path's own axes. Each update may first
 * replace the path position with the point nearest the target, then converts it to native units,
 * evaluates the path there and eases from the previous camera position. The native position and
 * the camera position are stored at the end, as the next update's search and damping start from
 * them.
 */
#include "engine/camera/tracked_dolly.h"

#include "engine/content/field_codec.h"
#include "engine/math/mathf.h"

namespace engine {

template <>
struct EnumNames<PathPositionUnits> {
    static const std::vector<std::pair<PathPositionUnits, const char*>>& Get() {
        // Built on the first call and kept until exit, so the returned reference stays usable.
        static const std::vector<std::pair<PathPositionUnits, const char*>> names = {
            {PathPositionUnits::PathUnits, "PathUnits"},
            {PathPositionUnits::Distance, "Distance"},
            {PathPositionUnits::Normalized, "Normalized"}};
        return names;
    }
};

void TrackedDolly::MutateCameraState(VirtualCamera& vcam, CameraState& state, float deltaTime) {
    const DollyPath& path = *m_Path;
    bool snap = deltaTime < 0.0f || !hasPrevious_;
    if (m_AutoDolly.m_Enabled && vcam.Follow()) {
        // A previous position of 3.7 starts the search at 3. A snap passes radius 0 to search the
        // whole path, since the old position may be far from the target.
        int start = snap ? 0 : static_cast<int>(Mathf::Floor(previousPathPosition_));
        int radius = snap ? 0 : m_AutoDolly.m_SearchRadius;
        float closest = path.FindClosestPoint(vcam.Follow()->position(), start, radius,
                                              m_AutoDolly.m_SearchResolution);
        // This overwrites any value given to SetPathPosition while auto-dolly is acting. In
        // distance units, a closest point at 12 with an offset of -3 gives 9.
        m_PathPosition =
            path.FromPathNativeUnits(closest, m_PositionUnits) + m_AutoDolly.m_PositionOffset;
    }
    float native = path.ToNativePathUnits(m_PathPosition, m_PositionUnits);
    Quaternion along = path.EvaluateOrientation(native);
    Vector3 position = path.EvaluatePosition(native) + along * m_PathOffset;
    if (!snap) {
        // The gap is turned into the path's axes at the new point, so lag along the path is damped
        // apart from sideways and vertical lag.
        Vector3 local = Quaternion::Inverse(along) * (position - cameraPosition_);
        Vector3 applied =
            CameraDamping::Damp(local, {m_XDamping, m_YDamping, m_ZDamping}, deltaTime);
        position = cameraPosition_ + along * applied;
    }
    // Holds the offset position in native units, whatever m_PositionUnits says, because the search
    // start is given in those.
    previousPathPosition_ = native;
    cameraPosition_ = position;
    hasPrevious_ = true;
    state.RawPosition = position;
}

}  // namespace engine

ENGINE_REGISTER(engine::TrackedDollyAutoDolly, void, "Engine.TrackedDolly.AutoDolly",
                t.Field("m_Enabled", &engine::TrackedDollyAutoDolly::m_Enabled);
                t.Field("m_PositionOffset", &engine::TrackedDollyAutoDolly::m_PositionOffset);
                t.Field("m_SearchRadius", &engine::TrackedDollyAutoDolly::m_SearchRadius);
                t.Field("m_SearchResolution", &engine::TrackedDollyAutoDolly::m_SearchResolution))
ENGINE_REGISTER(engine::TrackedDolly, engine::VirtualCameraStage, "Engine.TrackedDolly",
                t.Field("m_Path", &engine::TrackedDolly::m_Path);
                t.Field("m_PathPosition", &engine::TrackedDolly::m_PathPosition);
                t.Field("m_PositionUnits", &engine::TrackedDolly::m_PositionUnits);
                t.Field("m_PathOffset", &engine::TrackedDolly::m_PathOffset);
                t.Field("m_XDamping", &engine::TrackedDolly::m_XDamping);
                t.Field("m_YDamping", &engine::TrackedDolly::m_YDamping);
                t.Field("m_ZDamping", &engine::TrackedDolly::m_ZDamping);
                t.Field("m_AutoDolly", &engine::TrackedDolly::m_AutoDolly))
