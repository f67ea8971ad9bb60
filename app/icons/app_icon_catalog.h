#pragma once
// The app's icon sets, a configuration asset made in the editor.
#include <vector>

#include "app/icons/app_icon_set.h"
#include "engine/content/scriptable_object.h"

namespace Quillmoth::AppIcons {

class AppIconCatalog final : public engine::ScriptableObject {
    ENGINE_OBJECT(AppIconCatalog, engine::ScriptableObject)
public:
    std::vector<AppIconSet> icons;
};

}  // namespace Quillmoth::AppIcons
