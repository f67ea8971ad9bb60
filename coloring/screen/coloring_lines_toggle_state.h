#pragma once
// The colour-in-the-lines toggle's decoration: each change flips its off graphic and plays the
// toggle's sound.
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace QXV::UI::Coloring {

class ColoringLinesToggleState : public engine::GameBehaviour {
    ENGINE_OBJECT(ColoringLinesToggleState, engine::GameBehaviour)
public:
    static constexpr const char* toggleSound = "vlt_toggle_lock_button";

    void OnToggleChanged();

    engine::Ref<engine::SceneObject> toggleOffGraphic;
};

}  // namespace QXV::UI::Coloring
