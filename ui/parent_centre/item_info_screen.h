#pragma once
// A pack's information screen in the parent centre: its title on one line, its scene count and
// one-line description, its description object (copied from its template) and its icon. It is
// shown over the parent-centre screen with a screen back step, which its back button pops.
#include "app/packs/pack_data.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Tamblin::UI {

class ItemInfoScreen : public engine::GameBehaviour {
    ENGINE_OBJECT(ItemInfoScreen, engine::GameBehaviour)
public:
    void OnEnable() override;
    void OnDisable() override;

    // Fills the screen. A missing description template or icon is a warning naming the pack;
    // the screen shows without it.
    void SetItemData(const Commercial::PackData* pack);
    void SetUiInteractable(bool interactable);
    void Back();

    // The text with every line break removed: "\r\n", "\r" and "\n", joined without spaces.
    static std::string OneLine(std::string text);

    const Commercial::PackData* ActivityData() const { return activityData.get(); }
    const engine::Rect& SpriteRect() const { return spriteRect; }

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> sceneText;
    engine::Ref<engine::Text> activityDescriptionText;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Transform> loadedContentContainer;
    engine::Ref<engine::Image> activityIconImage;
    engine::Ref<engine::SceneObject> emptyContainer;

private:
    engine::Ref<Commercial::PackData> activityData;
    engine::Rect spriteRect{0, 0, 0, 0};
};

}  // namespace Tamblin::UI
