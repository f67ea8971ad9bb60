/*
 * Drives a figure's fishing and swimming animations, mostly by writing animator flags and triggers
 * as a state is entered. The fishing idles and play-throughs carry a Steps record filled in by
 * their constructors: ApplySteps() writes it out on entry, and ClearOnDrag() takes the fishing
 * flags back before the base class handles a drag. Play-throughs also measure their clip on entry
 * and are given the state that follows. The swimming states write to the animator directly. A flag
 * outlives the state that set it, so a state that leaves one alone inherits the earlier value.
 */
#include "sandbox/character/states/fishing_swimming_states.h"

#include "core/extensions/vimmet_utils.h"
#include "engine/animation/animator.h"
#include "engine/content/field_codec.h"
#include "engine/scene/transform.h"
#include "sandbox/character/animation_id.h"
#include "sandbox/character/base_tokkel_animator.h"
#include "sandbox/character/tokkel.h"

namespace Tamblin::Character::States {

namespace {

int Hash(const char* name) {
    return engine::Animator::StringToHash(name);
}

using Steps = FishingAnimationStates::Steps;

// 1 sets the flag and 0 clears it; -1 skips the call, so the value from the state before stays.
void SetFlag(BaseTokkelAnimator* animator, int flag, int value) {
    if (value >= 0) animator->SetBool(flag, value != 0);
}

// What every fishing state does on entry, in the Part's order of flags.
void ApplySteps(const Steps& steps, BaseTokkelAnimator* animator, Tokkel* tokkel) {
    if (steps.idle >= 0) animator->SetIsIdle(steps.idle != 0);
    if (steps.sitting >= 0) animator->SetIsSitting(steps.sitting != 0);
    // There is no "leave alone" value here: a record that doesn't set lookAround turns looking
    // around off, as the play-throughs below do.
    tokkel->SetCanLookAround(steps.lookAround);
    SetFlag(animator, FishingAnimationStates::IsHoldingFishingRod(), steps.holdingRod);
    SetFlag(animator, FishingAnimationStates::IsFishing(), steps.fishing);
    SetFlag(animator, FishingAnimationStates::HasBite(), steps.bite);
    // Fired last, so the flags already hold this state's values when the trigger is set.
    if (steps.trigger) animator->SetTrigger(steps.trigger, true, steps.resetTime);
}

// IsFishing goes off even if this state never set it. HasBite is cleared only for records that say
// so, which are those of states that can have it on.
void ClearOnDrag(const Steps& steps, BaseTokkelAnimator* animator) {
    animator->SetBool(FishingAnimationStates::IsFishing(), false);
    if (steps.dragClearsBite) animator->SetBool(FishingAnimationStates::HasBite(), false);
}

// Base record for a clip that plays once: idle off, other flags left at -1, so a constructor adds
// just what its clip needs. The state measured and the trigger fired are separate names:
// FishingSurprised measures "Fishing-Surprised" but fires "Freak".
Steps PlayThrough(const char* state, const char* trigger, float reset, bool clearsBite) {
    Steps steps;
    steps.animatorState = Hash(state);
    steps.trigger = Hash(trigger);
    steps.resetTime = reset;
    steps.idle = 0;
    steps.dragClearsBite = clearsBite;
    return steps;
}

}  // namespace

int FishingAnimationStates::IsFishing() {
    // A static local is filled on the first call, so the hash doesn't depend on the start-up order
    // of globals in other files.
    static const int hash = Hash("IsFishing");
    return hash;
}
int FishingAnimationStates::HasBite() {
    static const int hash = Hash("HasBite");
    return hash;
}
int FishingAnimationStates::IsHoldingFishingRod() {
    static const int hash = Hash("IsHoldingFishingRod");
    return hash;
}

// --- the idle-like ones ---

void FishingAnimationStates::FishingIdleBase::HandleEnter() {
    ApplySteps(steps_, animator, tokkel);
}

void FishingAnimationStates::FishingIdleBase::HandleDragBegin(engine::PointerEventData* data) {
    // Flags first, then the drag. The call names AbstractTokkelState directly and so passes over
    // IdleState.
    ClearOnDrag(steps_, animator);
    AbstractTokkelState::HandleDragBegin(data);
}

FishingAnimationStates::FishingHoldingRodIdle::FishingHoldingRodIdle()
    : FishingIdleBase([] {
          // The lambda is called on the spot because the base class needs the finished record
          // before it can be constructed. HasBite is cleared on entry, so dragClearsBite can keep
          // its default.
          Steps steps;
          steps.idle = 1;
          steps.lookAround = true;
          steps.holdingRod = 1;
          steps.bite = 0;
          steps.fishing = 0;
          return steps;
      }()) {}

FishingAnimationStates::FishingHoldingCatchIdle::FishingHoldingCatchIdle()
    : FishingIdleBase([] {
          // HasBite stays on while the catch is held, so a drag has to clear it too. The rod flag
          // is not set and keeps its earlier value.
          Steps steps;
          steps.idle = 1;
          steps.lookAround = true;
          steps.bite = 1;
          steps.fishing = 0;
          steps.dragClearsBite = true;
          return steps;
      }()) {}

FishingAnimationStates::FishingIdle::FishingIdle()
    : FishingIdleBase([] {
          Steps steps;
          steps.idle = 1;
          steps.lookAround = true;
          steps.fishing = 1;
          steps.bite = 0;
          return steps;
      }()) {}

// Works without a Steps record and leaves IsFishing as found on entry, though a drag clears both
// flags.
void FishingAnimationStates::FishingHasBiteLoop::HandleEnter() {
    animator->SetIsIdle(true);
    SetLookAround(false);
    animator->SetBool(HasBite(), true);
}

void FishingAnimationStates::FishingHasBiteLoop::HandleDragBegin(engine::PointerEventData* data) {
    animator->SetBool(IsFishing(), false);
    animator->SetBool(HasBite(), false);
    AbstractTokkelState::HandleDragBegin(data);
}

// --- the play-throughs ---

void FishingAnimationStates::FishingPlayThrough::HandleEnter() {
    // Measured before the trigger fires; FishingPullCatch derives its extra wait from this value
    // straight after.
    duration = DurationOf(steps_.animatorState, true);
    ApplySteps(steps_, animator, tokkel);
}

void FishingAnimationStates::FishingPlayThrough::HandleDragBegin(engine::PointerEventData* data) {
    ClearOnDrag(steps_, animator);
    AbstractTokkelState::HandleDragBegin(data);
}

FishingAnimationStates::FishingPickUpRod::FishingPickUpRod(StatePtr next)
    : FishingPlayThrough(
          [] {
              // Starts from a known pose: seated, not fishing, no bite. The rod flag is left to
              // FishingHoldingRodIdle, which sets it on entry.
              Steps steps = PlayThrough("Fishing-PickUp", "PickUp", 0.15f, false);
              steps.sitting = 1;
              steps.fishing = 0;
              steps.bite = 0;
              return steps;
          }(),
          std::move(next)) {}

FishingAnimationStates::FishingCastOff::FishingCastOff(StatePtr next)
    : FishingPlayThrough(
          [] {
              // IsFishing is off during the cast; FishingIdle turns it on when entered.
              Steps steps = PlayThrough("Fishing-CastOff", "CastOff", 0.35f, false);
              steps.fishing = 0;
              return steps;
          }(),
          std::move(next)) {}

FishingAnimationStates::FishingHasBite::FishingHasBite(StatePtr next)
    : FishingPlayThrough(
          [] {
              Steps steps = PlayThrough("Fishing-Bite", "Bite", 0.15f, true);
              steps.bite = 1;
              return steps;
          }(),
          std::move(next)) {}

FishingAnimationStates::FishingBiteTimeout::FishingBiteTimeout(StatePtr next)
    : FishingPlayThrough(
          [] {
              // HasBite is on through the clip and not cleared at its end here, so the next state
              // has to take it down, as FishingIdle does.
              Steps steps = PlayThrough("Fishing-BiteTimeout", "BiteTimeout", 0.35f, true);
              steps.bite = 1;
              return steps;
          }(),
          std::move(next)) {}

FishingAnimationStates::FishingCollect::FishingCollect(StatePtr next)
    : FishingPlayThrough(
          [] {
              Steps steps = PlayThrough("Fishing-Collect", "Collect", 0.35f, false);
              steps.fishing = 0;
              return steps;
          }(),
          std::move(next)) {}

FishingAnimationStates::FishingSurprised::FishingSurprised(StatePtr next)
    : FishingPlayThrough(PlayThrough("Fishing-Surprised", "Freak", 0.15f, false), std::move(next)) {
}

FishingAnimationStates::FishingDisgusted::FishingDisgusted(StatePtr next)
    : FishingPlayThrough(PlayThrough("Fishing-Disgusted", "Fret", 0.15f, false), std::move(next)) {}

FishingAnimationStates::FishingCelebrate::FishingCelebrate(StatePtr next)
    : FishingPlayThrough(PlayThrough("Fishing-Celebrate", "Celebrate", 0.15f, false),
                         std::move(next)) {}

FishingAnimationStates::FishingPullCatch::FishingPullCatch(StatePtr next,
                                                           std::function<void()> doOnComplete)
    : FishingPullCatch(
          [] {
              Steps steps = PlayThrough("Fishing-PullCatch", "PullCatch", 0.35f, true);
              steps.fishing = 1;
              steps.bite = 1;
              return steps;
          }(),
          std::move(next), std::move(doOnComplete)) {}

FishingAnimationStates::FishingPullCatch::FishingPullCatch(Steps steps, StatePtr next,
                                                           std::function<void()> doOnComplete)
    : FishingPlayThrough(steps, std::move(next)), doOnComplete_(std::move(doOnComplete)) {}

void FishingAnimationStates::FishingPullCatch::HandleEnter() {
    // Must come first, since it sets duration. The fifth is added to the clip as a wait: a clip of
    // 2 s gives 0.4, so the pull ends once 2.4 s have passed.
    FishingPlayThrough::HandleEnter();
    startTime_ = duration * 0.2f;
}

void FishingAnimationStates::FishingPullCatch::HandleUpdate(float deltaTime) {
    time_ += deltaTime;
    if (duration <= time_ - startTime_) {
        // Set before ExitWith(), because HandleExit() reads it to tell a finished pull from one
        // cut short.
        didComplete_ = true;
        ExitWith(nextState);
    }
}

void FishingAnimationStates::FishingPullCatch::HandleExit() {
    // A pull interrupted by a drag drops the action. The second test is needed because calling an
    // empty std::function throws.
    if (didComplete_ && doOnComplete_) doOnComplete_();
}

FishingAnimationStates::FishingPullCatchEmpty::FishingPullCatchEmpty(
    StatePtr next, std::function<void()> doOnComplete)
    : FishingPullCatch(
          [] {
              // Fires the same trigger as the full pull; what differs is HasBite at 0 and the clip
              // that is measured.
              Steps steps = PlayThrough("Fishing-PullCatchEmpty", "PullCatch", 0.35f, true);
              steps.fishing = 1;
              steps.bite = 0;
              return steps;
          }(),
          std::move(next), std::move(doOnComplete)) {}

// --- swimming ---

int SwimmingAnimationStates::IsSwimming() {
    static const int hash = Hash("IsSwimming");
    return hash;
}
int SwimmingAnimationStates::IsInAir() {
    static const int hash = Hash("IsInAir");
    return hash;
}

void SwimmingAnimationStates::SwimmingIdleState::HandleEnter() {
    animator->SetIsIdle(true);
    animator->SetIsSitting(false);
    // Cleared explicitly, so that a value left on by an earlier state doesn't carry over into
    // swimming.
    animator->SetBool(IsInAir(), false);
    animator->SetBool(IsSwimming(), true);
    SetLookAround(true);
    // Fixed once on entry: facing world back with world up, so the updates also level out any
    // tilt.
    targetRotation_ =
        engine::Quaternion::LookRotation(engine::Vector3::back(), engine::Vector3::up());
}

void SwimmingAnimationStates::SwimmingIdleState::HandleUpdate(float) {
    // While the figure moves at 0.1 or more it keeps its heading; at 0.05, say, it eases round to
    // the target.
    if (animator->WalkingSpeed() >= 0.1f) return;
    auto* self = tokkel->transform();
    // rotationVelocity_ carries the damping from one update to the next; a local variable would
    // restart the easing every frame.
    self->SetRotation(Vimmet::Utils::SmoothDampRotation(self->rotation(), targetRotation_,
                                                        rotationVelocity_, smoothRotationRate));
}

void SwimmingAnimationStates::SwimmingIdleState::HandleDragBegin(engine::PointerEventData* data) {
    // Only the swimming flag is taken back; IsInAir is left as it is.
    animator->SetBool(IsSwimming(), false);
    AbstractTokkelState::HandleDragBegin(data);
}

SwimmingAnimationStates::SwimmingWavingState::SwimmingWavingState(StatePtr next)
    : AbstractPlayThroughState(std::move(next)), waveState_(Hash("Swimming-Wave")) {}

void SwimmingAnimationStates::SwimmingWavingState::HandleEnter() {
    // This entry writes neither swimming flag, so both keep the values of the state before.
    duration = DurationOf(waveState_);
    animator->Wave();
}

SwimmingAnimationStates::SwimmingSplashState::SwimmingSplashState(StatePtr next)
    : AbstractPlayThroughState(std::move(next)),
      splashState_(Hash("Swimming-Splash")),
      splashTrigger_(Hash("Splash")) {}

void SwimmingAnimationStates::SwimmingSplashState::HandleEnter() {
    duration = DurationOf(splashState_);
    animator->SetTrigger(splashTrigger_);
}

// Only the two containers are registered; the nested states have no entry of their own.
ENGINE_REGISTER(FishingAnimationStates, engine::GameBehaviour,
                "Tamblin.Character.States.FishingAnimationStates")
ENGINE_REGISTER(SwimmingAnimationStates, engine::GameBehaviour,
                "Tamblin.Character.States.SwimmingAnimationStates")

}  // namespace Tamblin::Character::States
