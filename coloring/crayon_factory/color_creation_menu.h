#pragma once
// The drawer of the child's own crayons for the page being painted, beside the palette. It is
// filled from the custom crayon store 0.5 s after the scene starts (the crayons slide in) and
// again after the mixer made a crayon: a crayon not shown yet then drops as a big crayon from the
// top of the screen, wobbles in the middle with a colour splash and shrinks into its place.
//
// Crayon objects are named after their store slot ("...page.{0}.color.{1}"), so a reload keeps
// the crayons of unchanged slots and replaces, at the end of the drawer, a slot the store's ring
// has overwritten with another colour. A load more than a second after the scene loaded selects
// the last crayon and paints with it. The drawer's own button opens the mixer.
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/render/particle_system.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

class ColoringCanvasIntroAnimations;

namespace QXV::UI::Coloring {
class ColoringMenuController;
class PaintingUIController;
}  // namespace QXV::UI::Coloring

namespace Tamblin::Activities::VorboCrayonFactory::Coloring {

class BlendColor;
class CustomCrayonView;

class ColorCreationMenu : public engine::GameBehaviour {
    ENGINE_OBJECT(ColorCreationMenu, engine::GameBehaviour)
public:
    static constexpr float firstLoadDelay = 0.5f;
    // Loads this soon after the scene loaded are the page's opening: no selection yet.
    static constexpr float introWindow = 1.0f;

    // (Re)builds the drawer from the store; with `intro` off, crayons new to the drawer fly in.
    engine::Routine LoadColors(bool intro);
    void ActivateCustomCrayons();
    void DeselectAllCustomCrayons(bool animated);
    void OnUpArrowClick();
    void OnDownArrowClick();

    // The store key of the page's slot, which is also the crayon object's name.
    static std::string CrayonName(const std::string& pageId, int slot);

    const std::vector<engine::Ref<CustomCrayonView>>& CrayonViews() const { return crayonViews; }

    engine::Ref<BlendColor> Blend;
    // The template object itself: a handle to one of its components would not keep the loaded
    // template from being unloaded with the assets nothing refers to.
    engine::Ref<engine::SceneObject> CrayonTemplate;
    engine::Ref<engine::RectTransform> CrayonParent;
    engine::Ref<QXV::UI::Coloring::PaintingUIController> paintingCanvasController;
    engine::Ref<QXV::UI::Coloring::ColoringMenuController> coloringMenuController;
    engine::Ref<ColoringCanvasIntroAnimations> coloringCanvasIntroAnimations;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::Button> upButton;
    engine::Ref<engine::Button> downButton;
    engine::Ref<engine::Image> newCrayon;
    engine::Ref<engine::RectTransform> newCrayonShade;
    engine::Ref<engine::RectTransform> newCrayonAnchor;
    engine::Ref<engine::ParticleSystem> newCrayonParticles;
    engine::Ref<engine::ParticleSystem> colorSplatParticles_1;
    engine::Ref<engine::ParticleSystem> colorSplatParticles_2;
    float scrollAmount = 1;
    float scrollDuration = 0.5f;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    engine::Routine FirstLoad();
    void ActivateColorTemplate(int slot, const engine::Color& color, bool intro);
    engine::Routine RewardAnimation(engine::Ref<engine::SceneObject> crayon, engine::Color color);
    void ScrollBy(float amount);
    std::string PageId() const;

    std::vector<engine::Ref<CustomCrayonView>> crayonViews;
    engine::Vector2 newCrayonSize;
};

}  // namespace Tamblin::Activities::VorboCrayonFactory::Coloring
