#pragma once
// A placeholder screen's way home: its method GoHome (named by the button's onClick in content)
// pops the navigation stack, so the step that opened the screen takes the child back.
#include "engine/scene/component.h"

namespace Tamblin::UI {

class HomeButton : public engine::GameBehaviour {
    ENGINE_OBJECT(HomeButton, engine::GameBehaviour)
public:
    void GoHome();
};

}  // namespace Tamblin::UI
