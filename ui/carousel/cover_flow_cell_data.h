#pragma once
// One carousel entry, set in the editor in the view's data list: the pack's picture, its pack
// and the menu that opens it. An entry whose pack id is Invalid is a placeholder.
#include "engine/content/field_codec.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace Tamblin::Commercial {
class PackData;
}

namespace Tamblin::UI {

class MainMenu;

struct CoverFlowCellData {
    ENGINE_STRUCT(CoverFlowCellData)

    engine::Ref<engine::Sprite> Sprite;
    engine::Ref<Commercial::PackData> model;
    engine::Ref<MainMenu> mainMenu;
};

}  // namespace Tamblin::UI
