#pragma once
// An animator parameter named by kind and name, and the one conversion from a float value to
// each kind that every caller shares.
#include <string>

#include "engine/content/field_codec.h"

namespace engine {
class Animator;
}

namespace Game::Interaction::Actors::Animation {

enum class AnimatorParameterKind { Trigger = 0, Int = 1, Float = 2, Bool = 3 };

struct AnimatorParameterDescriptor {
    ENGINE_STRUCT(AnimatorParameterDescriptor)
public:
    AnimatorParameterKind Kind = AnimatorParameterKind::Trigger;
    std::string Name;
};

// Trigger: set (the value is ignored); Int: the value truncated toward zero; Float: the value;
// Bool: true when the value is not 0. Any other kind throws NotImplementedException
// "Unrecognized kind: N".
void SetAnimatorParameter(engine::Animator& animator, AnimatorParameterKind kind,
                          const std::string& name, float value);

}  // namespace Game::Interaction::Actors::Animation

namespace engine {
template <>
struct EnumNames<Game::Interaction::Actors::Animation::AnimatorParameterKind> {
    static const std::vector<
        std::pair<Game::Interaction::Actors::Animation::AnimatorParameterKind, const char*>>&
    Get();
};
}  // namespace engine
