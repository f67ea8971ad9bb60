/*
 * Drives a hero's animator parameters from three sources: movement state read each frame, drag
 * changes, and gesture calls. The controller part wraps the animator and blocks triggers while it
 * is locked or the hero is dragged; bools, floats and TriggerUnsafe pass regardless. Update reads
 * the movement and ground check, then FeedMovement writes the parameters, filtered by the override
 * flags. In manual mode Update does nothing, so callers set the values themselves. Gestures that
 * look or turn go through the looking controller and the movement.
 */
#include "levels/heroes/animation/character_animation_component.h"

#include "engine/animation/animator.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/events/subscribe.h"
#include "engine/log/log.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/scene/transform.h"
#include "levels/heroes/animation/looking_controller.h"
#include "levels/heroes/consts.h"
#include "levels/heroes/movement/character_movement.h"
#include "levels/heroes/movement/ground_check_component.h"
#include "levels/heroes/performers/character_on_drag_action_performer.h"

namespace Tamblin::Levels::Characters::Animation {

using A = AnimationConsts;

// ---- controller ------------------------------------------------------------------------------

void CharacterAnimationController::SetAnimator(engine::Animator* animator) {
    _animator = animator;
}

void CharacterAnimationController::SetDragActionPerformer(
    Game::Interaction::Performers::CharacterOnDragActionPerformer* performer) {
    _dragActionPerformer = performer;
}

// True while locked or while the drag performer reports a drag. Without a performer only the lock
// counts.
bool CharacterAnimationController::IsBlockedFromAnimationTriggering() const {
    if (_isLocked) return true;
    auto* performer = _dragActionPerformer.get();
    return performer && performer->IsBeingDragged();
}

// A trigger asked for while blocked is dropped and not kept for later.
void CharacterAnimationController::Trigger(std::string_view key) {
    if (!IsBlockedFromAnimationTriggering()) TriggerUnsafe(key);
}

// Skips the block check, for actions whose trigger must go out together with a bool that is not
// blocked either, such as StartHosing.
void CharacterAnimationController::TriggerUnsafe(std::string_view key) {
    if (auto* animator = _animator.get()) animator->SetTrigger(key);
}

void CharacterAnimationController::ResetTrigger(std::string_view key) {
    if (auto* animator = _animator.get()) animator->ResetTrigger(key);
}

void CharacterAnimationController::SetBool(std::string_view key, bool value) {
    if (auto* animator = _animator.get()) animator->SetBool(key, value);
}

void CharacterAnimationController::SetFloat(std::string_view key, float value) {
    if (auto* animator = _animator.get()) animator->SetFloat(key, value);
}

// ---- component -------------------------------------------------------------------------------

void CharacterAnimationComponent::SetCharacterMovement(Movement::CharacterMovement* movement) {
    _characterMovement = movement;
}
void CharacterAnimationComponent::SetGroundCheck(Movement::GroundCheckComponent* groundCheck) {
    _groundCheck = groundCheck;
}
void CharacterAnimationComponent::SetLooking(LookingController* looking) {
    _looking = looking;
}
// The six flags matter only while OverrideAnimation is true: each then lets its own parameter
// through, and a false one leaves that parameter to whoever else sets it. With OverrideAnimation
// false, all six parameters are written.
void CharacterAnimationComponent::SetOverrideAnimation(bool overrideAnimation, bool moving,
                                                       bool runSpeedFactor, bool runSpeedMultiplier,
                                                       bool forcedGround, bool grounded,
                                                       bool pickedUp) {
    OverrideAnimation = overrideAnimation;
    _isMovingAnim = moving;
    _runSpeedFactorAnim = runSpeedFactor;
    _runSpeedMultiplierAnim = runSpeedMultiplier;
    _isForcedGroundAnim = forcedGround;
    _isGroundedAnim = grounded;
    _isPickedUpAnim = pickedUp;
}

void CharacterAnimationComponent::Start() {
    auto* drag = _dragActionPerformer.get();
    // The subscription needs all three; if one is missing, drag changes do not reach the animator.
    if (!_characterMovement || !_groundCheck || !drag) return;
    using Game::Interaction::Performers::CharacterOnDragActionPerformer;
    dragSubscription_ =
        engine::Subscribe(drag, &CharacterOnDragActionPerformer::AddOnDragChangedEvent,
                          &CharacterOnDragActionPerformer::RemoveOnDragChangedEvent,
                          CharacterOnDragActionPerformer::OnDragChanged(
                              this, &CharacterAnimationComponent::OnDragChanged));
}

void CharacterAnimationComponent::OnDestroy() {
    // Unsubscribed before the base teardown, so no drag event arrives at a half-destroyed
    // component.
    dragSubscription_.Reset();
    ComponentBase::OnDestroy();
}

// The event's value is ignored and the performer asked instead, so the flag shows its present
// state and is false once the performer is gone.
void CharacterAnimationComponent::OnDragChanged(bool) {
    auto* drag = _dragActionPerformer.get();
    SetBool(A::IsBeingDragged, drag && drag->IsBeingDragged());
}

void CharacterAnimationComponent::FeedMovement(bool moving, float speed, float multiplier,
                                               bool forced) {
    const bool all = !OverrideAnimation;
    if (all || _isMovingAnim) SetBool(A::IsMoving, moving);
    if (all || _runSpeedFactorAnim) SetFloat(A::RunSpeedFactor, speed);
    if (all || _runSpeedMultiplierAnim) SetFloat(A::RunSpeedMultiplier, multiplier);
    if (all || _isForcedGroundAnim) SetBool(A::IsForcedGrounded, forced);
    if (all || _isGroundedAnim) SetBool(A::IsGrounded, _isGrounded);
    if (all || _isPickedUpAnim) SetBool(A::IsVorboPickedUpLooping, !_isGrounded);
}

void CharacterAnimationComponent::Update() {
    auto* movement = _characterMovement.get();
    // Manual mode also halts the mouth movement and the hosing check below, not just the movement
    // parameters.
    if (_manualTriggersOnly || !movement) return;
    const bool moving = movement->IsMoving() || movement->HasVelocity();
    const bool forced = movement->IsForcedGrounded();
    const float speed = movement->CurrentRunSpeedNormalized();
    const float multiplier = movement->RunSpeedMultiplier();
    auto* groundCheck = _groundCheck.get();
    // Airborne only when a ground check exists, the ground is not forced and the check says no; a
    // hero without a check always counts as grounded.
    _isGrounded = !groundCheck || forced || groundCheck->IsGrounded();
    FeedMovement(moving, speed, multiplier, forced);
    if (!IsVorbo) return;
    // A hero that starts to run drops the hose and the cleaning.
    if (moving && speed > 0.25f) {
        // Runs on every frame above the limit: a normalized speed of 0.3 stops both, exactly 0.25
        // stops neither.
        StopHosing();
        StopCleaning();
    }
    AdvanceMouthMovement();
}

void CharacterAnimationComponent::SetManualOverride(bool value) {
    // Switching on and switching off both feed a standing hero, so no running pose stays behind.
    // After switching off, the next Update writes the real values again.
    _manualTriggersOnly = value;
    auto* movement = _characterMovement.get();
    FeedMovement(false, 0.0f, movement ? movement->RunSpeedMultiplier() : 0.0f,
                 movement && movement->IsForcedGrounded());
}

// Writes past the override flags. Outside manual mode, the next Update may overwrite it.
void CharacterAnimationComponent::SetIsGrounded(bool isGrounded) {
    SetBool(A::IsGrounded, isGrounded);
}

void CharacterAnimationComponent::SetCurrentSpeed(float speed) {
    // The flag has a small dead zone while the factor is passed as given: a speed of 0.005 gives
    // not moving with a factor of 0.005.
    SetBool(A::IsMoving, speed >= 0.01f);
    SetFloat(A::RunSpeedFactor, speed);
}

// Only sets up the movement; AdvanceMouthMovement plays it frame by frame. A new call replaces a
// running one and begins at the curve's start.
void CharacterAnimationComponent::DoMouthMovement(const engine::AnimationCurve& mouthMovement,
                                                  float mouthMovementDuration) {
    if (mouthMovementDuration <= 0.0f) {
        // Nothing to follow; a running movement closes the mouth on its next step.
        if (_currentMouthMovementCurve) _currentMouthMovementTimer = 1.0f;
        // With a curve running, the timer of 1 is now past the maximum of 0, which
        // AdvanceMouthMovement takes as the end before it would divide by 0.
        _currentMouthMovementTimeMax = 0.0f;
        return;
    }
    _currentMouthMovementCurve = mouthMovement;
    _currentMouthMovementTimer = 0.0f;
    _currentMouthMovementTimeMax = mouthMovementDuration;
}

void CharacterAnimationComponent::AdvanceMouthMovement() {
    if (!_currentMouthMovementCurve) return;
    if (_currentMouthMovementTimer > _currentMouthMovementTimeMax) {
        // Writes a final 0 so the mouth closes even if the curve ends above it, then drops the
        // curve.
        SetFloat(A::MouthSpeaking, 0.0f);
        _currentMouthMovementCurve.reset();
        return;
    }
    // Elapsed time is scaled to the range 0 to 1 for the curve: 0.5 seconds into a movement of 2
    // gives 0.25. The curve's result is clamped to 0 to 1 as well.
    const float t = _currentMouthMovementTimer / _currentMouthMovementTimeMax;
    SetFloat(A::MouthSpeaking, engine::Mathf::Clamp01(_currentMouthMovementCurve->Evaluate(t)));
    _currentMouthMovementTimer += engine::Time::deltaTime();
}

// Looks in either case, but turns the body only when the target lies further off the forward
// direction than the limit: with a limit of 45, an angle of 60 turns and looks, while 45 only
// looks.
void CharacterAnimationComponent::SetTemporaryLookingWithRotationIfNecessary(
    engine::Transform* targetTransform, float maxAngleDelta) {
    if (IsBlockedFromAnimationTriggering() || !targetTransform) return;
    const engine::Vector3 toTarget = targetTransform->position() - transform()->position();
    const float angle = engine::Vector3::Angle(transform()->forward(), toTarget);
    if (angle > maxAngleDelta)
        if (auto* movement = _characterMovement.get())
            movement->RotateTowardPosition(targetTransform->position());
    if (auto* looking = _looking.get())
        looking->SetTemporaryObjectOfInterest(targetTransform, kLookSeconds);
}

// Unlike the method above, passes a null target on to the looking controller and never turns the
// body.
void CharacterAnimationComponent::LookAtTarget(engine::Transform* target) {
    if (IsBlockedFromAnimationTriggering()) return;
    if (auto* looking = _looking.get()) looking->SetTemporaryObjectOfInterest(target, kLookSeconds);
}

void CharacterAnimationComponent::TriggerSurprise(engine::Transform* target, float delay) {
    if (IsBlockedFromAnimationTriggering()) return;
    SurpriseAsync(engine::Ref<engine::Transform>(target), delay).Forget();
}

// Looks and turns at once, waits the delay, then triggers. Without a target there is no look and
// no wait. Trigger checks the block again, so a drag that begins during the delay suppresses the
// surprise.
engine::Task<> CharacterAnimationComponent::SurpriseAsync(engine::Ref<engine::Transform> target,
                                                          float delay) {
    try {
        if (auto* t = target.get()) {
            if (auto* looking = _looking.get())
                looking->SetTemporaryObjectOfInterest(t, kLookSeconds);
            if (auto* movement = _characterMovement.get())
                movement->RotateTowardPosition(t->position());
            // The wait is tied to the component's destruction, so the trigger after it does not
            // run on a destroyed component.
            if (delay != 0.0f)
                co_await engine::Task<>::Delay(delay, engine::DelayType::DeltaTime,
                                               OnDestroyCancelToken());
        }
        Trigger(A::Surprise);
    } catch (const engine::OperationCanceledException&) {
    } catch (const std::exception& e) {
        // Nobody awaits the task, so errors are logged here; a cancelled wait ends quietly above.
        engine::Debug::LogError(e.what(), this);
    }
}

// ---- gestures --------------------------------------------------------------------------------

void CharacterAnimationComponent::PushButton() {
    Trigger(A::PushButton);
}
void CharacterAnimationComponent::DoHeroPose() {
    Trigger(A::HeroPose);
}
void CharacterAnimationComponent::DoNegative() {
    Trigger(A::Negative);
}
void CharacterAnimationComponent::PlayPortalFall() {
    Trigger(A::PortalFall);
}
void CharacterAnimationComponent::WaveAt(engine::Transform* target) {
    if (IsBlockedFromAnimationTriggering()) return;
    SetTemporaryLookingWithRotationIfNecessary(target, kLookAngle);
    LookAtTarget(target);
    Trigger(A::Wave);
}
void CharacterAnimationComponent::StuckInSlime() {
    Trigger(A::StuckInSlime);
}
void CharacterAnimationComponent::HoldDoorOpen() {
    SetBool(A::IsHoldingDoorOpen, true);
}
// Clears both door flags, so it also ends a hold begun with PibboHoldDoorOpenV2(true).
void CharacterAnimationComponent::LetGoOfDoor() {
    SetBool(A::IsHoldingDoorOpen, false);
    SetBool(A::PibboHoldDoorOpenV2, false);
}
// A bool, not a trigger: it is set even while the hero is dragged and lasts until the matching
// drop.
void CharacterAnimationComponent::PickUpHeavyObject() {
    SetBool(A::IsHolding, true);
}
void CharacterAnimationComponent::DropHeavyObject() {
    SetBool(A::IsHolding, false);
}
void CharacterAnimationComponent::PickUpSmallObject() {
    SetBool(A::IsHoldingRightArm, true);
}
void CharacterAnimationComponent::DropSmallObject() {
    SetBool(A::IsHoldingRightArm, false);
}
void CharacterAnimationComponent::JumpStart() {
    Trigger(A::JumpStart);
}
void CharacterAnimationComponent::JumpLand() {
    Trigger(A::JumpLand);
}
void CharacterAnimationComponent::DoShowObject() {
    Trigger(A::ShowObject);
}
void CharacterAnimationComponent::SmallCheer() {
    Trigger(A::SmallCheer);
}
void CharacterAnimationComponent::Laugh(engine::Transform* target) {
    if (IsBlockedFromAnimationTriggering()) return;
    // A target is optional: without one the hero laughs where it stands.
    if (target) SetTemporaryLookingWithRotationIfNecessary(target, kLookAngle);
    Trigger(A::Laugh);
}
void CharacterAnimationComponent::CallForHelp() {
    Trigger(A::CallForHelp);
}
void CharacterAnimationComponent::SlimeGrab() {
    Trigger(A::SlimeGrab);
}
void CharacterAnimationComponent::SlimePull(bool isBeingPulled) {
    SetBool(A::SlimePull, isBeingPulled);
}
void CharacterAnimationComponent::Lost(bool isLost) {
    SetBool(A::IsLost, isLost);
}
void CharacterAnimationComponent::Celebrate() {
    Trigger(A::Celebrate);
}
void CharacterAnimationComponent::DoSad() {
    SetBool(A::IsSad, true);
}
void CharacterAnimationComponent::StopSad() {
    SetBool(A::IsSad, false);
}
void CharacterAnimationComponent::ZinniGrabWithStretchyArms(bool isGrabbing) {
    // The trigger skips the block, so it cannot be lost while the pulling flag is set; letting go
    // only clears the flag.
    if (isGrabbing) TriggerUnsafe(A::StretchyArmsGrab);
    SetBool(A::IsStretchyArmsPulling, isGrabbing);
}
void CharacterAnimationComponent::ZinniFly(bool isFlying) {
    SetBool(A::IsZinniFlyingIdle, isFlying);
}
void CharacterAnimationComponent::ZinniAdmireFlower() {
    Trigger(A::ZinniFlower);
}
void CharacterAnimationComponent::ZinniDoSmash() {
    Trigger(A::ZinniSmash);
}
void CharacterAnimationComponent::PibboDoConfettis() {
    Trigger(A::PibboConfetti);
}
void CharacterAnimationComponent::PibboDoBubbles() {
    Trigger(A::PibboBubbles);
}
void CharacterAnimationComponent::PibboDoLaser() {
    Trigger(A::PibboLaser);
}
// No toothbrush animation exists: the confetti stands in.
void CharacterAnimationComponent::PibboDoToothbrush() {
    engine::Debug::LogWarning("Should do toothbrush", this);
    Trigger(A::PibboConfetti);
}
void CharacterAnimationComponent::PibboDoSkate(bool value) {
    SetBool(A::IsPibboSkating, value);
}
void CharacterAnimationComponent::PibboHoldDoorOpenV2(bool value) {
    SetBool(A::PibboHoldDoorOpenV2, value);
}
void CharacterAnimationComponent::PibboDoCrayon() {
    Trigger(A::PibboCrayon);
}
void CharacterAnimationComponent::PibboOpenDoorUnique() {
    Trigger(A::PibboOpenDoorV2);
}
void CharacterAnimationComponent::DoBunjoHammer() {
    Trigger(A::BunjoHandyHammerHand);
}
void CharacterAnimationComponent::EatCookie() {
    Trigger(A::BunjoEatCookie);
}
// The trigger skips the block so that it and the flag are set together; Update calls StopHosing
// when a hero with IsVorbo set runs.
void CharacterAnimationComponent::StartHosing() {
    TriggerUnsafe(A::HoseStart);
    SetBool(A::IsHosing, true);
}
void CharacterAnimationComponent::StopHosing() {
    // Clears a start trigger the animator has not used yet, which could otherwise start the hosing
    // after it was stopped.
    ResetTrigger(A::HoseStart);
    SetBool(A::IsHosing, false);
}
void CharacterAnimationComponent::StartCleaning() {
    TriggerUnsafe(A::CleaningStart);
    SetBool(A::IsCleaning, true);
}
void CharacterAnimationComponent::StopCleaning() {
    ResetTrigger(A::CleaningStart);
    SetBool(A::IsCleaning, false);
}
void CharacterAnimationComponent::StartDancing() {
    SetBool(A::IsDancing, true);
}
void CharacterAnimationComponent::StopDancing() {
    SetBool(A::IsDancing, false);
}
// The instrument flags are independent: starting one does not clear another, so the caller ends
// each with false.
void CharacterAnimationComponent::PlayKeyboard(bool play) {
    SetBool(A::IsKeyboardPlaying, play);
}
void CharacterAnimationComponent::PlayDrums(bool play) {
    SetBool(A::IsDrumsPlaying, play);
}
void CharacterAnimationComponent::PlayGuitar(bool play) {
    SetBool(A::IsGuitarPlaying, play);
}
// The touch gestures are one-shot triggers and, unlike the playing flags above, are dropped while
// the hero is locked or dragged.
void CharacterAnimationComponent::PerformGuitarOnTouch() {
    Trigger(A::GuitarOnTouch);
}
void CharacterAnimationComponent::PerformKeyboardOnTouch() {
    Trigger(A::KeyboardOnTouch);
}
void CharacterAnimationComponent::PerformDrumsOnTouch() {
    Trigger(A::DrumsOnTouch);
}
void CharacterAnimationComponent::PerformSpecialTap() {
    Trigger(A::SpecialTap);
}

// Movement is injected as required, the ground check and drag performer as optional. The animator
// and looking controller come as fields, the latter under the key "Looking".
ENGINE_REGISTER(CharacterAnimationController, QXVCore::Harrowfen::Components::ComponentBase,
                "Tamblin.Levels.Characters.Animation.CharacterAnimationController",
                t.InjectOptional("_dragActionPerformer",
                                 &CharacterAnimationController::_dragActionPerformer);
                t.Field("_animator", &CharacterAnimationController::_animator))

ENGINE_REGISTER(CharacterAnimationComponent, CharacterAnimationController,
                "Tamblin.Levels.Characters.Animation.CharacterAnimationComponent",
                t.Field("_manualTriggersOnly", &CharacterAnimationComponent::_manualTriggersOnly);
                t.Field("Looking", &CharacterAnimationComponent::_looking);
                t.Field("IsVorbo", &CharacterAnimationComponent::IsVorbo);
                t.Field("OverrideAnimation", &CharacterAnimationComponent::OverrideAnimation);
                t.Field("_isMovingAnim", &CharacterAnimationComponent::_isMovingAnim);
                t.Field("_runSpeedFactorAnim", &CharacterAnimationComponent::_runSpeedFactorAnim);
                t.Field("_runSpeedMultiplierAnim",
                        &CharacterAnimationComponent::_runSpeedMultiplierAnim);
                t.Field("_isForcedGroundAnim", &CharacterAnimationComponent::_isForcedGroundAnim);
                t.Field("_isGroundedAnim", &CharacterAnimationComponent::_isGroundedAnim);
                t.Field("_isPickedUpAnim", &CharacterAnimationComponent::_isPickedUpAnim);
                t.Inject("_characterMovement", &CharacterAnimationComponent::_characterMovement);
                t.InjectOptional("_groundCheck", &CharacterAnimationComponent::_groundCheck))

}  // namespace Tamblin::Levels::Characters::Animation
