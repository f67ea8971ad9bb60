/*
 * Turns, scales or shakes the object's transform when tapped. Each reaction caches its transform
 * in GetReferences, marks itself as performing, starts a tween and leaves the rest to the
 * completion callback, which clears the mark and unlocks. Stopping completes the tween without
 * that callback, so the stop methods clear the mark themselves. Scaling may chain a second tween
 * that leads back to the starting size.
 */
#include "levels/fun/transform_incidental_fun.h"

#include "engine/content/field_codec.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_effects.h"
#include "engine/tween/tween_shortcuts.h"

namespace Tamblin::Interaction::Objects::Performers {

// Tween callbacks may come after the component is gone.
template <class T>
static auto WhileAlive(T* self, void (T::*method)()) {
    // Captures a Ref instead of the bare pointer and tests it when the callback runs, so a tween
    // that outlives its component ends quietly.
    return [self = engine::Ref<T>(self), method] {
        if (self) (self.get()->*method)();
    };
}

void RotateIncidentalFun::GetReferences() {
    BaseIncidentalFun::GetReferences();
    transform_ = transform();
}

engine::Vector3 RotateIncidentalFun::Axis() const {
    switch (_rotationAxis) {
        case RotationAxis::X:
            return engine::Vector3::right();
        case RotationAxis::Y:
            return engine::Vector3::up();
        case RotationAxis::Z:
            // Z shares the fallback after the switch, which also gives every path a return value.
            break;
    }
    return engine::Vector3::forward();
}

void RotateIncidentalFun::PerformInteraction() {
    if (_isPerforming) StopInteraction();
    _isPerforming = true;
    if (_isPartialRotation) {
        // The punch vector is the axis scaled by the angle, so Z with an angle of 30 gives forward
        // times 30. The number of turns plays no part in this branch.
        engine::TweenPunchRotation(transform_.get(), Axis() * _partialAngle, _rotateTime, _vibrato,
                                   _elasticity)
            ->SetEase(_rotationMode)
            ->OnComplete(WhileAlive(this, &RotateIncidentalFun::Finish));
        // Without this return the whole-turn tween would start on the same transform as well.
        return;
    }
    // Whole turns, relative to where it stands, never the shortest way.
    engine::TweenLocalRotate(transform_.get(), Axis() * (360.0f * _numRotations), _rotateTime,
                             engine::RotateMode::FastBeyond360)
        ->SetRelative()
        ->SetEase(_rotationMode)
        ->OnComplete(WhileAlive(this, &RotateIncidentalFun::Finish));
}

void RotateIncidentalFun::StopInteraction() {
    // Completing puts a whole-turn tween at its end, a multiple of 360 degrees from its start, so
    // repeated taps don't leave the object askew.
    engine::TweenComplete(transform_.get());
    _isPerforming = false;
}

void RotateIncidentalFun::Finish() {
    _isPerforming = false;
    UnlockIncidentalFun();
}

void ScaleIncidentalFun::GetReferences() {
    BaseIncidentalFun::GetReferences();
    transform_ = transform();
    // Taken once, before a tween has changed the scale; both the relative target and the way back
    // are worked out from it.
    initialScale_ = transform_->localScale();
}

void ScaleIncidentalFun::PerformInteraction() {
    if (_isPerforming) StopInteraction();
    _isPerforming = true;
    // From a starting scale of (2, 1, 1), a target of 1.5 gives (3, 1.5, 1.5) when relative and
    // (1.5, 1.5, 1.5) when not. The relative form uses the stored scale, not the current one, so
    // taps don't compound.
    const auto target = _isRelativeFromStartingScale
                            ? initialScale_ * _scaleTarget
                            : engine::Vector3(_scaleTarget, _scaleTarget, _scaleTarget);
    auto self = engine::Ref<ScaleIncidentalFun>(this);
    engine::TweenScale(transform_.get(), target, _scaleTime)->SetEase(_ease)->OnComplete([self] {
        if (!self) return;
        // Without a reset the object keeps its target scale and the reaction is over at once.
        if (!self->_reset) return self->Finish();
        // The mark stays set through the delay and the way back, so a tap in that time still goes
        // through StopInteraction. With the default times the unlock comes after 1 + 1 + 0.5 = 2.5
        // seconds.
        engine::TweenScale(self->transform_.get(), self->initialScale_, self->_resetTime)
            ->SetDelay(self->_resetDelay)
            ->SetEase(self->_ease)
            ->OnComplete(WhileAlive(self.get(), &ScaleIncidentalFun::Finish));
    });
}

void ScaleIncidentalFun::StopInteraction() {
    engine::TweenComplete(transform_.get());
    // Must follow the completion, which would otherwise leave the scale at the end value of the
    // tween. As no callback runs, the stop doesn't start the way back either.
    transform_->SetLocalScale(initialScale_);
    _isPerforming = false;
}

void ScaleIncidentalFun::Finish() {
    _isPerforming = false;
    UnlockIncidentalFun();
}

void ShakeIncidentalFun::GetReferences() {
    BaseIncidentalFun::GetReferences();
    transform_ = transform();
}

void ShakeIncidentalFun::PerformInteraction() {
    if (_isPerforming) StopInteraction();
    _isPerforming = true;
    auto self = engine::Ref<ShakeIncidentalFun>(this);
    engine::TweenShakePosition(transform_.get(), _durationTime, _shakeStrength, _vibrate,
                               _randomness, _snapping, _fadeOut)
        ->OnComplete([self] {
            // The component may have gone during the shake, so its members are touched only after
            // this test.
            if (!self) return;
            self->_isPerforming = false;
            self->UnlockIncidentalFun();
        });
}

void ShakeIncidentalFun::StopInteraction() {
    engine::TweenComplete(transform_.get());
    _isPerforming = false;
}

ENGINE_REGISTER(RotateIncidentalFun, BaseIncidentalFun,
                "Tamblin.Interaction.Objects.Performers.RotateIncidentalFun",
                t.Field("_rotationAxis", &RotateIncidentalFun::_rotationAxis);
                t.Field("_rotateTime", &RotateIncidentalFun::_rotateTime);
                t.Field("_numRotations", &RotateIncidentalFun::_numRotations);
                t.Field("_rotationMode", &RotateIncidentalFun::_rotationMode);
                t.Field("_isPartialRotation", &RotateIncidentalFun::_isPartialRotation);
                t.Field("_partialAngle", &RotateIncidentalFun::_partialAngle);
                t.Field("_vibrato", &RotateIncidentalFun::_vibrato);
                t.Field("_elasticity", &RotateIncidentalFun::_elasticity))
ENGINE_REGISTER(ScaleIncidentalFun, BaseIncidentalFun,
                "Tamblin.Interaction.Objects.Performers.ScaleIncidentalFun",
                t.Field("_ease", &ScaleIncidentalFun::_ease);
                t.Field("_scaleTarget", &ScaleIncidentalFun::_scaleTarget);
                t.Field("_scaleTime", &ScaleIncidentalFun::_scaleTime);
                t.Field("_isRelativeFromStartingScale",
                        &ScaleIncidentalFun::_isRelativeFromStartingScale);
                t.Field("_reset", &ScaleIncidentalFun::_reset);
                t.Field("_resetDelay", &ScaleIncidentalFun::_resetDelay);
                t.Field("_resetTime", &ScaleIncidentalFun::_resetTime))
ENGINE_REGISTER(ShakeIncidentalFun, BaseIncidentalFun,
                "Tamblin.Interaction.Objects.Performers.ShakeIncidentalFun",
                t.Field("_durationTime", &ShakeIncidentalFun::_durationTime);
                t.Field("_shakeStrength", &ShakeIncidentalFun::_shakeStrength);
                t.Field("_randomness", &ShakeIncidentalFun::_randomness);
                t.Field("_vibrate", &ShakeIncidentalFun::_vibrate);
                t.Field("_snapping", &ShakeIncidentalFun::_snapping);
                t.Field("_fadeOut", &ShakeIncidentalFun::_fadeOut))

}  // namespace Tamblin::Interaction::Objects::Performers
