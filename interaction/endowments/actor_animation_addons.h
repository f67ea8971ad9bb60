#pragma once
// The holder of an actor's animation add-ons, the `Addons` of its ActorAnimationComponent. Only
// the holder exists so far; adding, switching and removing add-ons come with the endowments
// that make them.
#include "core/views/component_base.h"

namespace Game::Interaction::Endowments {

class ActorAnimationAddons : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(ActorAnimationAddons, QXVCore::Harrowfen::Components::ComponentBase)
};

}  // namespace Game::Interaction::Endowments
