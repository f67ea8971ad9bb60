#pragma once
// An image that opens its address when pressed (an empty address goes to the opener too).
// Ungated: content places it only behind the parental gate.
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"

namespace Tamblin::UI {

class ClickableImage : public engine::GameBehaviour, public engine::IPointerDownHandler {
    ENGINE_OBJECT(ClickableImage, engine::GameBehaviour)
public:
    std::string URL;

    void OnPointerDown(engine::PointerEventData& eventData) override;
};

}  // namespace Tamblin::UI
