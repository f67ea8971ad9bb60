#pragma once
// Stands in for the main menu until its screens exist: one button (its onClick calls OpenPack by
// name) opens `pack` as the carousel will, a back step that returns to the main menu and then
// the pack's scene through the loading scene. The menu screens replace it.
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace Tamblin::Commercial {
class PackData;
}

namespace Tamblin::UI {

class PlaceholderMainMenu : public engine::GameBehaviour {
    ENGINE_OBJECT(PlaceholderMainMenu, engine::GameBehaviour)
public:
    static constexpr const char* kReturnScene = "SCN_MainMenu";

    // Once per visit: the menu's scene is replaced by the load, and a second step would bring
    // the child back to the menu twice.
    void OpenPack();

    void SetPack(Commercial::PackData* value);

private:
    engine::Ref<Commercial::PackData> pack;
    bool opening_ = false;
};

}  // namespace Tamblin::UI
