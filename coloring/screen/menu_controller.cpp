/*
 * Shows and hides a menu's object while keeping the hardware-button stack and the shown count in
 * step. ShowMenu does all of it at once; HideMenu only schedules the deactivation, through Invoke
 * by method name, and does the rest immediately. Both go through Register for the stack.
 */
#include "coloring/screen/menu_controller.h"

#include "core/services/service_container.h"
#include "engine/content/field_codec.h"
#include "engine/core/errors.h"
#include "engine/log/log.h"
#include "engine/scene/scene_object.h"

namespace QXV::UI::Common {

namespace {
// Used to schedule and to cancel, and equal to the method name registered at the end of the file;
// change them together.
constexpr const char* kHideSceneObject = "HideSceneObject";
}  // namespace

void MenuController::ShowMenu(float /*transitionTime*/) {
    ShowSceneObject();
    Register(true);
    ++menuShownCount;
}

void MenuController::HideMenu(float transitionTime) {
    // With a transition time of 0.5 the object stays active for half a second more, but the menu
    // has already left the listener stack when this method returns.
    Invoke(kHideSceneObject, transitionTime);
    Register(false);
    --menuShownCount;
}

void MenuController::ShowSceneObject() {
    sceneObject()->SetActive(true);
}

void MenuController::HideSceneObject() {
    sceneObject()->SetActive(false);
}

void MenuController::OnDestroy() {
    CancelInvoke(kHideSceneObject);
}

void MenuController::Register(bool push) {
    auto* buttons = Quillmoth::Core::ServiceContainer::TryGetService<
        Quillmoth::Inputs::IHardwareButtonService>();
    if (!buttons) return;
    // Catching the refusal here lets the caller go on to update menuShownCount. Exceptions of
    // other types pass through.
    try {
        if (push)
            buttons->PushListener(this);
        else
            buttons->PopListener(this);
    } catch (const engine::InvalidOperationException& e) {
        engine::Debug::LogError(e.what(), this);
    }
}

}  // namespace QXV::UI::Common

ENGINE_REGISTER(QXV::UI::Common::MenuController, engine::GameBehaviour,
                "QXV.UI.Common.MenuController",
                t.Field("menuShownCount", &QXV::UI::Common::MenuController::menuShownCount);
                t.Method("ShowSceneObject", &QXV::UI::Common::MenuController::ShowSceneObject);
                t.Method("HideSceneObject", &QXV::UI::Common::MenuController::HideSceneObject);
                t.Method("InstantEnable", &QXV::UI::Common::MenuController::InstantEnable);
                t.Method("InstantDisable", &QXV::UI::Common::MenuController::InstantDisable))
