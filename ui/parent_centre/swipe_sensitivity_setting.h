#pragma once
// The slider of the main menu's swipe sensitivity: it shows the stored value whenever it is
// enabled (defaultDragSpeed in place of a stored 0, which is not written back) and stores every
// change at once.
#include "engine/scene/component.h"
#include "engine/ui/slider.h"

namespace Tamblin::UI {

class SwipeSensitivitySetting : public engine::GameBehaviour {
    ENGINE_OBJECT(SwipeSensitivitySetting, engine::GameBehaviour)
public:
    static constexpr const char* kKey = "tamblin.settings.swipesensitivity.mainmenu";

    void OnEnable() override;
    // Bound in content to the slider's value change.
    void OnValueChanged();

    engine::Ref<engine::Slider> swipeSentivitySlider;
    float defaultDragSpeed = 5;
};

}  // namespace Tamblin::UI
