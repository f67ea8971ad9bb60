/*
 * Turns the animator's trigger, parameter and state names into integer ids when the program
 * starts, and turns an id back into its name on request. Both directions use the same engine hash,
 * so they agree as long as a name is spelled alike in the constants and in the list inside NameOf.
 * A name added to the constants alone still works as an id, but NameOf cannot find it.
 */
#include "sandbox/character/animation_id.h"

#include <array>
#include <utility>

#include "engine/animation/animator.h"

namespace Tamblin::Character {

namespace {
int Hash(const char* name) {
    return engine::Animator::StringToHash(name);
}
}  // namespace

// These are set by calls during static initialisation. The order between source files is not
// fixed, so a static elsewhere whose initialiser reads one of them may still see 0.
const int AnimationId::HopTrigger = Hash("Hop");
const int AnimationId::JumpTrigger = Hash("Jump");
const int AnimationId::LandTrigger = Hash("Land");
const int AnimationId::StandUpTrigger = Hash("StandUp");
const int AnimationId::FallTrigger = Hash("Fall");
const int AnimationId::FreakTrigger = Hash("Freak");
const int AnimationId::WaveTrigger = Hash("Wave");
const int AnimationId::CelebrateTrigger = Hash("Celebrate");
const int AnimationId::EatTrigger = Hash("Eat");
// Hashes the same string as FretTrigger, so the two ids are equal: firing either is the same, and
// NameOf gives "Fret" for both.
const int AnimationId::ImpatientTrigger = Hash("Fret");
const int AnimationId::DrinkTrigger = Hash("Drink");
const int AnimationId::LaughTrigger = Hash("Laugh");
const int AnimationId::FretTrigger = Hash("Fret");
const int AnimationId::PickUpTrigger = Hash("PickUp");
const int AnimationId::ClimbTrigger = Hash("Climb");
const int AnimationId::FartTrigger = Hash("Fart");

// Parameter ids come from the same hash as triggers and states, and nothing in the number tells
// which kind it is. The caller has to pass each to the matching animator call.
const int AnimationId::WalkSpeedId = Hash("WalkSpeed");
const int AnimationId::IsIdleId = Hash("IsIdle");
const int AnimationId::IsInAirId = Hash("IsInAir");
const int AnimationId::IsDraggedId = Hash("IsDragged");
const int AnimationId::IsSittingId = Hash("IsSitting");
const int AnimationId::IsHoldingItemId = Hash("IsHoldingItem");
const int AnimationId::IsPlayingGuitarId = Hash("IsPlayingGuitar");
const int AnimationId::RightArmLiftAmountId = Hash("RightArmLiftAmount");
const int AnimationId::LeftArmLiftAmountId = Hash("LeftArmLiftAmount");

// State names are separate strings from trigger names: "Fall" and "Falling" give different ids, so
// a trigger id cannot be used to test for the state.
const int AnimationId::HangState = Hash("Hanging");
const int AnimationId::FallState = Hash("Falling");
const int AnimationId::LandState = Hash("Landing");
const int AnimationId::StandUpState = Hash("StandingUp");
const int AnimationId::WalkState = Hash("Walking");
const int AnimationId::HopState = Hash("Hopping");
const int AnimationId::JumpState = Hash("Jumping");
const int AnimationId::IdleState = Hash("Idling");
const int AnimationId::WaveState = Hash("Waving");
const int AnimationId::FreakState = Hash("Freaking");
const int AnimationId::SittingFreakState = Hash("Sitting-Freaking");
// The string is "Laughing", so NameOf answers with that and not with a form of the constant's
// name.
const int AnimationId::HappyState = Hash("Laughing");
const int AnimationId::PickUpState = Hash("PickingUp");
const int AnimationId::SittingIdlingState = Hash("Sitting-Idling");
const int AnimationId::SittingWavingState = Hash("Sitting-Waving");
const int AnimationId::SittingHoldingState = Hash("Sitting-Holding");
const int AnimationId::WalkingHoldingState = Hash("Walking-Holding");
const int AnimationId::HangingHoldingState = Hash("Hanging-Holding");
const int AnimationId::EatingState = Hash("Eating");
const int AnimationId::SittingEatingState = Hash("Sitting-Eating");
const int AnimationId::PlayingGuitarState = Hash("PlayingGuitar");
const int AnimationId::SittingPlayingGuitarState = Hash("Sitting-PlayingGuitar");
const int AnimationId::SittingDrinkingState = Hash("Sitting-Drinking");
// The standing form has a prefix of its own here, unlike "Eating" or "Celebrating", where the bare
// word stands beside the "Sitting-" one.
const int AnimationId::StandingDrinkingState = Hash("Standing-Drinking");
const int AnimationId::CelebratingState = Hash("Celebrating");
const int AnimationId::SittingCelebratingState = Hash("Sitting-Celebrating");
const int AnimationId::FrettingState = Hash("Fretting");
const int AnimationId::SittingFrettingState = Hash("Sitting-Fretting");
const int AnimationId::FartState = Hash("Farting");

// Hashes the listed names one after another until one matches, since a hash cannot be reversed.
// NameOf(WalkState) passes over "Hop" and the names after it and stops at "Walking". The work
// grows with the list, and an unknown id costs a full pass.
std::string_view AnimationId::NameOf(int hash) {
    // The entries are string literals, so a returned view stays valid for the whole run. Order
    // matters only if two names shared a hash: the earlier one would win.
    static constexpr std::array kNames = {
        "Hop",
        "Jump",
        "Land",
        "StandUp",
        "Fall",
        "Freak",
        "Wave",
        "Celebrate",
        "Eat",
        "Fret",
        "Drink",
        "Laugh",
        "PickUp",
        "Climb",
        "Fart",
        "WalkSpeed",
        "IsIdle",
        "IsInAir",
        "IsDragged",
        "IsSitting",
        "IsHoldingItem",
        "IsPlayingGuitar",
        "RightArmLiftAmount",
        "LeftArmLiftAmount",
        "Hanging",
        "Falling",
        "Landing",
        "StandingUp",
        "Walking",
        "Hopping",
        "Jumping",
        "Idling",
        "Waving",
        "Freaking",
        "Sitting-Freaking",
        "Laughing",
        "PickingUp",
        "Sitting-Idling",
        "Sitting-Waving",
        "Sitting-Holding",
        "Walking-Holding",
        "Hanging-Holding",
        "Eating",
        "Sitting-Eating",
        "PlayingGuitar",
        "Sitting-PlayingGuitar",
        "Sitting-Drinking",
        "Standing-Drinking",
        "Celebrating",
        "Sitting-Celebrating",
        "Fretting",
        "Sitting-Fretting",
        "Farting",
    };
    for (std::string_view name : kNames)
        if (engine::Animator::StringToHash(name) == hash) return name;
    // An unknown id gives an empty view whose data() is null, so test for empty before handing it
    // on as a C string.
    return {};
}

}  // namespace Tamblin::Character
