#pragma once
// The hero selection's screen heroes: each model stands on its panel, its box collider sized to
// the panel, scaled by the canvas; the heroes wave (voiced or silent, Pibbo heard every time),
// cheer when chosen, and a tap that chooses one switches every collider off.
#include "activities/coding/flow/selected_info.h"
#include "engine/math/vector3.h"
#include "engine/tween/tween.h"
#include "levels/minigames/screen_characters_controller.h"

namespace Game::Levels::Activities::VorboCoding::Ui::Selection {

class SelectionScreenCharactersController : public MiniGames::ScreenCharactersController {
    ENGINE_OBJECT(SelectionScreenCharactersController, MiniGames::ScreenCharactersController)
public:
    // The canvas drawn through the main camera, so a tap's ray meets the models on it.
    void OnEnable() override;
    void OnPointerClick(Game::Interaction::Touch::TouchInfo& touch) override;

    // The model on its placeholder, its collider the panel's size less 360 in height.
    void AdjustCharacters(CharacterType hero, engine::RectTransform* panel);
    void SetCollidersAvailability(bool enabled);
    void TriggerWave(CharacterType hero);
    // The wave as a sequence step.
    engine::TweenPtr WaveTween(CharacterType hero);
    // The chosen hero's cheer and voice.
    void TriggerHero(CharacterType hero);

    bool PlayWaveAudio() const { return playWaveAudio; }
    float WaveDelay() const { return waveDelay; }

private:
    MiniGames::ScreenCharacter* Hero(CharacterType hero, const char* step);
    void Trigger(MiniGames::ScreenCharacter* hero, const char* name);

    engine::Vector3 modelLocalOffset{0, 0, -200};
    float waveDelay = 3;
    bool playWaveAudio = false;
};

}  // namespace Game::Levels::Activities::VorboCoding::Ui::Selection
