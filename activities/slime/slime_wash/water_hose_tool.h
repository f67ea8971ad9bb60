/*
 * Extends the cleaning tool with water, state-dependent colliders and a trailing hose line. The
 * base class's activate, drag, capture and cleaning-ended hooks drive the changes, while a hero's
 * rinse comes in through TurnOnByCharacter and TurnOffByCharacter. All of these paths share one
 * water state, which IsWaterOn reports.
 */
#pragma once
// The water hose: it sprays while dragged and while a hero rinses with it, drips while carried,
// sizes its colliders by state (rest, dragged, carried), and its nozzle end drags the hose
// line's control point along.
#include "activities/slime/slime_wash/cleaning_tool.h"
#include "engine/physics/box_collider.h"

namespace Tamblin::Activities::RevavEzadi::SlimeWash {

class SlimeWashOnCapturedAction;

class WaterHoseTool : public CleaningTool {
    ENGINE_OBJECT(WaterHoseTool, CleaningTool)
public:
    static constexpr float TurnSpeed = 3;
    // Added in world axes, whatever the hose's rotation: a tool at (2, 1, 5) puts the control
    // point at (2, 4, -5).
    static constexpr engine::Vector3 HosePointOffset{0, 3, -10};

    void Update() override;
    void Activate() override;
    void OnCapturedStarted(IActor* capturer) override;
    void OnCapturedEnded() override;
    void SetSlimeAreas(const std::vector<CleanableSlimeController*>& areas) override;

    // Aiming is left to the caller, which passes the patch to be rinsed. Pair it with
    // TurnOffByCharacter, or the water runs until a drag, a carry or a cleaning by a player hero
    // ends.
    void TurnOnByCharacter(engine::Transform* slimeArea);
    void TurnOffByCharacter() { TurnWaterOff(); }
    void MoveHosePoints(const engine::Vector3& position);
    bool IsWaterOn() const { return waterOn_; }
    engine::Transform* HosePoint() const { return hosePoint2.get(); }

    // For scenes built in code.
    struct HoseParts {
        Audio::SoundConfig* waterSpray = nullptr;
        SlimeWashOnCapturedAction* onCapturedAction = nullptr;
        engine::SceneObject* waterEmitter = nullptr;
        engine::SceneObject* waterDripEmitter = nullptr;
        engine::SceneObject* waterTrigger = nullptr;
        engine::Transform* hosePoint2 = nullptr;
        engine::Collider* overlapCollider = nullptr;
        engine::BoxCollider* collider = nullptr;
        bool canTargetSlimeArea = false;
    };
    void SetHoseParts(const HoseParts& parts);

protected:
    void OnDragStartedInternal() override;
    void OnDragEndedInternal() override;
    void CleaningEnded() override;

private:
    void SetCollidersScale(const engine::Vector3& overlapScale,
                           const engine::Vector3& colliderSize);
    void TurnWaterOn();
    void TurnWaterOff();

    engine::Ref<Audio::SoundConfig> _sfx_waterSpray;
    engine::Ref<SlimeWashOnCapturedAction> slimeWashOnCapturedAction;
    engine::Ref<engine::SceneObject> waterEmitter;
    engine::Ref<engine::SceneObject> waterDripEmitter;
    engine::Ref<engine::SceneObject> waterTrigger;
    engine::Ref<engine::Transform> hosePoint2;
    engine::Ref<engine::Collider> _overlapCollider;
    // These are defaults that registered field data can replace. At rest the hose is twice as wide
    // along x as when it is dragged or carried.
    engine::Vector3 _scaleOverlapColliderAtRest{2, 1, 1};
    engine::Vector3 _scaleOverlapColliderWhenDragged{1, 1, 1};
    engine::Vector3 _scaleOverlapColliderWhenCaptured{1, 1, 1};
    engine::Ref<engine::BoxCollider> _collider;
    engine::Vector3 _sizeColliderAtRest{2, 1, 1};
    engine::Vector3 _sizeColliderWhenDragged{1, 1, 1};
    engine::Vector3 _sizesColliderWhenCaptured{1, 1, 1};
    // When true, Update looks for the closest patch every frame instead of keeping the one already
    // chosen.
    bool _canTargetSlimeArea = false;
    engine::Vector3 _initialHosePoint2Position;
    // Lets the end of a carry tell a spraying hose from one that only drips.
    bool waterOn_ = false;
};

}  // namespace Tamblin::Activities::RevavEzadi::SlimeWash
