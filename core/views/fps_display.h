#pragma once
// A placeholder of the debug views: no fields and no behaviour of its own.
#include "core/views/component_base.h"

namespace Assets::App::AppInfo::Views::Debug {

class FPSDisplay : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(FPSDisplay, QXVCore::Harrowfen::Components::ComponentBase)
};

}  // namespace Assets::App::AppInfo::Views::Debug
