#include "interaction/actors/animation/animator_parameter.h"

#include <fmt/format.h>

#include "core/util/enum_name.h"
#include "engine/animation/animator.h"
#include "engine/core/not_implemented_exception.h"

namespace engine {
const std::vector<
    std::pair<Game::Interaction::Actors::Animation::AnimatorParameterKind, const char*>>&
EnumNames<Game::Interaction::Actors::Animation::AnimatorParameterKind>::Get() {
    using K = Game::Interaction::Actors::Animation::AnimatorParameterKind;
    static const std::vector<std::pair<K, const char*>> names = {
        {K::Trigger, "Trigger"}, {K::Int, "Int"}, {K::Float, "Float"}, {K::Bool, "Bool"}};
    return names;
}
}  // namespace engine

namespace Game::Interaction::Actors::Animation {

void SetAnimatorParameter(engine::Animator& animator, AnimatorParameterKind kind,
                          const std::string& name, float value) {
    switch (kind) {
        case AnimatorParameterKind::Trigger:
            animator.SetTrigger(name);
            return;
        case AnimatorParameterKind::Int:
            // The cast truncates toward zero: 2.9 is 2, -2.9 is -2.
            animator.SetInteger(name, static_cast<int>(value));
            return;
        case AnimatorParameterKind::Float:
            animator.SetFloat(name, value);
            return;
        case AnimatorParameterKind::Bool:
            animator.SetBool(name, value != 0);
            return;
    }
    throw engine::NotImplementedException(
        fmt::format("Unrecognized {0}: {1}", "kind", Quillmoth::Core::EnumName(kind)));
}

ENGINE_REGISTER(AnimatorParameterDescriptor, void,
                "Game.Interaction.Actors.Animation.AnimatorParameterDescriptor",
                t.Field("Kind", &AnimatorParameterDescriptor::Kind);
                t.Field("Name", &AnimatorParameterDescriptor::Name))

}  // namespace Game::Interaction::Actors::Animation
