/*
 * Awake deactivates the object unconditionally; no platform is tested at run time.
 */
#include "ui/parent_centre/show_only_on_ios.h"

#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"

namespace Tamblin::UI {

void ShowOnlyOnIos::Awake() {
    sceneObject()->SetActive(false);
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::ShowOnlyOnIos, engine::GameBehaviour, "Tamblin.UI.ShowOnlyOnIos")
