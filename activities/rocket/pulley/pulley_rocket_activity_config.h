/*
 * Declares a data-only configuration object made of typed references, filled through the fields
 * registered in the matching source file. The alias for each kind of reference keeps an action, an
 * affordance, an animation and a sound from being mixed up at compile time.
 */
#pragma once
// The rocket pulley's configuration: the actions it listens to and switches, the affordances it
// turns on and off, the animations of the rocket, the cow, Quib and the pullers, and the sounds.
// All designer values.
#include <vector>

#include "engine/core/object.h"
#include "levels/activities/activity_config.h"

namespace Game::Interaction::Actors::Actions {
// Declared only by name to keep this header light; code that reads through a reference must
// include the type's full header.
class ActionConfig;
}
namespace Game::Interaction::Actors::Animation {
class AnimationConfig;
}
namespace Game::Interaction::Affordances {
class Affordance;
}
namespace Game::Interaction::Endowments {
class AnimationAddonEndowment;
}
namespace Tamblin::Audio {
class SoundConfig;
}

namespace Tamblin::Activities::Rocket {

class PulleyRocketActivityConfig : public Game::Levels::Activities::Config::ActivityConfig {
    ENGINE_OBJECT(PulleyRocketActivityConfig, Game::Levels::Activities::Config::ActivityConfig)
public:
    using ActionRef = engine::Ref<Game::Interaction::Actors::Actions::ActionConfig>;
    using AffordanceRef = engine::Ref<Game::Interaction::Affordances::Affordance>;
    using AnimationRef = engine::Ref<Game::Interaction::Actors::Animation::AnimationConfig>;
    using SoundRef = engine::Ref<Tamblin::Audio::SoundConfig>;

    // The one list among the fields. It is empty by default, so code that walks it must accept no
    // entries.
    std::vector<engine::Ref<Game::Interaction::Endowments::AnimationAddonEndowment>>
        AnimationAddonEndowments;
    // CaptureAction and OnCaptureAction are separate references, so setting one leaves the other
    // as it was.
    ActionRef CaptureAction;
    ActionRef OnCaptureAction;
    ActionRef GotoAction;
    ActionRef OnTapAction;
    AffordanceRef GoToTargetOnVirtualOverlapAffordance;
    AffordanceRef TapSelfAffordance;
    AffordanceRef SlotCaptureAffordance;
    AffordanceRef PullSlotCaptureAffordance;
    AffordanceRef LassoRocketAffordance;
    AffordanceRef StealRopeAffordance;
    AffordanceRef StealWheelAffordance;
    AffordanceRef PulleyRocketTapAffordance;
    AffordanceRef RocketVirtualOverlapAffordance;
    AnimationRef ActorPullAnimationConfig;
    AnimationRef ActorPullCompleteAnimationConfig;
    AnimationRef RocketFallAnimationConfig;
    // Three single fields rather than a list, so code picks a step by name and cannot index them.
    AnimationRef RocketRiseAnimationConfig_01;
    AnimationRef RocketRiseAnimationConfig_02;
    AnimationRef RocketRiseAnimationConfig_03;
    // There are two attempts against three rises: RocketRiseAnimationConfig_03 has no attempt with
    // the same number, so a step number cannot be used for both sets unchecked.
    AnimationRef RocketRiseAttemptAnimationConfig_01;
    AnimationRef RocketRiseAttemptAnimationConfig_02;
    AnimationRef CowBumpAnimationConfig;
    AnimationRef CowStartleAnimationConfig;
    AnimationRef QuibSurpriseAnimationConfig;
    AnimationRef QuibPutDownAnimationConfig;
    AnimationRef QuibCelebrateAnimationConfig;
    SoundRef CowMooSoundConfig;
    SoundRef AdultUhOhSoundConfig;
    SoundRef AdultCelebrateShortSoundConfig;
    SoundRef AdultYahooSoundConfig;
};

}  // namespace Tamblin::Activities::Rocket
