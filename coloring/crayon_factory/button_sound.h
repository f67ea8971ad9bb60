/*
 * Declares a component that gets pointer-down and pointer-up calls through two handler interfaces
 * and answers each with its own constant sound key.
 */
#pragma once
// The press and release sounds of a mixer button.
#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"

namespace Tamblin::Activities::VorboCrayonFactory::Coloring {

// A press that is held sounds only its first half until the pointer comes up.
class ButtonSound : public engine::GameBehaviour,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler {
    ENGINE_OBJECT(ButtonSound, engine::GameBehaviour)
public:
    static constexpr const char* pressSound = "vlt_sfx_coloring_shader_button_press";
    static constexpr const char* releaseSound = "vlt_sfx_coloring_shader_button_release";

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};

}  // namespace Tamblin::Activities::VorboCrayonFactory::Coloring
