#pragma once
// The figure's animator vocabulary: the hashes of its controller's triggers, parameters and
// states, computed once on first use so nothing hashes a name in a frame.
#include <string_view>

namespace Tamblin::Character {

struct AnimationId {
    // Triggers.
    static const int HopTrigger;
    static const int JumpTrigger;
    static const int LandTrigger;
    static const int StandUpTrigger;
    static const int FallTrigger;
    static const int FreakTrigger;
    static const int WaveTrigger;
    static const int CelebrateTrigger;
    static const int EatTrigger;
    static const int ImpatientTrigger;  // the same name as FretTrigger
    static const int DrinkTrigger;
    static const int LaughTrigger;
    static const int FretTrigger;
    static const int PickUpTrigger;
    static const int ClimbTrigger;
    static const int FartTrigger;

    // Parameters.
    static const int WalkSpeedId;
    static const int IsIdleId;
    static const int IsInAirId;
    static const int IsDraggedId;
    static const int IsSittingId;
    static const int IsHoldingItemId;
    static const int IsPlayingGuitarId;
    static const int RightArmLiftAmountId;
    static const int LeftArmLiftAmountId;

    // States.
    static const int HangState;
    static const int FallState;
    static const int LandState;
    static const int StandUpState;
    static const int WalkState;
    static const int HopState;
    static const int JumpState;
    static const int IdleState;
    static const int WaveState;
    static const int FreakState;
    static const int SittingFreakState;
    static const int HappyState;
    static const int PickUpState;
    static const int SittingIdlingState;
    static const int SittingWavingState;
    static const int SittingHoldingState;
    static const int WalkingHoldingState;
    static const int HangingHoldingState;
    static const int EatingState;
    static const int SittingEatingState;
    static const int PlayingGuitarState;
    static const int SittingPlayingGuitarState;
    static const int SittingDrinkingState;
    static const int StandingDrinkingState;
    static const int CelebratingState;
    static const int SittingCelebratingState;
    static const int FrettingState;
    static const int SittingFrettingState;
    static const int FartState;

    // The name a hash of this table was made from, for messages; empty for any other hash.
    static std::string_view NameOf(int hash);
};

}  // namespace Tamblin::Character
