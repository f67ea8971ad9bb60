#pragma once
// A menu button's press and release sounds, 2D at full volume.
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"

namespace Tamblin::Activities::Jigsaw {

class ButtonSound : public engine::GameBehaviour,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler {
    ENGINE_OBJECT(ButtonSound, engine::GameBehaviour)
public:
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    std::string pressSound;
    std::string releaseSound;
};

}  // namespace Tamblin::Activities::Jigsaw
