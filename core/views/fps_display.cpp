/*
 * Registers the class with ComponentBase as its base and lists no fields.
 */
#include "core/views/fps_display.h"

namespace Assets::App::AppInfo::Views::Debug {

ENGINE_REGISTER(FPSDisplay, QXVCore::Harrowfen::Components::ComponentBase,
                "Assets.App.AppInfo.Views.Debug.FPSDisplay")

}  // namespace Assets::App::AppInfo::Views::Debug
