/*
 * Registers the cave bird configuration with the engine's content layer, tying the key string of
 * each field to the member that holds it. There is no runtime logic here: the class is defined in
 * its header, and the activity holds a pointer to an instance. The header only forward-declares
 * the action, animation, affordance and sound types its references point to, so this file includes
 * their full definitions before the field list uses those references. The short alias Config
 * exists to keep the member pointers in that list readable.
 */
#include "activities/forest/let_the_cave_bird_in/let_the_cave_bird_in_activity_config.h"

#include "engine/content/field_codec.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/actors/animation/animation_config.h"
#include "interaction/affordances/affordance.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::Forest::LetTheCaveBirdIn {

using Config = LetTheCaveBirdInActivityConfig;

// Each key repeats its member's spelling exactly, including the leading underscore of the two
// speeds and the lower-case start of names such as birdKnockAnimationConfig, so don't tidy the
// case of one side alone. The compiler checks the member pointer but not the string: renaming a
// member breaks the build here, while a mistyped key still compiles. A new member of the class
// needs its own entry, since nothing derives the list from the header. Entries are separated by
// semicolons because a comma outside parentheses would start another macro argument.
ENGINE_REGISTER(LetTheCaveBirdInActivityConfig, ::Game::Levels::Activities::Config::ActivityConfig,
                "Tamblin.Activities.Forest.LetTheCaveBirdIn.LetTheCaveBirdInActivityConfig",
                t.Field("_birdSpeedMultiplier", &Config::_birdSpeedMultiplier);
                t.Field("_birdQuickSpeedMultiplier", &Config::_birdQuickSpeedMultiplier);
                t.Field("ActorPutDownAnimationConfig", &Config::ActorPutDownAnimationConfig);
                t.Field("BirdShockAnimationConfig", &Config::BirdShockAnimationConfig);
                t.Field("TryOpenDoorAnimationConfig", &Config::TryOpenDoorAnimationConfig);
                t.Field("OpenDoorHalfAnimationConfig", &Config::OpenDoorHalfAnimationConfig);
                t.Field("OpenDoorFullAnimationConfig", &Config::OpenDoorFullAnimationConfig);
                t.Field("PibboOpenDoorHalfSpecialAnimationConfig",
                        &Config::PibboOpenDoorHalfSpecialAnimationConfig);
                t.Field("PibboOpenDoorFullSpecialAnimationConfig",
                        &Config::PibboOpenDoorFullSpecialAnimationConfig);
                t.Field("birdKnockAnimationConfig", &Config::birdKnockAnimationConfig);
                t.Field("birdJumpAnimationConfig", &Config::birdJumpAnimationConfig);
                t.Field("BirdPutDownAnimationConfig", &Config::BirdPutDownAnimationConfig);
                t.Field("birdCelebrateAnimationConfig", &Config::birdCelebrateAnimationConfig);
                t.Field("birdHopefulAnimationConfig", &Config::birdHopefulAnimationConfig);
                t.Field("CaptureAction", &Config::CaptureAction);
                t.Field("OnCaptureAction", &Config::OnCaptureAction);
                t.Field("GotoAction", &Config::GotoAction);
                t.Field("OnTapAction", &Config::OnTapAction);
                t.Field("GoToTargetOnVirtualOverlapAffordance",
                        &Config::GoToTargetOnVirtualOverlapAffordance);
                t.Field("TapSelfAffordance", &Config::TapSelfAffordance);
                t.Field("SlotCaptureAffordance", &Config::SlotCaptureAffordance);
                t.Field("PushSlotCaptureAffordance", &Config::PushSlotCaptureAffordance);
                t.Field("BirdOutOfCaveWalkSoundConfig", &Config::BirdOutOfCaveWalkSoundConfig);
                t.Field("DoorClosesSoundConfig", &Config::DoorClosesSoundConfig);
                t.Field("BirdStartleSoundConfig", &Config::BirdStartleSoundConfig);
                t.Field("BirdJumpSoundConfig", &Config::BirdJumpSoundConfig);
                t.Field("BirdWalkToCaveDoorSoundConfig", &Config::BirdWalkToCaveDoorSoundConfig);
                t.Field("BirdKicksCaveDoorSoundConfig", &Config::BirdKicksCaveDoorSoundConfig);
                t.Field("BirdWalkOutSoundConfig", &Config::BirdWalkOutSoundConfig);
                t.Field("BirdWalkToBasketSoundConfig", &Config::BirdWalkToBasketSoundConfig);
                t.Field("DoorOpenAttemptSoundConfig", &Config::DoorOpenAttemptSoundConfig);
                t.Field("DoorHalfOpenSoundConfig", &Config::DoorHalfOpenSoundConfig);
                t.Field("DoorFullyOpenSoundConfig", &Config::DoorFullyOpenSoundConfig);
                t.Field("PlaceWedgeSoundConfig", &Config::PlaceWedgeSoundConfig);
                t.Field("RockEntrySoundConfig", &Config::RockEntrySoundConfig))

}  // namespace Tamblin::Activities::Forest::LetTheCaveBirdIn
