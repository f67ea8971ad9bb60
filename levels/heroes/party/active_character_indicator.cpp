#include "levels/heroes/party/active_character_indicator.h"

#include "engine/content/field_codec.h"
#include "engine/render/renderer.h"

namespace Game::Levels::Internal::Systems::Characters {

void ActiveCharacterIndicator::SetVisualActive(bool status) {
    for (auto* renderer : {_arrow.get(), _gearOutline.get(), _gear.get()})
        if (renderer) renderer->SetEnabled(status);
}

void ActiveCharacterIndicator::SetRenderers(engine::Renderer* arrow, engine::Renderer* gear,
                                            engine::Renderer* gearOutline) {
    _arrow = arrow;
    _gear = gear;
    _gearOutline = gearOutline;
}

ENGINE_REGISTER(ActiveCharacterIndicator, engine::GameBehaviour,
                "Game.Levels.Internal.Systems.Characters.ActiveCharacterIndicator",
                t.Field("_arrow", &ActiveCharacterIndicator::_arrow);
                t.Field("_gear", &ActiveCharacterIndicator::_gear);
                t.Field("_gearOutline", &ActiveCharacterIndicator::_gearOutline))

}  // namespace Game::Levels::Internal::Systems::Characters
