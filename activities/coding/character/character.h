#pragma once
// The coding hero: its root view (animator wrapper, movement toolkit, model, state machine,
// gear, the point it looks at while waiting, and the three events that say how a run ended),
// the timings and eases of each kind of move, the moves themselves as tweens the states can
// extend, the turning gear shown while the hero waits, and that point of interest.
#include <functional>
#include <memory>
#include <vector>

#include "activities/coding/flow/selected_info.h"
#include "engine/di/factory.h"
#include "engine/events/event.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {
class Animator;
class ParticleSystem;
class Renderer;
class Transform;
}  // namespace engine
namespace Tamblin::Levels::Characters::Animation {
class LookingController;
}

namespace Game::Levels::Activities::VorboCoding::Coding::Character::StateMachine::Core {
class StateMachine;
}

namespace Game::Levels::Activities::VorboCoding::Coding {

class MovingObjectOfInterest;

namespace Character {

struct AnimationSettings {
    ENGINE_STRUCT(AnimationSettings)
public:
    float duration = 1;
    engine::Ease ease = engine::Ease::Linear;
};
struct MoveAnimationSettings : AnimationSettings {
    ENGINE_STRUCT(MoveAnimationSettings)
};
struct JumpAnimationSettings : AnimationSettings {
    ENGINE_STRUCT(JumpAnimationSettings)
public:
    float jumpHeight = 1;
};
struct BumpAnimationSettings : AnimationSettings {
    ENGINE_STRUCT(BumpAnimationSettings)
public:
    float bumpAnimationDuration = 0;
    float nearObstaclePositionOffset = 0;
};
struct LookAtObjectAnimationSettings : AnimationSettings {
    ENGINE_STRUCT(LookAtObjectAnimationSettings)
};
struct WinAnimationSettings : AnimationSettings {
    ENGINE_STRUCT(WinAnimationSettings)
public:
    float behindPrizePositionOffset = 0.5f;
    float nearPrizePositionOffset = 0.5f;
    float prizePushOffset = 0.18f;
    float prizeCollectDelay = 0;
    float prizeInteractDelay = 0;
};
struct TeleportationAnimationSettings : AnimationSettings {
    ENGINE_STRUCT(TeleportationAnimationSettings)
public:
    float depth = 0;
    float delayBeforeMoving = 0;
};

class CharacterAnimationSettings : public engine::GameBehaviour {
    ENGINE_OBJECT(CharacterAnimationSettings, engine::GameBehaviour)
public:
    MoveAnimationSettings move;
    JumpAnimationSettings jump;
    BumpAnimationSettings bump;
    LookAtObjectAnimationSettings lookAt;
    WinAnimationSettings win;
    TeleportationAnimationSettings teleport;
};

// The model's animator by the game's trigger names.
class CharacterAnimator : public engine::GameBehaviour {
    ENGINE_OBJECT(CharacterAnimator, engine::GameBehaviour)
public:
    void TriggerIdle() { Trigger("idle"); }
    void TriggerWalk() { Trigger("move"); }
    void TriggerSmash() { Trigger("attackSmash"); }
    void TriggerSad() { Trigger("fail"); }
    void TriggerCelebrate() { Trigger("cheer"); }
    void TriggerWaveUp() { Trigger("Wave"); }
    void TriggerPoint() { Trigger("Point"); }
    void TriggerBlocked() { Trigger("Blocked"); }
    void TriggerJump() { Trigger("Jump"); }
    void TriggerLand() { Trigger("Land"); }
    void TriggerSpin() { Trigger("Spin"); }
    void TriggerSwitch() { Trigger("Switch"); }
    void SetAvailability(bool enabled);
    void SetPause(bool paused);

    engine::Animator* Animator() const { return animator.get(); }
    void SetAnimator(engine::Animator* value);

private:
    void Trigger(const char* name);

    engine::Ref<engine::Animator> animator;
};

class CharacterView;

// The hero's moves in world space; each returns what it starts, for callers to extend or kill.
class CharacterMovement : public engine::GameBehaviour {
    ENGINE_OBJECT(CharacterMovement, engine::GameBehaviour)
public:
    using Callback = std::function<void()>;

