/*
 * Adds showing and hiding a canvas to the base activity's start and stop; the base step runs first
 * in both, and without a canvas only that step remains.
 */
#include "levels/activities/ui_activity_base.h"

#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "interaction/levels/i_camera_system.h"

namespace Tamblin::Levels::Activities {

void UIActivityBase::Activate() {
    ActivityBase::Activate();
    if (!_canvas) return;
    // The camera is fetched at each activation and set before the canvas is shown.
    if (_cameraSystem) _canvas->SetWorldCamera(_cameraSystem->MainCamera());
    _canvas->sceneObject()->SetActive(true);
}

void UIActivityBase::Deactivate() {
    ActivityBase::Deactivate();
    if (_canvas) _canvas->sceneObject()->SetActive(false);
}

ENGINE_REGISTER(UIActivityBase, ActivityBase, "Tamblin.Levels.Activities.UIActivityBase",
                t.Field("_canvas", &UIActivityBase::_canvas))

}  // namespace Tamblin::Levels::Activities
