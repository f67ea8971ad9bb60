#pragma once
// The app's icon sets, a configuration asset made in the editor.
#include <vector>

#include "app/icons/app_icon_set.h"
#include "engine/content/config_asset.h"

namespace Quillmoth::AppIcons {

class AppIconCatalog final : public engine::ConfigAsset {
    ENGINE_OBJECT(AppIconCatalog, engine::ConfigAsset)
public:
    std::vector<AppIconSet> icons;
};

}  // namespace Quillmoth::AppIcons
