#pragma once
// The base of a colouring page's root controller: it switches the page between menu states and
// answers the page's back request. The base forms do nothing.
#include "coloring/screen/menu_state.h"
#include "engine/scene/component.h"

namespace QXV::UI::Common {

class CanvasController : public engine::GameBehaviour {
    ENGINE_OBJECT(CanvasController, engine::GameBehaviour)
public:
    virtual void ShowMenu(MenuState /*state*/, bool /*immediate*/) {}
    virtual void OnBack() {}
};

}  // namespace QXV::UI::Common
