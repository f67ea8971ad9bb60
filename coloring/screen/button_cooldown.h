#pragma once
// Keeps a button from being pressed twice in quick succession: the button on this object is off
// for `cooldown` seconds when the screen shows it and after every click.
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"

namespace QXV::UI {

class ButtonCooldown : public engine::GameBehaviour {
    ENGINE_OBJECT(ButtonCooldown, engine::GameBehaviour)
public:
    void Awake() override;

private:
    engine::Routine Cooldown();

    float cooldown = 1;
    engine::Ref<engine::Button> button_;
};

}  // namespace QXV::UI
