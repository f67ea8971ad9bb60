#pragma once
// The pinecone activity's configuration: its rounds, the bird's animations and its sounds.
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type_info.h"
#include "levels/activities/activity_config.h"

namespace Game::Interaction::Actors::Actions {
class ActionConfig;
}
namespace Game::Interaction::Actors::Animation {
class AnimationConfig;
}
namespace Tamblin::Audio {
class SoundConfig;
}

namespace Tamblin::Activities::Forest::PlentifulPinecones {

// One round: how many pinecones fall, and which sizes (so which baskets) take part. `level` is
// the designer's label; rounds are taken by their place in the list.
struct PineconeLevelConfig {
    ENGINE_STRUCT(PineconeLevelConfig)

    int level = 0;
    int conesCount = 0;
    bool includeSmall = false;
    bool includeMedium = false;
    bool includeLarge = false;
};

class PlentifulPineconesActivityConfig : public ::Game::Levels::Activities::Config::ActivityConfig {
    ENGINE_OBJECT(PlentifulPineconesActivityConfig,
                  ::Game::Levels::Activities::Config::ActivityConfig)
public:
    template <class T>
    using Ref = engine::Ref<T>;
    using ActionConfig = ::Game::Interaction::Actors::Actions::ActionConfig;
    using AnimationConfig = ::Game::Interaction::Actors::Animation::AnimationConfig;
    using SoundConfig = ::Tamblin::Audio::SoundConfig;

    std::vector<PineconeLevelConfig> levelSettings;
    // Not read by the activity; kept for the content.
    Ref<ActionConfig> CaptureAction;
    Ref<ActionConfig> OnCaptureAction;
    Ref<ActionConfig> GotoAction;
    Ref<ActionConfig> OnTapAction;
    Ref<AnimationConfig> birdKnockAnimationConfig;
    Ref<AnimationConfig> birdPickUpAnimationConfig;
    Ref<AnimationConfig> birdPutDownAnimationConfig;
    Ref<AnimationConfig> birdCelebrateAnimationConfig;
    Ref<SoundConfig> FlowersSoundConfig;
    Ref<SoundConfig> BasketExplodeSoundConfig;
    Ref<SoundConfig> BasketGrowSoundConfig;
    Ref<SoundConfig> BasketPlaceDownSoundConfig;
    Ref<SoundConfig> PineCorrectPlacementSoundConfig;
    Ref<SoundConfig> PineIncorrectPlacementSoundConfig;
    Ref<SoundConfig> PineTouchGroundSoundConfig;
    Ref<SoundConfig> BirdKickSoundConfig;
    Ref<SoundConfig> BirdWalkOnSoundConfig;
    Ref<SoundConfig> BirdWalkOffSoundConfig;
    Ref<SoundConfig> BirdLargeWalkOnSoundConfig;
    Ref<SoundConfig> BirdLargeWalkOff1SoundConfig;
    Ref<SoundConfig> BirdLargeWalkOff2SoundConfig;
    Ref<SoundConfig> BirdOnTapSoundConfig;
    Ref<SoundConfig> TreeWobbleSoundConfig;
};

}  // namespace Tamblin::Activities::Forest::PlentifulPinecones
