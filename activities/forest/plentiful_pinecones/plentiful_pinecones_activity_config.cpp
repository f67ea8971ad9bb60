/*
 * Lists by name the fields that content can fill in the pinecone activity's configuration and in a
 * single round. Rounds are registered as a type of their own, since levelSettings holds them by
 * value in a vector, while actions, animations and sounds are held as Refs to separate objects.
 * The header only forward-declares those referenced classes, so their headers are included here.
 * Each t.Field pairs a string with a member pointer and the compiler does not compare the two: a
 * renamed member still builds with its old string.
 */
#include "activities/forest/plentiful_pinecones/plentiful_pinecones_activity_config.h"

#include "engine/content/field_codec.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/actors/animation/animation_config.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::Forest::PlentifulPinecones {

using Config = PlentifulPineconesActivityConfig;

// The base is void because the struct derives from nothing, whereas the activity's configuration
// names ActivityConfig. A new member needs its own t.Field line, or it keeps its default from the
// header: a conesCount that is not filled stays 0, and a size flag that is not filled stays false.
ENGINE_REGISTER(PineconeLevelConfig, void,
                "Tamblin.Activities.Forest.PlentifulPinecones.PineconeLevelConfig",
                t.Field("level", &PineconeLevelConfig::level);
                t.Field("conesCount", &PineconeLevelConfig::conesCount);
                t.Field("includeSmall", &PineconeLevelConfig::includeSmall);
                t.Field("includeMedium", &PineconeLevelConfig::includeMedium);
                t.Field("includeLarge", &PineconeLevelConfig::includeLarge))

ENGINE_REGISTER(
    PlentifulPineconesActivityConfig, ::Game::Levels::Activities::Config::ActivityConfig,
    "Tamblin.Activities.Forest.PlentifulPinecones.PlentifulPineconesActivityConfig",
    t.Field("levelSettings", &Config::levelSettings);
    t.Field("CaptureAction", &Config::CaptureAction);
    t.Field("OnCaptureAction", &Config::OnCaptureAction);
    t.Field("GotoAction", &Config::GotoAction); t.Field("OnTapAction", &Config::OnTapAction);
    t.Field("birdKnockAnimationConfig", &Config::birdKnockAnimationConfig);
    t.Field("birdPickUpAnimationConfig", &Config::birdPickUpAnimationConfig);
    t.Field("birdPutDownAnimationConfig", &Config::birdPutDownAnimationConfig);
    t.Field("birdCelebrateAnimationConfig", &Config::birdCelebrateAnimationConfig);
    t.Field("FlowersSoundConfig", &Config::FlowersSoundConfig);
    t.Field("BasketExplodeSoundConfig", &Config::BasketExplodeSoundConfig);
    t.Field("BasketGrowSoundConfig", &Config::BasketGrowSoundConfig);
    t.Field("BasketPlaceDownSoundConfig", &Config::BasketPlaceDownSoundConfig);
    t.Field("PineCorrectPlacementSoundConfig", &Config::PineCorrectPlacementSoundConfig);
    t.Field("PineIncorrectPlacementSoundConfig", &Config::PineIncorrectPlacementSoundConfig);
    t.Field("PineTouchGroundSoundConfig", &Config::PineTouchGroundSoundConfig);
    t.Field("BirdKickSoundConfig", &Config::BirdKickSoundConfig);
    t.Field("BirdWalkOnSoundConfig", &Config::BirdWalkOnSoundConfig);
    t.Field("BirdWalkOffSoundConfig", &Config::BirdWalkOffSoundConfig);
    t.Field("BirdLargeWalkOnSoundConfig", &Config::BirdLargeWalkOnSoundConfig);
    t.Field("BirdLargeWalkOff1SoundConfig", &Config::BirdLargeWalkOff1SoundConfig);
    t.Field("BirdLargeWalkOff2SoundConfig", &Config::BirdLargeWalkOff2SoundConfig);
    t.Field("BirdOnTapSoundConfig", &Config::BirdOnTapSoundConfig);
    t.Field("TreeWobbleSoundConfig", &Config::TreeWobbleSoundConfig))

}  // namespace Tamblin::Activities::Forest::PlentifulPinecones
