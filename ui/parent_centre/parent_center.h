#pragma once
// The root of "SCN_ParentCenter", the grown-ups' scene. It opens on its home screen (the main
// menu's mailbox is emptied on arrival, so nothing waits there for the menu) and its exit
// button, like every way out of the scene, pops the navigation stack: a pack's information
// screen first, then the main menu's scene step. The back key pops the same stack through the
// navigation service.
#include "engine/scene/component.h"
#include "engine/ui/button.h"

namespace Tamblin::UI {

class ParentCenter : public engine::GameBehaviour {
    ENGINE_OBJECT(ParentCenter, engine::GameBehaviour)
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Back();

    engine::Ref<engine::Button> exitButton;
};

}  // namespace Tamblin::UI
