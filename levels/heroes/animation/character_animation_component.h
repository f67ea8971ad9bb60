#pragma once
// The hero's front to its animator. Each frame it feeds the animator the movement state (moving,
// run speed, grounded, picked up) and moves the mouth along the curve of the line being spoken;
// it turns body and head toward things to look at, and offers the gestures activities call by
// name, each one animator trigger or switch. Guarded triggers do nothing while the hero's
// gestures are locked or the hero is dragged; switches and unguarded triggers always act.
#include <optional>
#include <string_view>

#include "core/views/component_base.h"
#include "engine/animation/animation_curve.h"
#include "engine/core/object.h"
#include "engine/events/subscription.h"
#include "engine/tasks/task.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine
namespace Game::Interaction::Performers {
class CharacterOnDragActionPerformer;
}
namespace Tamblin::Levels::Characters::Movement {
class CharacterMovement;
class GroundCheckComponent;
}  // namespace Tamblin::Levels::Characters::Movement

namespace Tamblin::Levels::Characters::Animation {

class LookingController;

class CharacterAnimationController : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(CharacterAnimationController, QXVCore::Harrowfen::Components::ComponentBase)
public:
    // Locked, or the drag performer reports the hero dragged.
    bool IsBlockedFromAnimationTriggering() const;
    // Nothing while blocked.
    void Trigger(std::string_view key);
    void TriggerUnsafe(std::string_view key);
    void ResetTrigger(std::string_view key);
    void SetBool(std::string_view key, bool value);
    void SetFloat(std::string_view key, float value);

    void SetAnimator(engine::Animator* animator);
    engine::Animator* Animator() const { return _animator.get(); }
    void SetDragActionPerformer(
        Game::Interaction::Performers::CharacterOnDragActionPerformer* performer);

protected:
    engine::Ref<Game::Interaction::Performers::CharacterOnDragActionPerformer> _dragActionPerformer;
    engine::Ref<engine::Animator> _animator;
    bool _isLocked = false;
};

class CharacterAnimationComponent : public CharacterAnimationController {
    ENGINE_OBJECT(CharacterAnimationComponent, CharacterAnimationController)
public:
    static constexpr float kLookSeconds = 2.5f;
    static constexpr float kLookAngle = 15.0f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Lock() { _isLocked = true; }
    void Unlock() { _isLocked = false; }
    bool IsLocked() const { return _isLocked; }
    // Stores the flag, then rests the movement parameters once.
    void SetManualOverride(bool value);
    bool IsManualOverride() const { return _manualTriggersOnly; }
    // The designer's flag, for scenes built in code.
    void SetManualTriggersOnly(bool value) { _manualTriggersOnly = value; }

    void SetIsGrounded(bool isGrounded);
    void SetCurrentSpeed(float speed);
    // "MouthSpeaking" follows the curve over the duration, then goes to 0. A duration of 0 or
    // less moves nothing. A new call replaces the running one.
    void DoMouthMovement(const engine::AnimationCurve& mouthMovement, float mouthMovementDuration);
    // Unless blocked: turns the body toward the target when it is more than maxAngleDelta
    // degrees off the hero's forward direction, and the head looks at it for 2.5 s.
    void SetTemporaryLookingWithRotationIfNecessary(engine::Transform* targetTransform,
                                                    float maxAngleDelta);
    void LookAtTarget(engine::Transform* target);
    // Started, not awaited; blocked is tested once, at the start.
    void TriggerSurprise(engine::Transform* target, float delay);

    // Gestures.
    void PushButton();
    void DoHeroPose();
    void DoNegative();
    void PlayPortalFall();
    void WaveAt(engine::Transform* target);
    void StuckInSlime();
    void HoldDoorOpen();
    void LetGoOfDoor();
    void PickUpHeavyObject();
    void DropHeavyObject();
    void PickUpSmallObject();
    void DropSmallObject();
    void JumpStart();
    void JumpLand();
    void DoShowObject();
    void SmallCheer();
    void Laugh(engine::Transform* target);
    void CallForHelp();
    void SlimeGrab();
    void SlimePull(bool isBeingPulled);
    void Lost(bool isLost);
    void Celebrate();
    void DoSad();
    void StopSad();
    void ZinniGrabWithStretchyArms(bool isGrabbing);
    void ZinniFly(bool isFlying);
    void ZinniAdmireFlower();
    void ZinniDoSmash();
    void PibboDoConfettis();
    void PibboDoBubbles();
    void PibboDoLaser();
    void PibboDoToothbrush();
    void PibboDoSkate(bool value);
    void PibboHoldDoorOpenV2(bool value);
    void PibboDoCrayon();
    void PibboOpenDoorUnique();
    void DoBunjoHammer();
    void EatCookie();
    void StartHosing();
    void StopHosing();
    void StartCleaning();
    void StopCleaning();
    void StartDancing();
    void StopDancing();
    void PlayKeyboard(bool play);
    void PlayDrums(bool play);
    void PlayGuitar(bool play);
    void PerformGuitarOnTouch();
    void PerformKeyboardOnTouch();
    void PerformDrumsOnTouch();
    void PerformSpecialTap();

    LookingController* Looking() const { return _looking.get(); }
    void SetLooking(LookingController* looking);
    void SetCharacterMovement(Movement::CharacterMovement* movement);
    void SetGroundCheck(Movement::GroundCheckComponent* groundCheck);
    void SetIsVorbo(bool value) { IsVorbo = value; }
    // Feeds only the parameters whose flag is set (moving, run speed factor, run speed
    // multiplier, forced grounded, grounded, picked up).
    void SetOverrideAnimation(bool overrideAnimation, bool moving, bool runSpeedFactor,
                              bool runSpeedMultiplier, bool forcedGround, bool grounded,
                              bool pickedUp);

private:
    // Sets the movement parameters in their order, each only when its override flag allows.
    void FeedMovement(bool moving, float speed, float multiplier, bool forced);
    void AdvanceMouthMovement();
    void OnDragChanged(bool isBeingDragged);
    engine::Task<> SurpriseAsync(engine::Ref<engine::Transform> target, float delay);

    bool _manualTriggersOnly = false;
    engine::Ref<Movement::CharacterMovement> _characterMovement;
    engine::Ref<Movement::GroundCheckComponent> _groundCheck;
    engine::Ref<LookingController> _looking;
    bool IsVorbo = true;
    bool OverrideAnimation = false;
    bool _isMovingAnim = false;
    bool _runSpeedFactorAnim = false;
    bool _runSpeedMultiplierAnim = false;
    bool _isForcedGroundAnim = false;
    bool _isGroundedAnim = false;
    bool _isPickedUpAnim = false;
    bool _isGrounded = false;
    std::optional<engine::AnimationCurve> _currentMouthMovementCurve;
    float _currentMouthMovementTimer = 0.0f;
    float _currentMouthMovementTimeMax = 0.0f;
    engine::Subscription dragSubscription_;
};

}  // namespace Tamblin::Levels::Characters::Animation
