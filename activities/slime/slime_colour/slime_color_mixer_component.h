/*
 * Separates the commands an owner gives the machine from the signals its clips send back while
 * they play. Commands set layer colours and start an animator state, then return at once. The end
 * of a mix or an exit is reported later through two callbacks, so an owner must assign them before
 * starting the state that leads to them.
 */
#pragma once
// The mixing machine: two slime layers that pour, blend and leave, driven by its animator; its
// clips call the Signal_ methods.
#include <functional>
#include <memory>

#include "activities/slime/slime_colour/slime_color.h"
#include "core/views/component_base.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
class Renderer;
}  // namespace engine
namespace Game::Levels::Internal::Systems::Characters::Interfaces {
class ICharacterPartySystem;
}

namespace Tamblin::Activities::RevavEzadi::SlimeColor {

class SlimeColorMixerComponent : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(SlimeColorMixerComponent, QXVCore::Harrowfen::Components::ComponentBase)
public:
    using PartySystem =
        Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem;

    static constexpr const char* ANIM_IDLE = "Idle";
    static constexpr const char* ANIM_COLOR1 = "PourColorOne";
    static constexpr const char* ANIM_COLOR2 = "PourColorTwo";
    static constexpr const char* ANIM_EXIT = "ColorExit";
    // These material properties also serve as tween ids, which lets a new blend stop an unfinished
    // one on the same property.
    static constexpr const char* Color1Name = "_MainColor";
    static constexpr const char* Color2Name = "_SecondaryColor";

    void ResetColor(const engine::Color& color);
    void SetOneColorMode(bool on);
    void SelectFirstColor(const SlimeColor* slimeColor);
    void SelectSecondColor(const SlimeColor* slimeColor, SlimeColor* outputColor);
    void StartColorExit();

    void Signal_MakeVorboLook();
    void Signal_StartLerpingColor(float duration);
    void Signal_SayNewColorVO();
    void Signal_OnColorMixingDone();
    void Signal_OnColorExitDone();

    SlimeColor* OutputColor() const { return _outputColor.get(); }

    // Each hook holds one handler, so assigning it again replaces the previous one.
    std::function<void()> OnMixingFinished;
    std::function<void()> OnExitDone;

    // For machines made in code.
    void SetParts(std::shared_ptr<PartySystem> party, engine::Renderer* bottom,
                  engine::Renderer* top, engine::Animator* animator);

private:
    void SetLayerColors(engine::Renderer* renderer, const engine::Color& main,
                        const engine::Color& secondary);
    void PlayState(const char* state);

    std::shared_ptr<PartySystem> _characterParty;
    engine::Ref<engine::Renderer> _bottomSlimeRenderer;
    engine::Ref<engine::Renderer> _topSlimeRenderer;
    engine::Ref<engine::Animator> _slimeAnimator;
    // Set only when a second colour is selected and not cleared by a reset or an exit, so it keeps
    // the last result until the next mix.
    engine::Ref<SlimeColor> _outputColor;
};

}  // namespace Tamblin::Activities::RevavEzadi::SlimeColor
