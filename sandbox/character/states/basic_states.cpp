/*
 * Drives the animator for the resting, posing, gesturing, eating and drinking states. Entry sets
 * flags or fires a trigger; the looping poses clear their flag on exit, while the gestures store a
 * clip's length in duration and leave the timing to the play-through base. Several gestures look
 * up the sitting or the standing clip, whichever fits the figure on entry. Items put into or taken
 * from the hands meanwhile go through ApplyHandRule or, for two-handed ones in some states, set
 * the arms directly.
 */
#include "sandbox/character/states/basic_states.h"

#include "engine/animation/animator.h"
#include "sandbox/attach_points/attach_point.h"
#include "sandbox/character/animation_id.h"
#include "sandbox/character/base_tokkel_animator.h"
#include "sandbox/character/human_expression.h"
#include "sandbox/character/tokkel.h"
#include "sandbox/character/tokkel_head.h"
#include "sandbox/props/prop_kinds.h"

namespace Tamblin::Character::States {

// --- idle ---

void IdleState::HandleEnter() {
    animator->SetIsIdle(true);
    auto* point = tokkel->CurrentAttachPoint();
    animator->SetIsSitting(point && point->ShouldTriggerSit());
    SetLookAround(true);
    // The callback holds a weak pointer, so the subscription does not keep the state alive, and a
    // call after the state is gone does nothing. weak_from_this needs the state to be owned by a
    // shared pointer, as make_shared gives.
    attached_ = tokkel->OnAttached().Subscribe(
        [self = weak_from_this()](AttachPoints::IAttachable* item, AttachPoints::AttachPoint* at) {
            if (auto state = std::static_pointer_cast<IdleState>(self.lock()))
                state->HandleTokkelAttached(item, at);
        });
}

void IdleState::HandleExit() {
    animator->SetIsIdle(false);
    // Lets go of the subscription made on entry, so that listening is tied to the time spent idle.
    attached_ = {};
}

void IdleState::HandleTokkelAttached(AttachPoints::IAttachable*, AttachPoints::AttachPoint* point) {
    // Attaching while already idle may change standing into sitting, so the flag is worked out
    // again as on entry; no point means standing.
    animator->SetIsIdle(true);
    animator->SetIsSitting(point && point->ShouldTriggerSit());
}

void IdleState::HandleItemDraggedOn(engine::PointerEventData*, float value) {
    ApplyHandRule(HandRule::ArmOrCarry, value, true);
}

void IdleState::HandleItemDraggedOff(engine::PointerEventData*, float value) {
    ApplyHandRule(HandRule::ArmOrCarry, value, false);
}

// --- looping poses ---

void FlagPoseState::HandleEnter() {
    // Idle and sitting are cleared before the pose's own flag is set. HandleExit does not bring
    // them back, so the next state has to set what it needs.
    animator->SetIsIdle(false);
    animator->SetIsSitting(false);
    SetLookAround(true);
    animator->SetBool(flagHash, true);
}

void FlagPoseState::HandleExit() {
    animator->SetBool(flagHash, false);
}

BalancingState::BalancingState()
    : FlagPoseState([] {
          // The static keeps the hash after the first construction, and the lambda lets it be
          // worked out inside the initializer list, before the base is built.
          static const int hash = engine::Animator::StringToHash("IsBalancing");
          return hash;
      }()) {}

DancingState::DancingState()
    : FlagPoseState([] {
          static const int hash = engine::Animator::StringToHash("IsDancing");
          return hash;
      }()) {}

void DancingState::HandleDragBegin(engine::PointerEventData* data) {
    // The flag goes down before the base handles the drag, so the dance is off ahead of any
    // hand-over there; HandleExit clears it once more.
    animator->SetBool(flagHash, false);
    AbstractTokkelState::HandleDragBegin(data);
}

void PlayingGuitarState::HandleEnter() {
    // Leaves idle and sitting as they were, unlike the flag poses, so the guitar flag is added to
    // whichever was set.
    animator->SetBool(AnimationId::IsPlayingGuitarId, true);
}

void PlayingGuitarState::HandleExit() {
    animator->SetBool(AnimationId::IsPlayingGuitarId, false);
}

void PlayingGuitarState::HandleItemDraggedOff(engine::PointerEventData*, float value) {
    ApplyHandRule(HandRule::ArmOrCarry, value, false);
}

// --- gestures ---

void CelebratingState::HandleEnter() {
    // The length has to match the clip for the figure's posture, so sitting is checked on entry; a
    // later change of posture does not alter it.
    duration = DurationOf(tokkel->IsSitting() ? AnimationId::SittingCelebratingState
                                              : AnimationId::CelebratingState);
    animator->SetIsIdle(false);
    animator->Celebrate();
    SetLookAround(false);
}

void CelebratingState::HandleItemDraggedOff(engine::PointerEventData*, float value) {
    ApplyHandRule(HandRule::ArmsOnly, value, false);
}

void FartingState::HandleEnter() {
    duration = DurationOf(AnimationId::FartState);
    // The expression lasts as long as the clip; a length of zero or less pushes none.
    if (duration > 0) tokkel->PushExpression(HumanExpression::EmbarrassedRed, duration, false);
    animator->Fart();
    SetLookAround(false);
}

void FreakingState::HandleEnter() {
    // Fires the same animator call as the sitting version below; the two differ in whose clip
    // length they use.
    duration = DurationOf(AnimationId::FreakState);
    animator->Freak();
    SetLookAround(false);
}

void SittingFreakingState::HandleEnter() {
    duration = DurationOf(AnimationId::SittingFreakState);
    animator->Freak();
    SetLookAround(false);
}

void FrettingState::HandleEnter() {
    duration = DurationOf(tokkel->IsSitting() ? AnimationId::SittingFrettingState
                                              : AnimationId::FrettingState);
    // One call covers both postures; the choice above concerns just the length.
    animator->Fret();
    SetLookAround(false);
}

void FrettingState::HandleItemDraggedOff(engine::PointerEventData*, float value) {
    ApplyHandRule(HandRule::ArmsOnly, value, false);
}

void LaughingState::HandleEnter() {
    duration = DurationOf(AnimationId::HappyState);
    SetLookAround(false);
    animator->Laugh();
}

void WavingState::HandleEnter() {
    // Neither waving state touches the look-around setting, so the one in force before carries on.
    duration = DurationOf(AnimationId::WaveState);
    animator->Wave();
}

void SittingWavingState::HandleEnter() {
    duration = DurationOf(AnimationId::SittingWavingState);
    animator->Wave();
}

namespace {

// Reads a value that is neither hand as both, so an unexpected value takes the two-handed path
// instead of being ignored.
bool BothHands(float value) {
    return value != static_cast<float>(Props::HoldPosition::LeftHand) &&
           value != static_cast<float>(Props::HoldPosition::RightHand);
}

}  // namespace

void PickingUpState::HandleEnter() {
    duration = DurationOf(AnimationId::PickUpState);
    SetLookAround(false);
    animator->PickUp();
}

void PickingUpState::HandleItemDraggedOn(engine::PointerEventData*, float value) {
    // A one-handed item follows the arm rule. A two-handed one raises both arms halfway and sets
    // the holding flag, which DraggingState reads on release to choose the turn made while
    // holding.
    if (!BothHands(value)) return ApplyHandRule(HandRule::ArmsOnly, value, true);
    animator->SetLeftArmLiftAmount(0.5f);
    animator->SetRightArmLiftAmount(0.5f);
    animator->SetIsHoldingItem(true);
}

void PickingUpState::HandleItemDraggedOff(engine::PointerEventData*, float value) {
    // Takes the same branch as HandleItemDraggedOn for the same value, so both calls must name the
    // same hand for the arms and the flag to come down.
    if (!BothHands(value)) return ApplyHandRule(HandRule::ArmsOnly, value, false);
    animator->SetLeftArmLiftAmount(0.0f);
    animator->SetRightArmLiftAmount(0.0f);
    animator->SetIsHoldingItem(false);
}

// The two hashes serve different ends: one names the animator state whose length is asked for, the
// other the trigger fired on entry.
DropItemState::DropItemState(StatePtr next)
    : AbstractPlayThroughState(std::move(next)),
      droppingState_(engine::Animator::StringToHash("Dropping")),
      dropTrigger_(engine::Animator::StringToHash("Drop")) {}

void DropItemState::HandleEnter() {
    duration = DurationOf(droppingState_, true);
    SetLookAround(false);
    animator->SetTrigger(dropTrigger_);
}

void DropItemState::HandleItemDraggedOn(engine::PointerEventData*, float value) {
    if (!BothHands(value)) return ApplyHandRule(HandRule::ArmsOnly, value, true);
    animator->SetIsHoldingItem(true);
    animator->SetLeftArmLiftAmount(0.5f);
    animator->SetRightArmLiftAmount(0.5f);
}

void DropItemState::HandleItemDraggedOff(engine::PointerEventData*, float value) {
    if (!BothHands(value)) return ApplyHandRule(HandRule::ArmsOnly, value, false);
    animator->SetIsHoldingItem(false);
    animator->SetLeftArmLiftAmount(0.0f);
    animator->SetRightArmLiftAmount(0.0f);
}

// --- eating and drinking ---

EatingState::EatingState(StatePtr next, Props::Food* food,
                         std::function<void(Props::Food*)> foodEaten)
    : AbstractPlayThroughState(std::move(next)), food_(food), foodEaten_(std::move(foodEaten)) {}

void EatingState::HandleEnter() {
    // The head gets the food's colours before the first bite. Without a head or food the animation
    // still plays, with no colours or bites.
    if (auto* head = tokkel->Head(); head && food_)
        head->SetFoodColors(food_->color1, food_->color2);
    duration = DurationOf(tokkel->IsSitting() ? AnimationId::SittingEatingState
                                              : AnimationId::EatingState);
    SetLookAround(false);
    animator->Eat();
}

void EatingState::HandleUpdate(float deltaTime) {
    // The counter goes up first, so bites fall on updates 25, 50 and 75, not on the first. It
    // counts frames, not time: at 50 frames a second that is a bite every half second.
    if (++biteCounter_ % kFramesPerBite == 0)
        if (auto* head = tokkel->Head(); head && food_) head->TakeBite(food_->biteForce);
    AbstractPlayThroughState::HandleUpdate(deltaTime);
}

void EatingState::HandleExit() {
    // Calling an empty std::function would throw, hence the test. The callback gets null when the
    // state holds no food.
    if (foodEaten_) foodEaten_(food_.get());
}

void EatingState::HandleItemDraggedOff(engine::PointerEventData*, float value) {
    ApplyHandRule(HandRule::ArmOrCarry, value, false);
}

DrinkingState::DrinkingState(StatePtr next, Props::Drink* drink,
                             std::function<void(Props::Drink*)> drinkConsumed)
    : AbstractPlayThroughState(std::move(next)),
      drink_(drink),
      drinkConsumed_(std::move(drinkConsumed)) {}

void DrinkingState::HandleEnter() {
    // Drinks go through the same head calls as food, with a slurp passed as a bite.
    if (auto* head = tokkel->Head(); head && drink_)
        head->SetFoodColors(drink_->color1, drink_->color2);
    duration = DurationOf(tokkel->IsSitting() ? AnimationId::SittingDrinkingState
                                              : AnimationId::StandingDrinkingState);
    SetLookAround(false);
    animator->Drink();
}

void DrinkingState::HandleUpdate(float deltaTime) {
    // The first slurp comes on the 25th update, ahead of the base update in that frame.
    if (++slurpCounter_ % kFramesPerSlurp == 0)
        if (auto* head = tokkel->Head(); head && drink_) head->TakeBite(drink_->slurpForce);
    AbstractPlayThroughState::HandleUpdate(deltaTime);
}

void DrinkingState::HandleExit() {
    // A drink cut short is reported too, since this does not check how far the animation got.
    if (drinkConsumed_) drinkConsumed_(drink_.get());
}

void DrinkingState::HandleItemDraggedOff(engine::PointerEventData*, float value) {
    ApplyHandRule(HandRule::ArmOrCarry, value, false);
}

}  // namespace Tamblin::Character::States
