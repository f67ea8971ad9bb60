#pragma once
// A group of weighted targets that a virtual camera can follow or look at as one: the group's
// transform is placed at the group's centre (or weighted average) each update.
//
// A member counts when its target exists, is active in the hierarchy and weighs more than
// 1e-4. The average is the weighted mean of their positions. Each member stands for a sphere
// pulled toward the average by its weight against the heaviest, centre lerp(average, position,
// w / maxW) and radius radius * w / maxW; the group's sphere grows over them one by one
// (Ritter's pass) and its box encloses them. With no member counting, the average is the
// group's own position and the sphere and box keep their last values.
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

struct BoundingSphere {
    Vector3 position;
    float radius = 0.0f;
};

struct CameraTargetGroupTarget {
    ENGINE_STRUCT(CameraTargetGroupTarget)
public:
    Ref<Transform> target;
    float weight = 1.0f;
    float radius = 0.0f;
};

class CameraTargetGroup : public GameBehaviour {
    ENGINE_OBJECT(CameraTargetGroup, GameBehaviour)
public:
    enum class PositionMode { GroupCenter, GroupAverage };
    enum class RotationMode { Manual, GroupAverage };
    enum class UpdateMethod { Update, FixedUpdate, LateUpdate };

    PositionMode m_PositionMode = PositionMode::GroupCenter;
    RotationMode m_RotationMode = RotationMode::Manual;
    UpdateMethod m_UpdateMethod = UpdateMethod::LateUpdate;
    std::vector<CameraTargetGroupTarget> m_Targets;

    // Adds a member unless the target is one already.
    void AddMember(Transform* target, float weight, float radius);
    void RemoveMember(Transform* target);
    // The member's index, or -1.
    int FindMember(const Transform* target) const;
    // No member counts.
    bool IsEmpty() const;

    Vector3 WeightedAverage() const { return average_; }
    BoundingSphere Sphere() const { return sphere_; }
    Bounds BoundingBox() const { return box_; }

    // Recomputes everything and places the transform; the update method calls it.
    void DoUpdate();

    void Start() override { DoUpdate(); }
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    static bool Counts(const CameraTargetGroupTarget& member);

    Vector3 average_;
    BoundingSphere sphere_;
    Bounds box_;
};

}  // namespace engine
