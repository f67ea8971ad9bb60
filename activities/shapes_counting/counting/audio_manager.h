#pragma once
// The counting game's sounds: every request of its widgets and screens played by sound-group
// name at the manager's place, the menu music (on at the menu, off in the minigames) and the
// heroes' voices for numbers and celebrations. The live one of the world is `_pInstance`.
#include <optional>
#include <string>
#include <vector>

#include "activities/shapes_counting/counting/e_vorbo.h"
#include "engine/scene/component.h"

namespace Tamblin::Activities::Counting::Scripts {

// One hero's voice groups; entry n - 1 of the numbers says n.
struct VO {
    ENGINE_STRUCT(VO)
public:
    eVorbo _vorbo = eVorbo::Zinni;
    std::string _soundGroup_CelebrateMedium;
    std::string _soundGroup_CelebrateBig;
    std::vector<std::string> _soundGroup_Numbers;
};

class AudioManager : public engine::GameBehaviour {
    ENGINE_OBJECT(AudioManager, engine::GameBehaviour)
public:
    static constexpr std::string_view kMusicController = "PlaylistController_1";

    static AudioManager* _pInstance();

    void Awake() override;
    void OnDestroy() override;

    void Play_SymbolStartDrag();
    void Play_DragContinuation();
    void Play_SymbolDrop();
    void Play_SymbolPlacedCorrectly();
    void Play_SymbolPlacedIncorrectly();
    void Play_DispenserItemIntro();
    void Play_PanelSlide();
    void Play_SymbolSignal();
    void Play_GameTransition();
    void Play_ButtonPress();
    void Play_ButtonRelease();
    // The press now, the release 0.2 s later (even if the menu has closed meanwhile).
    void Play_ButtonPressAndRelease();
    void Play_CelebrationMediumSting();
    void Play_CelebrationBigSting();
    void Play_Pop(float pitch);
    void Play_Confetti(float delay = 0);

    // The first record of the hero; none is an error naming the hero.
    const VO* GetVO(eVorbo vorbo) const;
    // A number the hero has no line for is an error naming both, and silence.
    void Play_NumberVO(eVorbo vorbo, int number, float delay = 0);
    void Play_CelebrationMediumVO(eVorbo vorbo, float delay = 0);
    void Play_CelebrationBigVO(eVorbo vorbo);

    void PlayMusic_InGame();
    void StopMusic();

    std::string _soundGroup_SymbolStartDrag;
    std::string _soundGroup_SymbolDrop;
    std::string _soundGroup_SymbolPlacedCorrectly;
    std::string _soundGroup_CelebrationMediumSting;
    std::string _soundGroup_CelebrationBigSting;
    std::string _soundGroup_Pop;
    std::string _soundGroup_Confetti;
    std::string _soundGroup_GameTransition;
    std::string _soundGroup_DispenserItemIntro;
    std::string _soundGroup_PanelSlide;
    std::string _soundGroup_DropIncorrect;
    std::string _soundGroup_SymbolSignal;
    std::string _soundGroup_ButtonPress;
    std::string _soundGroup_ButtonRelease;
    std::string _soundGroup_DragContinuation;
    std::string _playlist_InGame;
    std::vector<VO> _VOs;

private:
    void Play(const std::string& group, float pitch = 1, float delay = 0);
};

}  // namespace Tamblin::Activities::Counting::Scripts
