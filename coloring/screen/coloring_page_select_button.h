#pragma once
// Marks of a page button in the page grid: the "new" overlay and the reward icon.
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace QXV::UI {

class ColoringPageSelectButton : public engine::GameBehaviour {
    ENGINE_OBJECT(ColoringPageSelectButton, engine::GameBehaviour)
public:
    // Stores the flag and hides the child "NewOverlay" and the reward icon.
    void ResetItem(bool isNewItem);
    // Shows the overlay, when there is one, and marks the page new.
    void SetAsNew();
    bool IsNew() const { return isNew; }
    void SetMarks(engine::SceneObject* overlay, engine::SceneObject* icon) {
        newOverlay = overlay;
        rewardIcon = icon;
    }

    void Awake() override;

private:
    bool isNew = false;
    engine::Ref<engine::SceneObject> newOverlay;
    engine::Ref<engine::SceneObject> rewardIcon;
};

}  // namespace QXV::UI
