#pragma once
// The base of every menu of a colouring page. Showing activates the menu's object at once and
// pushes the menu on the hardware-button listener stack; hiding pops it and deactivates the
// object after the transition time in scaled game time, so a subclass's hide animation can play
// meanwhile. A show does not cancel a pending hide; destroying the menu does.
//
// menuShownCount goes up with every show and down with every hide, unclamped. Without a
// hardware-button service both still work, silently; a push or pop the service refuses
// (InvalidOperationException) is logged as an error and the menu still shows or hides.
#include "engine/scene/component.h"
#include "interaction/inputs/i_hardware_button_service.h"

namespace QXV::UI::Common {

class MenuController : public engine::GameBehaviour,
                       public Quillmoth::Inputs::IHardwareButtonListener {
    ENGINE_OBJECT(MenuController, engine::GameBehaviour)
public:
    virtual void ShowMenu(float transitionTime);
    virtual void HideMenu(float transitionTime);
    // The answer to the hardware back key; the base does nothing.
    void BackButton() override {}

    void ShowSceneObject();
    void HideSceneObject();
    // The same two, for screens and for calls wired in content.
    void InstantEnable() { ShowSceneObject(); }
    void InstantDisable() { HideSceneObject(); }

    int menuShownCount = 0;

protected:
    // Subclasses that override it call the base, which cancels a pending hide.
    void OnDestroy() override;

private:
    void Register(bool push);
};

}  // namespace QXV::UI::Common
