/*
 * Holds the tuning and asset references of the cave bird activity as plain public members, which
 * the matching source file registers by name. Apart from two speed getters it has no behaviour, so
 * whoever reads a reference has to deal with one that was left unset.
 */
#pragma once
// The cave bird's configuration: the bird's two speeds, its and the heroes' animations, the
// actions and affordances of the door places, and the scene's sounds.
#include "engine/core/object.h"
#include "levels/activities/activity_config.h"

namespace Game::Interaction::Actors::Actions {
// Forward declarations are enough here because the class only names these types inside references;
// code that uses the objects must include their own headers.
class ActionConfig;
}
namespace Game::Interaction::Actors::Animation {
class AnimationConfig;
}
namespace Game::Interaction::Affordances {
class Affordance;
}
namespace Tamblin::Audio {
class SoundConfig;
}

namespace Tamblin::Activities::Forest::LetTheCaveBirdIn {

class LetTheCaveBirdInActivityConfig : public ::Game::Levels::Activities::Config::ActivityConfig {
    ENGINE_OBJECT(LetTheCaveBirdInActivityConfig,
                  ::Game::Levels::Activities::Config::ActivityConfig)
public:
    template <class T>
    using Ref = engine::Ref<T>;
    using AnimationRef = Ref<::Game::Interaction::Actors::Animation::AnimationConfig>;
    using ActionRef = Ref<::Game::Interaction::Actors::Actions::ActionConfig>;
    using AffordanceRef = Ref<::Game::Interaction::Affordances::Affordance>;
    using SoundRef = Ref<Tamblin::Audio::SoundConfig>;

    // The speeds are whole numbers, so a factor such as 1.5 can't be expressed without changing
    // the member type and these getters together.
    int BirdSpeedMultiplier() const { return _birdSpeedMultiplier; }
    int BirdQuickSpeedMultiplier() const { return _birdQuickSpeedMultiplier; }

    // These defaults stand when nothing else sets the fields: the quick walk then has twice the
    // multiplier of the normal one.
    int _birdSpeedMultiplier = 1;
    int _birdQuickSpeedMultiplier = 2;
    AnimationRef ActorPutDownAnimationConfig, BirdShockAnimationConfig, TryOpenDoorAnimationConfig,
        OpenDoorHalfAnimationConfig, OpenDoorFullAnimationConfig,
        PibboOpenDoorHalfSpecialAnimationConfig, PibboOpenDoorFullSpecialAnimationConfig,
        birdKnockAnimationConfig, birdJumpAnimationConfig, BirdPutDownAnimationConfig,
        birdCelebrateAnimationConfig, birdHopefulAnimationConfig;
    ActionRef CaptureAction, OnCaptureAction, GotoAction, OnTapAction;
    AffordanceRef GoToTargetOnVirtualOverlapAffordance, TapSelfAffordance, SlotCaptureAffordance,
        PushSlotCaptureAffordance;
    SoundRef BirdOutOfCaveWalkSoundConfig, DoorClosesSoundConfig, BirdStartleSoundConfig,
        BirdJumpSoundConfig, BirdWalkToCaveDoorSoundConfig, BirdKicksCaveDoorSoundConfig,
        BirdWalkOutSoundConfig, BirdWalkToBasketSoundConfig, DoorOpenAttemptSoundConfig,
        DoorHalfOpenSoundConfig, DoorFullyOpenSoundConfig, PlaceWedgeSoundConfig,
        RockEntrySoundConfig;
};

}  // namespace Tamblin::Activities::Forest::LetTheCaveBirdIn
