/*
 * Registers the rocket pulley's configuration class and its fields, and holds no logic of its own.
 * The header only forward-declares the action, animation, affordance, endowment and sound types,
 * so their full headers are included here, where the registration works with the references to
 * them.
 */
#include "activities/rocket/pulley/pulley_rocket_activity_config.h"

#include "engine/content/field_codec.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/actors/animation/animation_config.h"
#include "interaction/affordances/affordance.h"
#include "interaction/endowments/animation_addon_endowment.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::Rocket {

using C = PulleyRocketActivityConfig;
// The keys match the member names letter for letter, including the small "t" in GotoAction beside
// the capital in GoToTargetOnVirtualOverlapAffordance. A member added to the class stays
// unregistered until it gets a line here. The numbered animations are separate keys, so a further
// rise step takes both a new member and a new entry. The last entry has no semicolon, as it closes
// the macro's argument.
ENGINE_REGISTER(
    PulleyRocketActivityConfig, Game::Levels::Activities::Config::ActivityConfig,
    "Tamblin.Activities.Rocket.PulleyRocketActivityConfig",
    t.Field("AnimationAddonEndowments", &C::AnimationAddonEndowments);
    t.Field("CaptureAction", &C::CaptureAction); t.Field("OnCaptureAction", &C::OnCaptureAction);
    t.Field("GotoAction", &C::GotoAction); t.Field("OnTapAction", &C::OnTapAction);
    t.Field("GoToTargetOnVirtualOverlapAffordance", &C::GoToTargetOnVirtualOverlapAffordance);
    t.Field("TapSelfAffordance", &C::TapSelfAffordance);
    t.Field("SlotCaptureAffordance", &C::SlotCaptureAffordance);
    t.Field("PullSlotCaptureAffordance", &C::PullSlotCaptureAffordance);
    t.Field("LassoRocketAffordance", &C::LassoRocketAffordance);
    t.Field("StealRopeAffordance", &C::StealRopeAffordance);
    t.Field("StealWheelAffordance", &C::StealWheelAffordance);
    t.Field("PulleyRocketTapAffordance", &C::PulleyRocketTapAffordance);
    t.Field("RocketVirtualOverlapAffordance", &C::RocketVirtualOverlapAffordance);
    t.Field("ActorPullAnimationConfig", &C::ActorPullAnimationConfig);
    t.Field("ActorPullCompleteAnimationConfig", &C::ActorPullCompleteAnimationConfig);
    t.Field("RocketFallAnimationConfig", &C::RocketFallAnimationConfig);
    t.Field("RocketRiseAnimationConfig_01", &C::RocketRiseAnimationConfig_01);
    t.Field("RocketRiseAnimationConfig_02", &C::RocketRiseAnimationConfig_02);
    t.Field("RocketRiseAnimationConfig_03", &C::RocketRiseAnimationConfig_03);
    t.Field("RocketRiseAttemptAnimationConfig_01", &C::RocketRiseAttemptAnimationConfig_01);
    t.Field("RocketRiseAttemptAnimationConfig_02", &C::RocketRiseAttemptAnimationConfig_02);
    t.Field("CowBumpAnimationConfig", &C::CowBumpAnimationConfig);
    t.Field("CowStartleAnimationConfig", &C::CowStartleAnimationConfig);
    t.Field("QuibSurpriseAnimationConfig", &C::QuibSurpriseAnimationConfig);
    t.Field("QuibPutDownAnimationConfig", &C::QuibPutDownAnimationConfig);
    t.Field("QuibCelebrateAnimationConfig", &C::QuibCelebrateAnimationConfig);
    t.Field("CowMooSoundConfig", &C::CowMooSoundConfig);
    t.Field("AdultUhOhSoundConfig", &C::AdultUhOhSoundConfig);
    t.Field("AdultCelebrateShortSoundConfig", &C::AdultCelebrateShortSoundConfig);
    t.Field("AdultYahooSoundConfig", &C::AdultYahooSoundConfig))

}  // namespace Tamblin::Activities::Rocket
