/*
 * Supplies the names of the animation event kinds and registers the three config types with their
 * stored fields. The configs hold data only; the component and the state behaviours read them.
 */
#include "interaction/actors/animation/animation_config.h"

namespace engine {
const std::vector<
    std::pair<Game::Interaction::Actors::Animation::AnimEventConfig::AnimEventKind, const char*>>&
EnumNames<Game::Interaction::Actors::Animation::AnimEventConfig::AnimEventKind>::Get() {
    using K = Game::Interaction::Actors::Animation::AnimEventConfig::AnimEventKind;
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The table is written by hand: a new kind needs its own entry here.
    static const std::vector<std::pair<K, const char*>> names = {
        {K::None, "None"}, {K::Enter, "Enter"}, {K::Peak, "Peak"}, {K::Exit, "Exit"}};
    return names;
}
}  // namespace engine

namespace Game::Interaction::Actors::Animation {

// The field strings are the keys of stored content; changing one separates existing data from its
// member.
ENGINE_REGISTER(AnimationConfig, Core::Config::ConfigBase,
                "Game.Interaction.Actors.Animation.AnimationConfig",
                t.Field("Id", &AnimationConfig::Id);
                t.Field("Parameter", &AnimationConfig::Parameter))
ENGINE_REGISTER(AnimationParameterConfig, Core::Config::ConfigBase,
                "Game.Interaction.Actors.Animation.AnimationParameterConfig",
                t.Field("Parameter", &AnimationParameterConfig::Parameter))
ENGINE_REGISTER(AnimEventConfig, Core::Config::ConfigBase,
                "Game.Interaction.Actors.Animation.AnimEventConfig",
                t.Field("Animation", &AnimEventConfig::Animation);
                t.Field("Event", &AnimEventConfig::Event))

}  // namespace Game::Interaction::Actors::Animation
