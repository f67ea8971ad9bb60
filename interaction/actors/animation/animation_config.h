#pragma once
// An animation id and the animator parameter that starts it.
#include <string>

#include "core/util/config_base.h"
#include "interaction/actors/animation/animator_parameter.h"

namespace Game::Interaction::Actors::Animation {

class AnimationConfig : public Core::Config::ConfigBase {
    ENGINE_OBJECT(AnimationConfig, Core::Config::ConfigBase)
public:
    using ParameterDescriptor = AnimatorParameterDescriptor;

    std::string Id;
    ParameterDescriptor Parameter;
};

// An animator parameter without an animation id.
class AnimationParameterConfig : public Core::Config::ConfigBase {
    ENGINE_OBJECT(AnimationParameterConfig, Core::Config::ConfigBase)
public:
    using ParameterDescriptor = AnimatorParameterDescriptor;

    ParameterDescriptor Parameter;
};

// The object argument of a clip's "Anim_Event": which animation reached which moment.
class AnimEventConfig : public Core::Config::ConfigBase {
    ENGINE_OBJECT(AnimEventConfig, Core::Config::ConfigBase)
public:
    enum class AnimEventKind { None = 0, Enter = 1, Peak = 2, Exit = 3 };

    engine::Ref<AnimationConfig> Animation;
    AnimEventKind Event = AnimEventKind::None;
};

}  // namespace Game::Interaction::Actors::Animation

namespace engine {
template <>
struct EnumNames<Game::Interaction::Actors::Animation::AnimEventConfig::AnimEventKind> {
    static const std::vector<std::pair<
        Game::Interaction::Actors::Animation::AnimEventConfig::AnimEventKind, const char*>>&
    Get();
};
}  // namespace engine
