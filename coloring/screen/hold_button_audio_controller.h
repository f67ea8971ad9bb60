#pragma once
// The sounds of a hold button, on the button's own object: a completed or an incomplete press
// stops the hold sound and plays its own. It finds the button and the audio asset player on its
// object on its first frame.
#include <string>

#include "coloring/screen/hold_button.h"
#include "engine/scene/component.h"
#include "levels/audio/audio_source_asset.h"

class HoldButtonAudioController : public engine::GameBehaviour {
    ENGINE_OBJECT(HoldButtonAudioController, engine::GameBehaviour)
public:
    void Start() override;

    void SetHoldAudioId(std::string id) { _holdAudioId = std::move(id); }

private:
    void OnIncompleteClick();
    void OnClickCompleted();

    std::string _clickCompletedAudioId = "ClickCompleted";
    std::string _clickIncompleteAudioId = "ClickIncomplete";
    std::string _holdAudioId;
    engine::Ref<Quillmoth::Audio::AudioSourceAsset> _audioSourceAsset;
    engine::Ref<HoldButton> _button;
};
