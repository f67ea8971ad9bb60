/*
 * Forwards parameter, trigger and layer calls to the engine's animator and adds state lookup and
 * timed arm blends on top. The named accessors and gestures are thin layers over SetBool, SetFloat
 * and SetTrigger with hashes from AnimationId. Calls made without an animator are tolerated:
 * setters do nothing, getters give false or 0. Each arm has its own coroutine handle, so one arm's
 * blend can be replaced without disturbing the other's.
 */
#include "sandbox/character/base_tokkel_animator.h"

#include <cmath>
#include <string>

#include "core/extensions/misc_extensions.h"
#include "core/extensions/tamblin_utils.h"
#include "engine/animation/animator.h"
#include "engine/content/field_codec.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "sandbox/character/animation_id.h"

namespace Tamblin::Character {

// A linear search that needs both hash and layer to match, so one state may be listed once per
// layer with different lengths. The entry is returned as a copy; changing it leaves the list
// alone.
StateInfo BaseTokkelAnimator::GetStateInfo(int stateHash, int layer) {
    for (const auto& info : animatorStates)
        if (info.NameHash == stateHash && info.Layer == layer) return info;
    // emplace reports true just for a new pair, so a lookup repeated every frame warns once. The
    // layer is part of the key: the same state missing on layers 0 and 1 gives two warnings.
    if (reportedMissing_.emplace(stateHash, layer).second) {
        // A hash outside the AnimationId table has no name, so the message shows its number
        // instead.
        auto name = AnimationId::NameOf(stateHash);
        engine::Debug::LogWarning("BaseTokkelAnimator on '" + this->name() + "' has no state '" +
                                  (name.empty() ? std::to_string(stateHash) : std::string(name)) +
                                  "' on layer " + std::to_string(layer) +
                                  " in its list; its length is 0");
    }
    return {};
}

void BaseTokkelAnimator::SetBool(int id, bool value) {
    if (animator) animator->SetBool(id, value);
}
bool BaseTokkelAnimator::GetBool(int id) const {
    return animator && animator->GetBool(id);
}
void BaseTokkelAnimator::SetFloat(int id, float value) {
    if (animator) animator->SetFloat(id, value);
}
float BaseTokkelAnimator::GetFloat(int id) const {
    return animator ? animator->GetFloat(id) : 0;
}
void BaseTokkelAnimator::SetInteger(int id, int value) {
    if (animator) animator->SetInteger(id, value);
}
int BaseTokkelAnimator::GetInteger(int id) const {
    return animator ? animator->GetInteger(id) : 0;
}
void BaseTokkelAnimator::SetLayerWeight(int layer, float weight) {
    if (animator) animator->SetLayerWeight(layer, weight);
}

void BaseTokkelAnimator::SetTrigger(int triggerHash, bool autoReset, float resetTime) {
    if (!animator) return;
    animator->SetTrigger(triggerHash);
    // The call returns without waiting; the reset comes from a coroutine on this component. Its
    // handle is not kept, so each call times its own reset.
    if (autoReset) StartCoroutine(Utils::ResetTrigger(animator.get(), triggerHash, resetTime));
}

// The accessors from here on keep no field of their own: the animator's parameter is the single
// copy of the value, so a change made through SetFloat or SetBool with the same id shows up here
// too.
float BaseTokkelAnimator::WalkingSpeed() const {
    return GetFloat(AnimationId::WalkSpeedId);
}
void BaseTokkelAnimator::SetWalkingSpeed(float value) {
    SetFloat(AnimationId::WalkSpeedId, value);
}
bool BaseTokkelAnimator::IsSitting() const {
    return GetBool(AnimationId::IsSittingId);
}
void BaseTokkelAnimator::SetIsSitting(bool value) {
    SetBool(AnimationId::IsSittingId, value);
}
bool BaseTokkelAnimator::IsDragged() const {
    return GetBool(AnimationId::IsDraggedId);
}
void BaseTokkelAnimator::SetIsDragged(bool value) {
    SetBool(AnimationId::IsDraggedId, value);
}
bool BaseTokkelAnimator::IsInAir() const {
    return GetBool(AnimationId::IsInAirId);
}
void BaseTokkelAnimator::SetIsInAir(bool value) {
    SetBool(AnimationId::IsInAirId, value);
}
bool BaseTokkelAnimator::IsIdle() const {
    return GetBool(AnimationId::IsIdleId);
}
void BaseTokkelAnimator::SetIsIdle(bool value) {
    SetBool(AnimationId::IsIdleId, value);
}
bool BaseTokkelAnimator::IsHoldingItem() const {
    return GetBool(AnimationId::IsHoldingItemId);
}
void BaseTokkelAnimator::SetIsHoldingItem(bool value) {
    SetBool(AnimationId::IsHoldingItemId, value);
}

// The gestures use SetTrigger's defaults, so autoReset is off and no reset is scheduled for them.
void BaseTokkelAnimator::Fall() {
    SetTrigger(AnimationId::FallTrigger);
}
void BaseTokkelAnimator::Land() {
    SetTrigger(AnimationId::LandTrigger);
}
void BaseTokkelAnimator::StandUp() {
    SetTrigger(AnimationId::StandUpTrigger);
}
void BaseTokkelAnimator::Hop() {
    SetTrigger(AnimationId::HopTrigger);
}
void BaseTokkelAnimator::Jump() {
    SetTrigger(AnimationId::JumpTrigger);
}
void BaseTokkelAnimator::Wave() {
    SetTrigger(AnimationId::WaveTrigger);
}
void BaseTokkelAnimator::Freak() {
    SetTrigger(AnimationId::FreakTrigger);
}
void BaseTokkelAnimator::Fart() {
    SetTrigger(AnimationId::FartTrigger);
}
void BaseTokkelAnimator::Laugh() {
    SetTrigger(AnimationId::LaughTrigger);
}
void BaseTokkelAnimator::PickUp() {
    SetTrigger(AnimationId::PickUpTrigger);
}
void BaseTokkelAnimator::Eat() {
    SetTrigger(AnimationId::EatTrigger);
}
void BaseTokkelAnimator::Drink() {
    SetTrigger(AnimationId::DrinkTrigger);
}
void BaseTokkelAnimator::Celebrate() {
    SetTrigger(AnimationId::CelebrateTrigger);
}
void BaseTokkelAnimator::Fret() {
    SetTrigger(AnimationId::FretTrigger);
}

void BaseTokkelAnimator::SetLeftArmLiftAmount(float value) {
    // The running blend must end first, or two coroutines would write the same parameter with
    // different targets.
    MiscExtensions::Stop(leftArmRoutine, this);
    // Clamped before the blend starts: 1.7 becomes 1, and anything below 0 becomes exactly 0,
    // which BlendArm relies on when it compares the target with 0.
    leftArmRoutine = StartCoroutine(
        BlendArm(AnimationId::LeftArmLiftAmountId, kLeftArmLayer, engine::Mathf::Clamp01(value)));
}

void BaseTokkelAnimator::SetRightArmLiftAmount(float value) {
    MiscExtensions::Stop(rightArmRoutine, this);
    rightArmRoutine = StartCoroutine(
        BlendArm(AnimationId::RightArmLiftAmountId, kRightArmLayer, engine::Mathf::Clamp01(value)));
}

engine::Routine BaseTokkelAnimator::BlendArm(int parameter, int layer, float target) {
    // Raised before the parameter moves, so the layer has full weight during the whole blend, also
    // when the arm is being lowered.
    SetLayerWeight(layer, 1.0f);
    const float start = GetFloat(parameter);
    co_await Utils::DoActionForDuration(
        std::abs(target - start) * kFullLiftSeconds, [this, parameter, start, target](float t) {
            // Clamping t keeps a last step beyond 1 from carrying the lift past its target.
            SetFloat(parameter, start + engine::Mathf::Clamp01(t) * (target - start));
        });
    // The layer is switched off only once the arm is down; doing it earlier would cut the lowering
    // short. A lift to any other value leaves the weight at 1.
    if (target == 0.0f) SetLayerWeight(layer, 0.0f);
}

ENGINE_REGISTER(StateInfo, void, "Tamblin.Character.StateInfo",
                t.Field("IsLooping", &StateInfo::IsLooping);
                t.Field("Length", &StateInfo::Length); t.Field("Speed", &StateInfo::Speed);
                t.Field("NameHash", &StateInfo::NameHash); t.Field("Layer", &StateInfo::Layer))
ENGINE_REGISTER(BaseTokkelAnimator, engine::GameBehaviour, "Tamblin.Character.BaseTokkelAnimator",
                t.Field("animator", &BaseTokkelAnimator::animator);
                t.Field("animatorStates", &BaseTokkelAnimator::animatorStates))

}  // namespace Tamblin::Character
