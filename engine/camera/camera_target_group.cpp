/*
 * Computes a weighted average, a bounding sphere and a box for a set of targets and moves its own
 * transform to match. DoUpdate passes over the members twice: the first pass finds the average and
 * the largest weight, which the second needs to scale each member's sphere before merging it.
 * Counts decides in both passes, and in IsEmpty, which members take part. The engine callbacks
 * compare themselves with the chosen update method before they run DoUpdate.
 */
#include "engine/camera/camera_target_group.h"

#include <algorithm>

#include "engine/content/field_codec.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/scene/scene_object.h"

namespace engine {

using Group = CameraTargetGroup;

// The name table is a function-local static, so it is built once, on first use, and handed out by
// reference; the two tables below work the same way.
template <>
struct EnumNames<Group::PositionMode> {
    static const std::vector<std::pair<Group::PositionMode, const char*>>& Get() {
        static const std::vector<std::pair<Group::PositionMode, const char*>> names = {
            {Group::PositionMode::GroupCenter, "GroupCenter"},
            {Group::PositionMode::GroupAverage, "GroupAverage"}};
        return names;
    }
};
template <>
struct EnumNames<Group::RotationMode> {
    static const std::vector<std::pair<Group::RotationMode, const char*>>& Get() {
        static const std::vector<std::pair<Group::RotationMode, const char*>> names = {
            {Group::RotationMode::Manual, "Manual"},
            {Group::RotationMode::GroupAverage, "GroupAverage"}};
        return names;
    }
};
template <>
struct EnumNames<Group::UpdateMethod> {
    static const std::vector<std::pair<Group::UpdateMethod, const char*>>& Get() {
        static const std::vector<std::pair<Group::UpdateMethod, const char*>> names = {
            {Group::UpdateMethod::Update, "Update"},
            {Group::UpdateMethod::FixedUpdate, "FixedUpdate"},
            {Group::UpdateMethod::LateUpdate, "LateUpdate"}};
        return names;
    }
};

namespace {
constexpr float kMinWeight = 1e-4f;

// The smallest sphere this pass finds holding `s` and `add`.
BoundingSphere Grow(const BoundingSphere& s, const BoundingSphere& add) {
    float d = Vector3::Distance(s.position, add.position);
    // One sphere already holding the other is returned unchanged. Coincident centres always end in
    // one of these two returns, so d is above zero in the division below.
    if (d + add.radius <= s.radius) return s;
    if (d + s.radius <= add.radius) return add;
    // Two spheres of radius 1 with centres 4 apart give radius 3, and the centre moves (3 - 1) /
    // 4, half of the way to add.
    float radius = (s.radius + d + add.radius) * 0.5f;
    Vector3 centre = s.position + (add.position - s.position) * ((radius - s.radius) / d);
    return {centre, radius};
}
}  // namespace

bool Group::Counts(const CameraTargetGroupTarget& member) {
    Transform* t = member.target.get();
    // The null test must come first, because the last test goes through the transform.
    return t && member.weight > kMinWeight && t->sceneObject()->activeInHierarchy();
}

void Group::AddMember(Transform* target, float weight, float radius) {
    // Adding an existing member again changes nothing: its old weight and radius stay.
    if (!target || FindMember(target) >= 0) return;
    m_Targets.push_back({target, weight, radius});
}

void Group::RemoveMember(Transform* target) {
    int index = FindMember(target);
    // Later members move down one index, so an index from FindMember does not outlast a removal.
    if (index >= 0) m_Targets.erase(m_Targets.begin() + index);
}

int Group::FindMember(const Transform* target) const {
    for (std::size_t i = 0; i < m_Targets.size(); ++i)
        if (target && m_Targets[i].target.get() == target) return static_cast<int>(i);
    return -1;
}

bool Group::IsEmpty() const {
    // An empty list also gives true.
    return std::none_of(m_Targets.begin(), m_Targets.end(), Counts);
}

void Group::DoUpdate() {
    float total = 0.0f, maxWeight = 0.0f;
    Vector3 sum, forward, up;
    for (const auto& m : m_Targets) {
        if (!Counts(m)) continue;
        total += m.weight;
        maxWeight = std::max(maxWeight, m.weight);
        sum += m.target->position() * m.weight;
        forward += m.target->forward() * m.weight;
        up += m.target->up() * m.weight;
    }
    // Counted weights are all above 1e-4, so total is zero exactly when no member counted, and the
    // divisions by total and maxWeight are reached only with positive values.
    if (total <= 0.0f) {
        average_ = transform()->position();
    } else {
        average_ = sum / total;
        bool first = true;
        for (const auto& m : m_Targets) {
            if (!Counts(m)) continue;
            // The heaviest member has share 1 and keeps its position and radius. A member of
            // weight 1 beside one of weight 4 has share 0.25: its sphere sits a quarter of the way
            // out from the average, with a quarter of its radius.
            float share = m.weight / maxWeight;
            BoundingSphere s{Vector3::Lerp(average_, m.target->position(), share),
                             m.radius * share};
            Bounds b(s.position, Vector3::one() * (s.radius * 2.0f));
            // The first counted member replaces the sphere and box of the last update; growing
            // those instead would keep extents the members have left.
            if (first) {
                sphere_ = s;
                box_ = b;
                first = false;
            } else {
                sphere_ = Grow(sphere_, s);
                box_.Encapsulate(b);
            }
        }
    }
    // The transform moves only after both passes, since moving it earlier would shift any member
    // parented under it while positions are still being read.
    if (total > 0.0f)
        transform()->SetPosition(m_PositionMode == PositionMode::GroupCenter ? sphere_.position
                                                                             : average_);
    // Forwards that point opposite ways can cancel to almost nothing; the rotation is then left as
    // it was.
    if (total > 0.0f && m_RotationMode == RotationMode::GroupAverage &&
        forward.sqrMagnitude() > kMinWeight)
        transform()->SetRotation(Quaternion::LookRotation(forward, up));
}

void Group::Update() {
    if (m_UpdateMethod == UpdateMethod::Update) DoUpdate();
}
void Group::FixedUpdate() {
    if (m_UpdateMethod == UpdateMethod::FixedUpdate) DoUpdate();
}
void Group::LateUpdate() {
    if (m_UpdateMethod == UpdateMethod::LateUpdate) DoUpdate();
}

}  // namespace engine

ENGINE_REGISTER(engine::CameraTargetGroupTarget, void, "Engine.CameraTargetGroup.Target",
                t.Field("target", &engine::CameraTargetGroupTarget::target);
                t.Field("weight", &engine::CameraTargetGroupTarget::weight);
                t.Field("radius", &engine::CameraTargetGroupTarget::radius))
ENGINE_REGISTER(engine::CameraTargetGroup, engine::GameBehaviour, "Engine.CameraTargetGroup",
                t.Field("m_PositionMode", &engine::CameraTargetGroup::m_PositionMode);
                t.Field("m_RotationMode", &engine::CameraTargetGroup::m_RotationMode);
                t.Field("m_UpdateMethod", &engine::CameraTargetGroup::m_UpdateMethod);
                t.Field("m_Targets", &engine::CameraTargetGroup::m_Targets))
