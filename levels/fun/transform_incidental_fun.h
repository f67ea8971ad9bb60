/*
 * Declares three tap reactions that share one pattern: settings come from setters or registered
 * fields, GetReferences caches the transform, PerformInteraction starts the tween and
 * StopInteraction cuts it short. The settings are read when a tween is started, so a change made
 * during a run doesn't alter the tween already under way.
 */
#pragma once
// Reactions that move the object's own transform by tweens. A tap while one runs completes the
// running tweens at once (without their callbacks) and starts afresh; each unlocks its
// controller when it finishes.
#include "engine/math/vector3.h"
#include "engine/tween/ease.h"
#include "levels/fun/base_incidental_fun.h"

namespace engine {
class Transform;
}

namespace Tamblin::Interaction::Objects::Performers {

// Turns the object by whole turns, or punches it by an angle when partial rotation is on.
class RotateIncidentalFun : public BaseIncidentalFun {
    ENGINE_OBJECT(RotateIncidentalFun, BaseIncidentalFun)
public:
    enum class RotationAxis { X = 0, Y = 1, Z = 2 };

    void PerformInteraction() override;
    void StopInteraction() override;

    void SetRotationAxis(RotationAxis axis) { _rotationAxis = axis; }
    void SetRotateTime(float seconds) { _rotateTime = seconds; }
    void SetNumRotations(int turns) { _numRotations = turns; }
    void SetRotationMode(engine::Ease ease) { _rotationMode = ease; }
    // The angle counts only while partial is true; otherwise the number of turns decides.
    void SetPartialRotation(bool partial, float angle) {
        _isPartialRotation = partial;
        _partialAngle = angle;
    }
    // Both values are read only by a partial rotation.
    void SetPunch(int vibrato, float elasticity) {
        _vibrato = vibrato;
        _elasticity = elasticity;
    }

protected:
    void GetReferences() override;

private:
    engine::Vector3 Axis() const;
    // Runs from the tween's completion callback and not from StopInteraction, so a stop doesn't
    // unlock.
    void Finish();

    RotationAxis _rotationAxis = RotationAxis::Z;
    float _rotateTime = 0;
    int _numRotations = 1;
    // Applies to whole turns and punches alike.
    engine::Ease _rotationMode = engine::Ease::Linear;
    bool _isPartialRotation = false;
    float _partialAngle = 0;
    int _vibrato = 10;
    float _elasticity = 1;
    engine::Ref<engine::Transform> transform_;
};

class ScaleIncidentalFun : public BaseIncidentalFun {
    ENGINE_OBJECT(ScaleIncidentalFun, BaseIncidentalFun)
public:
    void PerformInteraction() override;
    // Also puts the initial scale back.
    void StopInteraction() override;

    void SetEase(engine::Ease ease) { _ease = ease; }
    // The target is a factor on the starting scale when relative, and otherwise the size set on
    // all three axes.
    void SetScaleTarget(float target, bool relativeFromStartingScale) {
        _scaleTarget = target;
        _isRelativeFromStartingScale = relativeFromStartingScale;
    }
    void SetScaleTime(float seconds) { _scaleTime = seconds; }
    void SetReset(bool reset, float delay, float time) {
        _reset = reset;
        _resetDelay = delay;
        _resetTime = time;
    }

protected:
    void GetReferences() override;

private:
    void Finish();

    engine::Ease _ease = engine::Ease::OutQuad;
    // Left at 0, the object shrinks to nothing in either mode.
    float _scaleTarget = 0;
    float _scaleTime = 1;
    bool _isRelativeFromStartingScale = false;
    bool _reset = true;
    // The delay and time of the reset have no effect while _reset is false.
    float _resetDelay = 1;
    float _resetTime = 0.5f;
    engine::Ref<engine::Transform> transform_;
    // Holds the scale found by GetReferences; a scale set on the transform later is not picked up.
    engine::Vector3 initialScale_;
};

// The tween library's shake has one randomness form, so the designer's mode is not kept.
class ShakeIncidentalFun : public BaseIncidentalFun {
    ENGINE_OBJECT(ShakeIncidentalFun, BaseIncidentalFun)
public:
    void PerformInteraction() override;
    void StopInteraction() override;

    // Leaves snapping and fade-out as they are; those two have no setter and come from the
    // registered fields.
    void SetShake(float duration, float strength, int vibrate, float randomness) {
        _durationTime = duration;
        _shakeStrength = strength;
        _vibrate = vibrate;
        _randomness = randomness;
    }

protected:
    void GetReferences() override;

private:
    float _durationTime = 1;
    float _shakeStrength = 0.1f;
    float _randomness = 90;
    int _vibrate = 5;
    bool _snapping = false;
    bool _fadeOut = false;
    engine::Ref<engine::Transform> transform_;
};

}  // namespace Tamblin::Interaction::Objects::Performers
