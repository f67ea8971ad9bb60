/*
 * Registers the controller base by name, with no content fields.
 */
#include "coloring/screen/canvas_controller.h"

ENGINE_REGISTER(QXV::UI::Common::CanvasController, engine::GameBehaviour,
                "QXV.UI.Common.CanvasController")
