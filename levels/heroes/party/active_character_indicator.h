#pragma once
// The marker over the leader or the dragged hero, in its least form: its three visuals switched
// together without touching the marker object's active state. Showing it for the leader and
// turning the gear come with the party.
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Renderer;
}

namespace Game::Levels::Internal::Systems::Characters {

class ActiveCharacterIndicator : public engine::GameBehaviour {
    ENGINE_OBJECT(ActiveCharacterIndicator, engine::GameBehaviour)
public:
    void SetVisualActive(bool status);

    void SetRenderers(engine::Renderer* arrow, engine::Renderer* gear,
                      engine::Renderer* gearOutline);

private:
    engine::Ref<engine::Renderer> _arrow;
    engine::Ref<engine::Renderer> _gear;
    engine::Ref<engine::Renderer> _gearOutline;
};

}  // namespace Game::Levels::Internal::Systems::Characters
