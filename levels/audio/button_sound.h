#pragma once
// Press and release sounds of the button on the same object. A press counts only while the
// button is interactable; the release sound plays once per counted press, on pointer up or on
// the pointer leaving, whichever comes first.
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"

namespace engine {
class Button;
}

namespace Tamblin::Audio {

class SoundConfig;

class ButtonSound : public engine::GameBehaviour,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerEnterHandler,
                    public engine::IPointerExitHandler {
    ENGINE_OBJECT(ButtonSound, engine::GameBehaviour)
public:
    void Awake() override;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

    bool IsPressed() const { return _isPressed; }
    void SetSounds(SoundConfig* onPress, SoundConfig* onRelease);

private:
    void Release();

    engine::Ref<SoundConfig> _onPress;
    engine::Ref<SoundConfig> _onRelease;
    engine::Ref<engine::Button> _button;
    bool _isPressed = false;
};

}  // namespace Tamblin::Audio
