#pragma once
// The hero's pulling animation at the rocket: which rocket, which of its actions means it is
// held, and the two animator parameters of the pull.
#include <string>

#include "engine/core/object.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/actors/animation/animation_config.h"
#include "interaction/endowments/animation_addon_endowment.h"

namespace Tamblin::Activities::Rocket {

class CharacterRocketAnimationAddonEndowment
    : public ::Game::Interaction::Endowments::AnimationAddonEndowment {
    ENGINE_OBJECT(CharacterRocketAnimationAddonEndowment,
                  ::Game::Interaction::Endowments::AnimationAddonEndowment)
public:
    using ActionConfig = ::Game::Interaction::Actors::Actions::ActionConfig;
    using AnimationParameterConfig =
        ::Game::Interaction::Actors::Animation::AnimationParameterConfig;

    std::string RocketActorName;
    engine::Ref<ActionConfig> OnCapturedAction;
    engine::Ref<AnimationParameterConfig> PullStartAnimationParameter;
    engine::Ref<AnimationParameterConfig> PullingAnimationParameter;
};

}  // namespace Tamblin::Activities::Rocket
