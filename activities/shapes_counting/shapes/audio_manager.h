#pragma once
// The shapes game's sounds and voice lines: each game event plays a sound group named on the
// component, each hero line the group of the speaking hero's record. Every play sounds in 3D at
// the manager after its delay (the middleware's); every stop stops that group's sounds there. A
// hero without a record is an error ("VO not found for vorbo " + the hero's name) and silence.
#include <string>
#include <string_view>
#include <vector>

#include "activities/shapes_counting/shapes/data/e_vorbo.h"
#include "engine/scene/component.h"

namespace Tamblin::Activities::Shapes::Scripts {

class AudioManager : public engine::GameBehaviour {
    ENGINE_OBJECT(AudioManager, engine::GameBehaviour)
public:
    using eVorbo = Data::eVorbo;

    static constexpr std::string_view kVoNotFound = "VO not found for vorbo ";
    static constexpr float kButtonReleaseDelay = 0.2f;

    struct VO {
        ENGINE_STRUCT(VO)
    public:
        struct ShapeSoundGroup {
            ENGINE_STRUCT(ShapeSoundGroup)
        public:
            std::string shape;
            std::string soundGroup;
            std::string pluralForm_soundGroup;
        };

        eVorbo _vorbo = eVorbo::Zinni;
        std::string _soundGroup_CelebrateMedium;
        std::string _soundGroup_CelebrateBig;
        std::string _soundGroup_FindHiddenShape;
        std::string _soundGroup_FindAnotherOne;
        std::vector<ShapeSoundGroup> _soundGroup_Shapes;
    };

    // The live instance of the current world, or null.
    static AudioManager* _pInstance();

    void Awake() override;
    void OnDestroy() override;

    // --- game sounds ---
    void Play_SymbolSignal();
    void Play_SymbolStartDrag();
    void Play_SymbolDrop();
    void Play_SymbolPlacedCorrectly();
    void Play_SymbolPlacedIncorrectly();
    void Play_TapOnCorrectShape();
    void Play_Confetti(float delay);
    void Play_PanelSlide();
    // The press group now, the release group 0.2 s later (a routine of this manager).
    void Play_ButtonPressAndRelease();
    void Play_NextButtonAppear();
    void Play_CelebrationMediumSting();
    void Stop_CelebrationMediumSting();

    // --- hero lines ---
    // Every entry of the hero's record for the shape plays.
    void Play_ShapeVO(eVorbo vorbo, std::string_view shape, float delay = 0);
    void Play_PluralShapeVO(eVorbo vorbo, std::string_view shape, float delay = 0);
    void Play_CelebrationMediumVO(eVorbo vorbo, float delay = 0);
    void Play_FindHiddenShape(eVorbo vorbo, float delay = 0);
    void Play_FindAnotherOne(eVorbo vorbo, float delay = 0);
    // The first entry for the shape stops.
    void Stop_ShapeVO(eVorbo vorbo, std::string_view shape);
    void Stop_PluralShapeVO(eVorbo vorbo, std::string_view shape);
    void Stop_LookForThe(eVorbo vorbo);
    void Stop_FindAnotherOne(eVorbo vorbo);
    void Play_SignalVO();

    // The hero's record; an error and null when `_VOs` has none.
    const VO* GetVO(eVorbo vorbo) const;
    // A random entry of `_SignalVOs`; empty when there is none.
    std::string GetRandomSignalVO() const;

    std::vector<VO> _VOs;
    std::vector<std::string> _SignalVOs;
    std::string _soundGroup_SymbolStartDrag;
    std::string _soundGroup_SymbolDrop;
    std::string _soundGroup_SymbolPlacedCorrectly;
    std::string _soundGroup_TapOnCorrectShape;
    std::string _soundGroup_DropIncorrect;
    std::string _soundGroup_Confetti;
    std::string _soundGroup_PanelSlide;
    std::string _soundGroup_ButtonPress;
    std::string _soundGroup_ButtonRelease;
    std::string _soundGroup_Pop_Mouth;
    std::string _soundGroup_CelebrationMediumSting;
    std::string _soundGroup_SymbolSignal;

private:
    void PlayAt(const std::string& group, float delay, bool tracked = false);
    void StopAt(const std::string& group);
};

}  // namespace Tamblin::Activities::Shapes::Scripts
