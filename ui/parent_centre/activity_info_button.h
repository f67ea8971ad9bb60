#pragma once
// One pack's button in the parent centre: labelled with the pack's title, it opens the pack's
// information screen in place of the parent-centre screen, with a screen back step.
#include "app/packs/pack_data.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui/parent_centre/item_info_screen.h"

namespace Tamblin::UI {

class ActivityInfoButton : public engine::GameBehaviour {
    ENGINE_OBJECT(ActivityInfoButton, engine::GameBehaviour)
public:
    void OnEnable() override;
    void OnDisable() override;

    void ShowInfoScreen(const Commercial::PackData* pack);

    engine::Ref<Commercial::PackData> productData;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Button> button;
    engine::Ref<ItemInfoScreen> infoScreen;
    engine::Ref<engine::SceneObject> parentCenterScreen;
};

}  // namespace Tamblin::UI
