/*
 * Passes an age gate request on to the main menu and turns its two outcomes into one callback with
 * true or false.
 */
#include "ui/crosspromo_host/host_service.h"

#include "ui/menu/main_menu_gate.h"

namespace Tamblin::CrossPromo {

void HostService::ShowAgeGate(std::function<void(bool)> callback) {
    Tamblin::UI::MainMenu::ShowAgeGateThen(
        [callback] {
            // An empty callback is allowed.
            if (callback) callback(true);
        },
        [callback] {
            if (callback) callback(false);
        });
}

}  // namespace Tamblin::CrossPromo

ENGINE_REGISTER(Tamblin::CrossPromo::HostService, engine::GameBehaviour,
                "Tamblin.CrossPromo.HostService")
