/*
 * Decides in Start whether the object stays active, judging by the own active flags of
 * parentObject's direct children.
 */
#include "ui/parent_centre/scroll_view_row_hider.h"

#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"

namespace Tamblin::UI {

void ScrollViewRowHider::Start() {
    bool anyActive = false;
    // The scan stops at the first active child. A null or childless parentObject leaves the flag
    // false, which hides the object.
    if (parentObject)
        for (std::size_t i = 0; i < parentObject->childCount() && !anyActive; ++i)
            anyActive = parentObject->GetChild(i)->sceneObject()->activeSelf();
    sceneObject()->SetActive(anyActive);
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::ScrollViewRowHider, engine::GameBehaviour,
                "Tamblin.UI.ScrollViewRowHider",
                t.Field("parentObject", &Tamblin::UI::ScrollViewRowHider::parentObject))
