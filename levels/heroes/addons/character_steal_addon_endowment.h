#pragma once
// The stealer's walk to the held object: which of its actions walk, tap and drag.
#include "engine/core/object.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/endowments/action_performer_addon_endowment.h"

namespace Tamblin::Levels::Characters::Addons {

class CharacterStealAddonEndowment
    : public ::Game::Interaction::Endowments::ActionPerformerAddonEndowment {
    ENGINE_OBJECT(CharacterStealAddonEndowment,
                  ::Game::Interaction::Endowments::ActionPerformerAddonEndowment)
public:
    using ActionConfig = ::Game::Interaction::Actors::Actions::ActionConfig;

    engine::Ref<ActionConfig> GoToAction;
    engine::Ref<ActionConfig> OnTapAction;
    engine::Ref<ActionConfig> OnDragAction;
};

}  // namespace Tamblin::Levels::Characters::Addons
