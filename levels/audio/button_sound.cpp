/*
 * Turns pointer events into a press sound and a matching release sound, with _isPressed linking
 * the two. Pointer up and pointer exit share Release, so whichever comes second finds the flag
 * cleared and stays silent.
 */
#include "levels/audio/button_sound.h"

#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Audio {

void ButtonSound::Awake() {
    _button = GetComponent<engine::Button>();
}

void ButtonSound::OnPointerDown(engine::PointerEventData&) {
    // Without its button nothing counts as a press.
    if (!_button || !_button->IsInteractable()) return;
    // A second pointer down during a press plays nothing. The flag is set even without a press
    // sound, so the release sound still follows.
    if (!_isPressed && _onPress) _onPress->PlaySoundAndForget();
    _isPressed = true;
}

void ButtonSound::OnPointerUp(engine::PointerEventData&) {
    Release();
}

void ButtonSound::OnPointerEnter(engine::PointerEventData&) {}

void ButtonSound::OnPointerExit(engine::PointerEventData&) {
    Release();
}

// Interactability is not checked here: a button disabled during a press still gets its release
// sound.
void ButtonSound::Release() {
    StopAllCoroutines();
    if (_isPressed && _onRelease) _onRelease->PlaySoundAndForget();
    _isPressed = false;
}

void ButtonSound::SetSounds(SoundConfig* onPress, SoundConfig* onRelease) {
    _onPress = onPress;
    _onRelease = onRelease;
}

ENGINE_REGISTER(ButtonSound, engine::GameBehaviour, "Tamblin.Audio.ButtonSound",
                t.Field("_onPress", &ButtonSound::_onPress);
                t.Field("_onRelease", &ButtonSound::_onRelease))

}  // namespace Tamblin::Audio