    // One move a position; the callback at the start of each.
    engine::SequencePtr Walk(const std::vector<engine::Vector3>& positions, Callback perTile);
    engine::TweenPtr Walk(const engine::Vector3& end, Callback onEnd);
    engine::TweenPtr HalfwayMove(const engine::Vector3& end, Callback onEnd);
    engine::TweenPtr MoveToCenterOnWin(const engine::Vector3& end, Callback onEnd);
    engine::SequencePtr Jump(const engine::Vector3& end, Callback onEnd);
    // Out and back twice; the callback at each arrival.
    engine::SequencePtr Bump(const engine::Vector3& end, Callback onArrival);
    // Sinks, comes up at the end; `onRise` as the rise starts.
    engine::SequencePtr Spin(const engine::Vector3& end, Callback onRise, Callback onEnd);
    // Turns at once to face the point, world up as up.
    void Rotate(const engine::Vector3& point);

    CharacterAnimationSettings* Settings() const { return settings.get(); }
    void SetSettings(CharacterAnimationSettings* value);

private:
    engine::TweenPtr Move(const engine::Vector3& end, float duration, engine::Ease ease,
                          Callback onEnd);
    engine::Transform* Root() const;

    engine::Ref<CharacterView> view;
    engine::Ref<CharacterAnimationSettings> settings;
};

// A gear turning over the waiting hero, faded in and out with the waiting effects.
class CharacterGearController : public engine::GameBehaviour {
    ENGINE_OBJECT(CharacterGearController, engine::GameBehaviour)
public:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void SetAvailability(bool status);
    float GearAngle() const { return gearAngle_; }
    // Set in content; set directly where there is none.
    void SetGear(bool active, engine::Renderer* gearRenderer, engine::Renderer* outline);

private:
    bool isActive = false;
    engine::Ref<engine::Renderer> gear;
    engine::Ref<engine::Renderer> gearOutline;
    float rotatingGearSpeed = 0.2f;
    float fadeDuration = 1;
    engine::Ease fadeEase = engine::Ease::Linear;
    engine::Ref<engine::Transform> gearTransform_;
    engine::Ref<engine::Transform> outlineTransform_;
    float gearAngle_ = 0;
    engine::Vector3 initialEuler_;
    bool available_ = false;
    engine::SequencePtr fade_;
};

class CharacterView : public engine::GameBehaviour {
    ENGINE_OBJECT(CharacterView, engine::GameBehaviour)
public:
    using Factory = engine::PlaceholderFactory<CharacterView*>;

    engine::Event<> OnFailed;
    engine::Event<> OnPrizeCollected;
    engine::Event<> OnChallengeCompleted;

    // The machine takes the hero and enters its waiting state.
    void Init();
    void SetWaitingEffectsAvailability(bool value);
    void ResetStates();

    CharacterType Character() const { return character; }
    CharacterAnimator* Animator() const { return animator.get(); }
    CharacterMovement* Movement() const { return movement.get(); }
    engine::Transform* Model() const { return model.get(); }
    engine::ParticleSystem* RespawnParticles() const { return respawnParticles.get(); }
    StateMachine::Core::StateMachine* Machine() const { return stateMachine.get(); }
    MovingObjectOfInterest* ObjectOfInterest() const { return objectOfInterest.get(); }
    // Set in content; set directly where there is none.
    void SetParts(CharacterType type, CharacterAnimator* animatorWrapper,
                  CharacterMovement* toolkit, engine::Transform* visibleModel,
                  StateMachine::Core::StateMachine* machine);

private:
    CharacterType character = CharacterType::Bunjo;
    engine::Ref<CharacterAnimator> animator;
    engine::Ref<CharacterMovement> movement;
    engine::Ref<engine::Transform> model;
    engine::Ref<engine::ParticleSystem> respawnParticles;
    engine::Ref<StateMachine::Core::StateMachine> stateMachine;
    engine::Ref<MovingObjectOfInterest> objectOfInterest;
    engine::Ref<CharacterGearController> gearController;
    engine::Ref<Tamblin::Levels::Characters::Animation::LookingController> lookingController;
};

}  // namespace Character

using Character::CharacterView;

// The invisible point the waiting hero looks at.
class MovingObjectOfInterest : public engine::GameBehaviour {
    ENGINE_OBJECT(MovingObjectOfInterest, engine::GameBehaviour)
public:
    void Awake() override;
    void OnDestroy() override;
    // Back to where it was made, or 10 units up from there.
    void Move(bool toInitial);
    const engine::Vector3& InitialPosition() const { return initialPos_; }

private:
    engine::Ref<Character::CharacterAnimationSettings> settings;
    engine::TweenPtr tween_;
    engine::Vector3 initialPos_;
};

}  // namespace Game::Levels::Activities::VorboCoding::Coding
