#pragma once
// The common base of animation components.
#include "core/views/component_base.h"

namespace Game::Interaction::Actors::Animation {

class AnimationComponent : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(AnimationComponent, QXVCore::Harrowfen::Components::ComponentBase)
};

}  // namespace Game::Interaction::Actors::Animation
