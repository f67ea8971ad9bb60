#pragma once
// The parent centre's tab bar. Selecting a tab shows its panel, gives its button the selected
// sprite and fades the header and backing images to the tab's colours over 0.25 s; every other
// tab's panel is hidden and its button shows the sprite it had at start. The first tab is
// selected each time the bar is enabled.
#include <optional>
#include <vector>

#include "engine/content/field_codec.h"
#include "engine/math/color.h"
#include "engine/render/sprite.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Tamblin::UI {

class MenuButtonPanel : public engine::GameBehaviour {
    ENGINE_OBJECT(MenuButtonPanel, engine::GameBehaviour)
public:
    static constexpr float kColorChangeDuration = 0.25f;

    struct MenuTab {
        ENGINE_STRUCT(MenuTab)
        engine::Ref<engine::Button> button;
        engine::Ref<engine::SceneObject> panel;
        engine::Ref<engine::Sprite> selectedSprite;
        engine::Color HeaderColor{0, 0, 1, 1};
        engine::Color buttonPanelBackingColor{1, 0, 0, 1};
        // Filled by Init.
        engine::Ref<engine::Image> image;
        engine::Ref<engine::Sprite> deselectedSprite;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Init();
    // As a click on the tab's button.
    void OnTabSelect(MenuTab& tab);
    void ActivateMenuTab(MenuTab& tab);
    void DeactivateTab(MenuTab& tab);
    void DeselectTab(MenuTab& tab);
    void DeactivateAll();
    void DeselectAll();
    // Fades every image from the first image's colour when the routine first steps to
    // `target`, on all four channels.
    engine::Routine ImageColorChange(std::vector<engine::Ref<engine::Image>> images,
                                     engine::Color target);

    std::vector<MenuTab> tabs;
    std::vector<engine::Ref<engine::Image>> headerImages;
    std::vector<engine::Ref<engine::Image>> buttonPanelBGs;

private:
    std::optional<engine::Coroutine> headerColorRoutine;
    std::optional<engine::Coroutine> backingColorRoutine;
};

}  // namespace Tamblin::UI
