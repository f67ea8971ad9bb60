#pragma once
// The crayon mixer: a window of colour buttons above a funnel and a mixing tank. Each tapped
// colour drops into the tank, which takes the mixed colour; from the second colour on the green
// done button shows. Done stores the mixed colour as a crayon of the page being painted,
// celebrates it, closes the window and has the drawer fly the new crayon in. Left alone for
// timeOut seconds while open, the colour buttons wiggle one after another.
//
// A crayon the store could not keep is not celebrated: the error is logged and the mixer goes
// straight back to the toolbar. The close button's own content hides the window and shows the
// toolbar; CloseButtonListener only stops the mixer and its sounds.
#include <vector>

#include "engine/animation/animator.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/particle_system.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"

namespace QXV::UI::Coloring {
class PaintingUIController;
}  // namespace QXV::UI::Coloring

namespace Tamblin::Activities::VorboCrayonFactory::Coloring {

class ColorCreationMenu;

class BlendColor : public engine::GameBehaviour {
    ENGINE_OBJECT(BlendColor, engine::GameBehaviour)
public:
    static constexpr const char* ambienceSound = "qxv_crayon_factory_mixer_bg_ambience_loop";
    static constexpr const char* pressSound = "qxv_crayon_factory_mixer_button_press";
    static constexpr const char* dropSound = "qxv_crayon_factory_mixer_color_drops_in_mixer";
    static constexpr const char* funnelSound = "qxv_crayon_factory_mixer_color_drops_in_top_funnel";
    static constexpr const char* doneAppearsSound = "qxv_crayon_factory_mixer_green_button_appears";
    static constexpr const char* callToActionSound = "qxv_crayon_factory_mixer_call_to_action";
    static constexpr const char* newCrayonSound = "qxv_crayon_factory_mixer_new_crayon_appears";
    static constexpr const char* movesUpSound = "qxv_crayon_factory_mixer_new_crayon_moves_up";
    static constexpr const char* dropsOutSound = "qxv_crayon_factory_mixer_color_drops_out_mixer";
    static constexpr const char* windowCloseSound = "qxv_crayon_factory_mixer_window_close";

    void Enable();
    // Drops a colour into the tank; the same colour tapped again as the second drop only plays.
    void AddColor(const engine::Color& color, engine::Animator* container);
    void SaveColor();
    void CloseButtonListener();
    void ResetColor();
    // Each triple's grey part (its smallest component) and colour part are averaged apart; the
    // grey the averaged colour part has in common is taken out and greenValue of it comes back
    // as green.
    engine::Vector3 MixRGB(const std::vector<engine::Vector3>& colors) const;

    const std::vector<engine::Color>& ColorList() const { return colorList; }
    engine::Color BlendedColor() const { return blendedColor; }
    float Timer() const { return timer; }

    float greenValue = 0.5f;
    engine::Ref<engine::SceneObject> ColorMixer;
    engine::Ref<engine::SceneObject> ColorMenu;
    engine::Ref<engine::Animator> doneAnim;
    engine::Ref<engine::Animator> colorDropAnim;
    engine::Ref<engine::SceneObject> celebrationCrayon;
    engine::Ref<engine::ParticleSystem> celebrationParticles;
    engine::Ref<QXV::UI::Coloring::PaintingUIController> paintingCanvasController;
    engine::Ref<ColorCreationMenu> colorCreationMenu;
    engine::Ref<engine::SceneObject> Mixer;
    engine::Ref<engine::ParticleSystem> sparkleParticles;
    std::vector<engine::Ref<engine::Button>> colorButtons;
    engine::Ref<engine::Button> doneButton;
    std::vector<engine::Ref<engine::Animator>> colorContainers;
    float timeOut = 7;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    engine::Routine CallToAction();
    engine::Routine DropColor(engine::Color color, engine::Ref<engine::Animator> container);
    engine::Routine Save();
    void MixColors();
    void SetColorButtonsInteractable(bool interactable);
    void ReturnToToolbar();

    std::vector<engine::Color> colorList;
    engine::Color blendedColor = engine::Color::white();
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Animator> celebrationAnimator;
    engine::Coroutine animationRoutine;
    float timer = 0;
    bool enableFirstMix = true;
    engine::Coroutine buttonRoutine;
};

}  // namespace Tamblin::Activities::VorboCrayonFactory::Coloring
