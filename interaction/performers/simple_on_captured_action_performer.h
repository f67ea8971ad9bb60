#pragma once
// A held object that keeps itself at its capturer's hold point: every late frame while captured
// it takes the point's position (plus an optional world offset) and its angles, axis by axis
// either fixed or the point's own (plus an optional offset).
#include "engine/core/object.h"
#include "engine/math/vector3.h"
#include "interaction/performers/on_captured_action_performer_base.h"

namespace Game::Interaction::Performers {

// Which transform follows: this component's, the actor's, or none.
enum class PositionTarget { Transform = 0, Actor = 1, DoNothing = 2 };

class SimpleOnCapturedActionPerformer : public OnCapturedActionPerformerBase {
    ENGINE_OBJECT(SimpleOnCapturedActionPerformer, OnCapturedActionPerformerBase)
public:
    void LateUpdate() override { LateUpdateInternal(); }
    void ChangePositionTarget(PositionTarget positionTarget) { _positionTarget = positionTarget; }

    void SetCollidersProvider(Actors::Colliders::CollidersProviderComponent* provider);
    // The object's colliders, for whoever moves it outside a capture (a throw).
    Actors::Colliders::CollidersProviderComponent* GetCollidersProvider() const {
        return CollidersProvider();
    }
    void SetFollowTarget(bool follow) { _followTarget = follow; }
    void SetCustomPositionOffset(bool enabled, engine::Vector3 offset);
    // Per axis: a fixed angle (degrees) when its flag is set.
    void SetCustomRotation(bool x, bool y, bool z, engine::Vector3 degrees);
    void SetCustomRotationOffset(bool enabled, engine::Vector3 degrees);

protected:
    Actors::Colliders::CollidersProviderComponent* CollidersProvider() const override;
    void OnStartedAction() override;
    // A position target outside the enum throws engine::NotImplementedException once
    // per capture and is then passed over, so a content slip gives one error, not one a frame.
    virtual void LateUpdateInternal();

private:
    engine::Ref<Actors::Colliders::CollidersProviderComponent> _collidersProvider;
    bool _followTarget = true;
    PositionTarget _positionTarget = PositionTarget::Transform;
    bool hasCustomPositionOffset = false;
    float customPositionOffsetX = 0.0f;
    float customPositionOffsetY = 0.0f;
    float customPositionOffsetZ = 0.0f;
    bool hasCustomRotationX = false;
    bool hasCustomRotationY = false;
    bool hasCustomRotationZ = false;
    float customRotationX = 0.0f;
    float customRotationY = 0.0f;
    float customRotationZ = 0.0f;
    bool hasCustomRotationOffset = false;
    float customRotationOffsetX = 0.0f;
    float customRotationOffsetY = 0.0f;
    float customRotationOffsetZ = 0.0f;
    bool unknownTargetReported_ = false;
};

}  // namespace Game::Interaction::Performers
