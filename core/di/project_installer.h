#pragma once
// A project installer that binds nothing; the project-wide bindings are made by the app's own
// ProjectInstaller (QXVCore::Harrowfen::App).
#include "engine/di/installer.h"

namespace Core::Di {

class ProjectInstaller : public engine::ComponentInstaller {
    ENGINE_OBJECT(ProjectInstaller, engine::ComponentInstaller)
};

}  // namespace Core::Di
