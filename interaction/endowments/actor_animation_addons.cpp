#include "interaction/endowments/actor_animation_addons.h"

namespace Game::Interaction::Endowments {

ENGINE_REGISTER(ActorAnimationAddons, QXVCore::Harrowfen::Components::ComponentBase,
                "Game.Interaction.Endowments.ActorAnimationAddons")

}  // namespace Game::Interaction::Endowments
